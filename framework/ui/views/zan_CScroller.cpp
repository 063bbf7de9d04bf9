// zan_CScroller: ties a horizontal and a vertical scroll info to the views they scroll.
#include "zan_CScroller.h"

#include "zan_CView.h"
#include "zan_MScrollable.h"

#include <algorithm>

// Turns line, page, end and key requests into positions on one of two owned scroll infos, and
// calls the Scrolled hook when a position really changed. It also keeps the link with scrollable
// views in both directions: the view points to its scroller, and the scroller lists the view.
// Whichever goes first must undo the other's pointer, through the destructor here or through
// ForgetScrollable.
zan_CScroller::zan_CScroller(std::unique_ptr<zan_CScrollInfo> iHorizontal,
                             std::unique_ptr<zan_CScrollInfo> iVertical)
    : mHorizontal(std::move(iHorizontal)), mVertical(std::move(iVertical)) {}

zan_CScroller::~zan_CScroller() {
    // A view may have moved to another scroller since, so its pointer is cleared only while it
    // still names this one.
    for (const auto& [scrollable, view] : mScrollables)
        if (scrollable->GetScroller() == this)
            scrollable->SetScroller(nullptr);
}

void zan_CScroller::ForgetScrollable(const zan_MScrollable* iScrollable) {
    for (auto entry = mScrollables.begin(); entry != mScrollables.end();) {
        if (entry->first != iScrollable) {
            ++entry;
            continue;
        }
        // The view comes from the stored pair because a scrollable that is being destroyed can no
        // longer be cast to its view.
        for (zan_CScrollInfo* info : {mHorizontal.get(), mVertical.get()})
            if (info != nullptr)
                info->RemoveView(entry->second);
        entry = mScrollables.erase(entry);
    }
}

void zan_CScroller::AddScrollable(zan_CView* iView, std::uint32_t iBits) {
    if ((iBits & 3) == 0) {
        return;
    }
    if (auto* scrollable = dynamic_cast<zan_MScrollable*>(iView)) {
        // The old scroller must let go before the pointer is replaced; otherwise it would keep
        // moving a view that belongs here.
        if (zan_CScroller* previous = scrollable->GetScroller(); previous != nullptr && previous != this)
            previous->ForgetScrollable(scrollable);
        scrollable->SetScroller(this);
        if (std::find_if(mScrollables.begin(), mScrollables.end(),
                         [&](const auto& iEntry) { return iEntry.first == scrollable; }) == mScrollables.end())
            mScrollables.emplace_back(scrollable, iView);
    }
    // Bits 3 put the view into both infos. An orientation without an info is passed over.
    if ((iBits & 1) != 0 && mHorizontal) {
        mHorizontal->AddView(iView);
    }
    if ((iBits & 2) != 0 && mVertical) {
        mVertical->AddView(iView);
    }
}

zan_CScrollInfo* zan_CScroller::GetInfo(std::int32_t iOrientation) const {
    // Any orientation other than 1 means vertical, and the result may be null.
    return iOrientation == 1 ? mHorizontal.get() : mVertical.get();
}

bool zan_CScroller::ScrollLine(std::int32_t iOrientation, std::int32_t iDirection) {
    zan_CScrollInfo* info = GetInfo(iOrientation);
    if (info == nullptr) {
        return false;
    }
    const double step = info->GetLineStep(iDirection);
    // The steps are sizes without a sign, so direction 2 negates them.
    const bool changed = info->ScrollBy(iDirection == 2 ? -step : step);
    if (changed) {
        Scrolled(iOrientation);
    }
    return changed;
}

bool zan_CScroller::ScrollPage(std::int32_t iOrientation, std::int32_t iDirection) {
    zan_CScrollInfo* info = GetInfo(iOrientation);
    if (info == nullptr) {
        return false;
    }
    const double step = info->GetPageStep(iDirection);
    const bool changed = info->ScrollBy(iDirection == 2 ? -step : step);
    if (changed) {
        Scrolled(iOrientation);
    }
    return changed;
}

bool zan_CScroller::ScrollToStart(std::int32_t iOrientation) {
    zan_CScrollInfo* info = GetInfo(iOrientation);
    const bool changed = info != nullptr && info->ScrollTo(info->GetMinimum());
    if (changed) {
        Scrolled(iOrientation);
    }
    return changed;
}

bool zan_CScroller::ScrollToEnd(std::int32_t iOrientation) {
    zan_CScrollInfo* info = GetInfo(iOrientation);
    // The maximum lies past the last reachable position, and ScrollTo pulls it back: 500 with 200
    // visible ends at 300.
    const bool changed = info != nullptr && info->ScrollTo(info->GetMaximum());
    if (changed) {
        Scrolled(iOrientation);
    }
    return changed;
}

// Also answers false for a known key when the view is already at that end or has no vertical info.
bool zan_CScroller::HandleKey(std::uint16_t iVirtualKey) {
    switch (iVirtualKey) {
    case 33:
        return ScrollPage(2, 2); // Page Up
    case 34:
        return ScrollPage(2, 1); // Page Down
    case 35:
        return ScrollToEnd(2); // End
    case 36:
        return ScrollToStart(2); // Home
    default:
        return false;
    }
}
