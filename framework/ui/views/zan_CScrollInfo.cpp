// zan_CScrollInfo: the scrolling state of one orientation over a set of views.
#include "zan_CScrollInfo.h"

#include "zan_CView.h"

#include <algorithm>

// Keeps several views at one scroll position by writing the same offset into their transforms. The
// first view is the reference: position, visible size and extent are read from it, and without
// views they are 0. ScrollTo is where the offsets change, and it broadcasts after the views have
// moved. The view pointers are not owned.
zan_CScrollInfo::~zan_CScrollInfo() = default;

bool zan_CScrollInfo::AddView(zan_CView* iView) {
    if (iView == nullptr || HoldsView(iView) || mViews.size() >= 8) {
        return false;
    }
    mViews.push_back(iView);
    return true;
}

bool zan_CScrollInfo::HoldsView(const zan_CView* iView) const {
    return std::find(mViews.begin(), mViews.end(), iView) != mViews.end();
}

void zan_CScrollInfo::RemoveView(const zan_CView* iView) {
    mViews.erase(std::remove(mViews.begin(), mViews.end(), iView), mViews.end());
}

// The offset moves content against the scroll direction, hence the sign: an offset of -30 is
// position 30.
double zan_CScrollInfo::GetPosition() const {
    if (mViews.empty() || !mViews.front()->HasTransform()) {
        return 0.0;
    }
    const zan_STransform& transform = mViews.front()->GetTransform();
    return -(mOrientation == 1 ? transform.GetOffsetH() : transform.GetOffsetV());
}

double zan_CScrollInfo::GetVisibleSize() const {
    if (mViews.empty()) {
        return 0.0;
    }
    zan_SPoint size;
    mViews.front()->GetSize(size);
    return std::max(0.0, mOrientation == 1 ? size.h : size.v);
}

double zan_CScrollInfo::GetExtent() const {
    if (mViews.empty()) {
        return 0.0;
    }
    zan_SPoint extent;
    mViews.front()->GetExtent(extent);
    return mOrientation == 1 ? extent.h : extent.v;
}

double zan_CScrollInfo::GetLineStep(std::int32_t) const {
    return 0.0;
}

double zan_CScrollInfo::GetPageStep(std::int32_t iDirection) const {
    // A page falls one line step short of the visible size: 200 visible with a line step of 12
    // moves 188. With the step of 0 given here it is the full 200.
    return GetVisibleSize() - GetLineStep(iDirection);
}

bool zan_CScrollInfo::ScrollTo(double iPosition) {
    // With minimum 0, extent 500 and 200 visible the limit is 300. When the content fits, the max
    // keeps the limit at the minimum, since std::clamp needs an upper bound not below the lower.
    const double limit = std::max(mMinimum, GetMaximum() - GetVisibleSize());
    const double position = std::clamp(iPosition, mMinimum, limit);
    if (position == GetPosition()) {
        return false;
    }
    for (zan_CView* view : mViews) {
        zan_STransform& transform = view->GetTransform();
        if (mOrientation == 1) {
            transform.SetOffset(-position, transform.GetOffsetV());
        } else {
            transform.SetOffset(transform.GetOffsetH(), -position);
        }
        view->NotifyTransformChanged();
        view->Invalidate();
    }
    BroadcastCode(zan_kScrollInfoChanged);
    return true;
}
