// The frame base of tests and estimates.
#include "zo_CStatFrame.h"

#include "zo_CStatComponent.h"
#include "zo_CStatContent.h"
#include "zo_CStatMenuHandler.h"
#include "zo_CStatModel.h"
#include "zo_CStatPopupHandler.h"
#include "zo_CStatTest.h"
#include "zo_CStatView.h"

#include "app/shell/windows/zo_CCollapsedView.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"

#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/text/zan_CEditTextScrollerView.h"
#include "platform/zan_CMenu.h"
#include "framework/core/zan_CNotification.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/zo_DataCodes.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CMenuBar.h"

#include <algorithm>

// Lays out the frame of a test or estimate, connects its views with the model and keeps its menu
// in the menu bar while it is active. The component is looked up on demand: PrivAttach tries again
// at each call until it finds one with content. CreateSubViews makes the title bar and the stat
// view, and FinishFrame then attaches the handlers, which need both. Later size changes go through
// LayoutStatView, and source changes of the input node reach the title bar through
// ReceiveNotification.
zo_CStatFrame::zo_CStatFrame(zan_HWND iWindow) : zo_CFilteredFrame(iWindow) {}

// The component is already given here, so the lookup is tried at once; the other constructor
// leaves it to the first getter or CreateSubViews.
zo_CStatFrame::zo_CStatFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zo_CFilteredFrame(iComponent, iWindow, iBounds)
{
    PrivAttach();
}

zo_CStatFrame::~zo_CStatFrame()
{
    if (mReportWindow != nullptr)
        cdc_UnregisterNativeWindow(mReportWindow);
    if (mMenu)
        mMenu->TakeOff(PrivInstalledBar());
    // The registration refers to the stat view's scroller, so it ends before the base destructor
    // runs.
    mScrollInfoLock.reset();
}

zan_CMenuBar* zo_CStatFrame::PrivInstalledBar() const
{
    // The application's bar goes before its windows, deleting the menus it still shows.
    zan_CMenuBar* bar = GetMenuBar();
    // The frame's bar pointer is only compared, not followed; a bar that is no longer the standard
    // one comes back as null.
    return bar != nullptr && bar == zan_CStdMenuBar::Get() ? bar : nullptr;
}

// Const, with mutable members, so that the const getters can complete the lookup. Once a component
// is found it is kept, and later calls return at once.
void zo_CStatFrame::PrivAttach() const
{
    if (mComponent != nullptr)
        return;
    mComponent = dynamic_cast<zo_CStatComponent*>(GetContainerEntry());
    // A component without content counts as not found. The pointer is cleared again so that the
    // next call repeats the lookup, and a component that is kept had its content when it was
    // found.
    if (mComponent == nullptr || mComponent->GetStatContent() == nullptr) {
        mComponent = nullptr;
        return;
    }
    if (GetMenu() == nullptr) {
        zan_CString title;
        zan_CStringList(zo_CStatTest::kMenuList).GetItem(0, title);
        mMenu = std::make_unique<zo_CFrameMenu>(kMenuId, title);
    }
}

zo_CStatComponent* zo_CStatFrame::GetStatComponent() const
{
    PrivAttach();
    return mComponent;
}

// Null until the lookup succeeds, so callers test the result before using the node or the model.
zo_CStatContent* zo_CStatFrame::GetStatContent() const
{
    zo_CStatComponent* component = GetStatComponent();
    return component != nullptr ? component->GetStatContent() : nullptr;
}

zo_CCaseDataFilter* zo_CStatFrame::GetFilter() const
{
    zo_CStatContent* content = GetStatContent();
    return content != nullptr ? &content->GetStatNode() : nullptr;
}

void zo_CStatFrame::CreateSubViews()
{
    PrivAttach();
    zo_CFilteredFrame::CreateSubViews();
    // A content built again (the undo of a delete) keeps the title bar and the view made first: the frame's
    // handlers hold them, and a second pair would lie over the first, its report window over the title.
    if (mStatView != nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    mTitleBar = new zo_CTitleBarPopupView(this, zan_SRect(0, 0, size.h, zo_CTitleBarView::GetTitleBarHeight()),
                                          kTitleBarId, mComponent);
    mTitleBar->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindHeightFixed);
    // The view covers the whole frame at first; LayoutStatView moves its top below the title bar.
    // The base MakeStatView returns null, which leaves a frame with a title bar only.
    mStatView = MakeStatView(zan_SRect(0, 0, size.h, size.v));
    // The frame places the view below its title bar whenever it is resized; a view that also followed the
    // frame's edges would be moved by every change a second time.
    if (mStatView != nullptr)
        mStatView->SetBinding(zo_CStatView::kFixedBinding);
}

void zo_CStatFrame::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SColor window = zan_GetSystemColors().GetWindowColor();
    zan_DrawRect(context, bounds, 2, zan_SFillStyle{window, window, 0}, zan_kDefaultPen);
}

void zo_CStatFrame::LayoutStatView()
{
    if (mStatView == nullptr || mTitleBar == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    zan_SRect title;
    mTitleBar->GetFrame(title);
    // With a frame 200 high, a title bar ending at 20 and 16 taken by the filter bar, the view
    // runs from 20 to 184. At a height of 30 the bottom would be 14, above the top, so it is
    // raised to 20 and the view is empty.
    zan_SRect rect(0, title.bottom, size.h, size.v - GetFilterBarRoom());
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    mStatView->SetFrame(rect);
}

void zo_CStatFrame::RefreshCollapsed() {
    zo_CFilteredFrame::RefreshCollapsed();
    if (mTitleBar != nullptr)
        mTitleBar->RefreshDataSource();
    if (mStatView != nullptr)
        mStatView->ResetTextStyle();
}

void zo_CStatFrame::Collapse() {
    zo_CFilteredFrame::Collapse();
    // Runs after the base has collapsed the frame, since the text belongs to the collapsed view.
    if (auto* collapsed = dynamic_cast<zo_CCollapsedView*>(GetCollapsedView()))
        if (zo_CDataSourceView* source = collapsed->GetDataSourceView())
            source->SetEmptyText(zo_CStatTest::kWordList, 1);
}

void zo_CStatFrame::SizeChanged(const zan_SPoint& iOldSize)
{
    zo_CFilteredFrame::SizeChanged(iOldSize);
    // The view's binding is fixed, so it takes on the new size only through this call.
    LayoutStatView();
}

void zo_CStatFrame::FinishFrame()
{
    zo_CFilteredFrame::FinishFrame();
    // Everything below relies on both pointers; without them the frame gets no handlers and does
    // not listen to the node.
    if (mStatView == nullptr || mComponent == nullptr)
        return;
    // Dropped first because assigning the new registration would create it while the old one still
    // existed.
    mScrollInfoLock.reset();
    if (mStatView->GetScroller() != nullptr)
        mScrollInfoLock = std::make_unique<zan_CScrollerView::ScrollBarRegistration>(this, *mStatView->GetScroller());
    LayoutStatView();
    if (zo_CDataSourceView* source = mTitleBar->GetDataSourceView())
        source->SetEmptyText(zo_CStatTest::kWordList, 1);
    // A test made empty gets its source from the first attribute dropped on it.
    if (zo_CCaseDataFilter* node = GetFilter()) {
        // ReceiveNotification compares the sender with this same node before it acts on either
        // code.
        ListenTo(node, zo_kSourceAttached);
        ListenTo(node, zo_kSourceRemoved);
    }
    zo_CStatModel& model = mComponent->GetStatContent()->GetModel();
    AttachHandler(new zo_CStatPopupHandler(this, &model, mStatView, mTitleBar->GetPopupView()));
    // An empty maker means none was installed, and an installed one may still return null; in both
    // cases the chain goes without this handler.
    if (PrivCollectMeasuresMaker()) {
        if (std::unique_ptr<zan_MEventHandler> collect = PrivCollectMeasuresMaker()(*this))
            AttachHandler(collect.release());
    }
    AttachHandler(new zo_CStatMenuHandler(this, mComponent, &model, mStatView));
    mStatView->SetKindPopup(mTitleBar->GetPopupView());
    mTitleBar->LayoutPopup();
    // The report's own window raises and clips with this frame.
    if (const zan_HWND report = mStatView->GetReportWindow()) {
        cdc_RegisterNativeWindow(this, report);
        // Kept so that the destructor unregisters the very handle registered here, without asking
        // the view again.
        mReportWindow = report;
    }
}

void zo_CStatFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    // The cast gives the node's address as a notifier, which can differ from its address as a
    // filter. The same codes from another sender go to the base alone.
    if ((code == zo_kSourceAttached || code == zo_kSourceRemoved) &&
        ioNotification.GetSender() == static_cast<const zan_MNotifier*>(GetFilter()))
        PrivFollowSource();
    zo_CFilteredFrame::ReceiveNotification(ioNotification);
}

void zo_CStatFrame::PrivFollowSource() {
    if (mTitleBar != nullptr && mComponent != nullptr)
        mTitleBar->FollowDataSource(mComponent, mComponent->GetDataSource());
}

zo_CStatFrame::CollectMeasuresMaker& zo_CStatFrame::PrivCollectMeasuresMaker() {
    // Created on first use, so a maker can be installed even during static initialisation.
    static CollectMeasuresMaker sMaker;
    return sMaker;
}

// FinishFrame reads the maker, so a new one takes effect for frames finished afterwards.
void zo_CStatFrame::SetCollectMeasuresMaker(CollectMeasuresMaker iMaker) {
    PrivCollectMeasuresMaker() = std::move(iMaker);
}

void zo_CStatFrame::Activate()
{
    zo_CFilteredFrame::Activate();
    if (mStatView == nullptr || GetMenu() == nullptr)
        return;
    // Rebuilt before it is shown, because the kind may have changed while the frame was inactive.
    mStatView->RebuildTestMenu();
    mMenu->ShowIn(PrivInstalledBar());
}

void zo_CStatFrame::Deactivate()
{
    zo_CFilteredFrame::Deactivate();
    // TakeOff gets a null bar when the standard one is already gone.
    if (mMenu)
        mMenu->TakeOff(PrivInstalledBar());
}
