// Stacked attributes: the cases and names a stacking gives, its stored form, re-stacking and the command.
#include "DerivedTestSupport.h"

#include "app/collections/case_table/zo_CRenameAttributeCommand.h"
#include "app/collections/zo_CAttrFormulaChangeCmd.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CInsertCasesCommand.h"
#include "app/collections/zo_CNewCaseCommand.h"
#include "app/collections/zo_CNewInputCaseCommand.h"
#include "app/collections/zo_CPasteAttributesCommand.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/origins/derived/zo_CStackAttributesHandler.h"
#include "app/shell/tests/ComponentTestKinds.h"
#include "app/origins/derived/zo_CStackAttributesOrigin.h"
#include "app/origins/derived/zo_UStackAttributes.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/ui/zan_CMenuEvent.h"

#include <algorithm>
#include <functional>

namespace {

using derivedtest::CollectionOf;
using Rows = std::vector<std::vector<std::string>>;

// Tests the stacking of a collection's attributes into two columns, one naming the attribute a
// value came from and one holding the value. They work at three levels: zo_StackAttributes called
// directly, zo_CStackAttributesOrigin following changes of its source, and the menu handler adding
// a new collection to the document. Expected rows run attribute by attribute and, within an
// attribute, in case order, with empty values left out. Four of the tests stack the small
// collection Mixed() builds; the last builds its own sources to compare stored forms.
class StackAttributes : public derivedtest::CDerivedTest {
protected:
    /// A(1, 2, -) and B(t1, -, t2).
    zo_CCollectionComponent& Mixed() {
        zo_CCollectionComponent& component = NewCollection();
        zo_CCollection& cases = CollectionOf(component);
        cases.SetName(zan_CString("Mixed"));
        zo_CAttributeReference a;
        zo_CAttributeReference b;
        cases.AddAttribute(a, zan_CString("A"), 0);
        cases.AddAttribute(b, zan_CString("B"), 0);
        // The cases start without values. Case 2 of A and case 1 of B stay unset, so the 3 by 2
        // grid holds four values and stacks to four rows.
        cases.AppendCases(3);
        cases.SetCaseDouble(0, a, 1);
        cases.SetCaseDouble(1, a, 2);
        zo_CAttributeValue text;
        text.SetText(zan_CString("t1"));
        cases.SetCaseValue(0, b, text);
        text.SetText(zan_CString("t2"));
        cases.SetCaseValue(2, b, text);
        // Drops what building the collection may have recorded, so that an Undo in a test reverts
        // that test's own command.
        mDocument.GetUndoHistory()->DisposeAll();
        return component;
    }
};

} // namespace

TEST_F(StackAttributes, EveryNonEmptyValueOfEveryPlainAttributeIsOneCase) {
    zo_CCollectionComponent& source = Mixed();
    zo_CCollection target(0);
    // Empty names on a target without attributes ask for the defaults, Group and Value.
    zo_StackAttributes(&CollectionOf(source), target, zan_CString(), zan_CString());
    EXPECT_EQ(origintest::Names(target), (std::vector<std::string>{"Group", "Value"}));
    // A gives its cases 0 and 1, then B its cases 0 and 2. The two gaps leave no row, so a row's
    // index is not the index of its source case.
    EXPECT_EQ(origintest::Rows(target), (Rows{{"A", "1"}, {"A", "2"}, {"B", "t1"}, {"B", "t2"}}));
    // Rows compares texts, so the kind of value is checked apart: A's 1 must stay a number
    // although B puts texts in the same column.
    EXPECT_TRUE(origintest::Value(target, 0, 1).IsNumber());
    // Each case is captioned by its group.
    for (const auto& [index, expected] : {std::pair{0, "A"}, std::pair{1, "A"}, std::pair{3, "B"}}) {
        zan_CString caption;
        target.GetCaseCaption(index, caption);
        EXPECT_EQ(caption, zan_CString(expected)) << index;
    }

    // Asked names are made valid; equal names ignoring case get a trailing "_".
    struct SNames {
        const char* mGroup;
        const char* mValue;
        std::vector<std::string> mExpected;
    };
    // "1ab c!" loses its leading digit, the space and the exclamation mark and becomes "abc". The
    // order of the entries matters because they share one target: the last asks for empty names
    // and gets "abc" and "v", the names the target already has from the stacking before it, not
    // the defaults.
    for (const SNames& c : {SNames{"Size", "size", {"Size", "size_"}}, SNames{"1ab c!", "v", {"abc", "v"}},
                            SNames{"", "", {"abc", "v"}}}) {
        SCOPED_TRACE(c.mGroup);
        zo_StackAttributes(&CollectionOf(source), target, zan_CString(c.mGroup), zan_CString(c.mValue));
        EXPECT_EQ(origintest::Names(target), c.mExpected);
    }
    // No source empties the target; a source of empty values gives no attributes either.
    zo_StackAttributes(nullptr, target, zan_CString("G"), zan_CString("V"));
    // The attributes go along with the cases, so the target has no columns left over from the
    // earlier stackings.
    EXPECT_EQ(origintest::Names(target), std::vector<std::string>{});
    EXPECT_EQ(target.GetCaseCount(), 0);
    zo_CCollectionComponent& blank = NewCollection();
    zo_CAttributeReference x;
    CollectionOf(blank).AddAttribute(x, zan_CString("x"), 0);
    // Four cases exist but none has a value, so there is nothing to stack. The target is already
    // empty at this point, and the checks below show that neither columns nor cases are added.
    CollectionOf(blank).AppendCases(4);
    zo_StackAttributes(&CollectionOf(blank), target, zan_CString("G"), zan_CString("V"));
    EXPECT_EQ(target.GetCaseCount(), 0);
    EXPECT_EQ(origintest::Names(target), std::vector<std::string>{});
}

TEST_F(StackAttributes, TheOriginReStacksOncePerSourceBatchAndKeepsItsNames) {
    zo_CCollectionComponent& source = Mixed();
    zo_CCollectionComponent& target = NewCollection();
    // The origin is not installed in the target's content. It lives in the test and writes to the
    // collection it was given, finding its source through the reference.
    zo_CStackAttributesOrigin origin(&CollectionOf(target), source.GetReference());
    // Set before the first run, which names the target's columns. The value name is not set and so
    // stays at its default.
    origin.SetGroupName(zan_CString("Which"));
    origin.Run(nullptr, nullptr);
    EXPECT_EQ(origintest::Names(CollectionOf(target)), (std::vector<std::string>{"Which", "Value"}));
    zo_CAttributeReference a;
    ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("A"), a, false));
    // The new value and the rename form one batch, and the rows are compared once the bracket has
    // closed. Case 2 of A was empty, so the 3 adds a row, 4 + 1 = 5, and A's rows all carry the
    // new name. No Run is called here: the change of the source alone has to bring the target up
    // to date.
    CollectionOf(source).BeginBracket();
    CollectionOf(source).SetCaseDouble(2, a, 3);
    CollectionOf(source).RenameAttribute(a, zan_CString("Alpha"));
    CollectionOf(source).EndBracket();
    EXPECT_EQ(origintest::Rows(CollectionOf(target)),
              (Rows{{"Alpha", "1"}, {"Alpha", "2"}, {"Alpha", "3"}, {"B", "t1"}, {"B", "t2"}}));
    // A further run on a locked target must leave the five rows as they are, neither emptied nor
    // doubled.
    CollectionOf(target).SetLocked(true);
    origin.Run(nullptr, nullptr);
    EXPECT_EQ(CollectionOf(target).GetCaseCount(), 5);

    // Stored form: the two names; an empty stored name reads as the default; short records are errors.
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zo_CCollectionOriginArchiver::Get().WriteOrigin(out, origin);
    const std::vector<std::uint8_t> bytes = sink.GetBytes();
    // Each name is stored as a length byte followed by its characters: 5 and "Which", then 5 and
    // "Value". Just the end of the record is compared, so the bytes in front of the names are not
    // fixed by this test.
    const std::vector<std::uint8_t> tail = {5, 'W', 'h', 'i', 'c', 'h', 5, 'V', 'a', 'l', 'u', 'e'};
    // The names must have something in front of them. The check also keeps the iterator arithmetic
    // on the next line within the buffer.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
    zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(in, true);
    auto read = zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
    // The archiver returns the origin as a base pointer, so a null here means that nothing, or an
    // origin of another class, was read.
    auto* stacked = dynamic_cast<zo_CStackAttributesOrigin*>(read.get());
    ASSERT_NE(stacked, nullptr);
    EXPECT_EQ(stacked->GetGroupName().ToStdString(), "Which");
    // Tries each prefix from 4 bytes to one byte short of the whole, so the cuts also fall inside
    // both names. The record is longer than the 12 bytes of the tail, as asserted above, so the
    // loop does run.
    for (std::size_t size = 4; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        zan_CMemorySink cutSink(cut.data(), static_cast<std::int32_t>(cut.size()));
        zan_CReadStream cutStream(cutSink, true);
        EXPECT_ANY_THROW((void)zo_CCollectionOriginArchiver::Get().ReadOrigin(cutStream));
    }
}

TEST_F(StackAttributes, StackAttributesMakesAFollowingCollectionInOneUndoableStep) {
    zo_CCollectionComponent& source = Mixed();
    // The handler works on a frame, not on a component. Mixed() has just made the collection, and
    // its frame is taken to be the last one in the view.
    auto* frame = dynamic_cast<zo_CCollectionFrame*>(mView.GetFrames().GetFrames().back().get());
    ASSERT_NE(frame, nullptr);
    zo_CStackAttributesHandler handler(*frame);
    EXPECT_TRUE(handler.IsEnabled());
    zan_CMenuEvent event = comptest::MenuEvent(38997, mView.GetHandle());
    EXPECT_TRUE(handler.DoIt(event));
    ASSERT_EQ(mDocument.GetComponentCount(), 2);
    zo_CCollectionComponent* made = nullptr;
    // The place of the new component in the document is not assumed. The count of 2 is asserted
    // first, so whatever is not the source is the one just made.
    for (zan_CComponent* c = mDocument.FirstComponent(); c != nullptr; c = mDocument.NextComponent(*c))
        if (c != &source)
            made = dynamic_cast<zo_CCollectionComponent*>(c);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(NameOf(CollectionOf(*made)), "Stacked Mixed");
    EXPECT_EQ(CollectionOf(*made).GetCaseCount(), 4);
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
    mDocument.GetUndoHistory()->Redo();
    EXPECT_EQ(mDocument.GetComponentCount(), 2);
    // The pointer found before the undo is used again, so this relies on the undo keeping the
    // component object and on the redo bringing the same one back.
    EXPECT_EQ(CollectionOf(*made).GetCaseCount(), 4);
    zo_CAttributeReference a;
    ASSERT_TRUE(CollectionOf(source).FindAttribute(zan_CString("A"), a, false));
    CollectionOf(source).BeginBracket();
    // The collection must still follow its source after undo and redo: a third value in A turns 4
    // rows into 5.
    CollectionOf(source).SetCaseDouble(2, a, 9);
    CollectionOf(source).EndBracket();
    EXPECT_EQ(CollectionOf(*made).GetCaseCount(), 5);
}

// The edits of the source the case table and the inspector post, pastes among them, with undo and redo.
TEST_F(StackAttributes, EveryEditOfTheSourceThroughItsCommandsIsStackedAtOnce) {
    zo_CCollectionComponent& source = Mixed();
    zo_CCollection& cases = CollectionOf(source);
    zo_CCollectionComponent& target = NewCollection();
    zo_CStackAttributesOrigin origin(&CollectionOf(target), source.GetReference());
    origin.Run(nullptr, nullptr);
    const Rows before{{"A", "1"}, {"A", "2"}, {"B", "t1"}, {"B", "t2"}};
    ASSERT_EQ(origintest::Rows(CollectionOf(target)), before);
    zo_CAttributeReference a;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("A"), a, false));
    // Pasted cases: a copy of the first case, as Copy puts it on the clipboard.
    interchangetest::FakeClient client;
    {
        zan_CRunSet first;
        // Both ends belong to the range, so 0 to 0 selects the first case alone, with A = 1 and B
        // = "t1". Pasting it therefore adds one row to each attribute's group.
        first.AddRange(0, 0);
        zo_CCollectionCases copies;
        copies.CopyCasesFrom(cases.GetCases(), first);
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, false);
        copies.Write(out);
        const std::vector<std::uint8_t> bytes = sink.GetBytes();
        // The string is built from a pair of iterators, so zero bytes inside the stored cases do
        // not cut it short.
        client.Add(zan_FourCC("DCol"), std::string(bytes.begin(), bytes.end()));
    }
    // Pasted attributes: D with one value.
    const auto pastedD = [] {
        // Makes a new collection at each call, because the command takes it over through the
        // unique_ptr.
        auto pasted = std::make_unique<zo_CCollection>(0);
        zo_CAttributeReference d;
        pasted->AddAttribute(d, zan_CString("D"), 0);
        // One case against the three of the source: D gets a single value by the paste and so a
        // single row, after those of A and B.
        pasted->AppendCases(1);
        pasted->SetCaseDouble(0, d, 4);
        return pasted;
    };
    struct SEdit {
        const char* mName;
        // Called when the edit's turn comes and not when the table is built, so that each command
        // is made against the source as the undo before it left it.
        std::function<zan_CCommand*()> mMake;
        Rows mAfter;
    };
    const std::vector<SEdit> edits{
        {"value",
         [&] { return new zo_CChangeValueCommand(&mDocument, cases, a, 1, derivedtest::Num(5)); },
         {{"A", "1"}, {"A", "5"}, {"B", "t1"}, {"B", "t2"}}},
        {"new input case",
         [&] { return new zo_CNewInputCaseCommand(&mDocument, cases, a, derivedtest::Num(7)); },
         {{"A", "1"}, {"A", "2"}, {"A", "7"}, {"B", "t1"}, {"B", "t2"}}},
        {"rename",
         [&] { return new zo_CRenameAttributeCommand(&mDocument, cases, a, zan_CString("Alpha")); },
         {{"Alpha", "1"}, {"Alpha", "2"}, {"B", "t1"}, {"B", "t2"}}},
        {"paste cases",
         [&] { return new zo_CInsertCasesCommand(&mDocument, cases, client); },
         {{"A", "1"}, {"A", "2"}, {"A", "1"}, {"B", "t1"}, {"B", "t2"}, {"B", "t1"}}},
        {"formula over values",
         [&] {
             // The constant also fills the third case, where A was empty, so A stacks to three
             // rows instead of two.
             zo_CFormula formula;
             formula.SetFromKeystrokes(zan_CString("44"));
             return new zo_CAttrFormulaChangeCmd(&mDocument, cases, a, formula, 39032);
         },
         {{"A", "44"}, {"A", "44"}, {"A", "44"}, {"B", "t1"}, {"B", "t2"}}},
        {"paste attributes",
         [&] {
             return new zo_CPasteAttributesCommand(&mDocument, pastedD(), cases, zo_CAttributeReference());
         },
         {{"A", "1"}, {"A", "2"}, {"B", "t1"}, {"B", "t2"}, {"D", "4"}}},
    };
    for (const SEdit& edit : edits) {
        SCOPED_TRACE(edit.mName);
        // Two of the edits add cases. Their undo has to take them out of the source again, which
        // the stacked rows alone would not show for a case left without values.
        const std::int32_t count = cases.GetCaseCount();
        // The command is passed on by raw pointer and is not deleted here.
        ASSERT_TRUE(edit.mMake()->Post(true));
        EXPECT_EQ(origintest::Rows(CollectionOf(target)), edit.mAfter);
        mDocument.GetUndoHistory()->Undo();
        EXPECT_EQ(origintest::Rows(CollectionOf(target)), before);
        EXPECT_EQ(cases.GetCaseCount(), count);
        mDocument.GetUndoHistory()->Redo();
        EXPECT_EQ(origintest::Rows(CollectionOf(target)), edit.mAfter);
        // Brings the source back to its starting values, since each entry's expected rows count
        // from that state.
        mDocument.GetUndoHistory()->Undo();
        // The lambdas hold this reference by reference, so the next command is built with the
        // attribute found here. The look-up also stops the test if the undo of the rename did not
        // give back the name A.
        ASSERT_TRUE(cases.FindAttribute(zan_CString("A"), a, false));
    }
    // New Cases: empty cases are stacked by the values a formula gives them.
    SetFormula(cases, "C", "3");
    const auto stackedC = [&] {
        const Rows rows = origintest::Rows(CollectionOf(target));
        // Counts C's rows alone, so what A and B contribute does not matter.
        return std::count(rows.begin(), rows.end(), std::vector<std::string>{"C", "3"});
    };
    ASSERT_EQ(stackedC(), 3);
    // The two new cases have no value in A or B, but the formula gives each of them a 3 in C: 3 +
    // 2 = 5 rows.
    ASSERT_TRUE((new zo_CNewCaseCommand(&mDocument, cases, 2))->Post(true));
    EXPECT_EQ(stackedC(), 5);
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(stackedC(), 3);
}

TEST_F(StackAttributes, StackedValuesKeepTheirStoredFormAcrossGapsWhereverTheSourceHoldsThem) {
    // Integers, doubles, both mixed, texts, numbers with an extra word, a formula, a boolean and an empty
    // column, each with missing values at the start, inside or at the end; as one holder of the source,
    // and again with a case of another holder after them.
    struct SColumn {
        const char* mName;
        std::vector<zo_CAttributeValue> mValues;
    };
    const zo_CAttributeValue none;
    const auto integer = [](std::int32_t iValue) {
        zo_CAttributeValue value;
        value.SetInteger(iValue);
        return value;
    };
    const auto text = [](const char* iText) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(iText));
        return value;
    };
    // A number that carries an extra word, so that the comparison of extra words further down has
    // a value other than the usual one to find.
    zo_CAttributeValue marked = derivedtest::Num(5);
    marked.SetExtra(3);
    zo_CAttributeValue yes;
    yes.SetBoolean(true);
    const std::vector<SColumn> columns = {
        {"I", {integer(1), none, integer(3), integer(4)}},
        {"D", {none, derivedtest::Num(0.5), derivedtest::Num(1.5), none}},
        {"N", {integer(2), derivedtest::Num(2.5), none, integer(7)}},
        {"T", {text("p"), none, text("a text longer than eight"), text("r")}},
        {"X", {marked, derivedtest::Num(6), none, none}},
        {"F", {}},
        {"B", {none, none, yes, none}},
        {"E", {none, none, none, none}},
    };
    for (const bool twoHolders : {false, true}) {
        SCOPED_TRACE(twoHolders ? "two holders" : "one holder");
        zo_CCollection source(0);
        for (const SColumn& column : columns) {
            zo_CAttributeReference reference;
            source.AddAttribute(reference, zan_CString(column.mName), 0);
        }
        source.InsertCases(0, 4);
        for (const SColumn& column : columns) {
            zo_CAttributeReference reference;
            ASSERT_TRUE(source.FindAttribute(zan_CString(column.mName), reference, false));
            // F's list is empty, so the loop sets nothing there; its values come from the formula
            // below.
            for (std::size_t i = 0; i < column.mValues.size(); ++i)
                source.SetCaseValue(static_cast<std::int32_t>(i), reference, column.mValues[i]);
        }
        SetFormula(source, "F", "I * 10");
        if (twoHolders) {
            zo_CHomoCaseArray other;
            zo_CAttributeReference i;
            zo_CAttributeReference z;
            other.AddAttribute(i, zan_CString("I"), 0);
            other.AddAttribute(z, zan_CString("Z"), 0);
            other.InsertCases(0, 1);
            other.SetCaseValue(0, i, integer(9));
            other.SetCaseValue(0, z, text("z"));
            source.InsertCasesFromAndPlace(other, 0, 4, 1, true);
            ASSERT_EQ(source.GetCaseCount(), 5);
        }
        // The non-empty values of each plain attribute in turn, read case by case.
        std::vector<std::pair<std::string, zo_CAttributeValue>> expected;
        for (const zo_CAttributeReference& attribute : origintest::Attributes(source)) {
            if (attribute.GetAttribute()->GetSubAttributes() != nullptr)
                continue;
            // The expectation is read back from the source instead of taken from the table above,
            // so that it includes F's computed values and the inserted case.
            for (std::int32_t i = 0; i < source.GetCaseCount(); ++i) {
                zo_CAttributeValue value;
                source.GetCaseValue(i, attribute, value);
                if (!value.IsEmpty())
                    expected.emplace_back(attribute.Name().ToStdString(), value);
            }
        }
        // Guards against comparing too little. I, D, N, T, X, F, B and E give 3 + 2 + 3 + 3 + 2 +
        // 3 + 1 + 0 = 17 values. The second holder's case adds three: 9 in I, 90 in F and "z" in
        // Z.
        ASSERT_EQ(expected.size(), twoHolders ? 20u : 17u);

        zo_CCollection target(0);
        zo_StackAttributes(&source, target, zan_CString(), zan_CString());
        ASSERT_EQ(target.GetCaseCount(), static_cast<std::int32_t>(expected.size()));
        const std::vector<zo_CAttributeReference> stacked = origintest::Attributes(target);
        for (std::size_t r = 0; r < expected.size(); ++r) {
            SCOPED_TRACE(r);
            zo_CAttributeValue group;
            zo_CAttributeValue value;
            target.GetCaseValue(static_cast<std::int32_t>(r), stacked[0], group);
            target.GetCaseValue(static_cast<std::int32_t>(r), stacked[1], value);
            zan_CString name;
            group.GetText(name);
            EXPECT_EQ(name.ToStdString(), expected[r].first);
            EXPECT_TRUE(value == expected[r].second);
            // The flag and extra words are compared besides the values, so that a value that came
            // out equal but stored in another form would still fail.
            EXPECT_EQ(value.GetFlagWord(), expected[r].second.GetFlagWord());
            EXPECT_EQ(value.GetExtraWord(), expected[r].second.GetExtraWord());
        }
        // A case added afterwards lands one step on from the last placed case.
        zo_CCollectionAppearances& looks = target.GetAppearances();
        const std::int32_t last = target.GetCaseCount() - 1;
        // The index of the last stacked case was taken beforehand, since the insertion raises the
        // count. The new case then sits at last + 1.
        target.InsertCases(last + 1, 1);
        EXPECT_EQ(looks.GetCaseGeometry(last + 1),
                  zo_CCollectionAppearances::NextIconPosition(looks.GetCaseGeometry(last)));
    }
}
