// zan_CView: the base of everything the framework draws and hit-tests inside a window.
#include "zan_CView.h"

#include "framework/ui/trackers/zan_MDroppableView.h"

#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "zan_CSuperView.h"
#include "framework/ui/zan_CWindow.h"
#include "framework/ui/zan_MEventFrame.h"

#include "framework/graphics/zan_CCanvas.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>
#include <cmath>

// Places a rectangle in a tree of nested views, converts coordinates between view, super view,
// root and window, and turns changes into invalidated window areas. Conversions use one transform
// composed up the tree, plus the root's place in the window. Setters invalidate the old area,
// store the change, call the hook and invalidate the new area, in that order. Root, frame view and
// window are looked up through the super views, ending in null unless a class overrides the
// lookup. Point searches can share one cached root transform through PrivRootTransformScope.
zan_win_SIntRect zan_CoveringIntRect(const zan_SRect& iRect) {
    const auto clamp = [](double iValue) {
        // std::clamp would pass NaN through, and converting NaN to an integer is undefined.
        if (std::isnan(iValue)) {
            return 0;
        }
        return static_cast<std::int32_t>(std::clamp(iValue, -32768.0, 32767.0));
    };
    // Near edges round down and far edges up, so partly covered pixels count: 10.2 to 20.1 becomes
    // 10 to 21.
    return {clamp(std::floor(iRect.left)), clamp(std::floor(iRect.top)), clamp(std::ceil(iRect.right)),
            clamp(std::ceil(iRect.bottom))};
}

zan_CView::zan_CView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId)
    : zan_MTargetableHandler(iSuperView, 0), mSuperView(iSuperView), mOrigin(iFrame.left, iFrame.top),
      mSize(iFrame.right - iFrame.left, iFrame.bottom - iFrame.top), mId(iId) {
    if (iSuperView != nullptr) {
        // Only the base part exists at this point, so virtual calls made by AddSubView reach
        // zan_CView's versions, not those of a derived class.
        iSuperView->AddSubView(this);
        SetTargetOwner(iSuperView->GetTargetOwner());
    }
    // Left, top, width and height fixed (0x01 + 0x04 + 0x10 + 0x20): SuperViewResized leaves the
    // view alone until SetBinding changes this.
    mBinding = 0x35;
}

zan_CView::~zan_CView() {
    mTransform.reset();
    if (mSuperView != nullptr) {
        mSuperView->RemoveSubView(this);
    }
}

// The size is stored outside the own transform, so it is mapped back to content coordinates: a
// width of 100 under an own scale of 2 gives bounds 50 wide.
void zan_CView::GetLocalBounds(zan_SRect& oBounds) const {
    oBounds = zan_SRect(0.0, 0.0, mSize.h, mSize.v);
    if (mTransform) {
        mTransform->InverseMapRect(oBounds);
    }
}

// Only the origin passes through the super view's transform; the size is added unscaled.
// GetFrameInRoot and GetFrameInWindow do the same.
void zan_CView::GetFrame(zan_SRect& oFrame) const {
    zan_SPoint origin;
    GetOrigin(origin);
    oFrame = zan_SRect(origin.h, origin.v, origin.h + mSize.h, origin.v + mSize.v);
}

void zan_CView::GetFrameInRoot(zan_SRect& oFrame) const {
    zan_SPoint origin;
    GetOriginInRoot(origin);
    oFrame = zan_SRect(origin.h, origin.v, origin.h + mSize.h, origin.v + mSize.v);
}

void zan_CView::GetFrameInWindow(zan_SRect& oFrame) const {
    zan_SPoint origin;
    GetOriginInWindow(origin);
    oFrame = zan_SRect(origin.h, origin.v, origin.h + mSize.h, origin.v + mSize.v);
}

// mOrigin is stored in the super view's content coordinates. With a super view scale of 2 and no
// offset, a stored (10, 10) is answered as (20, 20); SetOrigin maps the other way.
void zan_CView::GetOrigin(zan_SPoint& oOrigin) const {
    oOrigin = mOrigin;
    if (mSuperView != nullptr && mSuperView->HasTransform()) {
        mSuperView->GetTransform().MapPoint(oOrigin);
    }
}

namespace {

// Null while no scope is open. The transform belongs to this one view and holds only as long as
// nothing from it up to the root moves or changes its transform.
const zan_CView* sCachedRootView = nullptr;
zan_STransform sCachedRootTransform;

} // namespace

// Saves the outer entry so that scopes can nest; the destructor puts it back, so they must end in
// the reverse order of their start.
zan_CView::PrivRootTransformScope::PrivRootTransformScope(const zan_CView& iView) noexcept
    : mOuterView(sCachedRootView), mOuterTransform(sCachedRootTransform) {
    zan_STransform transform;
    iView.GetRootTransform(transform);
    sCachedRootView = &iView;
    sCachedRootTransform = transform;
}

zan_CView::PrivRootTransformScope::~PrivRootTransformScope() {
    sCachedRootView = mOuterView;
    sCachedRootTransform = mOuterTransform;
}

void zan_CView::GetOriginInRoot(zan_SPoint& oOrigin) const {
    oOrigin = mOrigin;
    if (mSuperView != nullptr) {
        // The cache helps only direct subviews of the cached view; others walk up the tree through
        // LocalToRoot.
        if (mSuperView == sCachedRootView) {
            sCachedRootTransform.MapPoint(oOrigin);
        } else {
            mSuperView->LocalToRoot(oOrigin);
        }
    }
}

void zan_CView::GetOriginInWindow(zan_SPoint& oOrigin) const {
    GetOriginInRoot(oOrigin);
    // A root may name itself as its root view; the test against this keeps the call from recursing
    // without end.
    if (const zan_CView* root = GetRootView(); root != nullptr && root != this) {
        zan_SPoint rootOrigin;
        root->GetOriginInWindow(rootOrigin);
        oOrigin.h += rootOrigin.h;
        oOrigin.v += rootOrigin.v;
    }
}

bool zan_CView::SetOrigin(const zan_SPoint& iOrigin) {
    zan_SPoint mapped = iOrigin;
    if (mSuperView != nullptr && mSuperView->HasTransform()) {
        mSuperView->GetTransform().InverseMapPoint(mapped);
    }
    // Compared in stored coordinates, after the super view's transform has been taken out.
    if (mapped == mOrigin) {
        return false;
    }
    if (mInvalidateOnChange) {
        // Invalidate works out the area from mOrigin, so the old place must be invalidated before
        // the origin changes.
        Invalidate();
    }
    const zan_SPoint old = mOrigin;
    mOrigin = mapped;
    // The hook gets the old origin as stored, without the super view's transform.
    OriginChanged(old);
    if (mInvalidateOnChange) {
        Invalidate();
    }
    return true;
}

// Two separate steps: OriginChanged runs while the view still has its old size.
void zan_CView::SetFrame(const zan_SRect& iFrame) {
    SetOrigin(iFrame.TopLeft());
    SetSize(zan_SPoint(iFrame.right - iFrame.left, iFrame.bottom - iFrame.top));
}

// The distance is in the same mapped coordinates as GetOrigin: under a super view scale of 2,
// moving by 10 changes the stored origin by 5.
void zan_CView::MoveBy(const zan_SPoint& iDelta) {
    zan_SPoint origin;
    GetOrigin(origin);
    SetOrigin(zan_SPoint(origin.h + iDelta.h, origin.v + iDelta.v));
}

void zan_CView::SetSize(const zan_SPoint& iSize) {
    if (iSize == mSize) {
        return;
    }
    const double w0 = mSize.h;
    const double h0 = mSize.v;
    const double w1 = iSize.h;
    const double h1 = iSize.v;
    if (mInvalidateOnChange) {
        if (mInvalidateWhole) {
            Invalidate();
        } else {
            // Shrinking gives up strips of the old area. From width 100 to 80, the strip from 79
            // to 100 is invalidated; the extra unit takes in the new edge.
            if (w1 < w0) {
                InvalidateRect(zan_SRect(w1 - 1, 0, w0, h0));
            }
            if (h1 < h0) {
                InvalidateRect(zan_SRect(0, h1 - 1, w0, h0));
            }
        }
    }
    const zan_SPoint old = mSize;
    mSize = iSize;
    SizeChanged(old);
    if (mInvalidateOnChange) {
        if (mInvalidateWhole) {
            Invalidate();
        } else {
            // Growing adds strips once the new size is stored. From width 80 to 100, the strip
            // from 79 to 100 is invalidated, so an edge drawn at the old border is repainted too.
            if (w1 > w0) {
                InvalidateRect(zan_SRect(w0 - 1, 0, w1, h1));
            }
            if (h1 > h0) {
                InvalidateRect(zan_SRect(0, h0 - 1, w1, h1));
            }
        }
    }
}

bool zan_CView::SetExtent(const zan_SPoint& iExtent) {
    if (iExtent == mExtent) {
        return false;
    }
    mExtent = iExtent;
    // The extent is already stored here, so false from the super view does not mean that it was
    // left unchanged.
    return mSuperView == nullptr || mSuperView->SubViewExtentChanged(this);
}

void zan_CView::ResizeBy(const zan_SPoint& iDelta) {
    SetSize(zan_SPoint(mSize.h + iDelta.h, mSize.v + iDelta.v));
}

void zan_CView::SetShown(bool iShown) {
    if (iShown == mShown) {
        return;
    }
    if (!iShown) {
        if (IsTarget()) {
            ResignTarget();
        }
        // Must come before the flag is cleared, because InvalidateRect skips the window for a view
        // that is not visible. Showing sets the flag first for the same reason.
        Invalidate();
        mShown = false;
    } else {
        mShown = true;
        Invalidate();
    }
}

void zan_CView::GetVisibleRectInRoot(zan_SRect& oRect) const {
    const zan_CView* frameView = GetFrameView();
    // Without a frame view there is nothing to clip against, and the whole frame is the answer.
    if (frameView == nullptr) {
        GetFrameInRoot(oRect);
        return;
    }
    frameView->GetFrameInRoot(oRect);
    // Starts from the frame view's frame and cuts it down by this view and each super view below
    // the frame view, stopping as soon as nothing is left.
    for (const zan_CView* view = this; view != nullptr && view != frameView; view = view->GetSuperView()) {
        zan_SRect frame;
        view->GetFrameInRoot(frame);
        oRect.Intersect(frame);
        if (oRect.IsEmpty()) {
            oRect.SetEmpty();
            return;
        }
    }
}

void zan_CView::PrivInvalidateWindowRect(zan_SRect iWindowRect) const {
    const zan_CView* root = GetRootView();
    if (root != nullptr) {
        zan_SRect rootFrame;
        root->GetFrameInWindow(rootFrame);
        iWindowRect.Intersect(rootFrame);
    }
    if (iWindowRect.IsEmpty()) {
        return;
    }
    const zan_HWND window = GetWindowHandle();
    // The view may have no window, in which case nothing is invalidated.
    if (zan_IsWindow(window)) {
        zan_InvalidateRect(window, zan_CoveringIntRect(iWindowRect));
    }
}

void zan_CView::PrivTellRootOfInvalidation() const {
    // GetRootView gives null here for a view without a super view, so such a view counts as its
    // own root.
    if (zan_CView* root = mSuperView == nullptr ? const_cast<zan_CView*>(this) : GetRootView()) {
        root->ContentInvalidated();
    }
}

void zan_CView::InvalidateRect(const zan_SRect& iRect) {
    // Comes before the visibility test, so that kept drawings are dropped even when a hidden view
    // changes.
    PrivTellRootOfInvalidation();
    if (!IsVisible()) {
        return;
    }
    zan_SRect rect = iRect;
    LocalToWindow(rect);
    // A negative scale can swap edges, and a rectangle with swapped edges could pass for an empty
    // one.
    rect.Normalize();
    PrivInvalidateWindowRect(rect);
}

void zan_CView::Invalidate() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    InvalidateRect(bounds);
}

zan_CView* zan_CView::GetRootView() const {
    return mSuperView == nullptr ? nullptr : mSuperView->GetRootView();
}

zan_CView* zan_CView::GetFrameView() const {
    return mSuperView == nullptr ? nullptr : mSuperView->GetFrameView();
}

zan_CWindow* zan_CView::GetWindowObject() const {
    return mSuperView == nullptr ? nullptr : mSuperView->GetWindowObject();
}

zan_HWND zan_CView::GetWindowHandle() const {
    return mSuperView == nullptr ? nullptr : mSuperView->GetWindowHandle();
}

zan_CView* zan_CView::FindView(std::uint32_t iId) {
    return iId == mId ? this : nullptr;
}

zan_CView* zan_CView::FindViewInTree(std::uint32_t iId) {
    return iId == mId ? this : nullptr;
}

namespace {

/// Horizontal (or vertical) binding: new left and right from old ones and the super size change.
void PrivFollow(bool iNearFixed, bool iFarFollows, bool iSizeFixed, double iOld, double iNew, double& ioNear,
                double& ioFar) {
    // The examples below use near 20, far 60 and a super size going from 100 to 180, so delta is
    // 80.
    const double delta = iNew - iOld;
    if (iNearFixed && iFarFollows) {
        // Near stays at 20 and far moves to 140. The fixed-size flag has no say when both edges
        // are bound.
        ioFar += delta;
    } else if (iNearFixed && !iSizeFixed) {
        // A zero divisor keeps the edge where it is.
        if (iOld - ioNear != 0.0) {
            // The size keeps its share of the room beyond the near edge: 40 of 80 becomes 80 of
            // 160, so far is 100.
            ioFar = ioNear + (ioFar - ioNear) / (iOld - ioNear) * (iNew - ioNear);
        }
    } else if (iNearFixed) {
        // Near edge and size fixed: nothing moves.
    } else if (iFarFollows) {
        // The old far edge is needed for the ratio below, after ioFar has moved to 140.
        const double oldFar = ioFar;
        ioFar += delta;
        if (iSizeFixed) {
            // Both edges move by delta, giving 100 to 140 with the size still 40.
            ioNear += delta;
        } else if (oldFar != 0.0) {
            // Near keeps its ratio to far: 20 / 60 * 140, about 46.7.
            ioNear = ioNear / oldFar * ioFar;
        }
    } else if (iOld != 0.0) {
        const double oldNear = ioNear;
        // No edge is bound, so near keeps its share of the super size: 180 * 0.2 = 36.
        ioNear = iNew * (ioNear / iOld);
        if (iSizeFixed) {
            // Far follows at the old size of 40, giving 76.
            ioFar = ioNear + (ioFar - oldNear);
        } else {
            // Far scales on its own as well: 0.6 * 180 = 108.
            ioFar = ioFar / iOld * iNew;
        }
    }
}

} // namespace

void zan_CView::SuperViewResized(const zan_SPoint& iOldSuperSize, const zan_SPoint& iNewSuperSize) {
    constexpr std::uint16_t kStill =
        zan_kBindLeftFixed | zan_kBindTopFixed | zan_kBindWidthFixed | zan_kBindHeightFixed;
    // With all four bits set nothing moves, even if a follow bit is set too.
    if ((mBinding & kStill) == kStill) {
        return;
    }
    zan_SRect frame;
    GetFrame(frame);
    PrivFollow((mBinding & zan_kBindLeftFixed) != 0, (mBinding & zan_kBindRightFollows) != 0,
               (mBinding & zan_kBindWidthFixed) != 0, iOldSuperSize.h, iNewSuperSize.h, frame.left,
               frame.right);
    PrivFollow((mBinding & zan_kBindTopFixed) != 0, (mBinding & zan_kBindBottomFollows) != 0,
               (mBinding & zan_kBindHeightFixed) != 0, iOldSuperSize.v, iNewSuperSize.v, frame.top,
               frame.bottom);
    zan_SPoint origin;
    GetOrigin(origin);
    // Origin and size are set only when they differ, so an unaffected view gets no setter call.
    // The frame is in GetFrame's coordinates, which SetOrigin expects.
    if (!(frame.TopLeft() == origin)) {
        SetOrigin(frame.TopLeft());
    }
    const zan_SPoint size(frame.right - frame.left, frame.bottom - frame.top);
    if (!(size == mSize)) {
        SetSize(size);
    }
}

bool zan_CView::ContainsPoint(const zan_SPoint& iRootPoint) const {
    zan_SRect frame;
    GetFrameInRoot(frame);
    return frame.Contains(iRootPoint);
}

zan_CView* zan_CView::SubViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) {
    if (!ContainsPoint(iRootPoint) || (iVisibleOnly && !IsVisible())) {
        return nullptr;
    }
    return this;
}

// A plain view has no subviews to search, so it answers itself or nothing. The visible-only test
// covers the super views too, since IsVisible walks up the tree.
zan_CView* zan_CView::ViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) {
    if (!ContainsPoint(iRootPoint) || (iVisibleOnly && !IsVisible())) {
        return nullptr;
    }
    return this;
}

// The own transform applies before the origin is added: with scale 2 and origin (10, 5), the point
// (3, 4) becomes (16, 13).
void zan_CView::LocalToSuper(zan_SPoint& ioPoint) const {
    if (mTransform) {
        mTransform->MapPoint(ioPoint);
    }
    zan_SPoint origin;
    GetOrigin(origin);
    ioPoint.h += origin.h;
    ioPoint.v += origin.v;
}

void zan_CView::LocalToSuper(zan_SRect& ioRect) const {
    zan_SPoint topLeft = ioRect.TopLeft();
    zan_SPoint bottomRight = ioRect.BottomRight();
    LocalToSuper(topLeft);
    LocalToSuper(bottomRight);
    ioRect = zan_SRect(topLeft, bottomRight);
}

void zan_CView::GetRootTransform(zan_STransform& oTransform) const {
    // Most views have no own transform: their origins only add up.
    double offsetH = 0.0;
    double offsetV = 0.0;
    double scaleH = 1.0;
    double scaleV = 1.0;
    for (const zan_CView* view = this; view != nullptr; view = view->mSuperView) {
        // At each level the own transform comes first, then the origin. For a view with scale 2 at
        // 10, in a super view with scale 3 and offset 5 at 1, the offset runs 0, 10, 35, 36 and
        // the scale becomes 6, so 1 maps to 42.
        if (const zan_STransform* own = view->mTransform.get()) {
            offsetH = own->GetScaleH() * offsetH + own->GetOffsetH();
            offsetV = own->GetScaleV() * offsetV + own->GetOffsetV();
            scaleH *= own->GetScaleH();
            scaleV *= own->GetScaleV();
        }
        offsetH += view->mOrigin.h;
        offsetV += view->mOrigin.v;
    }
    oTransform = zan_STransform(scaleH, scaleV, offsetH, offsetV);
}

void zan_CView::LocalToRoot(zan_SPoint& ioPoint) const {
    zan_STransform transform;
    GetRootTransform(transform);
    transform.MapPoint(ioPoint);
}

void zan_CView::LocalToRoot(zan_SRect& ioRect) const {
    zan_STransform transform;
    GetRootTransform(transform);
    transform.MapRect(ioRect);
}

void zan_CView::RootToLocal(zan_SPoint& ioPoint) const {
    zan_STransform transform;
    GetRootTransform(transform);
    transform.InverseMapPoint(ioPoint);
}

void zan_CView::RootToLocal(zan_SRect& ioRect) const {
    zan_STransform transform;
    GetRootTransform(transform);
    transform.InverseMapRect(ioRect);
}

void zan_CView::LocalToWindow(zan_SPoint& ioPoint) const {
    LocalToRoot(ioPoint);
    if (const zan_CView* root = GetRootView()) {
        zan_SPoint origin;
        root->GetOriginInWindow(origin);
        ioPoint.h += origin.h;
        ioPoint.v += origin.v;
    }
}

void zan_CView::LocalToWindow(zan_SRect& ioRect) const {
    LocalToRoot(ioRect);
    if (const zan_CView* root = GetRootView()) {
        zan_SPoint origin;
        root->GetOriginInWindow(origin);
        ioRect.Offset(origin.h, origin.v);
    }
}

// Undoes LocalToWindow in reverse order: the root's place in the window comes off first, then the
// transform is inverted.
void zan_CView::WindowToLocal(zan_SPoint& ioPoint) const {
    if (const zan_CView* root = GetRootView()) {
        zan_SPoint origin;
        root->GetOriginInWindow(origin);
        ioPoint.h -= origin.h;
        ioPoint.v -= origin.v;
    }
    RootToLocal(ioPoint);
}

void zan_CView::WindowToLocal(zan_SRect& ioRect) const {
    if (const zan_CView* root = GetRootView()) {
        zan_SPoint origin;
        root->GetOriginInWindow(origin);
        ioRect.Offset(-origin.h, -origin.v);
    }
    RootToLocal(ioRect);
}

zan_MCommandOwner* zan_CView::GetCommandOwner() const {
    return mSuperView == nullptr ? nullptr : mSuperView->GetCommandOwner();
}

void zan_CView::Activate() {
    // Set before the hook, while Deactivate clears it after its hook, so IsActive is true inside
    // both.
    mActive = true;
    Activated();
}

void zan_CView::Deactivate() {
    Deactivated();
    mActive = false;
}

bool zan_CView::DrawIfVisible(zan_CCanvas& ioCanvas) {
    if (!IsVisible()) {
        return false;
    }
    zan_SRect visible;
    GetVisibleRectInRoot(visible);
    if (visible.IsEmpty()) {
        return false;
    }
    if (const zan_CView* frameView = GetFrameView()) {
        zan_SPoint position;
        frameView->GetOriginInWindow(position);
        visible.Offset(position.h, position.v);
    }
    // The rectangle only decides whether to draw; Draw gets the canvas without a clip to it.
    visible.Intersect(ioCanvas.GetBounds());
    if (visible.IsEmpty()) {
        return false;
    }
    Draw(ioCanvas);
    // Painted after the view's own content so that it lies on top.
    if (mShownFeedback != nullptr)
        mShownFeedback->DrawShownFeedback(ioCanvas);
    return true;
}

void zan_CView::PropagateVisibility(bool iShown) {
    // The target is given up before the hook runs, so a hidden view does not keep it.
    if (!iShown && IsTarget()) {
        ResignTarget();
    }
    VisibilityChanged(iShown);
}

bool zan_CView::HandleMouseDown(zan_CMouseEvent& iEvent) {
    if (zan_CWindow* window = GetWindowObject(); window != nullptr && !window->HasFocus()) {
        window->TakeFocus();
    }
    if (!IsTarget() && WantsTarget()) {
        BecomeTarget(false);
    }
    // The handler sees the event whether or not focus or target changed, and its answer is the one
    // returned.
    return zan_MTargetableHandler::HandleMouseDown(iEvent);
}

bool zan_CView::IsVisible() const {
    for (const zan_CView* view = this; view != nullptr; view = view->mSuperView) {
        if (!view->mShown) {
            return false;
        }
    }
    return true;
}

// Call this after construction, since virtual calls from a constructor would not reach the derived
// class. The tree is built first so that Initialize can find its subviews.
void zan_CView::FinishCreate() {
    BuildTree();
    InitializeTree();
}

void zan_CView::UpdateNow(bool iInvalidate) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    UpdateRectNow(bounds, iInvalidate);
}

void zan_CView::UpdateRectNow(const zan_SRect& iRect, bool iInvalidate) {
    if (!IsVisible()) {
        return;
    }
    zan_SRect rect = iRect;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    rect.Intersect(bounds);
    if (rect.IsEmpty()) {
        return;
    }
    LocalToWindow(rect);
    rect.Normalize();
    const zan_HWND window = GetWindowHandle();
    if (!zan_IsWindow(window)) {
        return;
    }
    // Without this flag the rectangle only decides whether to update at all; the update call below
    // takes the window and no area.
    if (iInvalidate) {
        PrivTellRootOfInvalidation();
        zan_InvalidateRect(window, zan_CoveringIntRect(rect));
    }
    zan_UpdateWindow(window);
}

// Calling this creates the transform and makes HasTransform true from then on, so code that only
// reads asks HasTransform first. The reference stays valid until the view is destroyed.
zan_STransform& zan_CView::GetTransform() {
    if (!mTransform) {
        mTransform = std::make_unique<zan_STransform>();
    }
    return *mTransform;
}

bool zan_CView::ContainsEventPoint(const zan_CMouseEvent& iEvent) const {
    zan_SRect frame;
    GetFrameInWindow(frame);
    return frame.Contains(iEvent.GetLocalPoint());
}

bool zan_CView::ContainsMouse() const {
    zan_SRect frame;
    GetFrameInWindow(frame);
    return frame.Contains(zan_SPoint(zan_GetMouseInWindow(GetWindowHandle())));
}

void zan_CView::UpdatePopupMenu(const zan_CSystemEvent& iEvent, zan_CView* iView, zan_CMenuBar* ioMenu) {
    zan_CView* frameView = iView != nullptr ? iView->GetFrameView() : GetFrameView();
    auto* frame = dynamic_cast<zan_MEventFrame*>(frameView);
    // Covers both a missing frame view and one that is no event frame; the menu is then left as it
    // is.
    if (frame == nullptr) {
        return;
    }
    if (zan_CEventDispatcher* dispatcher = frame->GetEventDispatcher()) {
        dispatcher->DispatchMenuUpdate(iEvent.GetKind(), iEvent.GetMessage(), iEvent.GetWindow(), frame,
                                       ioMenu);
    }
}

std::uint32_t zan_CView::GetDragToken() const {
    static std::uint32_t sLastToken = 0;
    // Zero marks a view without a number, so the counter steps over zero when it wraps. The number
    // is given on the first call and kept.
    if (mDragToken == 0) {
        if (++sLastToken == 0)
            ++sLastToken;
        mDragToken = sLastToken;
    }
    return mDragToken;
}

// The view holds the one lasting owner, so the token expires when its members are destroyed, after
// the destructor bodies have run. Code that locks it must let go again soon, or the token outlives
// the view.
std::weak_ptr<void> zan_CView::GetLifeToken() {
    if (!mLifeToken) {
        mLifeToken = std::make_shared<int>(0);
    }
    return mLifeToken;
}
