// zan_UGeometry: small numeric helpers of the geometry records and the device conversion rule.
#pragma once

#include <cmath>
#include <cstdint>

/// Half of a value (x × 0.5).
[[nodiscard]] constexpr double zan_Half(double iValue) noexcept {
    return iValue * 0.5;
}

/// The standard classification of a double: 1 NaN, 2 infinite, 3 zero, 4 normal, 5 subnormal.
[[nodiscard]] inline int zan_ClassifyDouble(double iValue) noexcept {
    switch (std::fpclassify(iValue)) {
    case FP_NAN:
        return 1;
    case FP_INFINITE:
        return 2;
    case FP_ZERO:
        return 3;
    case FP_NORMAL:
        return 4;
    default:
        return 5;
    }
}

/// True when the value is neither NaN nor infinite (its class is above 2).
[[nodiscard]] inline bool zan_IsFiniteDouble(double iValue) noexcept {
    return zan_ClassifyDouble(iValue) > 2;
}

/// The one rule by which a double becomes a device integer: at or above 32767 gives 32767, at or below
/// -32768 gives -32768, anything else is truncated toward zero. NaN, which passes neither bound, gives 0.
[[nodiscard]] constexpr std::int32_t zan_ToDeviceInt(double iValue) noexcept {
    if (!(iValue < 32767.0)) {
        return iValue != iValue ? 0 : 32767; // NaN, or at or above the top
    }
    if (iValue <= -32768.0) {
        return -32768;
    }
    return static_cast<std::int32_t>(iValue);
}

/// Truncates toward zero into the 32-bit range without undefined behaviour: values beyond the range
/// saturate, NaN gives 0.
[[nodiscard]] constexpr std::int32_t zan_TruncToInt32(double iValue) noexcept {
    if (iValue != iValue) {
        return 0;
    }
    if (iValue >= 2147483647.0) {
        return 2147483647;
    }
    if (iValue <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<std::int32_t>(iValue);
}
