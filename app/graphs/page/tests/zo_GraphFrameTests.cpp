// Tests of the graph frame: its registration, layout, Graph menu, context menu, restores and the
// graph's information text.
#include "GraphPageTestSupport.h"

#include "app/collections/zo_CEditCasesHandler.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/graphs/model/plots/zo_CCreatePlotCommand.h"
#include "app/graphs/page/zo_CGraphControlTextHandler.h"
#include "app/graphs/page/zo_CGraphHandler.h"
#include "app/graphs/page/zo_CGraphPopupHandler.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/menus/zo_CDeleteComponentHandler.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_win_CInputState.h"
#include "platform/zan_win_UMessages.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace page_test;

namespace {

zan_SRect FrameOf(const zan_CView* iView) {
    zan_SRect frame;
    if (iView != nullptr)
        iView->GetFrame(frame);
    return frame;
}

template <class Handler> Handler* Attached(zan_MEventHandler& ioOwner) {
    for (zan_MEventHandler* handler : ioOwner.GetAttachedHandlers())
        if (auto* found = dynamic_cast<Handler*>(handler))
            return found;
    return nullptr;
}

std::string Shown(const zan_CPopupMenuView& iPopup) {
    zan_CString text;
    iPopup.GetText(text);
    return text.ToStdString();
}

} // namespace

TEST(GraphFrame, TheGraphKindIsRegisteredAndItsFrameHoldsTitleBarAndLayoutView) {
    CPageDocument d;
    EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(zan_FourCC("graf")));
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(zan_FourCC("GrpF")));
    zo_CGraphFrame& frame = d.MakeFrame(zan_SRect(20, 20, 420, 340));
    ASSERT_NE(frame.GetLayoutView(), nullptr);
    const double t = zo_CTitleBarView::GetTitleBarHeight();
    EXPECT_EQ(FrameOf(frame.GetTitleBar()), zan_SRect(0, 0, 400, t));
    EXPECT_EQ(FrameOf(frame.GetLayoutView()), zan_SRect(0, t - 1.0, 400, 320));
    EXPECT_EQ(frame.GetCollapsedIconId(), 521);
    EXPECT_NE(Attached<zo_CGraphHandler>(frame), nullptr);
    EXPECT_NE(Attached<zo_CGraphPopupHandler>(frame), nullptr);
    EXPECT_NE(Attached<zo_CEditCasesHandler>(frame), nullptr);
    EXPECT_NE(frame.GetTextHandler(), nullptr) << "a frame on the page opens the information text";
    EXPECT_EQ(Shown(*frame.GetTitleBar()->GetPopupView()), "Empty Plot");

    // The filter bar lengthens the frame; the layout view keeps its height above the bar.
    frame.GetFilter()->SetFilterEnabled(true);
    ASSERT_TRUE(frame.IsFilterShown());
    EXPECT_EQ(FrameOf(frame.GetLayoutView()).Height(), 320 - (t - 1.0));
    zan_SPoint size;
    frame.GetSize(size);
    EXPECT_EQ(size.v, 320 + zo_CFormulaBarView::GetBarHeight());
    EXPECT_EQ(FrameOf(frame.GetTitleBar()).Height(), t);
}

TEST(GraphFrame, AnActiveFrameShowsTheFullGraphMenuInTheBar) {
    CPageDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    zo_CGraphFrame& frame = d.MakeFrame();
    zan_CMenuBar& bar = d.mMenus->mBar;
    const std::string basic =
        "Remove X Attribute|Remove Y Attribute|Remove Legend Attribute|Rescale Graph Axes|Show Graph Info";
    frame.Activate();
    zan_CMenu* shown = bar.FindMenuByTitle(zan_CString("&Graph"));
    ASSERT_EQ(shown, frame.GetGraphMenu());
    EXPECT_EQ(shown->GetMenuId(), 3072u);
    EXPECT_EQ(Items(*shown).rfind(basic + "|-|Stack Dots", 0), 0u) << Items(*shown);
    EXPECT_EQ(frame.GetLayoutView()->GetTargetOwner()->GetTarget(), frame.GetLayoutView());
    zan_CMouseEvent press = Press(zan_SPoint(100, 100));
    std::unique_ptr<zan_CPopupMenu> context(frame.GetContextMenu(press));
    EXPECT_EQ(context->GetMenuId(), 3073u);
    EXPECT_EQ(Items(*context), Items(*shown)) << "the context menu copies the Graph menu";

    frame.Deactivate();
    EXPECT_EQ(bar.FindMenuByTitle(zan_CString("&Graph")), nullptr);
    EXPECT_EQ(Items(*frame.GetGraphMenu()), basic);
    context.reset(frame.GetContextMenu(press));
    EXPECT_EQ(Items(*context), basic);
    frame.Activate();
    EXPECT_NE(bar.FindMenuByTitle(zan_CString("&Graph")), nullptr);
}

TEST(GraphFrame, AnUndoneKindChangeShowsTheRestoredPlotAndItsMenu) {
    CPageDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    zo_CGraphFrame& frame = d.MakeFrame();
    frame.Activate();
    zan_CPopupMenuView& popup = *frame.GetTitleBar()->GetPopupView();
    EXPECT_EQ(Shown(popup), "Dot Plot");
    // The pop-up's third item, by the frame's own handlers.
    ASSERT_GE(popup.GetMenu().GetItemCount(), 3);
    zan_CString third;
    popup.GetMenu().GetItemTextNoShortcut(2, third);
    ASSERT_TRUE(Command(frame, 41318));
    EXPECT_EQ(Shown(popup), third.ToStdString());
    EXPECT_EQ(d.UndoText(), "Undo Plot Change");
    d.History().Undo();
    EXPECT_EQ(Shown(popup), "Dot Plot");
    EXPECT_NE(Items(*frame.GetGraphMenu()).find("Stack Dots"), std::string::npos) << Items(*frame.GetGraphMenu());
    EXPECT_EQ(frame.GetLayoutView()->GetTargetOwner()->GetTarget(), frame.GetLayoutView());
    d.History().Redo();
    EXPECT_EQ(Shown(popup), third.ToStdString());
    EXPECT_EQ(Items(*frame.GetGraphMenu()).find("Stack Dots"), std::string::npos);
}

TEST(GraphFrame, GraphInfoOpensOneTextHidesItAndUndoBringsItBack) {
    CPageDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    zo_CGraphFrame& frame = d.MakeFrame(zan_SRect(20, 20, 420, 340));
    cdc_CContainerInterface& face = *cdc_GetContainerInterface();
    const std::uint32_t key = d.mDocument.mDocument.GetDocumentKey();
    const auto texts = [&] { return face.CountComponentsOfClass(key, zan_CControlTextComponent::kClassID); };
    auto* menu = new zan_CMenu(1, zan_CString("m")); // the bar's
    menu->AppendItem(zan_CString("text"), 41226);
    zan_CMenuBar bar;
    bar.AddMenu(menu);
    const auto infoText = [&] {
        (void)zan_MEventHandler::OfferMenuUpdate(&frame, &bar, true);
        zan_CString text;
        menu->GetItemTextNoShortcut(0, text);
        return text.ToStdString();
    };
    EXPECT_EQ(infoText(), "Show Graph Info");
    EXPECT_FALSE(Command(frame, 41226)) << "no command of its own: the text is a component";
    ASSERT_EQ(texts(), 1);
    zo_CGraphControlTextHandler& handler = *frame.GetTextHandler();
    ASSERT_TRUE(handler.IsTextShown());
    EXPECT_EQ(handler.GetTextFrame()->GetFrameRect(), zan_SRect(20, 364, 420, 504)) << "24 below, 140 high";
    auto* text = dynamic_cast<zan_CControlTextComponent*>(handler.GetTextFrame()->GetContainerEntry());
    ASSERT_NE(text, nullptr);
    zan_CString shown;
    text->GetControlText()->GetText(shown);
    EXPECT_EQ(shown.ToStdString().rfind("Information about this graph:", 0), 0u);
    EXPECT_EQ(infoText(), "Hide Graph Info");

    // A second opening brings the same text back.
    handler.ShowTextComponent();
    EXPECT_EQ(texts(), 1);

    (void)Command(frame, 41226);
    EXPECT_EQ(texts(), 0);
    EXPECT_FALSE(handler.IsTextShown());
    EXPECT_EQ(infoText(), "Show Graph Info");
    d.History().Undo();
    EXPECT_EQ(texts(), 1) << "undo brings the text back";
}

TEST(GraphFrame, DeletingTheGraphTakesItsInformationTextAlongInTheSameUndoStep) {
    CPageDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    zo_CGraphFrame& frame = d.MakeFrame(zan_SRect(20, 20, 420, 340));
    cdc_CContainerInterface& face = *cdc_GetContainerInterface();
    const std::uint32_t key = d.mDocument.mDocument.GetDocumentKey();
    const auto count = [&](std::uint32_t iClass) { return face.CountComponentsOfClass(key, iClass); };
    const zan_CComponentReference graph = d.mGraph->GetReference();
    (void)Command(frame, 41226);
    ASSERT_EQ(count(zan_CControlTextComponent::kClassID), 1);
    const std::size_t frames = d.mDocument.mPage.GetFrames().size();

    zo_CDeleteComponentHandler deletion(&d.mDocument.mDocument, d.mDocument.mDocument, d.mDocument.mPage);
    d.mFrame->Deactivate();
    d.mFrame = nullptr;
    deletion.DeleteFrameComponent(frame);
    EXPECT_EQ(count(zo_CGraphComponent::kClassID), 0);
    EXPECT_EQ(count(zan_CControlTextComponent::kClassID), 0) << "the text goes with its graph";
    EXPECT_EQ(d.mDocument.mPage.GetFrames().size(), frames - 2);
    EXPECT_EQ(d.UndoText(), "&Undo Delete Graph");

    d.History().Undo();
    EXPECT_EQ(count(zo_CGraphComponent::kClassID), 1);
    zan_CControlTextComponent* text = zan_CControlTextComponent::FindControlTextComponent(graph);
    ASSERT_NE(text, nullptr) << "one undo brings back the graph and its text";
    EXPECT_EQ(d.mDocument.mPage.GetFrames().size(), frames);
    zan_CString shown;
    text->GetControlText()->GetText(shown);
    EXPECT_EQ(shown.ToStdString().rfind("Information about this graph:", 0), 0u);
    auto* back = dynamic_cast<zo_CGraphFrame*>(face.FindFrameOfComponent(d.mDocument.mWindow, d.mGraph));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->GetTextHandler()->IsTextShown()) << "the graph's menu hides the text that came back";
    EXPECT_EQ(back->GetTextHandler()->GetTextFrame()->GetContainerEntry(), text);

    d.History().Redo();
    EXPECT_EQ(count(zo_CGraphComponent::kClassID), 0);
    EXPECT_EQ(count(zan_CControlTextComponent::kClassID), 0);
    EXPECT_EQ(d.mDocument.mPage.GetFrames().size(), frames - 2);
}

TEST(GraphFrame, ControlShiftClickOnANumericAxisThroughThePageShrinksTheAxis) {
    CPageDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CGraphFrame& frame = d.MakeFrame();
    frame.Activate();
    zo_CGraphView& graph = *frame.GetLayoutView()->GetGraphView();
    const struct {
        std::int32_t axis;
        std::uint32_t held;
        double factor;
        const char* undo;
    } cases[] = {{0, zan_win_CInputState::kControl, 0.5, "Undo Dilate Axis"},
                 {0, zan_win_CInputState::kControl | zan_win_CInputState::kShift, 2.0, "Undo Shrink Axis"},
                 {1, zan_win_CInputState::kControl | zan_win_CInputState::kShift, 2.0, "Undo Shrink Axis"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undo + std::string(c.axis == 0 ? " horizontal" : " vertical"));
        auto* view = dynamic_cast<zo_CCellLinearAxisView*>(graph.GetAxisWrapper(c.axis)->GetAxisView());
        ASSERT_NE(view, nullptr);
        auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*view->GetAxis());
        const double lower = axis.GetLowerBound();
        const double upper = axis.GetUpperBound();
        // The middle of the scale, on the tick labels.
        zan_SRect bounds;
        view->GetLocalBounds(bounds);
        const double middle = (view->GetLowPixel() + view->GetHighPixel()) / 2.0;
        zan_SPoint at = c.axis == 0 ? zan_SPoint(middle, 3.0) : zan_SPoint(bounds.right - 3.0, middle);
        view->LocalToWindow(at);
        at = zan_SPoint(std::round(at.h), std::round(at.v));
        zan_SPoint local = at;
        view->WindowToLocal(local);
        const double value = view->PixelToValue(0, c.axis == 0 ? local.h - view->GetLowPixel()
                                                               : local.v - view->GetHighPixel());
        zan_win_SMessage message;
        message.message = zan_win_UMessages::kLButtonDown;
        message.wParam = zan_kModLeftButton | zan_kModControl |
                         ((c.held & zan_win_CInputState::kShift) != 0 ? zan_kModShift : 0);
        message.lParam = zan_win_UMessages::MakePointParam(static_cast<std::int32_t>(at.h),
                                                           static_cast<std::int32_t>(at.v));
        zan_win_CInputState::Get().PrivSetModifiers(c.held);
        EXPECT_TRUE(
            d.mDocument.mPage.DispatchToFrameAt(zan_kEventMouseDown, message, d.mDocument.mWindow, at));
        zan_win_CInputState::Get().PrivSetModifiers(0);
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(20, 20, 420, 340)) << "the frame stays";
        EXPECT_NEAR(axis.GetLowerBound(), value + c.factor * (lower - value), 1e-9 * (upper - lower));
        EXPECT_NEAR(axis.GetUpperBound(), value + c.factor * (upper - value), 1e-9 * (upper - lower));
        EXPECT_EQ(d.UndoText(), c.undo);
        d.History().Undo();
        EXPECT_DOUBLE_EQ(axis.GetLowerBound(), lower);
        EXPECT_DOUBLE_EQ(axis.GetUpperBound(), upper);
    }
}
