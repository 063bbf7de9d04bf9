// The measures model (counts, stop rules, what a measure is, re-runs) and the scrambler (one attribute
// permuted, one 'Ccvl', the attribute choice followed), with their commands.
#include "DerivedTestSupport.h"

#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/collections/case_table/zo_CRenameAttributeCommand.h"
#include "app/collections/zo_CAttrFormulaChangeCmd.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/zo_ValueText.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CScramblerModel.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "platform/zan_UEscapePoll.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

using derivedtest::CollectionOf;

// Fixture for both models. The tests mostly build a model on the stack over a target collection
// and a source's reference, call Run or edit the source, and then compare the target's columns
// with the source's.
class MeasuresAndScramble : public derivedtest::CDerivedTest {
protected:
    void SetUp() override {
        CDerivedTest::SetUp();
        // A fixed seed gives each test the same draws every time. Checks that two orders differ
        // would otherwise fail now and then by chance.
        zan_GetRandomGenerator().Seed(7, 9);
    }
    /// Gives the collection the measure named iName computing iFormula.
    static void Measure(zo_CCollection& ioCases, const char* iName, const char* iFormula,
                        std::int32_t iFlags = 0) {
        // A measure is an attribute of the collection's thing, not of its cases: its formula gives
        // one value for the whole collection, such as mean(x). SetFormula of the base fixture, by
        // contrast, adds a column with one value per case.
        zo_CComplexThing& thing = *ioCases.GetThing();
        zo_CAttributeReference reference;
        thing.AddAttribute(reference, zan_CString(iName), iFlags);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString(iFormula));
        thing.SetAttributeFormula(reference, std::move(formula));
    }
    std::unique_ptr<zo_CSamplerModel> mSampler;
};

} // namespace

// Chains three collections: a population of 200, a sample drawn from it, and the measures
// collected from the sample. Each collected case needs a new draw of the sample, and the test then
// walks through the ways a run can end.
TEST_F(MeasuresAndScramble, MeasuresOfASampleOneCasePerReRun) {
    zo_CCollectionComponent& population = Source("Population", 200);
    zo_CCollectionComponent& sampleComponent = NewCollection();
    zo_CCollection& sample = CollectionOf(sampleComponent);
    // The sampler moves into the sample's content, because the measures model is given only the
    // sample's reference and has to reach the origin from there to run it again.
    auto sampler = std::make_unique<zo_CSamplerModel>(&sample, population.GetReference());
    sampler->SetAnimate(false);
    sampler->SetWithReplacement(false);
    (void)sampleComponent.GetCollectionContent()->SetOrigin(std::move(sampler));
    sampleComponent.GetCollectionContent()->SetSourceRef(population.GetReference());
    sampleComponent.GetCollectionContent()->RunOrigin(nullptr, nullptr);
    Measure(sample, "m", "mean(x)");
    // Flag 1 makes this measure internal, which the check for a missing "hidden" column below
    // relies on.
    Measure(sample, "hidden", "max(x)", 1);

    zo_CCollectionComponent& measuresComponent = NewCollection();
    zo_CCollection& measures = CollectionOf(measuresComponent);
    zo_CMeasuresModel model(&measures, sampleComponent.GetReference());
    model.SetAnimate(false);
    zan_CString name;
    ASSERT_TRUE(model.GetCollectionName(name));
    EXPECT_EQ(name.ToStdString(), "Measures from " + NameOf(sample));
    // Nothing has set the count yet, so this is the model's default, and the size check after the
    // first run depends on it.
    EXPECT_EQ(model.GetCount(), 5);
    model.Run(nullptr, nullptr);
    std::vector<double> means = Column(measures, "m");
    ASSERT_EQ(means.size(), 5u);
    // The internal measure is not collected; every case follows its own re-run of the sample.
    zo_CAttributeReference hidden;
    EXPECT_FALSE(measures.FindAttribute(zan_CString("hidden"), hidden, false));
    const std::vector<double> drawn = Column(sample, "x");
    // The sample still holds its last draw, so its mean must equal the last collected m.
    // Collecting before the re-run instead of after it would leave the two one draw apart.
    EXPECT_DOUBLE_EQ(means.back(), std::accumulate(drawn.begin(), drawn.end(), 0.0) / drawn.size());
    // std::unique drops only neighbouring duplicates, hence the sort. It must follow the check of
    // means.back(), since it changes which mean is last. More than one distinct mean shows that
    // the sample was really drawn again between cases.
    std::sort(means.begin(), means.end());
    EXPECT_GT(std::unique(means.begin(), means.end()) - means.begin(), 1);

    // Count 0 collects none but still empties; without emptying, runs append.
    model.SetCount(0);
    model.Run(nullptr, nullptr);
    EXPECT_EQ(measures.GetCaseCount(), 0);
    model.SetCount(3);
    model.SetReplaceCases(false);
    model.Run(nullptr, nullptr);
    model.Run(nullptr, nullptr);
    // The run with count 0 left the collection empty, so two appending runs of 3 give 6. Had the
    // second run replaced the cases, there would be 3.
    EXPECT_EQ(measures.GetCaseCount(), 6);

    // Stop mode 1: until the last case's m is above 100 (the population's mean is 99.5).
    model.SetReplaceCases(true);
    model.SetStopMode(1);
    zo_CFormula until;
    // The formula reads m as an attribute of the collected cases. The values 0 to 199 average
    // 19900 / 200 = 99.5, so a mean above 100 is common and the run ends soon.
    until.SetFromKeystrokes(zan_CString("m > 100"));
    model.SetUntilFormula(until);
    model.Run(nullptr, nullptr);
    means = Column(measures, "m");
    // Stops here on an empty column, since means.back() below needs an element.
    ASSERT_FALSE(means.empty());
    EXPECT_GT(means.back(), 100);
    // Only the last case may meet the condition; an earlier one above 100 would mean that the run
    // went on too long. Writing i + 1 < size() instead of subtracting keeps the unsigned bound
    // from wrapping.
    for (std::size_t i = 0; i + 1 < means.size(); ++i)
        EXPECT_LE(means[i], 100);

    // A pending Escape ends a long run before its next case.
    model.SetStopMode(0);
    model.SetCount(100000);
    // The key is posted, not sent, so it waits in the queue until the run looks for it. Qt takes
    // ownership of a posted event, which is why it is made with new.
    QCoreApplication::postEvent(&mView, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    zan_ResetEscapePollClock();
    model.Run(nullptr, nullptr);
    // Where the run notices the key depends on timing, so only the upper bound is checked.
    EXPECT_LT(measures.GetCaseCount(), 100000);
}

// Cancels a run from inside: the timer is set before Run and fires while Run handles events, so
// the clicks arrive in the middle of the collecting.
TEST_F(MeasuresAndScramble, TheProgressWindowsCancelEndsARunAfterTheNextCase) {
    zo_CCollectionComponent& source = Source("S", 10);
    Measure(CollectionOf(source), "total", "sum(x)");
    zo_CCollectionComponent& target = NewCollection();
    zo_CMeasuresModel model(&CollectionOf(target), source.GetReference());
    model.SetAnimate(false);
    // Large enough that the run cannot be through before the timer fires; a run that completed
    // would also fail the last check.
    model.SetCount(1000000);
    // Set by the timer's lambda through a reference. It separates a cancelled run from one during
    // which no visible dialog with a button was found.
    bool clicked = false;
    QTimer::singleShot(50, [&clicked] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                const QPoint at = button->rect().center();
                // A button counts a click only from a press followed by a release inside it, so
                // both go to its centre. The last arguments differ because the left button is held
                // during the press and no longer after the release.
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(button->mapToGlobal(at)),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                // sendEvent delivers at once and does not take the event over, so an event on the
                // stack is right here, unlike with postEvent.
                QApplication::sendEvent(button, &press);
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(button->mapToGlobal(at)),
                                    Qt::LeftButton, {}, Qt::NoModifier);
                QApplication::sendEvent(button, &release);
                clicked = true;
            }
        }
    });
    model.Run(nullptr, nullptr);
    EXPECT_TRUE(clicked);
    // At least one case is kept and the full count is not reached. The exact number depends on the
    // machine's speed, so it is not checked.
    EXPECT_GT(CollectionOf(target).GetCaseCount(), 0);
    EXPECT_LT(CollectionOf(target).GetCaseCount(), 1000000);
}

TEST_F(MeasuresAndScramble, ASourceChangeReCollectsWithoutReRunningTheSource) {
    zo_CCollectionComponent& source = Source("S", 4);
    zo_CCollection& cases = CollectionOf(source);
    Measure(cases, "total", "sum(x)");
    zo_CCollectionComponent& target = NewCollection();
    zo_CMeasuresModel model(&CollectionOf(target), source.GetReference());
    // With animation on, an ordinary Run announces zo_kSimFetched for each case, as the end of the
    // test shows. That makes the count of zero after the source change mean something.
    model.SetAnimate(true);
    model.SetRerunOnSourceChange(true);
    derivedtest::CRecorder steps(model, {zo_kSimRunBegins, zo_kSimFetched, zo_kSimRunComplete});
    zo_CAttributeReference x;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("x"), x, false));
    // No Run is called for this step: by the time EndBracket returns, the model has answered the
    // change, and the next check reads the result.
    cases.BeginBracket();
    cases.SetCaseDouble(0, x, 10);
    cases.EndBracket();
    // The source holds 0, 1, 2, 3 with a total of 6. Replacing the 0 with 10 gives 16, and the
    // default count of 5 collects that same total five times because nothing is drawn in between.
    EXPECT_EQ(Column(CollectionOf(target), "total"), std::vector<double>(5, 16.0));
    // Re-collecting after a change re-runs nothing, so no case flies.
    EXPECT_EQ(steps.Count(zo_kSimFetched), 0);
    EXPECT_EQ(steps.Count(zo_kSimRunBegins), 1);
    model.Run(nullptr, nullptr);
    // The recorder adds up over its life, but the count was zero before this run, so all five come
    // from it.
    EXPECT_EQ(steps.Count(zo_kSimFetched), 5);
}

TEST_F(MeasuresAndScramble, ScramblePermutesOneAttributeAndAnnouncesOnce) {
    zo_CCollectionComponent& source = Source("Pairs", 30, true);
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& copy = CollectionOf(target);
    zo_CScramblerModel model(&copy, source.GetReference());
    zan_CString chosen;
    // Nothing has been chosen yet, so this shows the default: the source's first attribute.
    model.GetAttributeName(chosen);
    EXPECT_EQ(chosen.ToStdString(), "x");
    zan_CString name;
    ASSERT_TRUE(model.GetCollectionName(name));
    EXPECT_EQ(name.ToStdString(), "Scrambled Pairs");
    // Listens to the copy, not the model. However many of the 30 cases a run fills, the copy may
    // announce its changed values just once.
    derivedtest::CRecorder changes(copy, {zo_kCaseValuesChanged});
    model.Run(nullptr, nullptr);
    EXPECT_EQ(changes.Count(zo_kCaseValuesChanged), 1);
    const std::vector<double> xs = Column(copy, "x");
    const std::vector<double> ys = Column(copy, "y");
    ASSERT_EQ(xs.size(), 30u);
    // An unchanged y shows that x alone was permuted; moving whole cases would have reordered y
    // along with it.
    EXPECT_EQ(ys, Column(CollectionOf(source), "y"));
    EXPECT_NE(xs, Column(CollectionOf(source), "x"));
    std::vector<double> sorted = xs;
    std::sort(sorted.begin(), sorted.end());
    // The source's x is already 0 to 29 in ascending order, so the sorted scramble can be compared
    // with it directly. Equality means that no value was lost or repeated.
    EXPECT_EQ(sorted, Column(CollectionOf(source), "x"));
    model.Run(nullptr, nullptr);
    // A second run must draw a new order instead of repeating the one before.
    EXPECT_NE(Column(copy, "x"), xs);
    // A case added afterwards lands one step on from the last placed case.
    zo_CCollectionAppearances& looks = copy.GetAppearances();
    // Index 30 is just past the last of the 30 cases, so the new case is an append and case 29 is
    // its neighbour.
    copy.InsertCases(30, 1);
    EXPECT_EQ(looks.GetCaseGeometry(30),
              zo_CCollectionAppearances::NextIconPosition(looks.GetCaseGeometry(29)));
    // Brings the copy back to the source's 30 cases before the steps below.
    copy.RemoveCases(30, 1);

    // Removing the scrambled attribute moves the choice on, and says so.
    derivedtest::CRecorder checks(model, {zo_kScrambleAttributeChecked});
    zo_CAttributeReference x;
    ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("x"), x, false));
    CollectionOf(source).DeleteAttribute(x);
    // At least one announcement is required; the exact number is left open.
    EXPECT_GE(checks.Count(zo_kScrambleAttributeChecked), 1);
    model.GetAttributeName(chosen);
    EXPECT_EQ(chosen.ToStdString(), "y");
    // An attribute given a formula is no longer scramblable: none is left.
    SetFormula(CollectionOf(source), "y", "3");
    model.GetAttributeName(chosen);
    EXPECT_EQ(chosen.ToStdString(), "");
    model.Run(nullptr, nullptr);
    // With no attribute to scramble, a run still fills the copy with the source's 30 cases.
    EXPECT_EQ(copy.GetCaseCount(), 30);
}

TEST_F(MeasuresAndScramble, TheScrambledAttributeKeepsItsChoiceUnderANewName) {
    // The choice followed the scrambled attribute's rename only when it was the first attribute: any other
    // fell back to the first, which the next run scrambled in its place.
    zo_CCollectionComponent& source = Source("Pairs", 30, true);
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& copy = CollectionOf(target);
    zo_CScramblerModel model(&copy, source.GetReference());
    // Chooses the second attribute explicitly, because following the first one would look the same
    // as falling back to the default.
    model.SetAttributeName(zan_CString("y"));
    // Asks the model afresh on each call, so the same lambda shows the choice before and after
    // every rename.
    const auto chosen = [&model] {
        zan_CString name;
        model.GetAttributeName(name);
        return name.ToStdString();
    };
    const auto rename = [&](const char* iOld, const char* iNew) {
        zo_CAttributeReference attribute;
        // An ASSERT macro returns from the function around it, here only from this lambda, which
        // must therefore return void. The chosen() checks that follow still run.
        ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString(iOld), attribute, false));
        CollectionOf(source).RenameAttribute(attribute, zan_CString(iNew));
    };
    rename("y", "gas");
    EXPECT_EQ(chosen(), "gas");
    rename("x", "z");
    EXPECT_EQ(chosen(), "gas") << "another attribute's rename";
    model.Run(nullptr, nullptr);
    // z, the former x, is now the first attribute. Its unchanged order shows that the run did not
    // scramble it in place of gas.
    EXPECT_EQ(Column(copy, "z"), Column(CollectionOf(source), "z"));
    std::vector<double> scrambled = Column(copy, "gas");
    EXPECT_NE(scrambled, Column(CollectionOf(source), "gas"));
    std::sort(scrambled.begin(), scrambled.end());
    std::vector<double> values = Column(CollectionOf(source), "gas");
    std::sort(values.begin(), values.end());
    EXPECT_EQ(scrambled, values);
    // Renames back directly, without the undo history; for the model this is the same change of
    // name that an undo brings.
    rename("gas", "y");
    EXPECT_EQ(chosen(), "y") << "the rename's undo";
}

TEST_F(MeasuresAndScramble, AnUndoneRemovalGivesTheScrambleItsAttributeBack) {
    // Undoing the removal of the scrambled attribute brought it back as a plain copy: the choice had moved
    // on to another attribute for good, and every later scramble shuffled that one.
    zo_CCollectionComponent& source = Source("Pairs", 30, true);
    zo_CCollection& cases = CollectionOf(source);
    zo_CAttributeReference third;
    cases.AddAttribute(third, zan_CString("a"), 0);
    // 7 and 30 share no factor, so this runs through 0 to 29 once each: 0, 7, 14, 21, 28, 5 and so
    // on. Distinct values let a changed order show.
    for (std::int32_t i = 0; i < 30; ++i)
        cases.SetCaseDouble(i, third, (i * 7) % 30);
    // Source has cleared the history once already; this second time drops the steps of adding and
    // filling "a", so that the Undo calls below meet only the posted edits.
    mDocument.GetUndoHistory()->DisposeAll();
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& copy = CollectionOf(target);
    zo_CScramblerModel model(&copy, source.GetReference());
    // Each posted edit and each undo now scrambles again by itself, so the checks after an undo
    // need no Run.
    model.SetRerunOnSourceChange(true);
    const auto chosen = [&model] {
        zan_CString name;
        model.GetAttributeName(name);
        return name.ToStdString();
    };
    // Looks the name up at the time of the call, since the edits rename and delete attributes. It
    // uses EXPECT because ASSERT cannot be used in a lambda that returns a value.
    const auto attribute = [&](const char* iName) {
        zo_CAttributeReference reference;
        EXPECT_TRUE(cases.FindAttribute(zan_CString(iName), reference, false)) << iName;
        return reference;
    };
    const auto remove = [&](const char* iName) {
        // The command is only built here. The caller posts it, and it has to live on for a later
        // Undo, so nothing here deletes it.
        auto* command = new zo_CDeleteAttributesCommand(&mDocument, cases, 0);
        command->AddAttribute(attribute(iName));
        return command;
    };
    // The copy holds the source's values with only the chosen attribute in another order.
    const auto scrambles = [&](const std::string& iName) {
        // Names are compared first, since a missing column reads as empty and two missing ones
        // would compare equal.
        ASSERT_EQ(derivedtest::PlainAttributeNames(copy), derivedtest::PlainAttributeNames(cases));
        for (const std::string& name : derivedtest::PlainAttributeNames(cases))
            if (name != iName) {
                EXPECT_EQ(Column(copy, name.c_str()), Column(cases, name.c_str())) << name;
            }
        std::vector<double> values = Column(copy, iName.c_str());
        std::vector<double> original = Column(cases, iName.c_str());
        EXPECT_NE(values, original) << iName;
        // Both sides are sorted because "a" is not ascending in the source, unlike x and y.
        std::sort(values.begin(), values.end());
        std::sort(original.begin(), original.end());
        EXPECT_EQ(values, original) << iName;
    };
    struct SEdit {
        const char* mWhat;
        // A function instead of a finished command: the attribute it needs may exist only after
        // the earlier edits. "w", for example, is found only once "rename y" has been posted.
        std::function<zan_CCommand*()> mMake;
        // The choice runs from x to z by rename, to y when z is deleted, to w by rename, to a when
        // w gets a formula, and to the empty name when a is deleted.
        const char* mChosenAfter;
    };
    // Undone from the last, each edit gives back the choice from before it.
    const std::vector<SEdit> edits{
        {"rename x",
         [&] { return new zo_CRenameAttributeCommand(&mDocument, cases, attribute("x"), zan_CString("z")); },
         "z"},
        {"delete z", [&] { return remove("z"); }, "y"},
        {"rename y",
         [&] { return new zo_CRenameAttributeCommand(&mDocument, cases, attribute("y"), zan_CString("w")); },
         "w"},
        {"formula for w",
         [&] {
             zo_CFormula formula;
             formula.SetFromKeystrokes(zan_CString("3"));
             return new zo_CAttrFormulaChangeCmd(&mDocument, cases, attribute("w"), formula, 39032);
         },
         "a"},
        {"delete a", [&] { return remove("a"); }, ""},
    };
    std::vector<std::string> before;
    for (const SEdit& edit : edits) {
        SCOPED_TRACE(edit.mWhat);
        // Taken before the edit is posted, so before[i] is what undoing edit i must give back: x,
        // z, y, w, a.
        before.push_back(chosen());
        ASSERT_TRUE(edit.mMake()->Post(true));
        EXPECT_EQ(chosen(), edit.mChosenAfter);
    }
    // Counts an unsigned index down without wrapping in the body: the test compares first and then
    // decrements, so the body sees 4, 3, 2, 1, 0.
    for (std::size_t i = edits.size(); i-- > 0;) {
        SCOPED_TRACE(std::string("undo of ") + edits[i].mWhat);
        mDocument.GetUndoHistory()->Undo();
        EXPECT_EQ(chosen(), before[i]);
        // The change of the source scrambled again.
        scrambles(before[i]);
    }
    // With everything undone, an explicit run must scramble x as well, not just the re-runs set
    // off by the undos.
    model.Run(nullptr, nullptr);
    scrambles("x");

    // A choice made while the attribute is gone stands when it comes back.
    ASSERT_TRUE(remove("x")->Post(true));
    EXPECT_EQ(chosen(), "y");
    // An explicit choice replaces the remembered one, so the undo that brings x back must not take
    // the choice away from a.
    model.SetAttributeName(zan_CString("a"));
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(chosen(), "a");
    scrambles("a");
}

// The two sizes with nothing to shuffle: one case has a single possible order, and no cases leave
// nothing to draw or announce.
TEST_F(MeasuresAndScramble, AOneCaseOrEmptySourceIsCopiedAsItIs) {
    zo_CCollectionComponent& single = Source("One", 1, true);
    zo_CCollectionComponent& target = NewCollection();
    zo_CScramblerModel model(&CollectionOf(target), single.GetReference());
    model.Run(nullptr, nullptr);
    // The only case has y = 10 * 0, and it must arrive in the copy unchanged.
    EXPECT_EQ(Column(CollectionOf(target), "y"), std::vector<double>{0.0});
    zo_CCollectionComponent& empty = Source("None", 0, true);
    zo_CCollectionComponent& other = NewCollection();
    zo_CScramblerModel none(&CollectionOf(other), empty.GetReference());
    derivedtest::CRecorder changes(CollectionOf(other), {zo_kCaseValuesChanged});
    none.Run(nullptr, nullptr);
    // No value changed, so no announcement may come; the attributes are copied nevertheless, as
    // the next check shows.
    EXPECT_EQ(changes.Count(zo_kCaseValuesChanged), 0);
    EXPECT_EQ(CollectionOf(other).GetAttributeCount(), CollectionOf(empty).GetAttributeCount());
}

// Pins the exact order and not just the set of values: the model has to ask the generator for the
// same bounds in the same sequence as the loop below. Changing the algorithm or adding a draw to a
// run would break it.
TEST_F(MeasuresAndScramble, AScrambleDrawsTheForwardFisherYatesShuffleWhereverTheCasesAreHeld) {
    // The scrambled column against the shuffle done on a plain vector from the same seed; the source's
    // cases in one holder, and with a case of another holder after them; more cases than one block of
    // draws.
    for (const bool twoHolders : {false, true}) {
        SCOPED_TRACE(twoHolders ? "two holders" : "one holder");
        zo_CCollectionComponent& source = Source("Pairs", 1200, true);
        if (twoHolders) {
            // This array has an attribute z that the source lacks, so its attributes are not the
            // same as those of the source's own cases.
            zo_CHomoCaseArray other;
            zo_CAttributeReference x;
            zo_CAttributeReference y;
            zo_CAttributeReference z;
            other.AddAttribute(x, zan_CString("x"), 0);
            other.AddAttribute(y, zan_CString("y"), 0);
            other.AddAttribute(z, zan_CString("z"), 0);
            other.InsertCases(0, 1);
            other.SetCaseValue(0, x, derivedtest::Num(1200));
            other.SetCaseValue(0, y, derivedtest::Num(2000));
            // Takes the single case at index 0 and puts it at index 1200, just after the source's
            // own cases 0 to 1199. Its x of 1200 continues the row and keeps the values distinct.
            CollectionOf(source).InsertCasesFromAndPlace(other, 0, 1200, 1, true);
        }
        zo_CCollectionComponent& target = NewCollection();
        zo_CScramblerModel model(&CollectionOf(target), source.GetReference());
        std::vector<double> expected = Column(CollectionOf(source), "x");
        const std::vector<double> ys = Column(CollectionOf(source), "y");
        ASSERT_EQ(expected.size(), twoHolders ? 1201u : 1200u);
        for (const std::uint32_t seed : {3u, 11u}) {
            // Seeded here for the reference shuffle and again below for the model, so both start
            // from the same generator state. Without the second call the model would carry on
            // where the loop stopped.
            zan_GetRandomGenerator().Seed(seed, 5);
            // Position i swaps with one from i to the end. For 1200 values the first draw is below
            // 1200 and the last, at i = 1198, below 2; the final position draws nothing. If i is
            // 10 and the draw is 5, positions 10 and 15 change places.
            for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
                const std::size_t j = i + static_cast<std::size_t>(zan_GetRandomGenerator().NextBelow(
                                              static_cast<std::int32_t>(expected.size() - i)));
                std::swap(expected[i], expected[j]);
            }
            zan_GetRandomGenerator().Seed(seed, 5);
            model.Run(nullptr, nullptr);
            EXPECT_EQ(Column(CollectionOf(target), "x"), expected) << seed;
            EXPECT_EQ(Column(CollectionOf(target), "y"), ys) << seed;
            // The next run starts from the source again.
            expected = Column(CollectionOf(source), "x");
        }
    }
}

// Compares the copy's looks case by case with a collection that was never scrambled, first with
// default looks and then with a caption formula in the source.
TEST_F(MeasuresAndScramble, AScrambledCopyLooksLikeFreshlyPlacedCasesAndKeepsALooksFormula) {
    zo_CCollectionComponent& source = Source("Pairs", 40, true);
    zo_CCollectionAppearances& sourceLooks = CollectionOf(source).GetAppearances();
    // Looks the source was given are not copied.
    for (std::int32_t i = 0; i < 40; ++i)
        sourceLooks.SetCaseGeometry(i, {500.0 + i, 7});
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& copy = CollectionOf(target);
    zo_CScramblerModel model(&copy, source.GetReference());
    // The yardstick: 40 cases inserted into a new collection, whose positions, icons and captions
    // are those of freshly placed cases.
    zo_CCollection placed(0);
    zo_CAttributeReference x;
    placed.AddAttribute(x, zan_CString("x"), 0);
    placed.InsertCases(0, 40);
    // The plain pass must come first, because the caption switch is set on the source and stays
    // on.
    for (const bool captioned : {false, true}) {
        SCOPED_TRACE(captioned ? "caption formula" : "default looks");
        if (captioned)
            sourceLooks.UseFirstAttributeAsCaption();
        model.Run(nullptr, nullptr);
        ASSERT_EQ(copy.GetCaseCount(), 40);
        const std::vector<double> xs = Column(copy, "x");
        zo_CCollectionAppearances& looks = copy.GetAppearances();
        for (std::int32_t i = 0; i < 40; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(looks.GetCaseGeometry(i), placed.GetAppearances().GetCaseGeometry(i));
            EXPECT_EQ(looks.GetCaseIcon(i).GetRep(), placed.GetAppearances().GetCaseIcon(i).GetRep());
            zan_CString caption;
            zan_CString expected;
            copy.GetCaseCaption(i, caption);
            // The expected caption comes from the copy's own scrambled x, not the source's. A
            // caption copied as text would still show the source's order and fail.
            if (captioned)
                zo_ValueToTextDefault(derivedtest::Num(xs[static_cast<std::size_t>(i)]), expected);
            else
                placed.GetCaseCaption(i, expected);
            EXPECT_EQ(caption, expected);
        }
    }
}

// Checks that the columns beside the scrambled one are copied with their exact form, since a copy
// through plain doubles would lose texts, integers and missing values.
TEST_F(MeasuresAndScramble, TheUnscrambledColumnsKeepTheirValuesAndForms) {
    // Beside the scrambled x: texts whose first case is missing, integers, numbers mixed with a text, and
    // numbers with an extra word.
    zo_CCollectionComponent& source = Source("Kinds", 30);
    zo_CCollection& cases = CollectionOf(source);
    std::vector<zo_CAttributeReference> columns(4);
    const char* names[] = {"t", "i", "m", "e"};
    for (std::size_t c = 0; c < columns.size(); ++c)
        cases.AddAttribute(columns[c], zan_CString(names[c]), 0);
    for (std::int32_t k = 0; k < 30; ++k) {
        zo_CAttributeValue value;
        // Case 0 gets no text at all, which leaves the first value of "t" missing.
        if (k > 0) {
            value.SetText(zan_CString(("text " + std::to_string(k)).c_str()));
            cases.SetCaseValue(k, columns[0], value);
        }
        value.SetInteger(k * 3);
        cases.SetCaseValue(k, columns[1], value);
        // One text in the middle of the numbers, so the column cannot be handled by the kind of
        // its first value alone.
        if (k == 7)
            value.SetText(zan_CString("seven"));
        else
            value.SetDouble(k + 0.25);
        cases.SetCaseValue(k, columns[2], value);
        value.SetDouble(k);
        // The value is declared inside the loop, so the extra word does not carry over into the
        // next case's other columns.
        value.SetExtra(5);
        cases.SetCaseValue(k, columns[3], value);
    }
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& copy = CollectionOf(target);
    zo_CScramblerModel model(&copy, source.GetReference());
    model.Run(nullptr, nullptr);
    ASSERT_EQ(copy.GetCaseCount(), 30);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE(names[c]);
        // The copy is read through a reference looked up in the copy itself; those in columns were
        // filled by the source.
        zo_CAttributeReference copied;
        ASSERT_TRUE(copy.FindAttribute(zan_CString(names[c]), copied, false));
        for (std::int32_t k = 0; k < 30; ++k) {
            zo_CAttributeValue expected;
            zo_CAttributeValue value;
            cases.GetCaseValue(k, columns[c], expected);
            copy.GetCaseValue(k, copied, value);
            EXPECT_TRUE(value == expected) << k;
            // The words are compared on their own, so the check does not depend on which parts of
            // a value the equality operator covers.
            EXPECT_EQ(value.GetFlagWord(), expected.GetFlagWord()) << k;
            EXPECT_EQ(value.GetExtraWord(), expected.GetExtraWord()) << k;
        }
    }
}

// An attribute added to the copy must survive a run that fills the copied columns again, and its
// formula must follow the new order.
TEST_F(MeasuresAndScramble, AnAttributeAddedToTheScrambledCopyKeepsComputingThroughARescramble) {
    zo_CCollectionComponent& source = Source("Pairs", 20, true);
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& copy = CollectionOf(target);
    zo_CScramblerModel model(&copy, source.GetReference());
    // The first run gives the copy its x and y, which the formula added next refers to.
    model.Run(nullptr, nullptr);
    SetFormula(copy, "sum", "x + y");
    model.Run(nullptr, nullptr);
    zo_CAttributeReference sum;
    ASSERT_TRUE(copy.FindAttribute(zan_CString("sum"), sum, false));
    EXPECT_TRUE(copy.HasAttributeFormula(sum));
    // The added attribute keeps its place after the copied ones, and neither of those appears
    // twice.
    EXPECT_EQ(derivedtest::PlainAttributeNames(copy), (std::vector<std::string>{"x", "y", "sum"}));
    const std::vector<double> xs = Column(copy, "x");
    const std::vector<double> ys = Column(copy, "y");
    const std::vector<double> sums = Column(copy, "sum");
    ASSERT_EQ(sums.size(), 20u);
    EXPECT_NE(xs, Column(CollectionOf(source), "x"));
    // Each sum must match the x and y that now stand in its own case. A sum kept from the run
    // before would belong to another order. The values are small whole numbers, so exact
    // comparison works.
    for (std::size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(sums[i], xs[i] + ys[i]);
}

// Goes through a rename, a deletion and a reload, once with the model answering source changes by
// itself and once with an explicit Run. Both ways must lead to the same attributes.
TEST_F(MeasuresAndScramble, ARescrambleCopiesTheSourcesAttributesAsTheyAreNowAndKeepsTheCopysOwn) {
    // Copies of attributes the source had lost or renamed stayed in the copy, empty, and a copied formula
    // over a lost attribute read the copy's empty column instead of failing as in the source.
    for (const bool rerun : {false, true}) {
        SCOPED_TRACE(rerun);
        zo_CCollectionComponent& source = Source("Pairs", 6, true);
        zo_CCollection& cases = CollectionOf(source);
        SetFormula(cases, "d", "x * 2");
        zo_CCollectionComponent& target = NewCollection();
        zo_CCollectionContent& content = *target.GetCollectionContent();
        zo_CCollection& copy = CollectionOf(target);
        // Unlike the tests with a model on the stack, the content owns this one, because writing
        // and reading the component has to include its origin. After the move it is reached
        // through GetOrigin.
        auto made = std::make_unique<zo_CScramblerModel>(&copy, source.GetReference());
        made->SetRerunOnSourceChange(rerun);
        (void)content.SetOrigin(std::move(made));
        content.SetSourceRef(source.GetReference());
        content.GetOrigin().Run(nullptr, nullptr);
        zo_CAttributeReference note;
        // The copy's own attribute, which the source never has. It must outlast every run below,
        // while copied attributes follow the source.
        copy.AddAttribute(note, zan_CString("note"), 0);
        // A change of the source, followed by a scramble of its own or by the button's.
        const auto change = [&](const auto& iChange) {
            // The edit sits in a bracket, and with rerun on the copy has followed by the time
            // EndBracket returns. With it off nothing happens until Run is called here.
            cases.BeginBracket();
            iChange();
            cases.EndBracket();
            if (!rerun)
                content.GetOrigin().Run(nullptr, nullptr);
        };
        const auto find = [&cases](const char* iName) {
            zo_CAttributeReference attribute;
            EXPECT_TRUE(cases.FindAttribute(zan_CString(iName), attribute, false)) << iName;
            return attribute;
        };
        // Reads a column as text, because the result of a failed formula is compared by what it
        // shows and a number would not tell that.
        const auto texts = [](zo_CCollection& ioCases, const char* iName) {
            zo_CAttributeReference attribute;
            std::vector<std::string> column;
            if (!ioCases.FindAttribute(zan_CString(iName), attribute, false))
                return column;
            for (std::int32_t i = 0; i < ioCases.GetCaseCount(); ++i) {
                zo_CAttributeValue value;
                ioCases.GetCaseValue(i, attribute, value);
                zan_CString text;
                zo_ValueToTextDefault(value, text);
                column.push_back(text.ToStdString());
            }
            return column;
        };
        using Names = std::vector<std::string>;
        ASSERT_EQ(derivedtest::PlainAttributeNames(copy), (Names{"x", "y", "d", "note"}));

        change([&] { cases.RenameAttribute(find("y"), zan_CString("yy")); });
        EXPECT_EQ(derivedtest::PlainAttributeNames(copy), (Names{"x", "yy", "d", "note"}));
        EXPECT_EQ(Column(copy, "yy"), Column(cases, "yy"));

        change([&] { cases.DeleteAttribute(find("x")); });
        EXPECT_EQ(derivedtest::PlainAttributeNames(copy), (Names{"yy", "d", "note"}));
        // Deleting x left d, which is x * 2, without its input. These are the texts the source
        // shows for it, and the copy has to show the same.
        const std::vector<std::string> failing = texts(cases, "d");
        ASSERT_EQ(failing.size(), 6u);
        // The failure must show as some text; otherwise the comparison below could pass with two
        // blank columns.
        EXPECT_NE(failing[0], "");
        EXPECT_EQ(texts(copy, "d"), failing);

        // Read again (as from a saved file), the copy still knows its copies from its own attributes.
        const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        target.WriteTo(out, spec);
        // Writing left the sink's position behind the written data, so it goes back to the start
        // before reading.
        sink.SetPosition(0);
        zan_CReadStream in(sink, true);
        target.Revert(in, spec);
        // Revert has read the component anew, so its collection is fetched again and copy is not
        // used from here on.
        zo_CCollection& read = CollectionOf(target);
        ASSERT_EQ(derivedtest::PlainAttributeNames(read), (Names{"yy", "d", "note"}));
        change([&] { cases.DeleteAttribute(find("d")); });
        // d goes because the source lost it and note stays, so the distinction came through the
        // writing and reading. Had it been lost, d would have been kept as one of the copy's own.
        EXPECT_EQ(derivedtest::PlainAttributeNames(read), (Names{"yy", "note"}));
        EXPECT_EQ(read.GetCaseCount(), 6);
    }
}
