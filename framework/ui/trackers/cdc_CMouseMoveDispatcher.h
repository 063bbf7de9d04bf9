// cdc_CMouseMoveDispatcher: turns mouse moves over framework windows into hover events for frames.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

class cdc_MFrameContainer;
class cdc_MFrameDispatcherWnd;
class zan_MEventFrame;

/// The one mouse-move dispatcher of the program. It remembers the window, container and frame of the
/// last move and sends within, leave and enter to the frames' event dispatchers. Frames and containers
/// tell it when they go away, so what it remembers is always alive.
class cdc_CMouseMoveDispatcher {
public:
    [[nodiscard]] static cdc_CMouseMoveDispatcher& Get();

    cdc_CMouseMoveDispatcher() = default;
    cdc_CMouseMoveDispatcher(const cdc_CMouseMoveDispatcher&) = delete;
    cdc_CMouseMoveDispatcher& operator=(const cdc_CMouseMoveDispatcher&) = delete;
    virtual ~cdc_CMouseMoveDispatcher() = default;

    [[nodiscard]] virtual cdc_MFrameContainer* ContainerAtPoint(zan_HWND iWindow, const zan_SPoint& iPoint);
    [[nodiscard]] virtual cdc_MFrameContainer* ContainerOfFrame(zan_HWND iWindow,
                                                                const zan_MEventFrame* iFrame);
    virtual bool HandleMouseMove(const zan_win_SMessage& iMessage, zan_HWND iWindow);

    [[nodiscard]] zan_MEventFrame* GetLastFrame() const noexcept { return mLastFrame; }
    [[nodiscard]] cdc_MFrameContainer* GetLastContainer() const noexcept { return mLastContainer; }
    [[nodiscard]] zan_HWND GetLastWindow() const noexcept { return mLastWindow; }
    /// Forgets the remembered move (tests).
    void Reset() noexcept;
    /// Forgets the frame, which is going away.
    void ForgetFrame(const zan_MEventFrame* iFrame) noexcept;
    /// Forgets the container and the frame it held, which are going away.
    void ForgetContainer(const cdc_MFrameContainer* iContainer) noexcept;

private:
    [[nodiscard]] cdc_MFrameDispatcherWnd* PrivHostOf(zan_HWND iWindow);

    zan_HWND mHostWindow = nullptr;
    cdc_MFrameDispatcherWnd* mHost = nullptr;
    zan_HWND mLastWindow = nullptr;
    cdc_MFrameContainer* mLastContainer = nullptr;
    zan_MEventFrame* mLastFrame = nullptr;
};
