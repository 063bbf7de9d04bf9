// What a slider shows in its frame: the animation button, the text line, the thumb and the axis.
#include "zo_CSliderView.h"

#include "zo_CPacedValueAnimator.h"
#include "zo_CSliderControlText.h"
#include "zo_CSliderFrame.h"
#include "zo_CSliderModel.h"
#include "zo_CThumbView.h"

#include "app/formula/namespaces/zo_CGlobalNameNugget.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueNugget.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifyingTask.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextView.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/controls/zan_CIconButtonView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>
#include <memory>

namespace {
// Builds a slider's four sub-views, places them and keeps them in step with the model's axis and
// value. CreateSubViews makes them and subscribes to the button and the axis; after that
// ReceiveNotification drives the rest. An axis change re-tunes a running animator, the text line's
// decimals and the frame's height, while a button change starts or stops the animation. mAnimator
// doubles as the running flag, so each path that ends an animation must clear it. Layout has to
// come before the decimals, which are read from the axis view's pixel scale.
constexpr std::int32_t kStoppedIcon = 264;
constexpr std::int32_t kStoppedPressedIcon = 266;
constexpr std::int32_t kRunningIcon = 265;
constexpr std::int32_t kRunningPressedIcon = 267;
constexpr std::int32_t kSmallIcon = 1;
// The button ends at 23, which leaves a gap of 3 before the text.
constexpr double kTextLeft = 26.0;
constexpr std::uint16_t kBinding = 0x35;
constexpr std::int16_t kMaxTextLength = 0x7C00;
// Adds up to 26, the same as kTextHeight, so an axis 30 thick gives a preferred height of 16 + 30
// + 26 = 72.
constexpr double kPreferredExtra = 20.0 + 6.0;
} // namespace

zo_CSliderView::zo_CSliderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CSliderModel& iModel)
    : zan_CSuperView(iSuperView, iBounds, 0), mModel(&iModel) {}

zo_CSliderView::~zo_CSliderView() {
    // The animator lives in the idle task list and not in this view, so without this it would go
    // on changing the value after the view is gone.
    StopAnimation();
    StopListeningToAllNotifiers();
}

void zo_CSliderView::CreateSubViews() {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    mAnimationButton = new zan_CIconButtonView(this, zan_SRect(3, 3, 23, 23), kAnimationButtonId,
                                               kStoppedIcon, kStoppedPressedIcon, kSmallIcon, false, -1);
    mAnimationButton->SetBinding(kBinding);
    ListenTo(mAnimationButton, zan_kViewChangedCode);

    // The full bounds are provisional; PrivLayout below moves the text clear of the button and
    // limits its height.
    mTextView = new zan_CControlTextView(this, bounds, zan_CString(), zan_GetStandardTextStyles()[0],
                                         zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), kTextViewId,
                                         kMaxTextLength, zan_kEditAutoScroll);
    mTextView->SetBinding(kBinding);
    mTextView->SetControlText(&mModel->GetControlText(), true);

    mThumbView =
        new zo_CThumbView(this, zan_SRect(0, kTextHeight, bounds.right, kTextHeight + kIconSize), *mModel);
    ListenTo(mModel->GetLinearAxis(), zo_kAxisChangedCode);
    mThumbView->SetBinding(kBinding);

    mAxisView =
        new zo_CCellLinearAxisView(this, zan_SRect(0, kTextHeight + kIconSize, bounds.right, bounds.bottom),
                                   mModel, 0, &mModel->GetLinearAxis(), zo_kHorizontalAxis);
    mAxisView->SetPixelRange(0.0, bounds.right);
    mAxisView->SetBinding(kBinding);

    // The thumb view is made before the axis view and has no position until it gets this pointer.
    mThumbView->SetAxisView(mAxisView);
    PrivLayout();
    PrivSetDecimals();
}

void zo_CSliderView::PrivLayout() {
    // Before CreateSubViews there is nothing to place, so an early size change ends here.
    if (mTextView == nullptr)
        return;
    zan_SRect b;
    GetLocalBounds(b);
    mTextView->SetFrame(zan_SRect(b.left + kTextLeft, b.top, b.right, kTextHeight));
    mThumbView->SetFrame(zan_SRect(0, kTextHeight, b.right, kTextHeight + kIconSize));
    zan_SPoint size;
    GetSize(size);
    // In a view shorter than 42 the maximum keeps the axis frame's bottom at its top: a height of
    // 30 gives an empty frame from 42 to 42, not an inverted one.
    mAxisView->SetFrame(
        zan_SRect(0, kTextHeight + kIconSize, b.right, std::max(size.v, kTextHeight + kIconSize)));
    // The pixel range has to follow the width, since the thumb, the decimals and the animation
    // step are all worked out through it.
    mAxisView->SetPixelRange(0.0, b.right);
}

std::int16_t zo_CSliderView::DecimalsForPixelWidth(double iWidth) {
    // The negated test also catches NaN, which a plain test for 1.0 or more would let through to
    // the loop.
    if (!(iWidth < 1.0))
        return 0;
    double limit = 1.0;
    // For 0.025 the limits 0.1 and then 0.01 are tried, and the second fits, giving 2. A width of
    // zero fits no limit and falls through to 12.
    for (std::int16_t n = 1; n <= 11; ++n) {
        limit /= 10.0;
        // Compared with a little slack so that 0.1 itself counts as one decimal.
        if (limit <= iWidth * (1.0 + 1e-9))
            return n;
    }
    return 12;
}

void zo_CSliderView::PrivSetDecimals() {
    if (mAxisView == nullptr)
        return;
    // On a linear axis every pixel is worth the same, so the first one will do. An axis 0 to 10
    // over 400 pixels gives 0.025 and thus two decimals; the absolute value covers an axis that
    // runs backwards.
    const double r = std::fabs(mAxisView->PixelToValue(0, 1.0) - mAxisView->PixelToValue(0, 0.0));
    mModel->GetControlText().SetValueDecimals(DecimalsForPixelWidth(r));
}

double zo_CSliderView::GetPreferredHeight() {
    const double thickness = mAxisView != nullptr ? mAxisView->GetThickness() : 0.0;
    return kIconSize + thickness + kPreferredExtra;
}

void zo_CSliderView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CSuperView::SizeChanged(iOldSize);
    PrivLayout();
    PrivSetDecimals();
}

bool zo_CSliderView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (iEvent.GetClickCount() < 2 || iEvent.IsControlDown() || iEvent.IsShiftDown())
        return false;
    return (mThumbView != nullptr && mThumbView->ContainsEventPoint(iEvent)) ||
           (mAnimationButton != nullptr && mAnimationButton->ContainsEventPoint(iEvent));
}

void zo_CSliderView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SFillStyle fill(zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255), 0);
    zan_DrawRect(context, context.GetDrawableBounds(), 2, fill, zan_kDefaultPen);
}

void zo_CSliderView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    zan_MNotifier* sender = ioNotification.GetSender();
    if (code == zo_kAxisChangedCode) {
        // The running animator was given the old bounds and step, so it needs them again.
        if (IsAnimating())
            PrivConfigureAnimator();
        PrivSetDecimals();
        Invalidate();
        // An axis too wide for tick labels (bounds near the largest numbers) is thinner.
        if (auto* frame = dynamic_cast<zo_CSliderFrame*>(GetSuperView()))
            frame->FitHeight();
    } else if (code == zan_kViewChangedCode && sender == static_cast<zan_MNotifier*>(mAnimationButton)) {
        // The button itself holds no state that is read here; whether an animator exists decides
        // what the press means.
        if (IsAnimating())
            StopAnimation();
        else
            StartAnimation();
    } else if ((code == zan_kTaskCompletedCode || code == zan_kNotifierDyingCode) && mAnimator != nullptr &&
               sender == static_cast<zan_MNotifier*>(mAnimator)) {
        // The idle task list deletes the finished animator.
        StopListeningToAll(mAnimator);
        // Cleared without a delete, because ownership stays with the list. Whichever of the two
        // codes comes first ends the link, and a later one finds neither a subscription nor a
        // matching pointer.
        mAnimator = nullptr;
        PrivShowStopped();
    }
}

void zo_CSliderView::StartAnimation() {
    // Keeps a second animator from being started on the same value, which would also lose the
    // pointer to the first.
    if (IsAnimating())
        return;
    auto animator = std::make_unique<zo_CPacedValueAnimator>(&mModel->GetGlobalValue());
    // The raw pointer is taken before the move below empties the unique_ptr.
    mAnimator = animator.get();
    ListenTo(mAnimator, zan_kTaskCompletedCode);
    ListenTo(mAnimator, zan_kNotifierDyingCode);
    // Configured before the list adopts it, so that its first step already has bounds and a step
    // size.
    PrivConfigureAnimator();
    zan_GetIdleTaskList().AdoptTask(std::move(animator));
    if (mAnimationButton != nullptr)
        mAnimationButton->SetIcons(kRunningIcon, kRunningPressedIcon);
}

void zo_CSliderView::StopAnimation() {
    if (!IsAnimating())
        return;
    zo_CPacedValueAnimator* animator = mAnimator;
    // Subscriptions go first, so that deleting the animator does not send its dying notice back
    // into this view. RemoveTask has to precede the delete, or the list would keep a dangling
    // task.
    StopListeningToAll(animator);
    mAnimator = nullptr;
    zan_GetIdleTaskList().RemoveTask(animator);
    delete animator;
    PrivShowStopped();
}

void zo_CSliderView::PrivShowStopped() {
    if (mAnimationButton != nullptr)
        mAnimationButton->SetIcons(kStoppedIcon, kStoppedPressedIcon);
}

void zo_CSliderView::PrivConfigureAnimator() {
    if (mAnimator == nullptr)
        return;
    const zo_CCellLinearAxis& axis = mModel->GetLinearAxis();
    const double lower = axis.GetLowerBound();
    const double upper = axis.GetUpperBound();
    const double spacing = axis.GetTickSpacing();
    double pixels = 0.0;
    // Truncating makes a whole number of steps fill one tick. With a spacing of 1 over 33.7
    // pixels, 33 steps of 1/33 are used, each slightly more than a pixel. Without an axis view the
    // count stays 0 and the step is a whole tick.
    if (mAxisView != nullptr)
        pixels = std::trunc(
            std::fabs(mAxisView->ValueToPixel(0, lower + spacing) - mAxisView->ValueToPixel(0, lower)));
    // A tick narrower than a pixel moves a whole tick per step, so that the walk stays finite.
    double step = pixels >= 1.0 ? spacing / pixels : spacing;
    // The sign carries the direction, so re-tuning during a run goes on the way the value last
    // moved.
    if (!mModel->IsIncreasing())
        step = -step;
    mAnimator->Configure(lower, upper, step);
}

void zo_CSliderView::FillControlText(zan_CControlText& ioText) {
    // Both nuggets are built on the model's own global value, not on a copy of its name or number
    // made here.
    zo_CGlobalValue* value = &mModel->GetGlobalValue();
    auto name = std::make_unique<zo_CGlobalNameNugget>(value);
    name->Enable();
    name->SetDocumentKey(mModel->GetDocumentKey());
    ioText.AppendNugget(std::move(name));
    ioText.AppendStaticText(zan_CString(" = "));
    auto number = std::make_unique<zo_CGlobalValueNugget>(value);
    number->Enable();
    ioText.AppendNugget(std::move(number));
    ioText.AppendStaticText(zan_CString("Slider axis info:"));
    // Without an axis view the text ends after the label.
    if (mAxisView != nullptr)
        mAxisView->MakeControlText(ioText);
}

void zo_CSliderView::ReapplyTextStyle() {
    if (mTextView == nullptr)
        return;
    std::int32_t start = 0;
    std::int32_t end = 0;
    mTextView->GetSelection(start, end);
    // The style is applied to the selection, so the whole text is selected for a moment and the
    // user's selection, saved above, is put back afterwards.
    mTextView->SetSelection(0, -1);
    mTextView->SetTextStyle(zan_GetStandardTextStyles()[0]);
    mTextView->SetSelection(start, end);
    mTextView->Invalidate();
}
