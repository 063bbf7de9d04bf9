// zan_CFrameView: the root of a view tree, sitting directly in a platform window.
#pragma once

#include "zan_CSuperView.h"
#include "framework/ui/zan_CWindow.h"
#include "framework/ui/zan_MEventFrame.h"

/// Frame views carry the id 'fram'.
inline constexpr std::uint32_t zan_kFrameViewId = 0x6672616D;

/// The root of a view tree: it knows its window and its position there, owns the keyboard target of the
/// tree (through its event-frame part; when the target resigns the frame view itself becomes the target),
/// and answers hover and hit-test questions. It owns its window object.
class zan_CFrameView : public zan_CSuperView, public zan_MEventFrame {
public:
    /// A frame view at the rectangle (window coordinates); it is its own target.
    zan_CFrameView(zan_HWND iWindow, const zan_SRect& iWindowRect);
    /// A frame view at (0, 0) with an empty rectangle, made inline: every frame read is made this way. No
    /// view class up to this one answers TargetGained, so the frame becomes its target untold.
    explicit zan_CFrameView(zan_HWND iWindow)
        : zan_CSuperView(zan_kFrameViewId), mWindowObject(iWindow), mWindowHandle(iWindow) {
        SetTargetOwner(this);
        PrivSetTargetUntold(this);
    }
    ~zan_CFrameView() override;

    [[nodiscard]] bool WantsTarget() const override { return true; }
    void GetOriginInRoot(zan_SPoint& oOrigin) const override { oOrigin = zan_SPoint(); }
    void GetOriginInWindow(zan_SPoint& oOrigin) const override { oOrigin = mWindowPosition; }
    bool SetOrigin(const zan_SPoint&) override { return false; }
    [[nodiscard]] zan_CView* GetRootView() const override { return const_cast<zan_CFrameView*>(this); }
    [[nodiscard]] zan_CView* GetFrameView() const override { return const_cast<zan_CFrameView*>(this); }
    [[nodiscard]] zan_CWindow* GetWindowObject() const override { return &mWindowObject; }
    [[nodiscard]] zan_HWND GetWindowHandle() const override { return mWindowHandle; }
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return nullptr; }
    /// Sets the origin of the tree's content (the view's stored origin, (0, 0) unless set); the frame view
    /// stays where it is in its window.
    void SetBoundsOrigin(const zan_SPoint& iOrigin) noexcept { PrivSetStoredOrigin(iOrigin); }

    [[nodiscard]] bool AcceptsTarget() const override { return true; }
    /// A handler of none makes the frame view itself the target.
    void SetTarget(zan_MTargetableHandler* iHandler, bool iFlag) override;
    bool HandleHover(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) override;
    [[nodiscard]] zan_MEventHandler* HandlerAt(const zan_SPoint& iPoint) override;
    void SetWindowPosition(const zan_SPoint& iPosition) override { mWindowPosition = iPosition; }
    void SetFrameSize(const zan_SPoint& iSize) override { SetSize(iSize); }
    [[nodiscard]] zan_CEventDispatcher* GetEventDispatcher() override { return nullptr; }

    /// Asks the views under the point (frame coordinates), deepest first, to set the cursor; the arrow
    /// when none does.
    bool AdjustCursorAt(const zan_SPoint& iPoint);
    /// Asks the same views for a status text; clears the status bar when none shows one.
    bool ShowStatusTextAt(const zan_SPoint& iPoint);

private:
    bool PrivAdjustCursorFrom(zan_CView* iView, const zan_SPoint& iPoint);
    bool PrivShowStatusTextFrom(zan_CView* iView, const zan_SPoint& iPoint);

    // Held in place rather than allocated: every frame has one, and a document holds thousands of frames.
    mutable zan_CWindow mWindowObject;
    zan_HWND mWindowHandle; // the window object's, kept here for the many queries that need only it
    zan_SPoint mWindowPosition;
};
