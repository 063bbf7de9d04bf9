// zan_CScrollerView: shows one scrolled view with scroll bars along the bottom and right edges.
#include "zan_CScrollerView.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "zan_CFixedScrollInfo.h"
#include "zan_CScroller.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/controls/zan_CScrollBarScroller.h"

// Decides which scroll bars a scrolled view needs, sizes that view to the room left and keeps its
// positions valid. Infos wait in the members until CreateSubViews moves them into the scroller;
// the bars are made after that, and then the view is attached and laid out. Given infos set the
// bar bits, so both make 3, and this relies on mBars being declared after them. Size and extent
// changes later run the same layout again.
zan_CScrollerView::zan_CScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     std::unique_ptr<zan_CScrollInfo> iHorizontal,
                                     std::unique_ptr<zan_CScrollInfo> iVertical)
    : zan_CSuperView(iSuperView, iBounds, iId), mHorizontalInfo(std::move(iHorizontal)),
      mVerticalInfo(std::move(iVertical)), mBars((mHorizontalInfo ? 1u : 0u) | (mVerticalInfo ? 2u : 0u)) {}

zan_CScrollerView::zan_CScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     std::uint32_t iBars)
    : zan_CSuperView(iSuperView, iBounds, iId), mBars(iBars) {}

zan_CScrollerView::~zan_CScrollerView() {
    // The registration may outlive this view, so its pointer back is cleared; it can still
    // unregister by the window handles it stored.
    if (mRegistration != nullptr)
        mRegistration->mScrollerView = nullptr;
    // The bars go with the subviews; the scroller must not outlive its listening to them.
    mScroller.reset();
}

zan_CScrollInfo* zan_CScrollerView::PrivHeldInfo(std::int32_t iOrientation) const {
    // Null once CreateSubViews has moved the infos into the scroller; from then on ask the
    // scroller's GetInfo.
    return iOrientation == 1 ? mHorizontalInfo.get() : mVerticalInfo.get();
}

void zan_CScrollerView::SetScrolledView(zan_CView* iView) {
    mScrolledView = iView;
    if (iView != nullptr) {
        iView->SetBinding(0x35);
    }
    // Does nothing while there is no scroller yet; CreateSubViews then attaches the view kept
    // here.
    AttachScrolledView();
    if (mScroller) {
        LayoutScrollBars();
    }
}

std::unique_ptr<zan_CScrollInfo> zan_CScrollerView::CreateHorizontalScrollInfo() {
    return (mBars & 1) != 0 ? std::make_unique<zan_CFixedScrollInfo>(1, 12.0) : nullptr;
}

std::unique_ptr<zan_CScrollInfo> zan_CScrollerView::CreateVerticalScrollInfo() {
    return (mBars & 2) != 0 ? std::make_unique<zan_CFixedScrollInfo>(2, 12.0) : nullptr;
}

std::unique_ptr<zan_CScroller> zan_CScrollerView::CreateScroller(std::unique_ptr<zan_CScrollInfo> iHorizontal,
                                                                 std::unique_ptr<zan_CScrollInfo> iVertical) {
    return std::make_unique<zan_CScrollBarScroller>(std::move(iHorizontal), std::move(iVertical));
}

void zan_CScrollerView::CreateSubViews() {
    // Infos handed to the constructor take precedence over the ones the virtual makers give.
    if (!mHorizontalInfo) {
        mHorizontalInfo = CreateHorizontalScrollInfo();
    }
    if (!mVerticalInfo) {
        mVerticalInfo = CreateVerticalScrollInfo();
    }
    // The scroller has to exist before the bars, because CreateScrollBars hands them to it.
    mScroller = CreateScroller(std::move(mHorizontalInfo), std::move(mVerticalInfo));
    CreateScrollBars();
    // A view set before the scroller existed is attached now, and the bars follow its extent from here on
    // (a frame rebuilt from a document knows its content already).
    AttachScrolledView();
    LayoutScrollBars();
}

void zan_CScrollerView::CreateScrollBars() {
    // A tree built again makes its bars again: the old ones go, not left behind as stray native windows.
    for (zan_CScrollBar** bar : {&mHorizontalBar, &mVerticalBar}) {
        if (*bar == nullptr)
            continue;
        // The member is cleared before the removal, so code that runs during RemoveSubView and
        // reads it finds no bar instead of one about to be deleted.
        zan_CScrollBar* old = *bar;
        *bar = nullptr;
        RemoveSubView(old);
        delete old;
    }
    const zan_SPoint sizes = GetScrollBarSizes();
    zan_SRect bounds;
    GetLocalBounds(bounds);
    auto* scroller = dynamic_cast<zan_CScrollBarScroller*>(mScroller.get());
    if ((mBars & 1) != 0) {
        zan_SRect rect = bounds;
        // In a view of 200 by 100 with bars of 11, this bar starts at 89 down and, beside a
        // vertical bar, ends at 189 across. The corner where the two would meet stays free.
        rect.top = bounds.bottom - sizes.v;
        if ((mBars & 2) != 0) {
            rect.right = bounds.right - sizes.h;
        }
        mHorizontalBar = new zan_CScrollBar(this, rect, 0x58536372, 1); // 'XScr'
        // Bars start hidden; the layout shows them once it knows the extent.
        mHorizontalBar->SetShown(false);
        // An overridden CreateScroller may return another kind of scroller, which is then not
        // given the bars.
        if (scroller != nullptr) {
            scroller->SetHorizontalBar(mHorizontalBar);
        }
    }
    if ((mBars & 2) != 0) {
        zan_SRect rect = bounds;
        rect.left = bounds.right - sizes.h;
        if ((mBars & 1) != 0) {
            rect.bottom = bounds.bottom - sizes.v;
        }
        mVerticalBar = new zan_CScrollBar(this, rect, 0x59536372, 2); // 'YScr'
        mVerticalBar->SetShown(false);
        if (scroller != nullptr) {
            scroller->SetVerticalBar(mVerticalBar);
        }
    }
    // The new bars have new native windows, so the stored handles are dropped and the new ones
    // registered.
    if (mRegistration != nullptr) {
        mRegistration->PrivUnregister();
        mRegistration->PrivRegister();
    }
}

void zan_CScrollerView::Initialize() {
    // Attaching again after CreateSubViews does no harm, since a view already held is not added
    // twice.
    AttachScrolledView();
    LayoutScrollBars();
}

void zan_CScrollerView::AttachScrolledView() {
    if (mScrolledView == nullptr || !mScroller) {
        return;
    }
    mScroller->AddScrollable(mScrolledView, mBars & 3);
}

void zan_CScrollerView::LayoutScrollBars() {
    if (mScrolledView == nullptr) {
        return;
    }
    // A scrolled view whose extent follows its size (wrapped text) asks again from inside the layout:
    // the layout runs again from the top, a bounded number of times, instead of recursing without end
    // when the bars it needs keep changing.
    if (mLayingOut) {
        mLayoutAgain = true;
        return;
    }
    // Clears the flag on leaving, even by an exception. If it stayed set, later layouts would
    // merely note a request and return.
    struct CScope {
        bool& mFlag;
        explicit CScope(bool& ioFlag) : mFlag(ioFlag) { mFlag = true; }
        ~CScope() { mFlag = false; }
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;
    } scope(mLayingOut);
    // Clearing the request before each pass means that only a request made during the pass leads
    // to another. After the fourth pass the last result stands.
    for (int pass = 0; pass < 4; ++pass) {
        mLayoutAgain = false;
        PrivLayoutScrollBarsOnce();
        if (!mLayoutAgain) {
            break;
        }
    }
}

// Works out the bars from the extent, resizes the scrolled view, then brings positions, bars and
// the own extent up to date, in that order. The caller has checked that there is a scrolled view.
void zan_CScrollerView::PrivLayoutScrollBarsOnce() {
    zan_SPoint scrolledSize;
    mScrolledView->GetSize(scrolledSize);
    zan_SPoint size;
    GetSize(size);
    zan_SPoint extent;
    mScrolledView->GetExtent(extent);
    const zan_SPoint bars = GetScrollBarSizes();
    bool horizontal = false;
    bool vertical = false;
    bool horizontalFitsOnlyAlone = false;
    bool verticalFitsOnlyAlone = false;
    if (extent.h > size.h) {
        horizontal = true;
    } else {
        // True when the content fits across but would not beside a vertical bar. With width 200,
        // bar 11 and extent 195, the 189 left is too little.
        horizontalFitsOnlyAlone = size.h - bars.h < extent.h;
    }
    if (extent.v > size.v) {
        vertical = true;
    } else {
        verticalFitsOnlyAlone = size.v - bars.v < extent.v;
    }
    // One bar can force the other: an extent of 195 by 150 in 200 by 100 needs the vertical bar,
    // which then calls for the horizontal one, leaving 189 by 89. At most one of these two checks
    // can apply, as each needs its own direction to fit and the other not to.
    if (horizontalFitsOnlyAlone && vertical && mVerticalBar != nullptr) {
        horizontal = true;
    }
    if (verticalFitsOnlyAlone && horizontal && mHorizontalBar != nullptr) {
        vertical = true;
    }
    mHorizontalBarNeeded = horizontal;
    mVerticalBarNeeded = vertical;
    zan_SPoint room = size;
    if (horizontal) {
        room.v -= bars.v;
    }
    if (vertical) {
        room.h -= bars.h;
    }
    // Setting an unchanged size is avoided, as a resize can change the extent and ask for another
    // pass.
    if (!(room == scrolledSize)) {
        mScrolledView->SetSize(room);
    }
    // Must follow the resize, because the furthest position depends on the new visible size.
    KeepPositionsInRange();
    if (mHorizontalBar != nullptr) {
        mHorizontalBar->SetShown(horizontal);
    }
    if (mVerticalBar != nullptr) {
        mVerticalBar->SetShown(vertical);
    }
    if (auto* scroller = dynamic_cast<zan_CScrollBarScroller*>(mScroller.get())) {
        scroller->UpdateBars();
    }
    UpdateExtent();
}

void zan_CScrollerView::UpdateExtent() {
    if (mScrolledView == nullptr) {
        return;
    }
    zan_SPoint extent;
    // Read again here, since the resize may have rewrapped the content. An extent of 195 by 150
    // with both bars gives 206 by 161.
    mScrolledView->GetExtent(extent);
    const zan_SPoint bars = GetScrollBarSizes();
    if (mHorizontalBarNeeded) {
        extent.v += bars.v;
    }
    if (mVerticalBarNeeded) {
        extent.h += bars.h;
    }
    SetExtent(extent);
}

void zan_CScrollerView::KeepPositionsInRange() {
    if (!mScroller) {
        return;
    }
    for (std::int32_t orientation : {1, 2}) {
        // Scrolling to the current position leaves the clamping to ScrollTo. At position 300 with
        // 200 visible, content shrunk to 350 moves it to 150; a position in range changes nothing
        // and broadcasts nothing.
        if (zan_CScrollInfo* info = mScroller->GetInfo(orientation)) {
            (void)info->ScrollTo(info->GetPosition());
        }
    }
}

void zan_CScrollerView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CSuperView::SizeChanged(iOldSize);
    LayoutScrollBars();
}

bool zan_CScrollerView::SubViewExtentChanged(zan_CView*) {
    LayoutScrollBars();
    // The layout may have returned early, either with no scrolled view or as a request from inside
    // a running pass, so the bars are updated here as well.
    if (auto* scroller = dynamic_cast<zan_CScrollBarScroller*>(mScroller.get())) {
        scroller->UpdateBars();
    }
    return false;
}

zan_CScrollerView::ScrollBarRegistration::ScrollBarRegistration(zan_CView* iFrameView,
                                                                zan_CScrollerView& ioScrollerView)
    : mFrame(dynamic_cast<zan_CComponentFrame*>(iFrameView)), mScrollerView(&ioScrollerView) {
    // The scroller view remembers one registration, the latest, and tells it when the bars are
    // made anew.
    mScrollerView->mRegistration = this;
    PrivRegister();
}

zan_CScrollerView::ScrollBarRegistration::~ScrollBarRegistration() {
    PrivUnregister();
    // A later registration may have taken this one's place, and its pointer must stay.
    if (mScrollerView != nullptr && mScrollerView->mRegistration == this)
        mScrollerView->mRegistration = nullptr;
}

void zan_CScrollerView::ScrollBarRegistration::PrivRegister() {
    if (mScrollerView == nullptr)
        return;
    // Bars not made yet are passed over; CreateScrollBars registers them when it has made them.
    if (zan_CScrollBar* bar = mScrollerView->GetHorizontalBar()) {
        mHorizontal = bar->GetHelper()->GetWindow();
        cdc_RegisterNativeWindow(mFrame, mHorizontal);
    }
    if (zan_CScrollBar* bar = mScrollerView->GetVerticalBar()) {
        mVertical = bar->GetHelper()->GetWindow();
        cdc_RegisterNativeWindow(mFrame, mVertical);
    }
}

void zan_CScrollerView::ScrollBarRegistration::PrivUnregister() {
    if (mHorizontal != nullptr)
        cdc_UnregisterNativeWindow(mHorizontal);
    if (mVertical != nullptr)
        cdc_UnregisterNativeWindow(mVertical);
    // Cleared handles make a second call harmless and keep an old handle from being unregistered
    // twice.
    mHorizontal = nullptr;
    mVertical = nullptr;
}
