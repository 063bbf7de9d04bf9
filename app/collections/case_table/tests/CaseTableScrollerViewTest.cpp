// Tests of the case table's scroller: its headers scroll with the body, each on its own axis.
#include "framework/ui/tests/zan_TableTestSupport.h"
#include "framework/ui/tests/zan_UiTestWindow.h"

#include "app/collections/case_table/zo_CCaseTableScrollerView.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableView.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zan_test;

namespace {

/// A content view whose extent the test sets.
class Content : public zan_CView {
public:
    using zan_CView::zan_CView;
};

class CaseTableScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
    }
    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
};

} // namespace

TEST_F(CaseTableScrollerTest, TheCaseTableHeadersScrollWithTheBodyEachOnItsOwnAxis) {
    const std::unique_ptr<zan_CTable> owned = MakeTable(10, 20);
    zan_CTable& table = *owned;
    table.GetGeometry()->SetColumnWidth(0, 30.0);
    auto* scroller = new zo_CCaseTableScrollerView(mFrame, zan_SRect(0, 0, 200, 100), 0x7363726C);
    auto* columns =
        new Content(scroller, zan_SRect(0, 0, 200, 16), zo_CCaseTableScrollerView::kColumnHeaderId);
    auto* rows = new Content(scroller, zan_SRect(0, 0, 30, 100), zo_CCaseTableScrollerView::kRowHeaderId);
    columns->SetExtent(zan_SPoint(480, 16));
    rows->SetExtent(zan_SPoint(30, 320));
    auto* body = new zan_CTableView(scroller, zan_SRect(0, 0, 200, 100), zo_CCaseTableScrollerView::kBodyId);
    body->SetTable(&table);
    scroller->FinishCreate();
    EXPECT_EQ(scroller->GetScrolledView(), body);
    EXPECT_EQ(body->GetScroller(), nullptr);
    scroller->SetScrolledView(body);
    EXPECT_EQ(body->GetScroller(), scroller->GetScroller()) << "the body knows what scrolls it";
    scroller->LayoutScrollBars();
    EXPECT_EQ(scroller->GetColumnHeader(), columns);
    EXPECT_EQ(scroller->GetRowHeader(), rows);

    // A line step brings the column cut by the right edge (180 to 230) fully in: 30, the table's own
    // column edges rather than a fixed step; the column header follows, the row header stays.
    ASSERT_TRUE(scroller->GetScroller()->ScrollLine(1, 1));
    EXPECT_DOUBLE_EQ(body->GetTransform().GetOffsetH(), -30.0);
    EXPECT_DOUBLE_EQ(columns->GetTransform().GetOffsetH(), -30.0);
    EXPECT_DOUBLE_EQ(rows->GetTransform().GetOffsetH(), 0.0);
    ASSERT_TRUE(scroller->GetScroller()->ScrollLine(2, 1));
    // Down, the row cut by the bottom edge (96 to 112) comes fully in.
    EXPECT_DOUBLE_EQ(body->GetTransform().GetOffsetV(), -12.0);
    EXPECT_DOUBLE_EQ(rows->GetTransform().GetOffsetV(), -12.0);
    EXPECT_DOUBLE_EQ(columns->GetTransform().GetOffsetV(), 0.0);
}
