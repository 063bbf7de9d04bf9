// Tests of the undoable change of a typed count, against a store that keeps whole counts.
#include "CaseEditingTestSupport.h"

#include "app/collections/zo_CChangeCellValueCmd.h"
#include "app/collections/zo_MTypedCellStore.h"
#include "app/collections/zo_MTypedCellStoreOwner.h"
#include "framework/core/zan_MCommandOwner.h"

#include <memory>

#include <cmath>
#include <map>

namespace {

/// Whole counts per cell, as the summary table keeps them; counts the stores.
class CStore : public zo_MTypedCellStore {
public:
    // A cell that was not stored reads as 0, so undoing the first count of a cell shows 0.
    double GetCellValue(const zan_CTableCell& iCell) const override {
        const auto it = mCells.find({iCell.column, iCell.row});
        return it == mCells.end() ? 0.0 : static_cast<double>(it->second);
    }
    void SetCellValue(const zan_CTableCell& iCell, double iValue) override {
        // Cuts toward zero, so 2.7 is kept as 2. As a whole number, -0.0 loses its sign and
        // becomes 0.
        mCells[{iCell.column, iCell.row}] = static_cast<long>(std::trunc(iValue));
        ++mStores;
    }
    std::map<std::pair<int, int>, long> mCells;
    int mStores = 0;
};

class CellValues : public edittest::CEditFixture {
protected:
    // Answers what the store holds after the command was posted: the new count, or the old one if
    // it was refused. The command is not touched after Post, which may have disposed of it.
    double Change(double iValue) {
        auto* command = new zo_CChangeCellValueCmd(&mDocument, mStore, mCell, iValue);
        (void)command->Post(true);
        return mStore.GetCellValue(mCell);
    }
    CStore mStore;
    zan_CTableCell mCell{1, 2};
};

} // namespace

TEST_F(CellValues, UndoAndRedoAlternateBetweenTheTwoCounts) {
    mStore.SetCellValue(mCell, 3);
    struct SCase {
        double mTyped;
        double mShown;
    };
    // The counts go from 3 to 5, 2, 0 and again 0. The last change must be a step too, although
    // the count stays the same: otherwise Undo would take back the step before it and show 2
    // instead of 0.
    for (const SCase& c : {SCase{5, 5}, SCase{2.7, 2}, SCase{-0.0, 0}, SCase{0, 0}}) {
        SCOPED_TRACE(c.mTyped);
        const double before = mStore.GetCellValue(mCell);
        EXPECT_EQ(Change(c.mTyped), c.mShown);
        EXPECT_EQ(UndoText(), "Undo Frequency Change");
        mDocument.mHistory.Undo();
        EXPECT_EQ(mStore.GetCellValue(mCell), before);
        mDocument.mHistory.Redo();
        EXPECT_EQ(mStore.GetCellValue(mCell), c.mShown);
        // A second round shows that the command still knows both counts after it was undone and
        // redone once.
        mDocument.mHistory.Undo();
        mDocument.mHistory.Redo();
        EXPECT_EQ(mStore.GetCellValue(mCell), c.mShown);
    }
    EXPECT_TRUE(mAlerts.empty());
}

TEST_F(CellValues, ANegativeCountIsRefusedWithTheAlertAndLeavesNoStep) {
    mStore.SetCellValue(mCell, 3);
    // Taken after the test's own store, so that an extra write of the unchanged count 3 would be
    // noticed as well.
    const int stores = mStore.mStores;
    EXPECT_EQ(Change(-1), 3);
    EXPECT_EQ(mAlerts, (std::vector<int>{77101}));
    EXPECT_EQ(mStore.mStores, stores);
    // The count 3 was stored directly and not by a command, so the history is empty unless the
    // refused change left a step.
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

TEST_F(CellValues, AStoreMadeAnewByAnUndoTakesTheRedoneCount) {
    // An undo that reads a test back puts a new table in place of the one the count was typed into: the
    // command's owner gives the store that holds the cells then; with none to give, nothing happens.
    class COwner : public zan_MCommandOwner, public zo_MTypedCellStoreOwner {
    public:
        explicit COwner(zan_CUndoHistory& ioHistory) : mHistory(ioHistory) {}
        zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
        // Gives the store of this moment, or null when there is none, so the answer can differ
        // between a command's first run and its redo.
        zo_MTypedCellStore* FindTypedCellStore() override { return mStore.get(); }
        zan_CUndoHistory& mHistory;
        std::unique_ptr<CStore> mStore = std::make_unique<CStore>();
    };
    for (const bool findsOne : {true, false}) {
        SCOPED_TRACE(findsOne ? "the owner finds the new store" : "no store to find");
        COwner owner(mDocument.mHistory);
        (void)(new zo_CChangeCellValueCmd(&owner, *owner.mStore, mCell, 10))->Post(true);
        ASSERT_EQ(owner.mStore->GetCellValue(mCell), 10);
        mDocument.mHistory.Undo();
        ASSERT_EQ(owner.mStore->GetCellValue(mCell), 0);
        // Destroys the store that the command was made with. From here on a redo that used it
        // would reach a dead object; it has to ask the owner.
        owner.mStore = findsOne ? std::make_unique<CStore>() : nullptr;
        mDocument.mHistory.Redo();
        // With no store there is no count to read, so that round only shows that Redo gets
        // through.
        if (findsOne) {
            EXPECT_EQ(owner.mStore->GetCellValue(mCell), 10);
            mDocument.mHistory.Undo();
            EXPECT_EQ(owner.mStore->GetCellValue(mCell), 0);
        }
        // The commands in the history were made with this owner, which ends with each round, so
        // they are disposed of first.
        mDocument.mHistory.DisposeAll();
    }
}
