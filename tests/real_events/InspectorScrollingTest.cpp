// The inspector's attribute rows in a window made too short for them: its vertical bar and the mouse
// wheel scroll the rows, and the column titles stay over their columns.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CAttributeTableView.h"
#include "app/collections/inspector/zo_CInspectorColHeaderView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/views/zan_CScrollerView.h"

#include <vector>

namespace {

constexpr std::uint32_t kInspect = 38983;

class InspectorScrolling : public CLessonFixture {
protected:
    /// Where the Cases page shows on the screen: the top and bottom of its scrolled area, the top of its
    /// first row and the bottom of its last, the left edges of its columns in the header and in the body.
    struct SShown {
        int mAreaTop = 0;
        int mAreaBottom = 0;
        int mFirstRowTop = 0;
        int mLastRowBottom = 0;
        std::vector<int> mHeaderLefts;
        std::vector<int> mBodyLefts;
    };

    static zo_CAttributeListView* CasesPage() { return InspectorCasesPage(); }
    static zan_CScrollerView* Scroller() {
        zo_CAttributeListView* page = CasesPage();
        return page != nullptr ? dynamic_cast<zan_CScrollerView*>(
                                     page->FindViewInTree(zo_CAttributeListView::kScrollerId))
                               : nullptr;
    }
    static SShown Shown() {
        return OnMain([] {
            SShown shown;
            zo_CAttributeListView& page = *CasesPage();
            const zan_CScrollerView& scroller = *Scroller();
            zan_SPoint size;
            scroller.GetScrolledView()->GetSize(size);
            shown.mAreaTop = CProgramUnderTest::Global(scroller, 0.0, 0.0).y();
            shown.mAreaBottom = shown.mAreaTop + static_cast<int>(size.v);
            const zan_CTableView& body = *page.GetTableView();
            const zan_CTable& table = *body.GetTable();
            zan_SRect first;
            body.GetCellBounds(zan_CTableCell(0, 0), first);
            shown.mFirstRowTop = CProgramUnderTest::Global(body, first.left, first.top).y();
            zan_SRect last;
            body.GetCellBounds(zan_CTableCell(0, table.GetRowCount() - 1), last);
            shown.mLastRowBottom = CProgramUnderTest::Global(body, last.left, last.bottom).y();
            const zan_CTableView& header = *page.GetHeaderView();
            for (std::int32_t column = 0; column < table.GetColumnCount(); ++column) {
                zan_SRect cell;
                body.GetCellBounds(zan_CTableCell(column, 0), cell);
                shown.mBodyLefts.push_back(CProgramUnderTest::Global(body, cell.left, cell.top).x());
                header.GetCellBounds(zan_CTableCell(column, 0), cell);
                shown.mHeaderLefts.push_back(CProgramUnderTest::Global(header, cell.left, cell.top).x());
            }
            return shown;
        });
    }
    /// A screen point on the down arrow at the foot of the vertical bar.
    static QPoint DownArrow() {
        return OnMain([] {
            const zan_CScrollBar& bar = *Scroller()->GetVerticalBar();
            zan_SPoint size;
            bar.GetSize(size);
            return CProgramUnderTest::Global(bar, size.h / 2.0, size.v - size.h / 2.0);
        });
    }
};

} // namespace

TEST_F(InspectorScrolling, TheBarAndTheWheelScrollTheRowsUnderTheirTitles) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([] { return CasesPage() != nullptr && Scroller() != nullptr; }));
    // The window made as short as it goes: the cars' five attribute rows and "<new>" no longer fit.
    OnMain([] {
        zo_CInspectorWindow& window = *zo_CInspectorWindow::FindActiveInspector();
        zan_SRect bounds = window.GetWindowBounds();
        bounds.bottom -= window.GetClientSize().v - zo_mfc_CInspectorWindow::kMinimumContent;
        window.SetWindowBounds(bounds);
    });
    ASSERT_TRUE(WaitUntil([] { return Scroller()->IsVerticalBarShown(); }));
    CProgramUnderTest::Settle(300);
    const SShown start = Shown();
    ASSERT_EQ(start.mFirstRowTop, start.mAreaTop);
    ASSERT_GT(start.mLastRowBottom, start.mAreaBottom);
    ASSERT_EQ(start.mBodyLefts, start.mHeaderLefts);

    input.Click(DownArrow());
    input.Click(DownArrow());
    EXPECT_TRUE(WaitUntil([&] { return Shown().mFirstRowTop < start.mFirstRowTop; }))
        << "the arrow scrolled the rows up";
    const SShown clicked = Shown();
    EXPECT_EQ(clicked.mBodyLefts, start.mBodyLefts) << "the columns stayed where they were";
    EXPECT_EQ(clicked.mHeaderLefts, start.mHeaderLefts);

    input.Wheel(OnMain([] { return Middle(*Scroller()->GetScrolledView()); }), 2);
    EXPECT_TRUE(WaitUntil([&] { return Shown().mLastRowBottom <= Shown().mAreaBottom; }))
        << "the wheel brought the last row, \"<new>\", into sight";
    const SShown wheeled = Shown();
    EXPECT_LT(wheeled.mFirstRowTop, clicked.mFirstRowTop);
    EXPECT_EQ(wheeled.mBodyLefts, start.mBodyLefts);
    EXPECT_EQ(wheeled.mHeaderLefts, start.mHeaderLefts);
}
