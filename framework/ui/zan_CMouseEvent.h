// zan_CMouseEvent: a button or context-menu event with its point and click count.
#pragma once

#include "zan_CSystemEvent.h"

#include "framework/graphics/zan_SPoint.h"

/// The point of a message's lParam (low word h, high word v) in client coordinates. The words are read as
/// signed values, so a point left of or above the window stays negative.
[[nodiscard]] zan_SPoint zan_GetMessagePoint(const zan_win_SMessage& iMessage) noexcept;

/// A mouse event: the point from its message, its click count, its button (1 left, 2 right, 3 middle)
/// and whether it is an up event (kinds 5 and 12).
class zan_CMouseEvent : public zan_CSystemEvent {
public:
    zan_CMouseEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow, std::uint16_t iClickCount);

    /// The event's point in client coordinates.
    [[nodiscard]] zan_SPoint GetLocalPoint() const noexcept { return mPoint; }
    /// Replaces the point (a context-menu event gets its client point this way).
    void SetLocalPoint(const zan_SPoint& iPoint) noexcept { mPoint = iPoint; }
    [[nodiscard]] std::uint16_t GetClickCount() const noexcept { return mClickCount; }
    [[nodiscard]] int GetButton() const noexcept { return mButton; }
    [[nodiscard]] bool IsUp() const noexcept { return mUp; }

private:
    zan_SPoint mPoint;
    std::uint16_t mClickCount;
    int mButton = 1;
    bool mUp;
};
