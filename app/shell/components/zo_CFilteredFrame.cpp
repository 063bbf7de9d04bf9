// zo_CFilteredFrame: the frame base of kinds that filter their cases, with the filter bar.
#include "zo_CFilteredFrame.h"

#include "app/shell/menus/zo_CToggleFilterHandler.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/formula_editor/zo_CEditFilterHandler.h"
#include "app/formula/zo_UAttributeRename.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"

namespace {

// Keeps a formula bar at the bottom of a frame in step with the filter of its cases.
// CreateSubViews builds the bar, shown or hidden, and FinishFrame then connects handlers and
// listens to the filter, so the bar must exist by then. From there ReceiveNotification drives
// everything: adding or removing the filter goes to ShowFilterBar, which changes the frame's
// height, and other codes update the formula or the followed source.
static_assert(zan_UsesStringItems(1181, 0, 0));

} // namespace

zo_CFilteredFrame::zo_CFilteredFrame(zan_HWND iWindow) : zo_CComponentFrame(iWindow) {}

zo_CFilteredFrame::zo_CFilteredFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zo_CComponentFrame(iComponent, iWindow, iBounds) {}

zo_CFilteredFrame::~zo_CFilteredFrame() = default;

bool zo_CFilteredFrame::IsFilterShown() const {
    const zo_CCaseDataFilter* filter = GetFilterState();
    return filter != nullptr && filter->IsFilterEnabled();
}

// A hidden bar takes no room, so layouts can subtract this value without asking about the filter.
double zo_CFilteredFrame::GetFilterBarRoom() const {
    return IsFilterShown() ? zo_CFormulaBarView::GetBarHeight() : 0.0;
}

void zo_CFilteredFrame::TakeTargetFromFilterBar() {
    if (mFilterBar == nullptr)
        return;
    // Climbs from the target through its super views, so a target nested deep inside the bar is
    // found too. A target that is not a view makes the cast null and the loop does not run.
    for (const auto* view = dynamic_cast<const zan_CView*>(GetTarget()); view != nullptr;
         view = view->GetSuperView())
        if (view == mFilterBar) {
            MakeTarget();
            return;
        }
}

void zo_CFilteredFrame::CreateSubViews() {
    // A second call keeps the existing bar.
    if (mFilterBar != nullptr)
        return;
    const double height = zo_CFormulaBarView::GetBarHeight();
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_SRect bar(bounds.left, bounds.bottom - height, bounds.right, bounds.bottom);
    const bool shown = IsFilterShown();
    // A hidden bar starts just below the frame: with a bottom of 200 and a bar 20 high it spans
    // 200 to 220 instead of 180 to 200.
    if (!shown) {
        bar.top += height;
        bar.bottom += height;
    }
    const zo_CCaseDataFilter* filter = GetFilter();
    mFilterBar =
        new zo_CFormulaBarView(this, bar, zo_CFormulaBarView::kViewId,
                               filter != nullptr ? filter->GetFilterFormula() : nullptr, false, true);
    mFilterBar->SetShown(shown);
    mFilterBar->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindBottomFollows |
                           zan_kBindHeightFixed);
    zan_CString caption;
    (void)zan_CStringList(1181).TryGetItem(0, caption);
    mFilterBar->SetCaption(caption);
}

void zo_CFilteredFrame::FinishFrame() {
    zo_CComponentFrame::FinishFrame();
    zo_CCaseDataFilter* filter = GetFilter();
    // Without a bar or a filter nothing is attached or listened to, so the frame stays a plain
    // zo_CComponentFrame.
    if (mFilterBar == nullptr || filter == nullptr)
        return;
    mFilterBar->AttachHandler(new zo_CEditFilterHandler(*mFilterBar, filter));
    ListenTo(filter, zo_kFilterAdded);
    ListenTo(filter, zo_kFilterRemoved);
    ListenTo(filter, zo_kFilterChanged);
    ListenTo(filter, zo_kAttributeNameChanged);
    ListenTo(filter, zo_kSourceAttached);
    ListenTo(filter, zo_kSourceRemoved);
    ListenTo(filter, zo_kSourceChanged);
    PrivFollowSourceThing();
    AttachHandler(new zo_CToggleFilterHandler(GetCommandOwner(), filter, mFilterBar));
}

void zo_CFilteredFrame::PrivFollowSourceThing() {
    // The previous thing is handed in and the result kept, so mSourceThing is the one whose end
    // ReceiveNotification must watch for.
    mSourceThing = zo_FollowSourceThing(*this, mSourceThing, GetFilter());
}

void zo_CFilteredFrame::ShowFilterBar(bool iShow) {
    if (mFilterBar == nullptr)
        return;
    mFilterBar->SetShown(iShow);
    zan_SPoint size;
    GetSize(size);
    zan_SPoint bar;
    mFilterBar->GetSize(bar);
    // The frame grows or shrinks by the bar's height: 300 with a bar of 20 becomes 320 when shown.
    // Each call changes the height, so call it only when the state really changes.
    size.v += iShow ? bar.v : -bar.v;
    // While this is set, SetSize goes straight to zan_CView and skips the zo_CComponentFrame
    // handling meant for other resizes.
    mBarAdjusting = true;
    RequestResize(size);
    mBarAdjusting = false;
}

void zo_CFilteredFrame::Expand(const zan_SPoint& iSize) {
    zo_CComponentFrame::Expand(iSize);
    // Set after the base class has expanded the frame, so the filter's state has the last word on
    // whether the bar is visible.
    if (mFilterBar != nullptr)
        mFilterBar->SetShown(IsFilterShown());
}

void zo_CFilteredFrame::SetSize(const zan_SPoint& iSize) {
    if (mBarAdjusting)
        zan_CView::SetSize(iSize);
    else
        zo_CComponentFrame::SetSize(iSize);
}

void zo_CFilteredFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    // The sender is compared because other notifiers can die too; only the end of the followed
    // thing may clear the pointer, which would otherwise dangle and be passed to
    // zo_FollowSourceThing.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() != nullptr &&
        ioNotification.GetSender() == mSourceThing) {
        mSourceThing = nullptr;
        return;
    }
    switch (ioNotification.GetCode()) {
    case zo_kSourceAttached:
    case zo_kSourceChanged:
        // Follows the new source thing before FollowDataSource runs, so mSourceThing is already
        // current by then.
        PrivFollowSourceThing();
        FollowDataSource();
        break;
    case zo_kSourceRemoved:
        FollowDataSource();
        break;
    case zo_kFilterChanged:
        if (mFilterBar != nullptr && GetFilter() != nullptr)
            mFilterBar->SetFormula(GetFilter()->GetFilterFormula());
        break;
    case zo_kFilterAdded:
        ShowFilterBar(true);
        break;
    case zo_kFilterRemoved:
        ShowFilterBar(false);
        break;
    case zo_kAttributeNameChanged: {
        // The bar shows a copy of the filter's formula: it takes the attribute's or measure's new name too.
        zan_CString oldName;
        zan_CString newName;
        // The bar is touched only when the notification yields both an old and a new name.
        if (mFilterBar != nullptr && zo_GetRename(ioNotification, oldName, newName))
            mFilterBar->RenameIdentifier(oldName, newName);
        break;
    }
    default:
        break;
    }
}
