// zan_STextRotation: a quarter turn of text, or none.
#pragma once

#include "zan_SRect.h"

#include <cstdint>

inline constexpr std::int32_t zan_kRotateNone = 0;
inline constexpr std::int32_t zan_kRotateDown = 1;
inline constexpr std::int32_t zan_kRotateUp = 2;

/// The rotation of a text: none, down (turned by −90 degrees, reads from top to bottom) or up (+90
/// degrees, reads from bottom to top).
struct zan_STextRotation {
    std::int32_t mKind = zan_kRotateNone;

    constexpr zan_STextRotation() noexcept = default;
    constexpr explicit zan_STextRotation(std::int32_t iKind) noexcept : mKind(iKind) {}

    void SetKind(std::int32_t iKind) noexcept { mKind = iKind; }
    /// −90.0 for down, 90.0 for up, 0.0 otherwise.
    [[nodiscard]] double GetAngle() const noexcept;
    /// Turns the rectangle about the origin by the rotation and normalises it.
    void RotateRect(zan_SRect& ioRect) const noexcept;
    /// Turns the rectangle about the point.
    void RotateRectAbout(const zan_SPoint& iPoint, zan_SRect& ioRect) const noexcept;
};
