// Tests of the case insert, move and lock commands and of the lock item of the Data menu.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CInsertCasesCommand.h"
#include "app/collections/zo_CLockDataCommand.h"
#include "app/collections/zo_CLockDataItemHandler.h"
#include "app/collections/zo_CMoveCasesCommand.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_XFormatError.h"

#include <string>

namespace {

// Posts the commands that insert, move and lock cases, and checks the collection, its
// announcements and the undo text. For insertion, cases travel as bytes: CasesItem packs a run of
// source cases, a fake client offers them, and the posted command reads them into the target. The
// document's history is shared by all commands of a test, so undo and redo act on the last one
// that was accepted. The lock item is tested through its handler, which goes through the same
// history.
constexpr std::uint32_t kCases = zan_FourCC("DCol");

std::string CasesItem(zo_CCollection& iSource, std::int32_t iFirst, std::int32_t iCount) {
    // The range includes its last case, so a first of 1 and a count of 2 give cases 1 and 2. The
    // count must be at least 1.
    zan_CRunSet runs;
    runs.AddRange(iFirst, iFirst + iCount - 1);
    zo_CCollectionCases copies;
    copies.CopyCasesFrom(iSource.GetCases(), runs);
    const std::vector<std::uint8_t> bytes = coltest::Bytes(copies, false);
    return std::string(bytes.begin(), bytes.end());
}

// Packs the point at which the dragged cases were grabbed, which the insertion compares with the
// drop point.
std::string Descriptor(std::int32_t iGrabH, std::int32_t iGrabV) {
    zan_CDragDescriptor descriptor(1);
    descriptor.mGrabH = iGrabH;
    descriptor.mGrabV = iGrabV;
    const zan_CDragDescriptor::Bytes bytes = descriptor.Pack();
    return std::string(bytes.begin(), bytes.end());
}

class CaseCommands : public coltest::CCollectionFixture {
protected:
    // The target is added first because the lock test reaches it as the document's first
    // component. Its x values equal the case indices, and the source's start at 100, so the two
    // cannot be confused.
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mTarget = &AddCollection("Target")->GetCollectionContent()->GetCollection();
        coltest::AddNumbers(*mTarget, "x", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        mSource = &AddCollection("Source")->GetCollectionContent()->GetCollection();
        coltest::AddNumbers(*mSource, "x", {100, 101, 102});
    }
    // Hides the base class's function of the same name and returns a pointer where that one
    // returns a reference.
    zo_CCollectionComponent* AddCollection(const char* iName) {
        return &coltest::CCollectionFixture::AddCollection(iName);
    }
    zan_CString UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo;
    }
    zan_SPoint At(std::int32_t iCase) { return mTarget->GetAppearances().GetCaseGeometry(iCase); }

    zo_CCollection* mTarget = nullptr;
    zo_CCollection* mSource = nullptr;
};

} // namespace

TEST_F(CaseCommands, PastingThreeCasesAppendsAndSelectsThemInOneBracket) {
    // This earlier selection must give way: afterwards exactly the three pasted cases are
    // selected.
    mTarget->SetCasesSelected(2, true, 1);
    interchangetest::FakeClient client;
    client.Add(kCases, CasesItem(*mSource, 0, 3));
    coltest::CRecorder recorder;
    recorder.Watch(*mTarget, {zo_kCasesInserted, zo_kSelectionChanged});
    auto* command = new zo_CInsertCasesCommand(&mDocument, *mTarget, client);
    ASSERT_TRUE(command->Post(true));

    EXPECT_EQ(mTarget->GetCaseCount(), 13);
    EXPECT_EQ(mTarget->GetSelectedCount(), 3);
    for (std::int32_t i = 10; i < 13; ++i)
        EXPECT_TRUE(mTarget->IsCaseSelected(i));
    int inserts = 0;
    // The recorder also holds selection changes, which are passed over. What counts is a single
    // insertion of cases 10 to 12, announced inside a bracket.
    for (const auto& entry : recorder.mEntries) {
        if (entry.mCode != zo_kCasesInserted)
            continue;
        ++inserts;
        EXPECT_EQ(entry.mFirst, 10);
        EXPECT_EQ(entry.mCount, 3);
        EXPECT_TRUE(entry.mInBracket);
    }
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Paste Cases"));
    // The pasted icons keep the places they had in their own collection.
    EXPECT_EQ(At(10), mSource->GetAppearances().GetCaseGeometry(0));

    mDocument.mHistory.Undo();
    EXPECT_EQ(mTarget->GetCaseCount(), 10);
    // Undo leaves nothing selected; case 2 does not get its earlier selection back.
    EXPECT_EQ(mTarget->GetSelectedCount(), 0);
    mDocument.mHistory.Redo();
    EXPECT_EQ(mTarget->GetCaseCount(), 13);
    // Redo selects the pasted cases again.
    EXPECT_TRUE(mTarget->IsCaseSelected(12));
}

// The icons move by the drop point less the grab point, less one more unit each way: 120 - 20 - 1
// = 99 and 80 - 30 - 1 = 49. Without a descriptor the grab point is unknown, so the icons keep
// their source places and the drop point has no effect on them.
TEST_F(CaseCommands, DroppedCasesLandByTheGrabPoint) {
    struct SCase {
        const char* mWhat;
        bool mDescriptor;
        zan_SPoint mMove;
    };
    const SCase cases[] = {{"grabbed at (20, 30), dropped at (120, 80)", true, zan_SPoint(99, 49)},
                           {"no descriptor", false, zan_SPoint(0, 0)}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        interchangetest::FakeClient client;
        client.Add(kCases, CasesItem(*mSource, 1, 2));
        if (c.mDescriptor)
            client.Set(0, zan_FourCC("Zdrg"), Descriptor(20, 30));
        // Read before posting because the first round's cases stay: the new ones start at 10 in
        // the first round and at 12 in the second.
        const std::int32_t first = mTarget->GetCaseCount();
        // Giving a drop point is what makes this a drop and not a paste, as the undo text shows.
        auto* command = new zo_CInsertCasesCommand(&mDocument, *mTarget, client, zan_SPoint(120, 80));
        ASSERT_TRUE(command->Post(true));
        EXPECT_EQ(UndoText(), zan_CString("&Undo Drop Cases"));
        for (std::int32_t i = 0; i < 2; ++i) {
            // The item was packed from source case 1 onwards, hence the offset of one.
            const zan_SPoint before = mSource->GetAppearances().GetCaseGeometry(1 + i);
            EXPECT_EQ(At(first + i), zan_SPoint(before.h + c.mMove.h, before.v + c.mMove.v));
        }
    }
}

TEST_F(CaseCommands, AMalformedCasesItemFailsBeforeTheCollectionChanges) {
    std::string item = CasesItem(*mSource, 0, 3);
    // A real item cut in half, four stray bytes given with their length because they contain
    // zeros, and an empty item.
    const std::string cuts[] = {item.substr(0, item.size() / 2), std::string("\x00\x00\x7f\x7f", 4), ""};
    for (const std::string& bytes : cuts) {
        interchangetest::FakeClient client;
        client.Add(kCases, bytes);
        // A successful paste would deselect this case, so finding it still selected shows that the
        // failure came before any change.
        mTarget->SetCasesSelected(1, true, 1);
        auto* command = new zo_CInsertCasesCommand(&mDocument, *mTarget, client);
        EXPECT_ANY_THROW((void)command->Post(true));
        EXPECT_EQ(mTarget->GetCaseCount(), 10);
        EXPECT_TRUE(mTarget->IsCaseSelected(1));
        // The failed command leaves nothing in the history to undo.
        EXPECT_FALSE(mDocument.mHistory.CanUndo());
    }
}

TEST_F(CaseCommands, MovingCasesShiftsOnlyTheirIconsOneChangeEach) {
    const zan_SPoint two = At(2);
    const zan_SPoint five = At(5);
    // Case 3 lies between the two moved cases and must stay where it is.
    const zan_SPoint three = At(3);
    zan_CRunSet cases;
    cases.Add(2);
    cases.Add(5);
    coltest::CRecorder recorder;
    recorder.Watch(*mTarget, {zo_kCaseValuesChanged});
    auto* command = new zo_CMoveCasesCommand(&mDocument, *mTarget, cases, zan_SPoint(10, -4));
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(At(2), zan_SPoint(two.h + 10, two.v - 4));
    EXPECT_EQ(At(5), zan_SPoint(five.h + 10, five.v - 4));
    EXPECT_EQ(At(3), three);
    // Cases 2 and 5 are announced separately, each with a count of one, so case 3 and 4 are not
    // reported as changed.
    ASSERT_EQ(recorder.mEntries.size(), 2u);
    EXPECT_EQ(recorder.mEntries[0].mFirst, 2);
    EXPECT_EQ(recorder.mEntries[1].mFirst, 5);
    EXPECT_EQ(recorder.mEntries[0].mCount, 1);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Drag Cases"));
    mDocument.mHistory.Undo();
    EXPECT_EQ(At(2), two);
    EXPECT_EQ(At(5), five);
}

TEST_F(CaseCommands, LockingAndUnlockingAreUndoneAndASecondLockLeavesNoTrace) {
    // The first component is the target's, and what it hands out is a filter over the collection
    // and not the collection itself.
    zo_CCaseDataFilter& filter = *static_cast<zo_CCaseDataFilter*>(
        static_cast<zo_CCollectionComponent*>(mDocument.FirstComponent())->GetCaseData());
    coltest::CRecorder recorder;
    recorder.Watch(*mTarget, {zo_kLockChanged});
    // Built on the filter, the command locks the collection at its root.
    auto* lock = new zo_CLockDataCommand(&mDocument, filter, true);
    ASSERT_TRUE(lock->Post(true));
    EXPECT_TRUE(mTarget->IsLocked());
    EXPECT_EQ(recorder.Count(zo_kLockChanged), 1);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Lock Collection"));

    auto* again = new zo_CLockDataCommand(&mDocument, *mTarget, true);
    // The collection is already locked, so the command reports that it did nothing: there is no
    // announcement, and the history still offers the first lock.
    EXPECT_FALSE(again->Post(true));
    EXPECT_EQ(recorder.Count(zo_kLockChanged), 1);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Lock Collection"));

    mDocument.mHistory.Undo();
    EXPECT_FALSE(mTarget->IsLocked());
    mDocument.mHistory.Redo();
    EXPECT_TRUE(mTarget->IsLocked());
    // The lock, its undo and its redo have each announced one change.
    EXPECT_EQ(recorder.Count(zo_kLockChanged), 3);

    auto* unlock = new zo_CLockDataCommand(&mDocument, *mTarget, false);
    ASSERT_TRUE(unlock->Post(true));
    EXPECT_FALSE(mTarget->IsLocked());
    EXPECT_EQ(UndoText(), zan_CString("&Undo Unlock Collection"));
}

TEST_F(CaseCommands, TheLockItemTogglesItsTextAndIsGreyWithoutCaseData) {
    zo_CLockDataItemHandler handler(&mDocument, mTarget);
    zan_CString text;
    ASSERT_TRUE(handler.IsEnabled());
    ASSERT_TRUE(handler.GetItemText(true, text));
    EXPECT_EQ(text, zan_CString("&Lock Collection"));
    // Turns the item to the opposite state, which locks the collection through the document's
    // history, so it can be undone below.
    handler.SetOn(!handler.IsOn());
    EXPECT_TRUE(mTarget->IsLocked());
    ASSERT_TRUE(handler.GetItemText(true, text));
    EXPECT_EQ(text, zan_CString("Un&lock Collection"));
    mDocument.mHistory.Undo();
    // The same handler gives the first text again, so it follows the collection's present state
    // and does not remember its own last action.
    ASSERT_TRUE(handler.GetItemText(true, text));
    EXPECT_EQ(text, zan_CString("&Lock Collection"));

    zo_CLockDataItemHandler none(&mDocument, nullptr);
    EXPECT_FALSE(none.IsEnabled());
    // Without case data the item is disabled but still supplies its text, the one for an unlocked
    // collection.
    ASSERT_TRUE(none.GetItemText(false, text));
    EXPECT_EQ(text, zan_CString("&Lock Collection"));
}
