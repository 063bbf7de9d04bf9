// zan_CButtonView: a framework-drawn push button that tracks the mouse and tells its listeners.
#pragma once

#include "framework/ui/views/zan_CNotifierView.h"

#include <memory>

class zan_CButtonTracker;

/// A button with a state (drawn pressed while true). A click tracks the mouse (the state shows whether
/// the pointer is over the button); a release over the button that leaves the state different from the
/// start broadcasts a `zan_CButtonNotification`. A button that does not latch returns to not pressed
/// after the click. Double clicks are ignored while single-click is set.
class zan_CButtonView : public zan_CNotifierView {
public:
    zan_CButtonView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId, bool iLatching);
    ~zan_CButtonView() override;

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;

    /// Stores the state and redraws.
    virtual void SetState(bool iState);
    [[nodiscard]] bool GetState() const noexcept { return mState; }
    virtual void ToggleState() { SetState(!mState); }
    /// Draws an extra outline while true.
    void SetDefault(bool iDefault);
    [[nodiscard]] bool IsDefault() const noexcept { return mDefault; }
    void SetClickable(bool iClickable);
    [[nodiscard]] bool IsClickable() const noexcept { return mClickable; }
    void SetSingleClick(bool iSingleClick) noexcept { mSingleClick = iSingleClick; }
    [[nodiscard]] bool IsLatching() const noexcept { return mLatching; }
    [[nodiscard]] virtual std::unique_ptr<zan_CButtonTracker> MakeTracker();
    /// After a click: a button that does not latch returns to not pressed while its window stands.
    virtual void AfterClick();
    /// The face inside the bevel: subclasses draw their title, icon or box here.
    virtual void DrawFace(zan_CCanvas&) {}

private:
    bool mState = false;
    bool mLatching;
    bool mClickable = true;
    bool mSingleClick = true;
    bool mDefault = false;
};
