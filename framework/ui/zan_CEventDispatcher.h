// zan_CEventDispatcher: builds events from messages and offers them along the handler chains.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>

class zan_CFrameView;
class zan_CMenuBar;
class zan_MEventFrame;
class zan_MEventHandler;

/// The event dispatcher of a frame. Mouse events start at the handler under the point; key, character,
/// menu and activation events at the frame's current target; each travels the handler chain until one
/// takes it. It counts clicks for double and further clicks.
class zan_CEventDispatcher {
public:
    /// A dispatcher for the root view; a menu update without a menu of its own goes to the menu bar (not
    /// owned) when one is given, else to the bar of the event's window.
    explicit zan_CEventDispatcher(zan_CFrameView* iRootView = nullptr, zan_CMenuBar* iMenuBar = nullptr)
        : mRootView(iRootView), mMenuBar(iMenuBar) {}
    zan_CEventDispatcher(const zan_CEventDispatcher&) = delete;
    zan_CEventDispatcher& operator=(const zan_CEventDispatcher&) = delete;
    virtual ~zan_CEventDispatcher() = default;

    /// Builds the event of the kind and offers it; false when nobody takes it, the frame is none, or the
    /// kind is 13, 16 or outside 1 to 14. Kinds 1 to 3 go to the frame's `HandleHover`. A taken key-down
    /// drops the characters the key would have typed.
    virtual bool Dispatch(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                          zan_MEventFrame* iFrame);
    /// As `Dispatch` for a mouse event whose point (window client coordinates) is given.
    virtual bool DispatchMouse(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                               zan_MEventFrame* iFrame, const zan_SPoint& iWindowPoint);
    /// The menu update: the update goes along the target's chain with the bar (or the given menu); each
    /// handler enables and names its own items and answers false so that the others see it too.
    virtual bool DispatchMenuUpdate(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                    zan_MEventFrame* iFrame, zan_CMenuBar* ioMenu);

    /// 1 + the previous count for a click within the double-click time and 4 pixels of the last remembered
    /// button-up; otherwise 2 for a left double-click message and 1 for any other. Remembered.
    std::uint16_t CountClicks(const zan_win_SMessage& iMessage);
    void RememberButtonUp(const zan_win_SMessage& iMessage);
    [[nodiscard]] zan_CFrameView* GetRootView() const noexcept { return mRootView; }
    [[nodiscard]] zan_CMenuBar* GetMenuBar() const noexcept { return mMenuBar; }

private:
    zan_CFrameView* mRootView;
    zan_CMenuBar* mMenuBar;
    std::uint16_t mClickCount = 0;
    bool mHasButtonUp = false;
    std::uint32_t mUpMessage = 0;
    std::uint32_t mUpTime = 0;
    zan_win_SIntPoint mUpPoint;
};

/// Offers a menu update along a handler chain from the start handler; answers whether one took it.
bool zan_UpdateMenuAlongChain(zan_MEventHandler* iStart, zan_CMenuBar* ioMenu, bool iApply);
