// Tests of the undoable change of a typed count, against a store that keeps whole counts.
#include "CaseEditingTestSupport.h"

#include "app/collections/zo_CChangeCellValueCmd.h"
#include "app/collections/zo_MTypedCellStore.h"

#include <cmath>
#include <map>

namespace {

/// Whole counts per cell, as the summary table keeps them; counts the stores.
class CStore : public zo_MTypedCellStore {
public:
    double GetCellValue(const zan_CTableCell& iCell) const override {
        const auto it = mCells.find({iCell.column, iCell.row});
        return it == mCells.end() ? 0.0 : static_cast<double>(it->second);
    }
    void SetCellValue(const zan_CTableCell& iCell, double iValue) override {
        mCells[{iCell.column, iCell.row}] = static_cast<long>(std::trunc(iValue));
        ++mStores;
    }
    std::map<std::pair<int, int>, long> mCells;
    int mStores = 0;
};

class CellValues : public edittest::CEditFixture {
protected:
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
    for (const SCase& c : {SCase{5, 5}, SCase{2.7, 2}, SCase{-0.0, 0}, SCase{0, 0}}) {
        SCOPED_TRACE(c.mTyped);
        const double before = mStore.GetCellValue(mCell);
        EXPECT_EQ(Change(c.mTyped), c.mShown);
        EXPECT_EQ(UndoText(), "Undo Frequency Change");
        mDocument.mHistory.Undo();
        EXPECT_EQ(mStore.GetCellValue(mCell), before);
        mDocument.mHistory.Redo();
        EXPECT_EQ(mStore.GetCellValue(mCell), c.mShown);
        mDocument.mHistory.Undo();
        mDocument.mHistory.Redo();
        EXPECT_EQ(mStore.GetCellValue(mCell), c.mShown);
    }
    EXPECT_TRUE(mAlerts.empty());
}

TEST_F(CellValues, ANegativeCountIsRefusedWithTheAlertAndLeavesNoStep) {
    mStore.SetCellValue(mCell, 3);
    const int stores = mStore.mStores;
    EXPECT_EQ(Change(-1), 3);
    EXPECT_EQ(mAlerts, (std::vector<int>{77101}));
    EXPECT_EQ(mStore.mStores, stores);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}
