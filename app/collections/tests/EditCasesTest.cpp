// Tests of the Edit commands on cases: copy as cases and text, paste, cut, delete, select all.
#include "CaseEditingTestSupport.h"

#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_SCaseEditSteps.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CGenericCaseData.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/cases/zo_CStringCaseData.h"
#include "app/data/cases/zo_LNumericCaseData.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"

#include <functional>

namespace {

// The ids are written out as numbers, so the menu tests and edittest::Command send the handler the
// same values. kCases is taken from the handler instead, so the bytes read back here are the ones
// it puts under its own format.
constexpr std::uint32_t kCases = zo_CEditCasesHandler::kCasesFormat;
constexpr std::uint32_t kCut = 57635;
constexpr std::uint32_t kCopy = 57634;
constexpr std::uint32_t kPaste = 57637;
constexpr std::uint32_t kDelete = 57632;
constexpr std::uint32_t kSelectAll = 57642;

/// Removes the runs' cases from the root; undo puts empty cases back.
class CDeleteCommand : public zan_CCommand {
public:
    // The runs are copied into the command but the node is kept by reference, so the node must
    // outlive the command for as long as the history can still undo or redo it.
    CDeleteCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, const zan_CRunSet& iRuns)
        : zan_CCommand(iOwner, 1, true, true), mNode(ioNode), mRuns(iRuns) {}
    // The runs number the cases as they stood before the removal. They fit the node again after
    // UndoIt, which is why RedoIt can simply run DoIt with the same runs.
    void DoIt() override { mNode.RemoveCaseRuns(mRuns); }
    // Only the number of cases comes back, not their values. Tests that use this command can
    // therefore compare counts after an undo, but not the contents of the restored cases.
    void UndoIt() override { mNode.InsertCaseRuns(mRuns); }
    void RedoIt() override { DoIt(); }
    zo_CCaseDataNode& mNode;
    zan_CRunSet mRuns;
};

// Expands runs to single case indexes in run order: a run with first 4 and count 2 adds 4 and 5.
// Tests can then compare a run set with a plain list. No run gives an empty list.
std::vector<std::int32_t> Members(const zan_CRunSet& iRuns) {
    std::vector<std::int32_t> members;
    zan_CRunSetRunIterator runs(iRuns);
    // First() sets the iterator on the first run and has to come before IsValid(), which tells
    // whether the run just fetched counts.
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next())
        for (std::int32_t i = run.mFirst; i < run.mFirst + run.mCount; ++i)
            members.push_back(i);
    return members;
}

class EditCases : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        mComponent = &AddCollection("People");
        mCollection = &mComponent->GetCollectionContent()->GetCollection();
        // Case i holds the value 10 + i, so a value read back from the clipboard or from another
        // collection tells which case it came from: 14 is case 4.
        mX = coltest::AddNumbers(*mCollection, "x", {10, 11, 12, 13, 14, 15});
        // This reference leads to steps shared by the whole program, not to a copy, so what is
        // assigned here stays in force until TearDown replaces it.
        zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
        steps.mMakeDeleteCommand = [this](zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                          const zan_CRunSet& iRuns, std::int32_t iKind) {
            // The kind is noted when the command is made, not when it runs, so an undo or redo
            // adds no further entry.
            mDeleteKinds.push_back(iKind);
            return std::unique_ptr<zan_CCommand>(std::make_unique<CDeleteCommand>(iOwner, ioNode, iRuns));
        };
        // The text does not depend on the cases: it is whatever mText holds at the time. A test
        // can clear mText to see what a copy does when there is no text, while mWritten still
        // tells which cases were asked for.
        steps.mWriteCasesText = [this](zo_CCaseDataNode&, const zan_CRunSet& iRuns) {
            mWritten = Members(iRuns);
            return std::vector<std::uint8_t>(mText.begin(), mText.end());
        };
        steps.mMakeTextImport = [this](zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                       const std::uint8_t* iBytes, std::size_t iSize) {
            // The bytes are taken by length and not up to a zero byte, and are copied because the
            // step receives nothing but a pointer to them.
            mImported.assign(reinterpret_cast<const char*>(iBytes), iSize);
            mImportTarget = &ioCollection;
            // "no case" text gives no command; other text one new case.
            if (mImported == "no case")
                return std::unique_ptr<zan_CCommand>();
            class CImport : public zan_CCommand {
            public:
                // Holds the target by reference, so the collection has to live as long as this
                // command can be undone or redone.
                CImport(zan_MCommandOwner* iOwner, zo_CCollection& ioTarget)
                    : zan_CCommand(iOwner, 1, true, true), mTarget(ioTarget) {}
                void DoIt() override { mTarget.AppendCases(1); }
                // Removes the last case, which is the appended one as long as later steps on the
                // collection have been undone first, as the order of the history ensures. With 6
                // cases, DoIt makes 7 and this removes case 6.
                void UndoIt() override { mTarget.RemoveCases(mTarget.GetCaseCount() - 1, 1); }
                void RedoIt() override { DoIt(); }
                zo_CCollection& mTarget;
            };
            // The result is converted explicitly because both returns of the lambda must have the
            // same type for its return type to be deduced. Returning the CImport pointer as it is
            // would not compile beside the empty zan_CCommand pointer above.
            return std::unique_ptr<zan_CCommand>(std::make_unique<CImport>(iOwner, ioCollection));
        };
    }
    void TearDown() override {
        // The installed steps capture this fixture, so they must be dropped before it is
        // destroyed. Assigning a fresh object also undoes what a test changed itself, such as a
        // step set to null.
        zo_GetCaseEditSteps() = zo_SCaseEditSteps();
        edittest::CEditFixture::TearDown();
    }
    // Makes the selection exactly the given cases by clearing the old one first. The order of the
    // list is only the order of selecting, and an empty list leaves nothing selected.
    void Select(std::initializer_list<std::int32_t> iCases) {
        mCollection->ClearSelection();
        for (std::int32_t i : iCases)
            mCollection->SetCasesSelected(i, true, 1);
    }
    /// The x values of the clipboard's cases.
    std::vector<double> ClipboardCases() {
        // The sink is given a pointer into this string, so the string is held in a local variable
        // until the cases have been read.
        const std::string bytes = mClipboard.Get(kCases);
        zan_CInterchangeDataSink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(sink, false);
        zo_CCollectionCases cases;
        cases.Read(stream);
        zo_CAttributeReference x;
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(cases.FindAttribute(zan_CString("x"), x, true));
        // The values come out in the order in which the cases were written, so a comparison with a
        // list also checks the order of the copy.
        std::vector<double> values;
        for (std::int32_t i = 0; i < cases.GetCaseCount(); ++i)
            values.push_back(cases.GetCaseDouble(i, x));
        return values;
    }

    edittest::CClipboard mClipboard;
    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mX;
    std::vector<std::int32_t> mDeleteKinds;
    std::vector<std::int32_t> mWritten;
    std::string mText = "text of cases\r\n";
    std::string mImported;
    zo_CCollection* mImportTarget = nullptr;
};

/// Calls iVisit on every stored column of the list and of its composites' members, with its name.
void ForEachStoredColumn(zo_CAttributeList& ioList,
                         const std::function<void(const std::string&, zo_CHomoCaseAttribute&)>& iVisit) {
    // Walks the list in order and goes into composites by calling itself on their members, so
    // nesting may be of any depth.
    for (std::int32_t a = 0; a < ioList.GetCount(); ++a) {
        zo_CAttribute* attribute = ioList.GetAt(a);
        // A column with a formula is passed over because its values are computed. An attribute
        // that is not a case column fails the cast and is passed over too.
        if (auto* column = dynamic_cast<zo_CHomoCaseAttribute*>(attribute); column && !column->HasFormula())
            iVisit(attribute->Name().CStr(), *column);
        // This stands outside the test above, so the members of an attribute are visited even if
        // the attribute itself was passed over.
        if (zo_CAttributeList* members = attribute->GetSubAttributes())
            ForEachStoredColumn(*members, iVisit);
    }
}

/// Whether the column keeps one value for all its cases.
bool HoldsOneValue(const zo_CHomoCaseAttribute& iColumn) {
    // Three kinds of storage can tell whether they keep one value, and they are tried in turn. A
    // column stored in some other way falls through to false and counts as holding a value per
    // case.
    if (const auto* doubles = dynamic_cast<const zo_LNumericCaseData<double>*>(&iColumn.GetCaseData()))
        return doubles->IsConstant();
    if (const auto* texts = dynamic_cast<const zo_CStringCaseData*>(&iColumn.GetCaseData()))
        return texts->IsConstant();
    if (const auto* values = dynamic_cast<const zo_CGenericCaseData*>(&iColumn.GetCaseData()))
        return values->IsConstant();
    return false;
}

} // namespace

// Selects the cases out of order on purpose: 5, 1, 4 must arrive as 1, 4, 5, both in the case
// format (values 11, 14, 15) and in the runs given to the text writer. Copying changes no data, so
// it must leave no step to undo.
TEST_F(EditCases, CopyPutsTheSelectedCasesInOrderAsCasesAndAsText) {
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    Select({5, 1, 4});
    EXPECT_TRUE(edittest::Command(handler, kCopy));
    EXPECT_EQ(ClipboardCases(), (std::vector<double>{11, 14, 15}));
    EXPECT_EQ(mWritten, (std::vector<std::int32_t>{1, 4, 5}));
    EXPECT_EQ(mClipboard.Get(zan_kTextFormat), mText);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // No text (no listed attribute): the cases go alone.
    mText.clear();
    EXPECT_TRUE(edittest::Command(handler, kCopy));
    EXPECT_TRUE(mClipboard.Has(kCases));
    // The first copy did put text on the clipboard, so its absence shows that the second copy
    // replaced the whole contents and did not just add its cases to what was there.
    EXPECT_FALSE(mClipboard.Has(zan_kTextFormat));
}

// The handler gets the filter, while the selection is made on the collection beneath it. The
// values 12 and 13 show that the selected numbers 2 and 3 were taken as cases of the collection.
TEST_F(EditCases, CopyThroughAFilterTakesTheSelectedCasesOfTheRoot) {
    zo_CCaseDataFilter& filter = mComponent->GetCollectionContent()->GetFilter();
    zo_CEditCasesHandler handler(&mDocument, &filter);
    Select({2, 3});
    EXPECT_TRUE(edittest::Command(handler, kCopy));
    EXPECT_EQ(ClipboardCases(), (std::vector<double>{12, 13}));
}

TEST_F(EditCases, PastingCasesBesideTextAppendsTheCasesToTheRootCollection) {
    // With the default mText, this copy leaves both formats on the clipboard, so the paste below
    // has to choose between them. The text import notes its input in mImported, which must stay
    // empty if the cases were chosen.
    zo_CEditCasesHandler source(&mDocument, mCollection);
    Select({0, 2});
    ASSERT_TRUE(edittest::Command(source, kCopy));
    zo_CCollection& other = NewCollection("Other");
    coltest::AddNumbers(other, "x", {1, 2, 3});
    zo_CEditCasesHandler target(&mDocument, &other);
    edittest::CMenu menu({kPaste});
    menu.Update(target);
    EXPECT_TRUE(menu.IsEnabled(kPaste));
    EXPECT_EQ(menu.Text(kPaste), "&Paste Cases");

    EXPECT_TRUE(edittest::Command(target, kPaste));
    // The target had 3 cases and gets 2, so the pasted ones are 3 and 4, with the x values 10 and
    // 12 of the source's cases 0 and 2. The count is asserted before they are read by index.
    ASSERT_EQ(other.GetCaseCount(), 5);
    zo_CAttributeReference x;
    ASSERT_TRUE(other.FindAttribute(zan_CString("x"), x, true));
    EXPECT_EQ(other.GetCaseDouble(3, x), 10);
    EXPECT_EQ(other.GetCaseDouble(4, x), 12);
    // The pasted cases become the selection, and case 0, which was there before, stays out of it.
    EXPECT_TRUE(other.IsCaseSelected(3) && other.IsCaseSelected(4) && !other.IsCaseSelected(0));
    EXPECT_TRUE(mImported.empty());
    EXPECT_EQ(UndoText(), "&Undo Paste Cases");
    mDocument.mHistory.Undo();
    EXPECT_EQ(other.GetCaseCount(), 3);
}

TEST_F(EditCases, TextAloneIsImportedIntoTheRootAndTextWithoutCasesAddsNoStep) {
    zo_CCaseDataFilter& filter = mComponent->GetCollectionContent()->GetFilter();
    zo_CEditCasesHandler handler(&mDocument, &filter);
    mClipboard.Set(zan_kTextFormat, "a\tb\r\n");
    EXPECT_TRUE(edittest::Command(handler, kPaste));
    EXPECT_EQ(mImported, "a\tb\r\n");
    EXPECT_EQ(mImportTarget, mCollection);
    EXPECT_EQ(mCollection->GetCaseCount(), 7);
    EXPECT_TRUE(mDocument.mHistory.CanUndo());

    // Emptying the history first makes the last check of this part speak for the second paste
    // alone. The step of the first paste would otherwise keep CanUndo() true.
    mDocument.mHistory.DisposeAll();
    mClipboard.Set(zan_kTextFormat, "no case");
    // The command counts as handled even though the import returns no command. The count stays 7,
    // and the history stays empty.
    EXPECT_TRUE(edittest::Command(handler, kPaste));
    EXPECT_EQ(mImported, "no case");
    EXPECT_EQ(mCollection->GetCaseCount(), 7);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // Without the import, text offers nothing to paste.
    zo_GetCaseEditSteps().mMakeTextImport = nullptr;
    edittest::CMenu menu({kPaste});
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kPaste));
}

TEST_F(EditCases, TheItemsFollowTheNodeTheSelectionAndTheLock) {
    edittest::CMenu menu({kCut, kCopy, kPaste, kDelete, kSelectAll});
    // These bytes are no readable cases, yet Paste is expected to be enabled below. Updating the
    // menu goes by the presence of the format, and the contents matter only when the paste is
    // carried out.
    mClipboard.Set(kCases, "anything");
    struct SState {
        const char* mName;
        bool mNode;
        std::vector<std::int32_t> mSelected;
        bool mLocked;
        std::vector<bool> mEnabled; // cut, copy, paste, delete, select all
    };
    // Without a node nothing is offered. Cut, Copy and Delete need a selection, while Paste and
    // Select All do not. The lock greys Cut, Paste and Delete, which would change the cases, and
    // leaves Copy and Select All.
    const SState states[] = {
        {"no node", false, {}, false, {false, false, false, false, false}},
        {"nothing selected", true, {}, false, {false, false, true, false, true}},
        {"two selected", true, {1, 2}, false, {true, true, true, true, true}},
        {"locked", true, {1, 2}, true, {false, true, false, false, true}},
    };
    // The order must match that of mEnabled in the table, since the loop below pairs the two by
    // index.
    const std::uint32_t ids[] = {kCut, kCopy, kPaste, kDelete, kSelectAll};
    for (const SState& state : states) {
        SCOPED_TRACE(state.mName);
        // The states share one collection, so selection and lock are set anew for each row and do
        // not carry over from the row before.
        mCollection->ClearSelection();
        for (std::int32_t i : state.mSelected)
            mCollection->SetCasesSelected(i, true, 1);
        mCollection->SetLocked(state.mLocked);
        zo_CEditCasesHandler handler(&mDocument, state.mNode ? mCollection : nullptr);
        EXPECT_FALSE(menu.Update(handler));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(menu.IsEnabled(ids[i]), state.mEnabled[i]) << ids[i];
    }
    // The last row leaves the collection locked, and the checks below need the lock gone: without
    // the deletion step, Cut and Delete must be grey for that reason alone.
    mCollection->SetLocked(false);

    // One selected case: the singular noun, except for Paste and Select All.
    Select({3});
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    menu.Update(handler);
    EXPECT_EQ(menu.Text(kCut), "Cu&t Case");
    EXPECT_EQ(menu.Text(kCopy), "&Copy Case");
    EXPECT_EQ(menu.Text(kDelete), "D&elete Case");
    EXPECT_EQ(menu.Text(kPaste), "&Paste Cases");
    EXPECT_EQ(menu.Text(kSelectAll), "Select &All Cases");
    Select({3, 4});
    menu.Update(handler);
    EXPECT_EQ(menu.Text(kCopy), "&Copy Cases");

    // Without the deletion command, Cut and Delete stay grey.
    zo_GetCaseEditSteps().mMakeDeleteCommand = nullptr;
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kCut));
    EXPECT_FALSE(menu.IsEnabled(kDelete));
    // Copy stays enabled because it does not need the deletion step. Cut does, as it ends in a
    // deletion.
    EXPECT_TRUE(menu.IsEnabled(kCopy));
}

TEST_F(EditCases, CutCopiesThenDeletesAndDeleteOnlyDeletesEachOneStep) {
    // Follows the count through the steps: 6 cases, 4 after the cut of two, 3 after the deletion
    // of one, then 4 and 6 as each undo takes back one step. Were Cut to add its copy as a step of
    // its own, the second undo would not reach 6.
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    Select({1, 2});
    EXPECT_TRUE(edittest::Command(handler, kCut));
    EXPECT_EQ(ClipboardCases(), (std::vector<double>{11, 12}));
    EXPECT_EQ(mCollection->GetCaseCount(), 4);
    // The numbers are those after the cut: the remaining cases were renumbered, and case 0 is
    // still the one with the value 10.
    Select({0});
    // The number of puts is taken after the cut, so that any write to the clipboard by Delete
    // shows up as a difference, even one that puts the same bytes again.
    const int puts = mClipboard.mPuts;
    EXPECT_TRUE(edittest::Command(handler, kDelete));
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
    EXPECT_EQ(mClipboard.mPuts, puts);
    // The step is told which command it serves: first the cut, then the deletion. Nothing else in
    // the call sets the two apart for it.
    EXPECT_EQ(mDeleteKinds, (std::vector<std::int32_t>{zo_SCaseEditSteps::kCutKind,
                                                       zo_SCaseEditSteps::kDeleteKind}));
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 4);
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection->GetCaseCount(), 6);
}

TEST_F(EditCases, SelectAllSelectsEveryCaseWithOneChange) {
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    Select({2});
    coltest::CRecorder recorder;
    // Watching starts after Select, so the change made by selecting case 2 is not counted. The
    // command must then report one change for the whole collection, not one for each newly
    // selected case.
    recorder.Watch(*mCollection, {zo_kSelectionChanged});
    EXPECT_TRUE(edittest::Command(handler, kSelectAll));
    EXPECT_EQ(mCollection->GetSelectedCount(), 6);
    EXPECT_EQ(recorder.Count(zo_kSelectionChanged), 1);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    zo_CCollection& empty = NewCollection("Empty");
    zo_CEditCasesHandler none(&mDocument, &empty);
    // With no case to select, the command reports that it did nothing.
    EXPECT_FALSE(edittest::Command(none, kSelectAll));
}

TEST_F(EditCases, MalformedCasesOnTheClipboardFailBeforeAnythingChanges) {
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    Select({1});
    ASSERT_TRUE(edittest::Command(handler, kCopy));
    // A copy of the good bytes is kept because the loop overwrites the clipboard.
    const std::string good = mClipboard.Get(kCases);
    // Tries a stream that begins well and breaks off halfway, and one that is wrong from its
    // start. The second string is given its length of 4 because its first byte is zero, which
    // would otherwise end it at once.
    for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("\x00\x01\xff\xff", 4)}) {
        mClipboard.Set(kCases, bad);
        // The bytes are read before the collection or the history is touched, so the exception
        // leaves 6 cases and no step, and the next round starts from the same state.
        EXPECT_ANY_THROW((void)edittest::Command(handler, kPaste));
        EXPECT_EQ(mCollection->GetCaseCount(), 6);
        EXPECT_FALSE(mDocument.mHistory.CanUndo());
    }
}

TEST_F(EditCases, TheCollectionFrameCarriesTheHandlerOverItsCollection) {
    // No handler is made here: the command is sent to the frame, which must pass it on to a
    // handler for its own collection. The value 14 shows that case 4 of that collection was
    // copied.
    zo_CCollectionFrame& frame = AddFrame(*mComponent, zan_SRect(10, 10, 310, 210));
    Select({4});
    EXPECT_TRUE(edittest::Command(frame, kCopy));
    EXPECT_EQ(ClipboardCases(), (std::vector<double>{14}));
}

TEST_F(EditCases, TheProgramsDeletionUndoesCutAndDeleteWithTheirTexts) {
    zo_GetCaseEditSteps() = zo_SCaseEditSteps();
    zo_RegisterCollections();
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    Select({2});
    EXPECT_TRUE(edittest::Command(handler, kDelete));
    EXPECT_EQ(mCollection->GetCaseCount(), 5);
    EXPECT_EQ(UndoText(), "&Undo Delete Case");
    // Case 2 is already gone, but cases 0 and 1 stand before it and keep their numbers, so the cut
    // takes the values 10 and 11.
    Select({0, 1});
    EXPECT_TRUE(edittest::Command(handler, kCut));
    EXPECT_EQ(mCollection->GetCaseCount(), 3);
    EXPECT_EQ(UndoText(), "&Undo Cut Cases");
    EXPECT_EQ(ClipboardCases(), (std::vector<double>{10, 11}));
    mDocument.mHistory.Undo();
    mDocument.mHistory.Undo();
    ASSERT_EQ(mCollection->GetCaseCount(), 6);
    // Unlike CDeleteCommand above, the program's command must bring the values back as well. Case
    // 2 is the one deleted first and therefore restored last.
    EXPECT_EQ(mCollection->GetCaseDouble(2, mX), 12);
}

TEST_F(EditCases, CopyingEveryCaseWritesWhatACopyOfTheCasesWrites) {
    // Every case of the only holder is written from the holder itself unless it computes values; the bytes
    // must be those of a copy of the cases, the collection must be left as it was, and the cases must
    // paste whole.
    zo_CAttributeReference name;
    mCollection->AddAttribute(name, zan_CString("name"), 0);
    zo_CAttributeValue text;
    // The text has 24 characters and only case 2 gets one, so the column mixes a long value with
    // empty ones.
    text.SetText(zan_CString("a longer name than eight"));
    mCollection->SetCaseValue(2, name, text);
    zan_CRunSet all;
    all.SetAll(mCollection->GetCaseCount());
    // Builds the expected bytes by another way than the handler's: the cases are first copied into
    // an object of their own, which is then written out.
    auto copyOf = [&](const zan_CRunSet& iCases) {
        zo_CCollectionCases copies;
        copies.CopyCasesFrom(mCollection->GetCases(), iCases);
        return coltest::Bytes(copies, false);
    };
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    // Selects, copies, and returns the clipboard's bytes as a vector, the type that coltest::Bytes
    // gives, so the two can be compared directly. Each call replaces the clipboard.
    auto copied = [&](std::initializer_list<std::int32_t> iCases) {
        Select(iCases);
        EXPECT_TRUE(edittest::Command(handler, kCopy));
        const std::string bytes = mClipboard.Get(kCases);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    const std::vector<std::uint8_t> before = coltest::Bytes(*mCollection);
    const std::vector<std::uint8_t> written = copied({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(written, copyOf(all));
    // Writing from the holder itself must not alter it, which is checked by comparing the
    // collection's bytes from before and after the copy.
    EXPECT_EQ(coltest::Bytes(*mCollection), before);
    // Two separate cases form two runs, so this covers a partial copy beside the copy of the whole
    // collection.
    zan_CRunSet two;
    two.Add(1);
    two.Add(4);
    EXPECT_EQ(copied({1, 4}), copyOf(two));

    zo_CCollection& other = NewCollection("Other");
    // The copy of cases 1 and 4 has replaced the clipboard in the meantime, so the bytes of the
    // full copy are put back before pasting.
    mClipboard.Set(kCases, std::string(written.begin(), written.end()));
    zo_CEditCasesHandler target(&mDocument, &other);
    ASSERT_TRUE(edittest::Command(target, kPaste));
    ASSERT_EQ(other.GetCaseCount(), 6);
    zo_CAttributeReference x, pastedName;
    ASSERT_TRUE(other.FindAttribute(zan_CString("x"), x, true));
    ASSERT_TRUE(other.FindAttribute(zan_CString("name"), pastedName, true));
    zo_CAttributeValue value;
    other.GetCaseValue(2, pastedName, value);
    zan_CString pasted;
    value.GetText(pasted);
    EXPECT_EQ(std::string(pasted.CStr()), "a longer name than eight");
    EXPECT_EQ(other.GetCaseDouble(5, x), 15);
    mDocument.mHistory.Undo();
    EXPECT_EQ(other.GetCaseCount(), 0);

    // A computed column, its values partly computed, and a computed caption: the copy takes the values the
    // column shows, which computes them and changes nothing else.
    zo_CAttributeReference twice;
    mCollection->AddAttribute(twice, zan_CString("twice"), 0);
    mCollection->SetAttributeFormula(twice, coltest::Formula("2 * x"));
    mCollection->GetAppearances().SetCaptionFormula(coltest::Formula("x"));
    // Reading one case computes its value, 2 * 13 = 26, before the copy. This leaves the column
    // partly computed when it is copied.
    ASSERT_EQ(mCollection->GetCaseDouble(3, twice), 26);
    (void)copied({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(ClipboardCases(), (std::vector<double>{10, 11, 12, 13, 14, 15}));
    const std::vector<std::uint8_t> afterCopy = coltest::Bytes(*mCollection);
    // If the copy has computed the whole column, evaluating the formulas again finds nothing to
    // add and the bytes stay equal. A value left out by the copy would show up here as a
    // difference.
    mCollection->GetCases().EvaluateAllFormulas();
    EXPECT_EQ(coltest::Bytes(*mCollection), afterCopy);
}

TEST_F(EditCases, LooksKeptOnceCopyPasteAndSaveAsTheyDidCaseByCase) {
    // Every case of a new collection has the same picture size and offset, caption offset, icon and
    // caption text: those columns keep one value. A copy and the saved collection must bear the bytes of
    // the same columns holding a value per case, and a paste must give back the same looks.
    zo_CHomoCaseArray& holder = *mCollection->GetCases().GetHolder(0);
    std::vector<std::string> kept;
    ForEachStoredColumn(*holder.GetAttributeList(),
                        [&](const std::string& iName, zo_CHomoCaseAttribute& ioColumn) {
                            if (HoldsOneValue(ioColumn))
                                kept.push_back(iName);
                        });
    // Picture x, y, width, height, image; caption x, y, text. The origin differs case by case.
    EXPECT_EQ(kept.size(), 8u);
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    auto copied = [&](std::initializer_list<std::int32_t> iCases) {
        Select(iCases);
        EXPECT_TRUE(edittest::Command(handler, kCopy));
        return mClipboard.Get(kCases);
    };
    // These three results are taken while the columns still keep one value. They are what the
    // copies and the saved bytes are held against once the storage has been changed.
    const std::string all = copied({0, 1, 2, 3, 4, 5});
    const std::string some = copied({1, 2, 4});
    const std::vector<std::uint8_t> saved = coltest::Bytes(*mCollection);

    ForEachStoredColumn(*holder.GetAttributeList(), [&](const std::string&, zo_CHomoCaseAttribute& ioColumn) {
        zo_CAttributeValue first;
        ioColumn.GetValue(0, first);
        // Emptying case 0 makes it differ from the others, so one value can no longer serve the
        // whole column and it must change to a value per case. Setting the old value back restores
        // the contents but not the compact storage.
        ioColumn.SetEmpty(0);
        ioColumn.SetValue(0, first);
        // Guards the comparison that follows: if a column still kept one value, the equal bytes
        // below would prove nothing about it.
        EXPECT_FALSE(HoldsOneValue(ioColumn));
    });
    EXPECT_EQ(copied({0, 1, 2, 3, 4, 5}), all);
    EXPECT_EQ(copied({1, 2, 4}), some);
    // The selection was 1, 2, 4 when the first bytes were taken and is so again here, so the two
    // differ in nothing but the way the columns are stored.
    EXPECT_EQ(coltest::Bytes(*mCollection), saved);

    zo_CCollection& other = NewCollection("Other");
    // Pastes the bytes taken before the columns were changed, since the last copy left three cases
    // on the clipboard.
    mClipboard.Set(kCases, all);
    zo_CEditCasesHandler target(&mDocument, &other);
    ASSERT_TRUE(edittest::Command(target, kPaste));
    ASSERT_EQ(other.GetCaseCount(), 6);
    zo_CCollectionAppearances& looks = other.GetAppearances();
    zo_CCollectionAppearances& originals = mCollection->GetAppearances();
    for (std::int32_t i = 0; i < 6; ++i) {
        zan_CString caption;
        zan_CString original;
        looks.GetCaseCaption(i, caption);
        originals.GetCaseCaption(i, original);
        EXPECT_EQ(std::string(caption.CStr()), std::string(original.CStr()));
        EXPECT_EQ(looks.GetCasePictureOffset(i), originals.GetCasePictureOffset(i));
        EXPECT_EQ(looks.GetCaseIcon(i).GetRep(), originals.GetCaseIcon(i).GetRep());
    }
    std::size_t pastedKept = 0;
    // Adds 1 for each column that keeps one value, as the bool is converted to a number. The
    // pasted collection must reach the same 8 as the source, so pasting may not spread the looks
    // over the cases.
    ForEachStoredColumn(
        *other.GetCases().GetHolder(0)->GetAttributeList(),
        [&](const std::string&, zo_CHomoCaseAttribute& ioColumn) { pastedKept += HoldsOneValue(ioColumn); });
    EXPECT_EQ(pastedKept, kept.size());
}

TEST_F(EditCases, ANewCaseTakesTheLooksOfTheOthersAndTheyStayKeptOnce) {
    zo_CHomoCaseArray& holder = *mCollection->GetCases().GetHolder(0);
    // Counts anew at each call, because inserting and removing cases may change how a column is
    // stored. The holder is captured by reference and is looked up once, before any change.
    auto keptOnce = [&] {
        std::size_t count = 0;
        ForEachStoredColumn(
            *holder.GetAttributeList(),
            [&](const std::string&, zo_CHomoCaseAttribute& ioColumn) { count += HoldsOneValue(ioColumn); });
        return count;
    };
    const std::size_t before = keptOnce();
    ASSERT_EQ(before, 8u);
    zo_CCollectionAppearances& looks = mCollection->GetAppearances();
    // The two places are worked out before the loop starts: 6, which is behind the last case, and
    // 2, which is between others. Neither is 0, so comparing with case 0 below compares two
    // different cases.
    for (const std::int32_t at : {mCollection->GetCaseCount(), 2}) {
        SCOPED_TRACE(at);
        mCollection->InsertCases(at, 1);
        EXPECT_EQ(keptOnce(), before);
        zan_CString caption;
        zan_CString other;
        looks.GetCaseCaption(at, caption);
        looks.GetCaseCaption(0, other);
        EXPECT_EQ(std::string(caption.CStr()), std::string(other.CStr()));
        EXPECT_EQ(looks.GetCasePictureOffset(at), looks.GetCasePictureOffset(0));
        EXPECT_EQ(looks.GetCaseIcon(at).GetRep(), looks.GetCaseIcon(0).GetRep());
        // Takes the new case out again, so that the second round also starts from six cases. The
        // removal too must leave the 8 columns with one value.
        mCollection->RemoveCases(at, 1);
        EXPECT_EQ(keptOnce(), before);
    }
}

TEST_F(EditCases, PastedCasesKeepTheValuesTheirFormulaShowedWhereTheTargetComputesNone) {
    // The copied cases take a holder of their own in each target, which lacks z.
    zo_CAttributeReference y, z;
    mCollection->AddAttribute(y, zan_CString("y"), 0);
    // For the copied cases 0 and 3, x is 10 and 13, so y shows 20 and 26. These are the values
    // that must survive where the target has no formula for y.
    mCollection->SetAttributeFormula(y, coltest::Formula("x * 2"));
    mCollection->AddAttribute(z, zan_CString("z"), 0);
    zo_CEditCasesHandler handler(&mDocument, mCollection);
    Select({0, 3});
    ASSERT_TRUE(edittest::Command(handler, kCopy));
    struct SCase {
        const char* mTargetY; // null: no y; "": a plain y; else y's formula
        double mFirst, mSecond;
    };
    // A target without y and one with a plain y take the shown values 20 and 26. A target whose y
    // is x * 3 computes its own from the pasted x: 30 and 39. One copy serves for the three
    // targets.
    for (const SCase& c : {SCase{nullptr, 20, 26}, SCase{"", 20, 26}, SCase{"x * 3", 30, 39}}) {
        SCOPED_TRACE(c.mTargetY ? c.mTargetY : "no y");
        zo_CCollection& other = NewCollection("Other");
        // The target starts with one case, so the first paste fills cases 1 and 2, and the second
        // fills 3 and 4.
        coltest::AddNumbers(other, "x", {1});
        if (c.mTargetY) {
            zo_CAttributeReference targetY;
            other.AddAttribute(targetY, zan_CString("y"), 0);
            // Looks at the first character: the empty string ends at once, which leaves y without
            // a formula.
            if (*c.mTargetY)
                other.SetAttributeFormula(targetY, coltest::Formula(c.mTargetY));
        }
        zo_CEditCasesHandler target(&mDocument, &other);
        ASSERT_TRUE(edittest::Command(target, kPaste));
        ASSERT_EQ(other.GetCaseCount(), 3);
        zo_CAttributeReference pastedY;
        ASSERT_TRUE(other.FindAttribute(zan_CString("y"), pastedY, true));
        EXPECT_EQ(other.GetCaseDouble(1, pastedY), c.mFirst);
        EXPECT_EQ(other.GetCaseDouble(2, pastedY), c.mSecond);
        // Again, into the holder the first paste made.
        ASSERT_TRUE(edittest::Command(target, kPaste));
        ASSERT_EQ(other.GetCaseCount(), 5);
        EXPECT_EQ(other.GetCaseDouble(3, pastedY), c.mFirst);
        EXPECT_EQ(other.GetCaseDouble(4, pastedY), c.mSecond);
    }
    // The source's own cases are as they were.
    EXPECT_EQ(mCollection->GetCaseDouble(5, y), 30);
}
