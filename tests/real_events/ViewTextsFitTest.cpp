// Texts the program draws itself, read from the screen at the default font: every column name of a case
// table's header, every tab name of the inspector and every tick label of a graph's axes ends inside its
// rectangle, with blank pixels between the text and the sides, where a cut text would run to the side.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/views/zan_CTabView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include <QImage>
#include <QTransform>

#include <string>

namespace {

constexpr std::uint32_t kInspect = 38983;

/// The screen's pixels of a view's rectangle, `iInset` pixels inside each of its sides.
QImage Inside(const zan_CView& iView, const zan_SRect& iRect, int iInset) {
    const QPoint at = CProgramUnderTest::Global(iView, iRect.left, iRect.top) + QPoint(iInset, iInset);
    return CProgramUnderTest::ScreenPixels(at, static_cast<int>(iRect.right - iRect.left) - 2 * iInset,
                                           static_cast<int>(iRect.bottom - iRect.top) - 2 * iInset);
}

/// Whether the picture of a cell's inside shows text (dark pixels) that leaves its first and last
/// columns blank: the text ends inside the cell.
bool TextEndsInside(const QImage& iInside) {
    const auto inkIn = [&](int iColumn) {
        for (int y = 0; y < iInside.height(); ++y)
            if (qGray(iInside.pixel(iColumn, y)) < 110)
                return true;
        return false;
    };
    bool ink = false;
    for (int x = 1; x + 1 < iInside.width(); ++x)
        ink = ink || inkIn(x);
    return ink && iInside.width() > 2 && !inkIn(0) && !inkIn(iInside.width() - 1);
}

class ViewTextsFit : public CLessonFixture {};

} // namespace

TEST_F(ViewTextsFit, EveryColumnNameOfACaseTableEndsInsideItsHeaderCell) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CProgramUnderTest::Settle(400);
    const std::vector<std::string> names = OnMain([&] { return AttributeNames(); });
    ASSERT_FALSE(names.empty());
    int shown = 0;
    for (const std::string& name : names) {
        // Only the columns the header shows whole: the others are scrolled out of sight.
        QImage cell;
        OnMain([&] {
            zo_CCaseTableColHeaderView& header = *mTable->GetColumnHeaderView();
            const zan_SRect rect =
                header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(ColumnOf(name), 0));
            zan_SPoint size;
            header.GetSize(size);
            if (rect.right <= size.h)
                cell = Inside(header, rect, 2);
        });
        if (cell.isNull())
            continue;
        ++shown;
        EXPECT_TRUE(TextEndsInside(cell)) << name;
        if (!TextEndsInside(cell))
            cell.save(QString::fromStdString("real_events_ViewTextsFit_header_" + name + ".png"));
    }
    EXPECT_GE(shown, 3) << "the header shows too few columns whole";
}

TEST_F(ViewTextsFit, EveryTabNameOfTheInspectorEndsInsideItsTab) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    zan_CTabView* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
        strip = inspector != nullptr && inspector->GetInspectorFrame() != nullptr &&
                        inspector->GetInspectorFrame()->GetTabView() != nullptr
                    ? inspector->GetInspectorFrame()->GetTabView()->GetTabView()
                    : nullptr;
        return strip != nullptr && strip->GetTabCount() > 0;
    }));
    CProgramUnderTest::Settle(500);
    const int tabs = OnMain([&] { return strip->GetTabCount(); });
    for (int i = 0; i < tabs; ++i) {
        const std::string name = OnMain([&] { return std::string(strip->GetTabText(i).CStr()); });
        const QImage tab = OnMain([&] { return Inside(*strip, strip->GetTabRect(i), 3); });
        const bool within = OnMain([&] {
            zan_SPoint size;
            strip->GetSize(size);
            return strip->GetTabRect(i).right <= size.h;
        });
        EXPECT_TRUE(within) << name << " lies beyond the inspector's side";
        EXPECT_TRUE(TextEndsInside(tab)) << name;
        if (!TextEndsInside(tab))
            tab.save(QString::fromStdString("real_events_ViewTextsFit_tab_" + std::to_string(i) + ".png"));
    }
}

TEST_F(ViewTextsFit, EveryTickLabelOfAFunctionPlotsAxesIsWhole) {
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetTitleBar()->GetPopupView()); }));
    ASSERT_TRUE(mProgram->ChoosePopupItem("Function Plot"));
    CProgramUnderTest::Settle(500);
    int axes = 0;
    for (std::int32_t placement = 0; placement < 4; ++placement) {
        bool vertical = false;
        const QImage shown = OnMain([&] {
            zo_CAxisWrapperView* wrapper = graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(placement);
            zo_CAxisView* axis = wrapper != nullptr ? wrapper->GetAxisView() : nullptr;
            if (axis == nullptr)
                return QImage();
            vertical = axis->GetOrientation() == zo_kVerticalAxis;
            zan_SPoint size;
            axis->GetSize(size);
            return Inside(*axis, zan_SRect(0, 0, size.h, size.v), 0);
        });
        if (shown.isNull())
            continue;
        ++axes;
        // The labels lie beside the ticks (6 pixels from the axis line); the picture of them, turned for a
        // vertical axis so that the labels' ends are its first and last columns, and without the plot's
        // border lines over the vertical axis's ends.
        const QImage labels =
            vertical
                ? shown.copy(0, 1, shown.width() - 6, shown.height() - 2).transformed(QTransform().rotate(90))
                : shown.copy(0, 6, shown.width(), shown.height() - 6);
        EXPECT_TRUE(TextEndsInside(labels)) << (vertical ? "vertical" : "horizontal") << " axis";
        if (!TextEndsInside(labels))
            shown.save(QString::fromStdString("real_events_ViewTextsFit_axis_" + std::to_string(placement) +
                                              ".png"));
    }
    EXPECT_EQ(axes, 2);
}
