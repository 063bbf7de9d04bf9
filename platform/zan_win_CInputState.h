// zan_win_CInputState: the mouse and key state that polling code reads, kept by an application event filter.
#pragma once

#include "zan_win_SIntPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_win_CNestedLoopScope;

/// Keeps the button state, the cursor position (screen coordinates) and the modifier keys of the last
/// input event the application processed. While a capture is on (a tracker runs), mouse events are taken
/// out of normal delivery and queued; `WaitForMouse` hands them over one at a time, so a poller sees each
/// move and each release in order. One object for the program, installed on first use.
class zan_win_CInputState {
public:
    [[nodiscard]] static zan_win_CInputState& Get();

    [[nodiscard]] bool IsLeftDown() const noexcept { return (mButtons & kLeft) != 0; }
    [[nodiscard]] bool IsRightDown() const noexcept { return (mButtons & kRight) != 0; }
    [[nodiscard]] bool IsMiddleDown() const noexcept { return (mButtons & kMiddle) != 0; }
    [[nodiscard]] bool IsShiftDown() const noexcept { return (mModifiers & kShift) != 0; }
    [[nodiscard]] bool IsControlDown() const noexcept { return (mModifiers & kControl) != 0; }
    [[nodiscard]] bool IsAltDown() const noexcept { return (mModifiers & kAlt) != 0; }
    [[nodiscard]] zan_win_SIntPoint GetCursorPos() const noexcept { return mPosition; }

    /// Starts queueing mouse events (nested captures count).
    void BeginCapture() noexcept { ++mCaptureDepth; }
    void EndCapture() noexcept;
    [[nodiscard]] bool IsCapturing() const noexcept { return mCaptureDepth > 0; }
    /// Takes the oldest queued mouse event into the state, first waiting for one up to the timeout while
    /// events are processed; false when none came.
    bool WaitForMouse(int iTimeoutMs);
    /// Whether a button press or release waits in the capture queue.
    [[nodiscard]] bool HasQueuedButtonEvent() const noexcept;

    /// Marks a nested event loop (the program's nested-loop scope), so that posted calls and commands
    /// wait for the outermost loop; leaving the last one releases them.
    void EnterNestedLoop();
    void LeaveNestedLoop();

    // Used by the event filter and by tests that set the state directly.
    void PrivSet(std::uint32_t iButtons, std::uint32_t iModifiers, zan_win_SIntPoint iPosition) noexcept {
        mButtons = iButtons;
        mModifiers = iModifiers;
        mPosition = iPosition;
    }
    void PrivSetModifiers(std::uint32_t iModifiers) noexcept { mModifiers = iModifiers; }
    void PrivQueue(std::uint32_t iButtons, std::uint32_t iModifiers, zan_win_SIntPoint iPosition,
                   bool iButtonEvent);

    static constexpr std::uint32_t kLeft = 1;
    static constexpr std::uint32_t kRight = 2;
    static constexpr std::uint32_t kMiddle = 4;
    static constexpr std::uint32_t kShift = 1;
    static constexpr std::uint32_t kControl = 2;
    static constexpr std::uint32_t kAlt = 4;

private:
    zan_win_CInputState();
    ~zan_win_CInputState();
    struct SQueued {
        std::uint32_t buttons;
        std::uint32_t modifiers;
        zan_win_SIntPoint position;
        bool buttonEvent;
    };
    static constexpr int kQueueCapacity = 256;
    SQueued mQueue[kQueueCapacity];
    int mQueueHead = 0;
    int mQueueCount = 0;
    std::uint32_t mButtons = 0;
    std::uint32_t mModifiers = 0;
    zan_win_SIntPoint mPosition;
    int mCaptureDepth = 0;
    std::vector<std::unique_ptr<zan_win_CNestedLoopScope>> mNestedLoops;
    void* mWaitLoop = nullptr;
};
