// zan_CTracker: a mouse-drag interaction that runs while the button is held.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

class zan_CMouseEvent;

/// A tracker: a view that gets a button-down event makes one and calls `Track`, which follows the mouse
/// until the button is released, calling the hooks with each new point. While it tracks, the mouse is
/// grabbed and mouse input goes to the tracker alone; posted calls and commands wait until it ends. When
/// its window (or what it tracks) goes away during the drag, tracking stops without the end hook.
class zan_CTracker {
public:
    zan_CTracker(zan_HWND iWindow, bool iRequireDrag) : mWindow(iWindow), mRequireDrag(iRequireDrag) {}
    zan_CTracker(const zan_CTracker&) = delete;
    zan_CTracker& operator=(const zan_CTracker&) = delete;
    virtual ~zan_CTracker() = default;

    /// Tracks from the button-down event until the release; answers `End`'s answer, or false when tracking
    /// did not start or was cut off.
    virtual bool Track(const zan_CMouseEvent& iEvent);
    /// One step driven from outside: begins on the first call when `CanBegin`; then continues while
    /// `ShouldContinue`, else ends (answering whether it began in this step).
    virtual bool Step();
    /// Ends at the current mouse point; false when not begun.
    virtual bool Finish();
    virtual void Begin(const zan_SPoint& iPoint);
    virtual void Continue(const zan_SPoint& iPoint);
    virtual bool End(const zan_SPoint& iPoint);
    virtual void ConstrainPoint(zan_SPoint& oPoint, const zan_SPoint& iPoint) { oPoint = iPoint; }
    [[nodiscard]] virtual bool CanTrack(const zan_CMouseEvent& iEvent);
    /// The primary button is down and the window still stands; waits for the next mouse input first.
    [[nodiscard]] virtual bool StillDown();
    virtual void Idle() {}
    /// Paints what every top-level window has invalid.
    virtual void Pump();
    [[nodiscard]] virtual bool CanBegin() { return true; }
    [[nodiscard]] virtual bool ShouldContinue() { return true; }
    virtual void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) { oPoint = iPoint; }
    virtual void OnContinue(zan_SPoint& oPoint, const zan_SPoint&, const zan_SPoint&,
                            const zan_SPoint& iPoint) {
        oPoint = iPoint;
    }
    virtual bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) { return !(iPoint == iStart); }
    /// Whether what the tracker works on still exists (its window; subclasses add their own).
    [[nodiscard]] virtual bool IsAlive() const;

    [[nodiscard]] zan_HWND GetWindow() const noexcept { return mWindow; }
    [[nodiscard]] const zan_SPoint& GetStartPoint() const noexcept { return mStart; }
    [[nodiscard]] const zan_SPoint& GetLastPoint() const noexcept { return mLast; }
    [[nodiscard]] bool IsBegun() const noexcept { return mBegun; }
    [[nodiscard]] bool RequiresDrag() const noexcept { return mRequireDrag; }
    /// The cursor in the window's client coordinates.
    [[nodiscard]] zan_SPoint GetMousePoint() const;

    /// How long `StillDown` waits for mouse input before it answers with the current state.
    static constexpr int kPollMilliseconds = 15;

private:
    zan_HWND mWindow;
    zan_SPoint mStart;
    zan_SPoint mLast;
    bool mRequireDrag;
    bool mBegun = false;
};
