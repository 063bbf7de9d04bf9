// Tests of the table key handler: Tab, Return and arrow moves between editable cells, page keys.
#include "framework/ui/tests/zan_UiTestWindow.h"
#include "framework/ui/text/zan_CEditLayoutHelper.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableKeyHandler.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/table/zan_CTableStorage.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_win_CInputState.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

namespace UM = zan_win_UMessages;

/// Edits only the cells it was told to.
class SomeCellsHelper : public zan_CEditLayoutHelper {
public:
    bool CanEditCell(const zan_CTableCell& iCell) const override {
        return mAll || mEditable.contains({iCell.column, iCell.row});
    }
    bool mAll = true;
    std::set<std::pair<int, int>> mEditable;
};

class TableKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<zan_test::TestWindow>();
        mWindow->show();
        zan_test::TestFrame& frame = mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mTable = std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(50.0, 16.0),
                                              std::make_unique<zan_CTableRangeSelection>(), nullptr);
        mTable->AppendColumns(3);
        mTable->AppendRows(2);
        mHelper.SetTable(mTable.get());
        mView = new zan_CTableView(&frame, zan_SRect(0, 0, 300, 200), zan_FourCC("tabl"));
        mView->SetTable(mTable.get());
        mView->SetLayoutHelper(&mHelper);
    }
    void TearDown() override {
        mHelper.DeleteEditView();
        mWindow.reset();
    }
    bool Press(std::uint16_t iKey) {
        zan_win_SMessage message;
        message.message = UM::kKeyDown;
        message.wParam = iKey;
        zan_CKeyEvent key(zan_kEventKeyDown, message, nullptr);
        return zan_MEventHandler::OfferKeyDown(mView, key);
    }
    zan_CTableCell Editing() const {
        zan_CTableCell cell;
        return mView->GetEditCell(cell) ? cell : zan_CTableCell();
    }

    std::unique_ptr<zan_test::TestWindow> mWindow;
    std::unique_ptr<zan_CTable> mTable;
    SomeCellsHelper mHelper;
    zan_CTableView* mView = nullptr;
};

} // namespace

TEST_F(TableKeyTest, TabAndArrowsMoveInReadingOrderAndWrap) {
    new zan_CTableKeyHandler(mView, nullptr, zan_CTableKeyHandler::kAllKeys);
    EXPECT_TRUE(Press(9)); // no edit: the first editable cell
    EXPECT_EQ(Editing(), zan_CTableCell(0, 0));
    mView->BeginEdit({2, 0});
    EXPECT_TRUE(Press(9));
    EXPECT_EQ(Editing(), zan_CTableCell(0, 1));
    mView->BeginEdit({2, 1});
    EXPECT_TRUE(Press(39)); // Right
    EXPECT_EQ(Editing(), zan_CTableCell(0, 0));
    EXPECT_TRUE(Press(37)); // Left wraps backwards
    EXPECT_EQ(Editing(), zan_CTableCell(2, 1));
}

TEST_F(TableKeyTest, ReturnAndVerticalArrowsMoveByRows) {
    new zan_CTableKeyHandler(mView, nullptr, zan_CTableKeyHandler::kAllKeys);
    EXPECT_TRUE(Press(13)); // no edit: handled, nothing happens
    EXPECT_EQ(Editing(), zan_CTableCell());
    mView->BeginEdit({1, 0});
    EXPECT_TRUE(Press(40));
    EXPECT_EQ(Editing(), zan_CTableCell(1, 1));
    EXPECT_TRUE(Press(13)); // the bottom row: the edit ends
    EXPECT_EQ(Editing(), zan_CTableCell());
    mView->BeginEdit({1, 0});
    EXPECT_TRUE(Press(38)); // the top row: the same cell again
    EXPECT_EQ(Editing(), zan_CTableCell(1, 0));
}

TEST_F(TableKeyTest, NoEditableCellAndDisabledGroups) {
    mHelper.mAll = false;
    new zan_CTableKeyHandler(mView, nullptr, zan_CTableKeyHandler::kTabKeys);
    EXPECT_TRUE(Press(9)); // stops after the second wrap
    EXPECT_EQ(Editing(), zan_CTableCell());
    EXPECT_FALSE(Press(40)); // arrows are not this handler's
    EXPECT_FALSE(Press(13));

    mHelper.mEditable = {{1, 1}};
    EXPECT_TRUE(Press(9));
    EXPECT_EQ(Editing(), zan_CTableCell(1, 1));
    EXPECT_TRUE(Press(9)); // the only editable cell: back to it
    EXPECT_EQ(Editing(), zan_CTableCell(1, 1));
}

TEST_F(TableKeyTest, ShiftTabMovesBackwardsAndShiftReturnMovesUp) {
    new zan_CTableKeyHandler(mView, nullptr, zan_CTableKeyHandler::kAllKeys);
    zan_win_CInputState& input = zan_win_CInputState::Get();
    struct Step {
        zan_CTableCell from;
        std::uint16_t key;
        zan_CTableCell to;
    };
    input.PrivSetModifiers(zan_win_CInputState::kShift);
    for (const Step& step : {Step{{1, 1}, 9, {0, 1}},   // Shift+Tab: the cell before
                             Step{{0, 1}, 9, {2, 0}},   // at a row's start: the end of the row above
                             Step{{0, 0}, 9, {2, 1}},   // at the first cell: wraps to the last
                             Step{{2, 1}, 13, {2, 0}},  // Shift+Return: the row above
                             Step{{1, 1}, 43, {1, 0}}}) // Shift+Execute the same
    {
        mView->BeginEdit(step.from);
        EXPECT_TRUE(Press(step.key));
        EXPECT_EQ(Editing(), step.to) << step.key << " from " << step.from.column << "," << step.from.row;
    }
    // Shift+Return in the top row: the same cell again, as Up does.
    mView->BeginEdit({1, 0});
    EXPECT_TRUE(Press(13));
    EXPECT_EQ(Editing(), zan_CTableCell(1, 0));
    // Shift leaves the arrows as they are.
    mView->BeginEdit({1, 0});
    EXPECT_TRUE(Press(40));
    EXPECT_EQ(Editing(), zan_CTableCell(1, 1));
    input.PrivSetModifiers(0);
}
