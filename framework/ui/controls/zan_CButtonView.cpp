// zan_CButtonView: a framework-drawn push button that tracks the mouse and tells its listeners.
#include "zan_CButtonView.h"

#include "zan_CButtonNotification.h"
#include "framework/ui/trackers/zan_CButtonTracker.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_UWindowHelpers.h"

// Runs a push button: a mouse down hands control to a tracker, and a completed click notifies the
// listeners and then lets the button settle. The state set along the way decides how the bevel is
// drawn. Tracking and notifying can both destroy the button, so the click code checks a life token
// after each before it touches a member.
zan_CButtonView::zan_CButtonView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId,
                                 bool iLatching)
    : zan_CNotifierView(iSuperView, iFrame, iId), mLatching(iLatching) {}

zan_CButtonView::~zan_CButtonView() = default;

void zan_CButtonView::SetState(bool iState) {
    mState = iState;
    Invalidate();
}

void zan_CButtonView::SetDefault(bool iDefault) {
    mDefault = iDefault;
    Invalidate();
}

void zan_CButtonView::SetClickable(bool iClickable) {
    mClickable = iClickable;
    Invalidate();
}

std::unique_ptr<zan_CButtonTracker> zan_CButtonView::MakeTracker() {
    return std::make_unique<zan_CButtonTracker>(*this);
}

void zan_CButtonView::AfterClick() {
    const zan_HWND window = GetWindowHandle();
    // A latching button keeps the state the click gave it; others return to off, provided their
    // window still exists.
    if (!mLatching && window != nullptr && zan_IsWindow(window)) {
        SetState(false);
    }
}

bool zan_CButtonView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // With mSingleClick set, the second press of a double click arrives with count 2 and is
    // refused.
    if (mSingleClick && iEvent.GetClickCount() > 1) {
        return false;
    }
    if (!mClickable) {
        return false;
    }
    // Taken before tracking, while the button surely exists. The test after tracking looks at the
    // token first, so mState is not read from a destroyed button.
    const std::weak_ptr<void> alive = GetLifeToken();
    // A click counts only if tracking left the state different from this one.
    const bool startState = mState;
    std::unique_ptr<zan_CButtonTracker> tracker = MakeTracker();
    const bool released = tracker->Track(iEvent);
    tracker.reset();
    // The click may have closed the button's window and destroyed the button.
    if (alive.expired() || !released || mState == startState) {
        return false;
    }
    zan_CButtonNotification notification(GetId(), iEvent.GetModifiers());
    Notify(notification);
    // A listener may have destroyed the button, and AfterClick reads its members.
    if (!alive.expired()) {
        AfterClick();
    }
    return true;
}

void zan_CButtonView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SColor white(255, 255, 255);
    zan_DrawRect(context, bounds, 2, zan_SFillStyle{colors.GetButtonFaceColor(), white, 0}, zan_kDefaultPen);
    // Swapping the two edge colours makes the button look pressed in when the state is on.
    const zan_SColor topLeft = mState ? colors.GetButtonShadowColor() : colors.GetButtonHighlightColor();
    const zan_SColor bottomRight = mState ? colors.GetButtonHighlightColor() : colors.GetButtonShadowColor();
    const zan_SFillStyle light{topLeft, white, 0};
    const zan_SFillStyle dark{bottomRight, white, 0};
    // Moves the right and bottom lines inside the bounds: for a width of 80 starting at 0, the
    // line is at 79.
    const double r = bounds.right - 1.0;
    const double b = bounds.bottom - 1.0;
    zan_DrawLine(context, zan_SPoint(bounds.left, bounds.top), zan_SPoint(r, bounds.top), 2, light,
                 zan_kDefaultPen);
    zan_DrawLine(context, zan_SPoint(bounds.left, bounds.top), zan_SPoint(bounds.left, b), 2, light,
                 zan_kDefaultPen);
    zan_DrawLine(context, zan_SPoint(r, bounds.top), zan_SPoint(r, b), 2, dark, zan_kDefaultPen);
    zan_DrawLine(context, zan_SPoint(bounds.left, b), zan_SPoint(r, b), 2, dark, zan_kDefaultPen);
    if (mDefault) {
        zan_DrawRect(context, bounds, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    }
    // Drawn last, so that the face lies over the background and the edges.
    DrawFace(ioCanvas);
}
