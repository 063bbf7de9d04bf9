// What a slider shows in its frame: the animation button, the text line, the thumb and the axis.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/text/zan_MMakesControlText.h"

#include <cstdint>

class zan_CControlTextView;
class zan_CIconButtonView;
class zo_CCellLinearAxisView;
class zo_CPacedValueAnimator;
class zo_CSliderModel;
class zo_CThumbView;

/**
 * Lays out its four sub-views (button at the top left, text line beside it, thumb strip, axis), shows
 * the value with as many decimals as one pixel of the axis is worth, and runs the animation: the button
 * starts an animator on the idle task list that walks the value between the axis bounds about one pixel
 * per step, first in the direction of the last change; the button, the animator's end or the view's end
 * stops it. The model is not owned; the running animator is owned by the idle task list.
 */
class zo_CSliderView : public zan_CSuperView,
                       public zan_MReceiver,
                       public zan_MNotifier,
                       public zan_MMakesControlText {
public:
    static constexpr std::uint32_t kAnimationButtonId = zan_FourCC("SLsb");
    static constexpr std::uint32_t kTextViewId = zan_FourCC("LbVw");
    static constexpr double kIconSize = 16.0;
    static constexpr double kTextHeight = 26.0;

    zo_CSliderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CSliderModel& iModel);
    ~zo_CSliderView() override;

    void CreateSubViews() override;
    /** A double click on the thumb or the button without Control or Shift goes no further. */
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    [[nodiscard]] bool HasSubViews() const override { return true; }
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** The slider's editable text: name, " = ", value, "Slider axis info:" and the axis's bounds. */
    void FillControlText(zan_CControlText& ioText) override;

    /** The thumb strip, the axis's extent across it and the space of the text line. */
    [[nodiscard]] double GetPreferredHeight();
    /** Re-applies the plain style to the whole text line, keeping its selection. */
    void ReapplyTextStyle();

    [[nodiscard]] zan_CControlTextView* GetTextView() const { return mTextView; }
    [[nodiscard]] zo_CThumbView* GetThumbView() const { return mThumbView; }
    [[nodiscard]] zo_CCellLinearAxisView* GetAxisView() const { return mAxisView; }
    [[nodiscard]] zan_CIconButtonView* GetAnimationButton() const { return mAnimationButton; }
    [[nodiscard]] zo_CSliderModel& GetModel() const { return *mModel; }

    [[nodiscard]] bool IsAnimating() const { return mAnimator != nullptr; }
    [[nodiscard]] zo_CPacedValueAnimator* GetAnimator() const { return mAnimator; }
    void StartAnimation();
    void StopAnimation();

    /** Decimals for values one pixel apart by r: 0 from 1 up (and for NaN), else the smallest n with
        10^-n <= r, 12 below 10^-11. */
    [[nodiscard]] static std::int16_t DecimalsForPixelWidth(double iWidth);

private:
    void PrivLayout();
    void PrivSetDecimals();
    void PrivConfigureAnimator();
    void PrivShowStopped();

    zo_CSliderModel* mModel;
    zo_CCellLinearAxisView* mAxisView = nullptr;     // a sub-view
    zo_CThumbView* mThumbView = nullptr;             // a sub-view
    zan_CControlTextView* mTextView = nullptr;       // a sub-view
    zan_CIconButtonView* mAnimationButton = nullptr; // a sub-view
    zo_CPacedValueAnimator* mAnimator = nullptr;     // owned by the idle task list while running
};
