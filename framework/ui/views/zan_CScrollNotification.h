// zan_CScrollNotification: a scroll bar's request, broadcast by the scroll bar view.
#pragma once

#include "framework/core/zan_CNotification.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>

/// The request a bar sends when it was resized.
inline constexpr std::int32_t zan_kScrollResized = 18;

/// A scroll request: the SB_ request code (0 line up, 1 line down, 2 page up, 3 page down, 4 thumb
/// position, 5 thumb track, 6 top, 7 bottom, 18 resized), the sending bar's orientation (1 horizontal,
/// otherwise vertical), the bar's position and a value.
class zan_CScrollNotification : public zan_CNotification {
public:
    zan_CScrollNotification(std::int32_t iRequest, std::int32_t iOrientation, std::int32_t iPosition,
                            double iValue)
        : zan_CNotification(zan_kScrollNotification), mRequest(iRequest), mOrientation(iOrientation),
          mPosition(iPosition), mValue(iValue) {}

    [[nodiscard]] std::int32_t GetRequest() const noexcept { return mRequest; }
    [[nodiscard]] std::int32_t GetOrientation() const noexcept { return mOrientation; }
    [[nodiscard]] std::int32_t GetPosition() const noexcept { return mPosition; }
    [[nodiscard]] double GetValue() const noexcept { return mValue; }

private:
    std::int32_t mRequest;
    std::int32_t mOrientation;
    std::int32_t mPosition;
    double mValue;
};
