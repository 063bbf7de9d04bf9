// zan_SFillStyle: how a shape's inside (and a line) is painted.
#pragma once

#include "zan_SColor.h"

#include <cstdint>

/// Fill record: foreground and background colour and the fill mode (0 opaque, 1 transparent, 2 inverting,
/// 3 opaque drawn in the pen's colour).
struct zan_SFillStyle {
    zan_SColor mForeground;
    zan_SColor mBackground{255, 255, 255};
    std::int32_t mMode = 0;

    constexpr zan_SFillStyle() noexcept = default;
    constexpr zan_SFillStyle(zan_SColor iForeground, zan_SColor iBackground, std::int32_t iMode) noexcept
        : mForeground(iForeground), mBackground(iBackground), mMode(iMode) {}
};

inline constexpr std::int32_t zan_kFillOpaque = 0;
inline constexpr std::int32_t zan_kFillTransparent = 1;
inline constexpr std::int32_t zan_kFillInverting = 2;
inline constexpr std::int32_t zan_kFillOpaquePenColor = 3;

/// Black on white, opaque.
inline constexpr zan_SFillStyle zan_kSolidBlackStyle{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0};
inline constexpr zan_SFillStyle zan_kBlackOnWhiteFill = zan_kSolidBlackStyle;
inline constexpr zan_SFillStyle zan_kDefaultFill = zan_kSolidBlackStyle;
/// Black on white, inverting: drawn twice, it leaves the surface as it was.
inline constexpr zan_SFillStyle zan_kInvertingFillStyle{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 2};
/// White on white, opaque in the pen's colour.
inline constexpr zan_SFillStyle zan_kWhiteFill{zan_SColor(255, 255, 255), zan_SColor(255, 255, 255), 3};
