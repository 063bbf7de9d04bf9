/*
 * Builds a graph's frame: a title bar with a pop-up, the layout view below it, and the handlers
 * for its commands. PrivBind finds the component and its content, CreateSubViews makes the views
 * from them, FinishFrame attaches the handlers, and PrivConnectLayoutView joins the pop-up and the
 * menu to the layout view. Activating the frame puts the graph menu on the bar, and deactivating
 * takes it off. While no content is bound, the layout view and this class's handlers are not made.
 */
#include "zo_CGraphFrame.h"

#include "zo_CGraphLayoutView.h"

#include "app/collections/inspector/zo_CInspectClientHandler.h"
#include "app/collections/zo_CEditCasesHandler.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "zo_CGraphControlTextHandler.h"
#include "zo_CGraphHandler.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CGraphPopupHandler.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CPlotView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_CPopupMenu.h"

namespace {
// The string list whose item 0 is the title of the graph menu.
constexpr std::int32_t kGraphMenuList = 710;
} // namespace

// Nothing is bound yet on this path; PrivBind runs later, from GetFilter or CreateSubViews.
zo_CGraphFrame::zo_CGraphFrame(zan_HWND iWindow) : zo_CFilteredFrame(iWindow) {}

zo_CGraphFrame::zo_CGraphFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zo_CFilteredFrame(iComponent, iWindow, iBounds) {
    PrivBind();
}

zo_CGraphFrame::~zo_CGraphFrame() {
    // Listening ends and the menu leaves the bar while the members are still alive.
    StopListeningToAllNotifiers();
    PrivTakeMenuOffBar();
}

std::unique_ptr<zan_CComponentFrame> zo_CGraphFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zo_CGraphFrame>(iWindow);
}

void zo_CGraphFrame::PrivBind() {
    // Once bound, further calls return here, so callers may call this freely. After a failed
    // attempt mComponent is null again and the next call retries.
    if (mComponent != nullptr)
        return;
    mComponent = dynamic_cast<zo_CGraphComponent*>(GetContainerEntry());
    if (mComponent == nullptr || mComponent->GetGraphContent() == nullptr) {
        mComponent = nullptr;
        return;
    }
    mContent = mComponent->GetGraphContent();
    mFilter = &mContent->GetCaseClient();
    ListenTo(&mContent->GetLayout(), zo_kGraphStateRestoredCode);
    zan_CString title;
    (void)zan_CStringList(kGraphMenuList).TryGetItem(0, title);
    // A menu from before must leave the bar before the assignment below destroys it.
    PrivTakeMenuOffBar();
    // The callback clears the layout view's pointer to the menu. It reads mLayoutView when it
    // runs, so it also reaches a view made after this point.
    mGraphMenu = std::make_unique<zo_CFrameMenu>(kGraphMenuId, title, [this] {
        if (mLayoutView != nullptr)
            mLayoutView->SetGraphMenu(nullptr);
    });
}

zo_CCaseDataFilter* zo_CGraphFrame::GetFilter() const {
    // Binds on demand, so the filter can be asked for before the views are built.
    const_cast<zo_CGraphFrame*>(this)->PrivBind();
    return mFilter;
}

void zo_CGraphFrame::BuildTree() {
    zo_CFilteredFrame::BuildTree();
    PrivConnectLayoutView();
}

void zo_CGraphFrame::CreateSubViews() {
    PrivBind();
    zo_CFilteredFrame::CreateSubViews();
    // Pointers from an earlier build are dropped first, so the early return below can't leave them
    // pointing at old views.
    mLayoutView = nullptr;
    mTextHandler = nullptr;
    zan_SPoint size;
    GetSize(size);
    const double titleHeight = zo_CTitleBarView::GetTitleBarHeight();
    mTitleBar = new zo_CTitleBarPopupView(this, zan_SRect(0, 0, size.h, titleHeight), kTitleBarId, mComponent);
    mTitleBar->SetOptionFlag(true);
    mTitleBar->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindHeightFixed);
    if (mContent == nullptr)
        return;
    // The body starts one unit above the title bar's lower edge, so the two overlap. With a title
    // 20 high, a frame 300 high and 30 of filter bar room, it runs from 19 to 270.
    const zan_SRect body(0, titleHeight - 1.0, size.h, size.v - GetFilterBarRoom());
    mLayoutView = new zo_CGraphLayoutView(this, body, mContent->GetLayout(), *mGraphMenu->Get());
    mLayoutView->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed |
                            zan_kBindBottomFollows);
    ListenTo(mLayoutView, zo_kGraphLayoutViewMenuCode);
    // The information text is a component on the page: only a frame on the page opens one.
    if (!IsInOwnWindow()) {
        // The layout view plays all three parts: the view attached to, the maker that fills the
        // text and the notifier of changes.
        mTextHandler = new zo_CGraphControlTextHandler(*mLayoutView, *mLayoutView, *mLayoutView);
        mLayoutView->AttachHandler(mTextHandler);
    }
    // When the views are built again, the existing graph handler must get the new text handler, or
    // null in an own window. On a first build FinishFrame passes it instead.
    if (mGraphHandler != nullptr)
        mGraphHandler->SetTextHandler(mTextHandler);
}

void zo_CGraphFrame::FinishFrame() {
    zo_CFilteredFrame::FinishFrame();
    if (mContent == nullptr)
        return;
    // Needs the text handler and title bar from CreateSubViews, so the views must exist by now.
    mGraphHandler = new zo_CGraphHandler(this, GetCommandOwner(), *mContent, mTextHandler);
    AttachHandler(mGraphHandler);
    if (mTitleBar != nullptr && mTitleBar->GetPopupView() != nullptr) {
        mPopupHandler = new zo_CGraphPopupHandler(this, *mContent, *mTitleBar->GetPopupView());
        AttachHandler(mPopupHandler);
    }
    AttachHandler(new zo_CEditCasesHandler(GetCommandOwner(), mFilter));
    // Inspect (38983) opens the inspector of the collection the graph shows.
    AttachHandler(
        new zo_CInspectClientHandler(GetWindowHandle(), GetCommandOwner(), mFilter, GetContainerEntry()));
}

void zo_CGraphFrame::PrivConnectLayoutView() {
    if (mLayoutView == nullptr)
        return;
    // A pop-up handler from an earlier build is pointed at the current title bar's pop-up.
    if (mTitleBar != nullptr && mTitleBar->GetPopupView() != nullptr) {
        if (mPopupHandler != nullptr)
            mPopupHandler->SetPopupView(*mTitleBar->GetPopupView());
        mLayoutView->SetPlotKindPopup(mTitleBar->GetPopupView());
        mTitleBar->LayoutPopup();
    }
    // A frame opened from a file runs no set-up pass: the plot views learn their layout (and attach their
    // menu handlers) here.
    mLayoutView->Initialize();
    (void)mLayoutView->BecomeTarget(false);
    // Comes after Initialize, so the menu is built with the plot views' handlers attached.
    mLayoutView->BuildFullGraphMenu();
}

void zo_CGraphFrame::MakeTarget() {
    if (mLayoutView != nullptr && mLayoutView->CanBecomeTarget())
        (void)mLayoutView->BecomeTarget(false);
}

bool zo_CGraphFrame::HandleMouseDown(zan_CMouseEvent& iEvent) {
    // The base class handles the click first. Only if the frame itself is then the target does the
    // layout view take over, so a target inside the frame is kept.
    const bool handled = zo_CFilteredFrame::HandleMouseDown(iEvent);
    if (IsTarget())
        MakeTarget();
    return handled;
}

bool zo_CGraphFrame::TakesControlShiftClickAt(const zan_SPoint& iPoint) {
    // Climbs from the view under the point through its super views, so a click on something inside
    // a plot or an axis counts too. With no view there the answer is false.
    for (zan_CView* view = ViewAt(WindowToFrame(iPoint), true); view != nullptr; view = view->GetSuperView())
        if (dynamic_cast<zo_CPlotView*>(view) != nullptr ||
            dynamic_cast<zo_CCellLinearAxisView*>(view) != nullptr)
            return true;
    return false;
}

void zo_CGraphFrame::PageFramesRead() {
    // The answer is dropped; the call counts only for what the handler does while finding it. A
    // frame in its own window has no text handler and skips this.
    if (mTextHandler != nullptr)
        (void)mTextHandler->IsTextComponentShown();
}

void zo_CGraphFrame::Activate() {
    zo_CFilteredFrame::Activate();
    if (mLayoutView == nullptr)
        return;
    if (mLayoutView->CanBecomeTarget())
        (void)mLayoutView->BecomeTarget(false);
    // The menu is filled before it goes on the bar.
    mLayoutView->BuildFullGraphMenu();
    if (mGraphMenu != nullptr)
        mGraphMenu->ShowIn(GetMenuBar());
}

void zo_CGraphFrame::Deactivate() {
    zo_CFilteredFrame::Deactivate();
    // The menu leaves the bar before it is cut back to the basic one. The object is kept, so
    // Activate can fill and show it again.
    PrivTakeMenuOffBar();
    if (mLayoutView != nullptr)
        mLayoutView->BuildBasicGraphMenu();
}

void zo_CGraphFrame::PrivTakeMenuOffBar() {
    // The bar is asked for again: without a window (or its interface) there is no bar left to hold it.
    if (mGraphMenu != nullptr)
        mGraphMenu->TakeOff(GetMenuBar());
}

zan_CPopupMenu* zo_CGraphFrame::GetContextMenu(zan_CMouseEvent& /*iEvent*/) {
    // Each call makes a new menu; without a graph menu it is empty, not null.
    auto* menu = new zan_CPopupMenu(kContextMenuId, zan_CString());
    if (zan_CMenu* graphMenu = GetGraphMenu())
        menu->AppendItemsOf(*graphMenu);
    return menu;
}

void zo_CGraphFrame::RefreshCollapsed() {
    zo_CFilteredFrame::RefreshCollapsed();
    if (mTitleBar != nullptr) {
        mTitleBar->RefreshDataSource();
        mTitleBar->LayoutPopup();
    }
    if (mLayoutView != nullptr)
        mLayoutView->RefreshTextSizes();
}

void zo_CGraphFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    // The base class sees every notification first. The two codes below are those listened for in
    // PrivBind and CreateSubViews.
    zo_CFilteredFrame::ReceiveNotification(ioNotification);
    if (ioNotification.GetCode() == zo_kGraphStateRestoredCode)
        GraphStateRestored();
    else if (ioNotification.GetCode() == zo_kGraphLayoutViewMenuCode && mTitleBar != nullptr)
        mTitleBar->LayoutPopup(); // the pop-up shows the new kind's name
}

void zo_CGraphFrame::GraphStateRestored() {
    if (mLayoutView == nullptr || mContent == nullptr)
        return;
    (void)mLayoutView->BecomeTarget(false);
    // The residual setting comes from the restored layout before the plot views are rebuilt, and
    // the menu follows once the new views exist.
    mLayoutView->SetResidualGraph(mContent->GetLayout().GetResidualGraph());
    mLayoutView->RebuildPlotViews();
    mLayoutView->BuildFullGraphMenu();
    Invalidate();
}

void zo_CGraphFrame::FillControlText(zan_CControlText& ioText) {
    // Without a layout view the text is left as it came.
    if (mLayoutView != nullptr)
        mLayoutView->FillControlText(ioText);
}
