// The stat view and frame: batches, the kind popup, the "&Test" menu and the layout.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CStatPopupHandler.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"

#include "app/shell/windows/zo_CCollapsedView.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CAttributePanel.h"

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/text/zan_CEditTextScrollerView.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_win_CDeviceContext.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "platform/zan_win_CImageSurface.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace inference_test;

namespace {

// Puts one empty test component with a 300 by 250 frame on the page. The page owns the frame;
// mFrame is a plain pointer into it and is valid only while the page keeps it.
class StatView : public CStatFixture {
protected:
    void SetUp() override
    {
        CStatFixture::SetUp();
        mTest = &AddStat<zo_CStatTestComponent>();
        std::unique_ptr<zan_CComponentFrame> frame(mTest->CreateFrame(mWindow, zan_SRect(0, 0, 300, 250)));
        // Taken before the move below, which leaves the unique_ptr null. The cast is unchecked and
        // relies on the component making a zo_CStatTestFrame.
        mFrame = static_cast<zo_CStatTestFrame*>(frame.get());
        mPage.AddFrame(std::move(frame));
    }
    zo_CStatModel& Model() { return mTest->GetStatContent()->GetModel(); }
    // Sends a menu command straight to a popup handler, without opening the menu, and returns
    // whether the handler took it. The id travels in 16 bits, so it must stay below 65536; the ids
    // from 42772 used here fit.
    bool Choose(uint32_t iCommand)
    {
        zan_win_SMessage message;
        message.message = zan_win_UMessages::kCommand;
        message.wParam = zan_win_UMessages::MakeCommandParam(static_cast<uint16_t>(iCommand), 0);
        zan_CMenuEvent event(zan_kEventMenuCommand, message, mWindow);
        zo_CStatPopupHandler handler(nullptr, &Model(), mFrame->GetStatView(), mFrame->GetTitleBar()->GetPopupView());
        return handler.DoMenuCommand(event);
    }

    zo_CStatTestComponent* mTest = nullptr;
    zo_CStatTestFrame* mFrame = nullptr;
};

} // namespace

TEST_F(StatView, ABatchOfChangesRebindsTheReportOnceAtItsEnd)
{
    zo_CStatView& view = *mFrame->GetStatView();
    // Counts are compared with this starting value, because building the frame may already have
    // updated the view.
    const int32_t before = view.GetUpdateCount();
    Model().BeginBracket();
    for (int i = 0; i < 5; ++i)
        Model().BroadcastCode(zo_kSourceChanged);
    EXPECT_EQ(view.GetUpdateCount(), before) << "nothing inside the batch";
    Model().EndBracket();
    EXPECT_EQ(view.GetUpdateCount(), before + 1);
    // Outside a bracket there is nothing to wait for, so this single change adds its own update:
    // one for the batch of five, one for this.
    Model().BroadcastCode(zo_kSourceChanged);
    EXPECT_EQ(view.GetUpdateCount(), before + 2) << "a lone change at once";
}

TEST_F(StatView, AKindChangedInABatchRebuildsThePanelAndThePopupTextOnlyAtItsEnd) {
    zo_CStatView& view = *mFrame->GetStatView();
    zan_CPopupMenuView& popup = *mFrame->GetTitleBar()->GetPopupView();
    zan_CString text;
    const int32_t before = view.GetUpdateCount();
    Model().BeginBracket();
    // The model takes the new kind at once, but the view and the popup must go on showing the old
    // state until the bracket closes. Otherwise a batch would rebuild the panel for states nobody
    // sees.
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Goodness of Fit")));
    EXPECT_EQ(view.GetSpecPanel(), nullptr);
    popup.GetText(text);
    EXPECT_EQ(text.ToStdString(), "Empty Test");
    EXPECT_EQ(view.GetUpdateCount(), before);
    Model().EndBracket();
    // The kind change costs one update, the same as a batch of plain source changes.
    EXPECT_EQ(view.GetUpdateCount(), before + 1);
    EXPECT_NE(view.GetSpecPanel(), nullptr) << "the kind's table";
    popup.GetText(text);
    EXPECT_EQ(text.ToStdString(), "Goodness of Fit");
}

TEST_F(StatView, ThePopupListsTheRegisteredKindsAndHandlesOnlyItsIds)
{
    zan_CPopupMenuView& popup = *mFrame->GetTitleBar()->GetPopupView();
    std::vector<zan_CString> names;
    zo_CStatKindRegistry::Get().ListTestNames(names);
    const auto count = static_cast<uint32_t>(names.size());
    ASSERT_EQ(popup.GetMenu().GetItemCount(), static_cast<int>(count));
    ASSERT_GE(count, 2u);
    // The count serves as "not found", since valid indexes end at count - 1; the ASSERT_LT after
    // the loop relies on that.
    uint32_t testMean = count;
    for (uint32_t i = 0; i < count; ++i) {
        // Item ids run on without gaps from 42772 in registry order, so the item at index 3 has id
        // 42775. The handler's id and the registry's index must stay in step, or a choice would
        // set another kind.
        EXPECT_EQ(popup.GetMenu().GetItemId(static_cast<int>(i)), 42772u + i);
        zan_CString text;
        popup.GetMenu().GetItemTextNoShortcut(static_cast<int>(i), text);
        EXPECT_EQ(text.ToStdString(), names[i].ToStdString()) << "in the registry's order";
        if (text.ToStdString() == "Test Mean")
            testMean = i;
    }
    ASSERT_LT(testMean, count);
    // The accepted ids are 42772 up to 42772 + count - 1. Both neighbours of that range must be
    // refused, so that commands of other menus are not taken for a kind.
    EXPECT_FALSE(Choose(42772 + count)) << "one past the last item";
    EXPECT_FALSE(Choose(42771));
    EXPECT_TRUE(Choose(42772 + testMean));
    EXPECT_NE(dynamic_cast<zo_CTestMean*>(Model().GetKind()), nullptr);
    zan_CString text;
    popup.GetText(text);
    EXPECT_EQ(text.ToStdString(), "Test Mean");
    // Choosing from the popup goes through an undoable command, unlike the direct SetKindByName
    // calls in the other tests.
    EXPECT_EQ(UndoText(), "Undo Test Change");
}

TEST_F(StatView, TheTestMenuFollowsTheKind)
{
    zo_CStatView& view = *mFrame->GetStatView();
    // The items are read only after an explicit rebuild, here and after each change of kind below,
    // so the checks never see items of the previous kind.
    view.RebuildTestMenu();
    zan_CMenu& menu = *mFrame->GetMenu();
    EXPECT_EQ(menu.GetTitle().ToStdString(), "&Test");
    ASSERT_EQ(menu.GetItemCount(), 2) << "an empty test: Verbose and Remove Attribute";
    EXPECT_EQ(menu.GetItemId(0), 42753u);
    EXPECT_EQ(menu.GetItemId(1), 42754u);
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Test Mean")));
    view.RebuildTestMenu();
    // A kind adds its items after the two common ones, so index 3 is the last of four.
    ASSERT_EQ(menu.GetItemCount(), 4);
    zan_CString text;
    menu.GetItemTextNoShortcut(3, text);
    EXPECT_EQ(text.ToStdString(), "Show Test Statistic Distribution");
    EXPECT_FALSE(view.CanRemoveAttribute()) << "no slot pressed";
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Test Proportion")));
    view.RebuildTestMenu();
    ASSERT_EQ(menu.GetItemCount(), 4);
    EXPECT_EQ(menu.GetItemId(3), 42752u);
    menu.GetItemTextNoShortcut(3, text);
    EXPECT_EQ(text.ToStdString(), "Show p_hat Distribution") << "the same command, its own text";
}

TEST_F(StatView, TheEmptyTestShowsNoPanelAndTheReportFillsTheView)
{
    zo_CStatView& view = *mFrame->GetStatView();
    // A hidden panel takes no room: the report starts at 1. Once a kind shows the panel, the
    // report starts one unit below the panel's bottom instead.
    EXPECT_FALSE(view.GetAttributePanel()->IsShown());
    zan_SRect scroller;
    view.GetScroller()->GetFrame(scroller);
    EXPECT_EQ(scroller.top, 1.0);
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Test Mean")));
    EXPECT_TRUE(view.GetAttributePanel()->IsShown());
    view.GetScroller()->GetFrame(scroller);
    zan_SRect panel;
    view.GetAttributePanel()->GetFrame(panel);
    EXPECT_EQ(scroller.top, panel.bottom + 1);
    EXPECT_EQ(panel.left, 4.0);
}

TEST_F(StatView, ResizedInEitherDirectionTheViewFillsTheFrameBelowItsTitleBar) {
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Test Mean")));
    zo_CStatView& view = *mFrame->GetStatView();
    zan_SRect title;
    mFrame->GetTitleBar()->GetFrame(title);
    // Wider and taller, then narrower and shorter than the frame was made, and back.
    for (const zan_SPoint size :
         {zan_SPoint(520, 400), zan_SPoint(200, 180), zan_SPoint(640, 250), zan_SPoint(300, 250)}) {
        // A copy is passed, so the checks below compare with the size asked for, whatever
        // SetFrameSize does to its argument.
        zan_SPoint asked = size;
        mFrame->SetFrameSize(asked);
        zan_SRect frame;
        view.GetFrame(frame);
        // Rectangles are compared as text so that a failure prints all four sides.
        const auto text = [](const zan_SRect& iRect) {
            return std::to_string(iRect.left) + "," + std::to_string(iRect.top) + " - " +
                   std::to_string(iRect.right) + "," + std::to_string(iRect.bottom);
        };
        // The view spans the full width and starts where the title bar ends; the report stops one
        // unit short of the right side, at 519 for a width of 520.
        EXPECT_EQ(text(frame), text(zan_SRect(0, title.bottom, size.h, size.v)));
        zan_SRect scroller;
        view.GetScroller()->GetFrame(scroller);
        EXPECT_EQ(scroller.right, size.h - 1)
            << "the report ends inside the frame's right side at " << size.h;
    }
}

TEST_F(StatView, ItsSidesAreDrawnBesideTheSlotsAndTheDividerBelowThem) {
    ASSERT_TRUE(Model().SetKindByName(zan_CString("Test Mean")));
    zo_CStatView& view = *mFrame->GetStatView();
    // The check of the right side below holds for a view without a horizontal bar, so that state
    // is made certain first.
    ASSERT_FALSE(view.GetScroller()->IsHorizontalBarShown());
    zan_SRect frame;
    view.GetFrame(frame);
    zan_SPoint topLeft(0, 0);
    // Drawing lands in window coordinates while the frames of the panel and scroller are relative
    // to the view, so this offset is added to each sampled point.
    view.LocalToWindow(topLeft);
    zan_SRect panel;
    view.GetAttributePanel()->GetFrame(panel);
    zan_SRect scroller;
    view.GetScroller()->GetFrame(scroller);
    // Without a gap between the slots and the report there would be no row for the divider to be
    // sampled in.
    ASSERT_GT(scroller.top - panel.bottom, 0.0);

    zan_win_CImageSurface surface(400, 400);
    surface.GetImage().fill(Qt::white);
    {
        // The block ends the canvas and its device before the pixels are read.
        zan_win_CDeviceContext device(surface);
        zan_CPaintCanvas canvas(device);
        view.Draw(canvas);
    }
    const QImage& image = surface.GetImage();
    // The surface starts white, so a pixel with all three channels below 128 must have been drawn
    // by the view.
    const auto dark = [&](double iX, double iY) {
        const QColor c = image.pixelColor(static_cast<int>(topLeft.h + iX), static_cast<int>(topLeft.v + iY));
        return c.red() < 128 && c.green() < 128 && c.blue() < 128;
    };
    const double width = frame.right - frame.left;
    const double beside = (panel.top + panel.bottom) * 0.5;
    EXPECT_TRUE(dark(0, beside)) << "the left side beside the slots";
    EXPECT_TRUE(dark(width - 1, beside)) << "the right side: no horizontal bar";
    // Rounding down picks the pixel row inside the gap: with the panel ending at 60 and the report
    // starting at 61, the middle is 60.5 and row 60 is read.
    EXPECT_TRUE(dark(width / 2, std::floor((panel.bottom + scroller.top) * 0.5))) << "the divider";
    EXPECT_FALSE(dark(width / 2, panel.bottom - 2)) << "nothing drawn across the slots";
}

TEST_F(StatView, TheFrameFillsItselfWithTheWindowColourUnderItsViews) {
    zan_win_CImageSurface surface(400, 300);
    // Black makes unpainted pixels stand out from the window colour, and the last check relies on
    // it to show that painting stops at the frame's edge.
    surface.GetImage().fill(Qt::black);
    {
        zan_win_CDeviceContext device(surface);
        zan_CPaintCanvas canvas(device);
        mFrame->Draw(canvas);
    }
    const zan_SColor colour = zan_GetSystemColors().GetWindowColor();
    const QColor window(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
    zan_SPoint corner(0, 0);
    mFrame->LocalToWindow(corner);
    const QImage& image = surface.GetImage();
    const auto at = [&](double iX, double iY) {
        return image.pixelColor(static_cast<int>(corner.h + iX), static_cast<int>(corner.v + iY));
    };
    EXPECT_EQ(at(1, 1), window);
    EXPECT_EQ(at(150, 125), window);
    // The frame is 300 by 250, so this point lies just inside its lower right corner, while 310 in
    // the last check is beyond its right side.
    EXPECT_EQ(at(298, 248), window);
    EXPECT_EQ(at(310, 125), QColor(Qt::black)) << "nothing outside the frame";
}

TEST_F(StatView, CollapsedWithoutASourceItSaysFromSummaryStatistics) {
    // The component has had no source since SetUp, so the collapsed view has no collection to name
    // and must fall back to the same text as the title bar.
    mFrame->Collapse();
    auto* collapsed = dynamic_cast<zo_CCollapsedView*>(mFrame->GetCollapsedView());
    ASSERT_NE(collapsed, nullptr);
    ASSERT_NE(collapsed->GetDataSourceView(), nullptr);
    zan_CString label;
    collapsed->GetDataSourceView()->GetLabel(label);
    EXPECT_EQ(label.ToStdString(), "From Summary Statistics");
    zan_CString title;
    mFrame->GetTitleBar()->GetDataSourceView()->GetLabel(title);
    EXPECT_EQ(title.ToStdString(), label.ToStdString()) << "as the title bar says";
}

TEST_F(StatView, TheTitleBarNamesTheSourceATestMadeEmptyIsGivenAndDropsItWhenItGoes) {
    zo_CDataSourceView& label = *mFrame->GetTitleBar()->GetDataSourceView();
    // Reads the label afresh at each call, so every check sees the text after the latest change.
    const auto text = [&] {
        zan_CString name;
        label.GetLabel(name);
        return name.ToStdString();
    };
    ASSERT_EQ(text(), "From Summary Statistics");
    mTest->SetSourceRef(SleepRef());
    // The source is set before the slot's attribute, and the label is read once both are in place.
    Model().SetSlotAttribute(0, mHours);
    EXPECT_EQ(text(), "Sleep");
    zan_SPoint named;
    label.GetSize(named);
    // The width must follow the text: a label left at its old width would fail here, and again
    // below when the longer text returns.
    EXPECT_DOUBLE_EQ(named.h, label.GetPreferredSize().h) << "fitted to the name";
    // A default reference stands for no source, which takes the label back to its first text.
    mTest->SetSourceRef(zan_CComponentReference());
    EXPECT_EQ(text(), "From Summary Statistics");
    zan_SPoint empty;
    label.GetSize(empty);
    EXPECT_GT(empty.h, named.h) << "fitted to the longer text again";
}
