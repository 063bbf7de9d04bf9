// The preferences through the real window system: with an inspector open, Large Fonts ticked in
// Edit > Preferences lays the inspector's tab strip out again in the larger text; a summary table's
// horizontal bar follows its body as the text grows and shrinks again.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_CSumTableScrollerView.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CTabView.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>

#include <X11/keysym.h>

#include <cmath>
#include <utility>

namespace {

constexpr std::uint32_t kInspect = 38983;
constexpr std::uint32_t kPreferences = 38922;

class InspectorPreferences : public CLessonFixture {
protected:
    void TearDown() override {
        // The preferences live with the process, not with the program under test.
        OnMain([] { zo_GetAppInfo().GetPreferences().SetLargeFonts(false); });
        CLessonFixture::TearDown();
    }
    /// Ticks or clears Use Large Fonts in Edit > Preferences and accepts the dialog.
    void ChooseLargeFonts(bool iOn) {
        ASSERT_TRUE(mProgram->Choose(kPreferences));
        ASSERT_TRUE(CProgramUnderTest::WaitForModal());
        const QPoint check = OnMain([iOn] {
            QWidget* dialog = QApplication::activeModalWidget();
            for (QCheckBox* box :
                 dialog != nullptr ? dialog->findChildren<QCheckBox*>() : QList<QCheckBox*>())
                if (box->text() == QStringLiteral("Use Large Fonts") && box->isChecked() != iOn)
                    return box->mapToGlobal(QPoint(8, box->height() / 2));
            return QPoint(-1, -1);
        });
        ASSERT_GE(check.x(), 0) << "the dialog has its Use Large Fonts check, not yet as asked";
        mProgram->Input().Click(check);
        CProgramUnderTest::Settle(100);
        ASSERT_TRUE(mProgram->AcceptModal());
        ASSERT_TRUE(WaitUntil([iOn] { return zo_GetAppInfo().GetPreferences().UsesLargeFonts() == iOn; }));
        CProgramUnderTest::Settle(400);
    }
    /// The width of the first tab of the inspector; -1 while there is none.
    static double FirstTabWidth(zo_CInspectorWindow* inspector) {
        if (inspector == nullptr || inspector->GetInspectorFrame() == nullptr ||
            inspector->GetInspectorFrame()->GetTabView() == nullptr)
            return -1.0;
        zan_CTabView* strip = inspector->GetInspectorFrame()->GetTabView()->GetTabView();
        if (strip == nullptr)
            return -1.0;
        const zan_SRect tab = strip->GetTabRect(0);
        return tab.right - tab.left;
    }
};

} // namespace

TEST_F(InspectorPreferences, LargeFontsWidenTheTabsOfAnOpenInspector) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    zo_CInspectorWindow* inspector = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        inspector = zo_CInspectorWindow::FindActiveInspector();
        return FirstTabWidth(inspector) > 0.0;
    }));
    CProgramUnderTest::Settle(300);
    const double normal = OnMain([&] { return FirstTabWidth(inspector); });

    ASSERT_NO_FATAL_FAILURE(ChooseLargeFonts(true));
    EXPECT_TRUE(WaitUntil([&] { return FirstTabWidth(inspector) > normal; }))
        << "normal " << normal << ", now " << OnMain([&] { return FirstTabWidth(inspector); });
}

TEST_F(InspectorPreferences, ASummaryTablesHorizontalBarShowsWholeUnderItsBodyInLargeFontsAndAfter) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    const std::string mpg = OnMain([&] { return AttributeNames().at(1); });
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    // The names across, more columns than the frame shows, and a row of mpg: the horizontal bar is up,
    // between the row header and the row summary, which both widen in large fonts.
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasRowSummary(); }));
    DragColumnTo(mpg, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasAttributes(1); }));
    CProgramUnderTest::Settle(400);
    ASSERT_TRUE(OnMain([&] { return summary->GetScrollerView()->IsHorizontalBarShown(); }));
    // The body's width on the screen, the bar's, and the share of the bar's pixels on the screen that
    // differ from the bar's own drawing.
    struct SShown {
        int mBody = 0;
        int mBar = -1;
        double mDiffering = 1.0;
    };
    const auto shown = [&] {
        return OnMain([&] {
            SShown result;
            zan_CView& body = *summary->GetTableView()->GetBodyView();
            zan_SPoint size;
            body.GetSize(size);
            const QPoint left = CProgramUnderTest::Global(body, 0.0, 0.0);
            result.mBody = CProgramUnderTest::Global(body, size.h, 0.0).x() - left.x();
            for (QScrollBar* bar : mProgram->Child()->GetView()->window()->findChildren<QScrollBar*>()) {
                const QPoint at = bar->mapToGlobal(QPoint(0, 0));
                if (!bar->isVisible() || bar->orientation() != Qt::Horizontal ||
                    std::abs(at.x() - left.x()) > 1 || at.y() < left.y())
                    continue;
                result.mBar = bar->width();
                const QImage drawn = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QImage screen = CProgramUnderTest::ScreenPixels(at, bar->width(), bar->height());
                int differing = 0;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        differing += drawn.pixel(x, y) != screen.pixel(x, y) ? 1 : 0;
                result.mDiffering = static_cast<double>(differing) / (drawn.width() * drawn.height());
            }
            return result;
        });
    };
    const SShown normal = shown();
    EXPECT_EQ(normal.mBar, normal.mBody);
    EXPECT_LT(normal.mDiffering, 0.01);
    ASSERT_NO_FATAL_FAILURE(ChooseLargeFonts(true));
    const SShown large = shown();
    EXPECT_LT(large.mBody, normal.mBody) << "the header and the summary widen, the body narrows";
    EXPECT_EQ(large.mBar, large.mBody);
    EXPECT_LT(large.mDiffering, 0.01) << "in large fonts";
    // Back in small fonts the bar is as long as at first, and shows so on the screen: its far end was
    // left showing the page under it.
    ASSERT_NO_FATAL_FAILURE(ChooseLargeFonts(false));
    const SShown back = shown();
    EXPECT_EQ(back.mBody, normal.mBody);
    EXPECT_EQ(back.mBar, back.mBody);
    EXPECT_LT(back.mDiffering, 0.01) << "in small fonts again";
    // A context menu opened elsewhere makes the window inactive, and the bar paints itself again: whole.
    mProgram->Input().Click(OnMain([&] { return Middle(*mTableFrame); }), 3);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    CProgramUnderTest::Settle(400);
    EXPECT_LT(shown().mDiffering, 0.01) << "with a context menu open";
    mProgram->Input().Key(XK_Escape);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
}
