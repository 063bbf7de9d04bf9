// Tests of the New Cases item and of the new collection command.
#include "CaseEditingTestSupport.h"

#include "app/collections/zo_CNewCaseCommand.h"
#include "app/collections/zo_CNewCasesHandler.h"
#include "app/collections/zo_CNewCollectionCommand.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/collections/zo_CCollectionOrder.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"

#include <bit>
#include <cmath>
#include <functional>

namespace {

constexpr std::uint32_t kNewCases = zo_CNewCasesHandler::kCommandId;

// The collection People starts with three cases. The totals in the tests below count from there:
// one new case makes 4, two make 5, four make 7.
class NewCases : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mComponent = &AddCollection("People");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
        coltest::AddNumbers(*mCollection, "x", {1, 2, 3});
    }
    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
};

} // namespace

// Runs the item from prompt to undo: one prompt is shown with 1 already filled in, the answer adds
// a single case, and the undo text names the command.
TEST_F(NewCases, AcceptingTheFirstAnswerAddsOneCaseAndUndoesIt) {
    zo_CNewCasesHandler handler(mWindow, &mDocument, mCollection);
    mPromptAnswer = "1";
    EXPECT_TRUE(edittest::Command(handler, kNewCases));
    EXPECT_EQ(mPrompts, (std::vector<int>{134516}));
    EXPECT_EQ(mPromptInitial, "1");
    EXPECT_EQ(mCollection->GetCaseCount(), 4);
    EXPECT_EQ(UndoText(), "&Undo New Cases");
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
}

// Both edges of the range are tried: 1000 is taken, 1001 and 0 are not. For 12x the whole text is
// refused; its leading 12 is not used. The command reports itself handled in each row, also when
// nothing is added.
TEST_F(NewCases, CountsOutsideOneToAThousandAreRefusedWithTheAlert) {
    zo_CNewCasesHandler handler(mWindow, &mDocument, mCollection);
    struct SCase {
        const char* mText;
        std::int32_t mAdded;
    };
    for (const SCase& c : {SCase{"1000", 1000}, SCase{"1001", 0}, SCase{"0", 0}, SCase{"-5", 0},
                           SCase{"abc", 0}, SCase{"", 0}, SCase{"12x", 0}}) {
        SCOPED_TRACE(c.mText);
        // Alerts gather in the fixture and the thousand cases of the first row stay in the
        // collection, so the alerts are cleared and the count is read again for each row.
        mAlerts.clear();
        const std::int32_t before = mCollection->GetCaseCount();
        mPromptAnswer = c.mText;
        EXPECT_TRUE(edittest::Command(handler, kNewCases));
        EXPECT_EQ(mCollection->GetCaseCount() - before, c.mAdded);
        EXPECT_EQ(mAlerts, c.mAdded == 0 ? std::vector<int>{134517} : std::vector<int>{});
    }
}

TEST_F(NewCases, CancelAddsNothingAndShowsNoAlert) {
    zo_CNewCasesHandler handler(mWindow, &mDocument, mCollection);
    // No answer at all stands for cancelling. It differs from the empty text in the test above,
    // which is an answer and brings up the alert.
    mPromptAnswer.reset();
    EXPECT_TRUE(edittest::Command(handler, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
    EXPECT_TRUE(mAlerts.empty());
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

// Covers three states of the item: no collection, a filter in place of the collection, and a
// locked collection. Through the filter the cases arrive in the collection beneath it, 3 + 2 = 5.
TEST_F(NewCases, TheItemIsGreyWithoutACollectionAndWhileLockedAndCasesGoToTheRoot) {
    edittest::CMenu menu({kNewCases});
    zo_CNewCasesHandler none(mWindow, &mDocument, nullptr);
    EXPECT_FALSE(menu.Update(none));
    EXPECT_FALSE(menu.IsEnabled(kNewCases));

    zo_CCaseDataFilter& filter = mComponent->GetCollectionContent()->GetFilter();
    zo_CNewCasesHandler filtered(mWindow, &mDocument, &filter);
    menu.Update(filtered);
    EXPECT_TRUE(menu.IsEnabled(kNewCases));
    mPromptAnswer = "2";
    EXPECT_TRUE(edittest::Command(filtered, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 5);

    // The lock is set after the handler was built, so the handler has to ask for it at each update
    // and each command. The prompt answer is still 2, yet the count stays at 5.
    mCollection->SetLocked(true);
    menu.Update(filtered);
    EXPECT_FALSE(menu.IsEnabled(kNewCases));
    EXPECT_FALSE(edittest::Command(filtered, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 5);
}

// No handler is built here: the menu update and the command go to the frame, which must already
// carry a handler for the item. 3 + 4 = 7 shows that it works on the frame's own collection.
TEST_F(NewCases, EveryCollectionFrameCarriesTheItemThroughTheRegisteredMaker) {
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    edittest::CMenu menu({kNewCases});
    menu.Update(frame);
    EXPECT_TRUE(menu.IsEnabled(kNewCases));
    mPromptAnswer = "4";
    EXPECT_TRUE(edittest::Command(frame, kNewCases));
    EXPECT_EQ(mCollection->GetCaseCount(), 7);
}

// The command makes a component and a frame together, and one undo must take both away. The redo
// is checked by the component count.
TEST_F(NewCases, ANewCollectionGetsASixtyBy56FrameAndUndoesWhole) {
    const std::int32_t before = mDocument.GetComponentCount();
    const std::size_t frames = mPage.GetFrames().size();
    std::unique_ptr<zo_CNewCollectionCommand> made = zo_CNewCollectionCommand::Make(&mDocument, mWindow, 0);
    ASSERT_NE(made, nullptr);
    // Ownership passes on with Post, so the unique pointer gives the command up first. The plain
    // pointer is still used afterwards to ask for the component, which relies on the posted
    // command staying alive.
    zo_CNewCollectionCommand* command = made.release();
    ASSERT_TRUE(command->Post(true));
    ASSERT_EQ(mDocument.GetComponentCount(), before + 1);
    ASSERT_EQ(mPage.GetFrames().size(), frames + 1);
    zan_CComponent* component = command->GetComponent();
    ASSERT_NE(dynamic_cast<zo_CCollectionComponent*>(component), nullptr);
    zan_CString name;
    static_cast<zo_CCollectionComponent*>(component)->GetName(name);
    EXPECT_EQ(name.ToStdString(), "Collection 1");
    // The new frame is expected at the end of the page's list, behind the frames counted before.
    const zan_SRect bounds = mPage.GetFrames().back()->GetFrameRect();
    EXPECT_DOUBLE_EQ(bounds.Width(), 60);
    EXPECT_DOUBLE_EQ(bounds.Height(), 56);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), before);
    EXPECT_EQ(mPage.GetFrames().size(), frames);
    mDocument.mHistory.Redo();
    EXPECT_EQ(mDocument.GetComponentCount(), before + 1);
}

namespace {

/// What the new cases show through the collection: the selection, each case's formula value and place,
/// and the last placed cell.
std::string ShownCases(zo_CCollection& ioCollection, const zo_CAttributeReference& iFormula) {
    std::string shown;
    for (std::int32_t c = 0; c < ioCollection.GetCaseCount(); ++c) {
        const zan_SPoint place = ioCollection.GetAppearances().GetCaseGeometry(c);
        // The formula value is written as the bits of the double, so the text compares exactly: a
        // NaN matches a NaN with the same bits, and 0 differs from -0. A selected case with the
        // value 10 begins with +4621819117588971520@.
        shown += (ioCollection.IsCaseSelected(c) ? "+" : "-") +
                 std::to_string(std::bit_cast<std::uint64_t>(ioCollection.GetCaseDouble(c, iFormula))) + "@" +
                 std::to_string(place.h) + "," + std::to_string(place.v) + " ";
    }
    const zan_SPoint last = ioCollection.GetAppearances().GetLastPlacedPosition();
    return shown + "last " + std::to_string(last.h) + "," + std::to_string(last.v);
}

/// Records ShownCases as each 'Ccin' of the collection reaches it, registered after the collection's parts.
class CInsertionWatcher : public zan_MReceiver {
public:
    CInsertionWatcher(zo_CCollection& ioCollection, const zo_CAttributeReference& iFormula)
        : mCollection(ioCollection), mFormula(iFormula) {
        // Listens to insertions of this one collection, which is why ReceiveNotification need not
        // look at what it is given.
        ListenTo(ioCollection, zo_kCasesInserted);
    }
    void ReceiveNotification(zan_CNotification&) override {
        // The text is built during the notification itself. Reading later would hide a part of the
        // collection that had not caught up yet.
        mHeard.push_back(ShownCases(mCollection, mFormula));
    }
    // Held by reference, so the collection must outlive the watcher; the test declares the
    // collection first for that reason to hold.
    zo_CCollection& mCollection;
    zo_CAttributeReference mFormula;
    std::vector<std::string> mHeard;
};

} // namespace

TEST(NewCasesHeard, ReceiversOfTheInsertionFindTheSelectionFormulasAndPlacesAlreadyMoved) {
    // The selection, the formula registry and the looks take each insertion in before any other receiver of
    // the collection hears it: what that receiver reads then is what a read after the insertion gives.
    coltest::Register();
    zo_CCollection other(4);
    coltest::AddNumbers(other, "x", {7, 8});
    // The two cases get the places (600, 900) and (640, 900), which the last checks of this test
    // look for after the copy.
    for (std::int32_t c = 0; c < 2; ++c)
        other.GetAppearances().SetCaseGeometry(c, zan_SPoint(600 + 40 * c, 900));
    struct SStep {
        const char* mName;
        std::function<void(zo_CCollection&)> mInsert;
        std::int32_t mSelected; // the selected case afterwards, -1 for none
    };
    // The steps build on each other. Case 1 is selected among three; an append leaves it at 1, two
    // cases inserted at 1 move it to 3, and two copies inserted at 2 move it to 5. The last step
    // clears the selection and appends, so the collection ends with eleven cases.
    const SStep steps[] = {
        {"one case appended",
         [](zo_CCollection& ioTarget) { ioTarget.InsertCases(ioTarget.GetCaseCount(), 1); }, 1},
        {"two cases before the selected one", [](zo_CCollection& ioTarget) { ioTarget.InsertCases(1, 2); },
         3},
        {"cases copied without new places",
         [&](zo_CCollection& ioTarget) { ioTarget.InsertCasesFrom(other, 0, 2, 2); }, 5},
        {"cases appended with nothing selected",
         [](zo_CCollection& ioTarget) {
             ioTarget.ClearSelection();
             ioTarget.InsertCases(ioTarget.GetCaseCount(), 3);
         },
         -1},
    };
    zo_CCollection collection(5);
    coltest::AddNumbers(collection, "x", {1, 2, 3});
    zo_CAttributeReference index;
    collection.AddAttribute(index, zan_CString("index"), 0);
    // The formula depends on the position of the case, so an insertion in the middle also changes
    // the values of the cases behind it, and a value kept from before would show in the text.
    collection.SetAttributeFormula(index, coltest::Formula("caseIndex * 10"));
    collection.SetCasesSelected(1, true, 1);
    // Created once the columns are filled and the selection is made, so it hears the steps and not
    // the setup.
    CInsertionWatcher watcher(collection, index);
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.mName);
        const std::size_t heard = watcher.mHeard.size();
        step.mInsert(collection);
        // Each step must be announced exactly once; a second notification for the same insertion
        // would fail here.
        ASSERT_EQ(watcher.mHeard.size(), heard + 1);
        EXPECT_EQ(watcher.mHeard.back(), ShownCases(collection, index));
        EXPECT_EQ(collection.GetSelectedCount(), step.mSelected < 0 ? 0 : 1);
        if (step.mSelected >= 0) {
            EXPECT_TRUE(collection.IsCaseSelected(step.mSelected));
        }
    }
    // The copies kept their places, the cases appended after them went past them.
    EXPECT_EQ(collection.GetAppearances().GetCaseGeometry(3), zan_SPoint(640, 900));
    EXPECT_GT(collection.GetAppearances().GetCaseGeometry(collection.GetCaseCount() - 1).v, 900);
}

namespace {

/// The stored collection and what it answers of each case: place, caption, icon size, selection and the run
/// of consecutive rows the order finds there.
std::string AppendedState(zo_CCollection& ioCollection) {
    // The stored bytes come first, then the answers per case. Together they catch a difference in
    // what a document would keep as well as one in state that is worked out or cached while the
    // collection is in use.
    const std::vector<std::uint8_t> bytes = coltest::Bytes(ioCollection);
    std::string state(bytes.begin(), bytes.end());
    zo_CCollectionAppearances& looks = ioCollection.GetAppearances();
    for (std::int32_t c = 0; c < ioCollection.GetCaseCount(); ++c) {
        const zan_SPoint place = looks.GetCaseGeometry(c);
        const zan_SPoint size = looks.GetCasePictureSize(c);
        zan_CString caption;
        looks.GetCaseCaption(c, caption);
        state += " " + std::to_string(place.h) + "," + std::to_string(place.v) + "/" +
                 std::to_string(size.h) + "/" + caption.ToStdString() +
                 (ioCollection.IsCaseSelected(c) ? "+" : "-") + " run " +
                 std::to_string(ioCollection.GetOrder().GetRunLength(c));
    }
    const zan_SPoint last = looks.GetLastPlacedPosition();
    return state + " last " + std::to_string(last.h) + "," + std::to_string(last.v);
}

} // namespace

// Compares two ways to the same end. From three cases, six appends give 9, two undos 7, two redos
// 9, two more undos 7, and three direct appends 10. The batch follows with single calls at the
// points where the two are compared.
TEST(NewCasesHeard, CasesAppendedOneByOneAfterEachEditLeaveWhatOneBatchOfThemLeaves) {
    // Each edit comes before the appends, made alike on both collections; one takes the cases one by one
    // through the command (its undo and redo included), the other in one insertion. Placing, looks, stored
    // columns and selection end alike, and again after a removal of the last cases and more appends.
    coltest::Register();
    struct SEdit {
        const char* mName;
        std::function<void(zo_CCollection&)> mEdit;
    };
    const SEdit edits[] = {
        {"none", [](zo_CCollection&) {}},
        {"a case placed past the others",
         [](zo_CCollection& ioTarget) {
             // The middle case is moved, so the cell placed last does not belong to the last case,
             // and an append cannot simply go on from the case before it.
             ioTarget.GetAppearances().SetCaseGeometry(1, zan_SPoint(200, 300));
         }},
        {"a case placed off the grid",
         [](zo_CCollection& ioTarget) {
             // -5e12 does not fit a signed 32-bit integer, which ends near -2.1e9, and the
             // fraction of 7.3 keeps the case off whole positions.
             ioTarget.GetAppearances().SetCaseGeometry(2, zan_SPoint(-5e12, 7.3));
         }},
        {"a case placed far down the grid",
         [](zo_CCollection& ioTarget) {
             // 9.9e8 still fits 32 bits, but it is far away from the other cases and carries a
             // fraction.
             ioTarget.GetAppearances().SetCaseGeometry(1, zan_SPoint(250, 9.9e8 + 0.3));
         }},
        {"a case placed left of the first column",
         [](zo_CCollection& ioTarget) {
             ioTarget.GetAppearances().SetCaseGeometry(2, zan_SPoint(-300, 500));
         }},
        {"the last case deleted", [](zo_CCollection& ioTarget) { ioTarget.RemoveCases(2, 1); }},
        {"every case deleted", [](zo_CCollection& ioTarget) { ioTarget.RemoveCases(0, 3); }},
        {"a case selected", [](zo_CCollection& ioTarget) { ioTarget.SetCasesSelected(2, true, 1); }},
        {"an attribute added",
         [](zo_CCollection& ioTarget) {
             zo_CAttributeReference added;
             ioTarget.AddAttribute(added, zan_CString("y"), 0);
         }},
        {"another icon for new cases",
         [](zo_CCollection& ioTarget) { ioTarget.GetAppearances().SetNewCaseIcon(zan_CIcon()); }},
        {"the last case moved first in the order",
         [](zo_CCollection& ioTarget) {
             // With the last of three cases in front, the order is 2, 0, 1. Case 2 is not followed
             // by 3, so the run at the first row has length 1, where the unmoved order would give
             // 3. The check proves that the edit took effect before the appends are compared.
             ioTarget.GetOrder().MoveLocations(0, 2, 3);
             ioTarget.NotifyCasesChanged();
             EXPECT_EQ(ioTarget.GetOrder().GetRunLength(0), 1);
         }},
        {"captions computed",
         [](zo_CCollection& ioTarget) { ioTarget.GetAppearances().UseFirstAttributeAsCaption(); }},
        {"a case appended unannounced",
         [](zo_CCollection& ioTarget) {
             // The case is added while notifications are suspended, so receivers do not hear of it
             // as it happens. The later appends start from that state, with four cases.
             ioTarget.SuspendNotifications();
             ioTarget.InsertCases(ioTarget.GetCaseCount(), 1);
             ioTarget.ResumeNotifications();
         }},
    };
    for (const SEdit& edit : edits) {
        SCOPED_TRACE(edit.mName);
        coltest::CDocument document;
        // Both collections are built with the same argument and edited alike, which leaves the way
        // the cases arrive as the one difference between them.
        zo_CCollection single(7);
        zo_CCollection batch(7);
        for (zo_CCollection* collection : {&single, &batch}) {
            coltest::AddNumbers(*collection, "x", {1, 2, 3});
            edit.mEdit(*collection);
        }
        // Must hold before the appends, or a later mismatch could come from the edit itself.
        ASSERT_EQ(AppendedState(single), AppendedState(batch));
        // Read after the edit, because the edits change the count: it is 3 for most of them, 2
        // with the last case deleted, 0 with all deleted and 4 after the unannounced append.
        const std::int32_t start = batch.GetCaseCount();
        // Each command adds one case and must remain an undo step of its own; the two undos below
        // count on taking back exactly two cases.
        for (int k = 0; k < 6; ++k)
            ASSERT_TRUE((new zo_CNewCaseCommand(&document, single, 1))->Post(true));
        batch.InsertCases(start, 6);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        // Two undone and redone, then two undone: the batch loses its last two.
        document.mHistory.Undo();
        document.mHistory.Undo();
        document.mHistory.Redo();
        document.mHistory.Redo();
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        document.mHistory.Undo();
        document.mHistory.Undo();
        // With start at 3, this removes cases 7 and 8, the ones the two undos took from the other
        // collection.
        batch.RemoveCases(start + 4, 2);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        for (int k = 0; k < 3; ++k)
            single.InsertCases(single.GetCaseCount(), 1);
        batch.InsertCases(batch.GetCaseCount(), 3);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        // The last placed cell the appends kept is the one a scan of the cases finds.
        const zan_SPoint kept = single.GetAppearances().GetLastPlacedPosition();
        single.GetAppearances().ForgetLastPlacedPosition();
        EXPECT_EQ(single.GetAppearances().GetLastPlacedPosition(), kept);
        // The commands in the history refer to single, which is destroyed before the document
        // because it was declared later. Dropping them here ends that while the collection still
        // exists.
        document.mHistory.DisposeAll();
    }
}

namespace {

/// The collection as a document stores it, read into a new collection.
std::unique_ptr<zo_CCollection> Reopened(const zo_CCollection& iCollection) {
    const std::vector<std::uint8_t> bytes = coltest::Bytes(iCollection);
    zan_CDequeSink sink;
    sink.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    // Writing leaves the position at the end; without going back to the start there would be
    // nothing to read.
    sink.SetPosition(0);
    zan_CReadStream stream(sink, true);
    auto reopened = std::make_unique<zo_CCollection>(7);
    reopened->Read(stream);
    // The reader must use up exactly what was written. Bytes left over would mean that writing and
    // reading disagree about the record, even if the values looked right.
    EXPECT_EQ(sink.GetPosition(), sink.GetLength());
    return reopened;
}

} // namespace

// Both collections grow from three cases to eight, so the new ones are 3 to 7 and the edits aim at
// those numbers. After an edit that keeps the count, three commands give 11, two undos 9, one redo
// 10, and the four appends after reopening 14.
TEST(NewCasesHeard, EditsAmongCasesAppendedOneByOneLeaveWhatTheSameEditsOfABatchLeave) {
    // Five cases appended one by one and five in one insertion, then the same edit of both among the new
    // cases; more appends follow, undone and redone, and the stored collection reopened takes more. Each
    // step leaves both alike.
    coltest::Register();
    struct SEdit {
        const char* mName;
        std::function<void(zo_CCollection&)> mEdit;
    };
    const SEdit edits[] = {
        {"a value typed into a new case",
         [](zo_CCollection& ioTarget) {
             zo_CAttributeReference x;
             // A failed ASSERT leaves this edit alone, not the whole test; the comparisons after
             // it still run.
             ASSERT_TRUE(ioTarget.FindAttribute(zan_CString("x"), x, false));
             ioTarget.SetCaseDouble(4, x, 9.5);
         }},
        {"a value removed from a new case",
         [](zo_CCollection& ioTarget) {
             zo_CAttributeReference x;
             ASSERT_TRUE(ioTarget.FindAttribute(zan_CString("x"), x, false));
             // A number is written first and then replaced by a default-built value, so the cell
             // has held something before it is emptied.
             ioTarget.SetCaseDouble(7, x, 1);
             ioTarget.SetCaseValue(7, x, zo_CAttributeValue());
         }},
        {"a new case's icon resized",
         [](zo_CCollection& ioTarget) {
             ioTarget.GetAppearances().SetCasePictureSize(5, zan_SPoint(10, 12));
         }},
        {"a new case's caption changed",
         [](zo_CCollection& ioTarget) {
             ioTarget.GetAppearances().SetCaseCaption(6, zan_CString("another"));
         }},
        {"a new case moved past the others",
         [](zo_CCollection& ioTarget) {
             ioTarget.GetAppearances().SetCaseGeometry(6, zan_SPoint(480, 200));
         }},
        {"the last new case moved back into the grid",
         [](zo_CCollection& ioTarget) { ioTarget.GetAppearances().SetCaseGeometry(7, zan_SPoint(32, 24)); }},
        {"a new case deleted among the others", [](zo_CCollection& ioTarget) { ioTarget.RemoveCases(5, 1); }},
        {"the new cases deleted", [](zo_CCollection& ioTarget) { ioTarget.RemoveCases(3, 5); }},
        {"every case deleted",
         [](zo_CCollection& ioTarget) { ioTarget.RemoveCases(0, ioTarget.GetCaseCount()); }},
    };
    for (const SEdit& edit : edits) {
        SCOPED_TRACE(edit.mName);
        coltest::CDocument document;
        zo_CCollection single(7);
        zo_CCollection batch(7);
        for (zo_CCollection* collection : {&single, &batch})
            coltest::AddNumbers(*collection, "x", {1, 2, 3});
        for (int k = 0; k < 5; ++k)
            single.InsertCases(single.GetCaseCount(), 1);
        batch.InsertCases(3, 5);
        ASSERT_EQ(AppendedState(single), AppendedState(batch));
        edit.mEdit(single);
        edit.mEdit(batch);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        // The edits that delete cases lower the count to 7, 3 or 0, so the positions below are
        // worked out from start and not from a fixed 8.
        const std::int32_t start = batch.GetCaseCount();
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE((new zo_CNewCaseCommand(&document, single, 1))->Post(true));
        batch.InsertCases(start, 3);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        document.mHistory.Undo();
        document.mHistory.Undo();
        batch.RemoveCases(start + 1, 2);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        document.mHistory.Redo();
        // One redo brings back one of the two undone cases; the batch gets it at the same place,
        // just behind the first of the three.
        batch.InsertCases(start + 1, 1);
        EXPECT_EQ(AppendedState(single), AppendedState(batch));
        document.mHistory.DisposeAll();
        // Reopened, the stored collection takes cases one by one as the batch takes them at once.
        std::unique_ptr<zo_CCollection> reopened = Reopened(single);
        // The reopened collection knows nothing but the stored bytes, so whatever the other one
        // kept in memory during its appends must follow from them.
        EXPECT_EQ(AppendedState(*reopened), AppendedState(batch));
        for (int k = 0; k < 4; ++k)
            reopened->InsertCases(reopened->GetCaseCount(), 1);
        batch.InsertCases(batch.GetCaseCount(), 4);
        EXPECT_EQ(AppendedState(*reopened), AppendedState(batch));
    }
}
