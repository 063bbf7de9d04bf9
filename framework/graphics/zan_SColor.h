// zan_SColor: a colour as the system takes it, one 32-bit value 0x00BBGGRR.
#pragma once

#include <cstdint>

/// A colour: red in the low byte, then green, then blue; the high byte is not part of the colour.
struct zan_SColor {
    std::uint32_t mValue = 0;

    constexpr zan_SColor() noexcept = default;
    /// From red, green and blue, each 0 to 255 (only the low 8 bits of each are kept).
    constexpr zan_SColor(int iRed, int iGreen, int iBlue) noexcept
        : mValue(static_cast<std::uint32_t>(iRed & 0xFF) | (static_cast<std::uint32_t>(iGreen & 0xFF) << 8) |
                 (static_cast<std::uint32_t>(iBlue & 0xFF) << 16)) {}
    constexpr explicit zan_SColor(std::uint32_t iValue) noexcept : mValue(iValue) {}

    [[nodiscard]] constexpr int GetRed() const noexcept { return static_cast<int>(mValue & 0xFFu); }
    [[nodiscard]] constexpr int GetGreen() const noexcept { return static_cast<int>((mValue >> 8) & 0xFFu); }
    [[nodiscard]] constexpr int GetBlue() const noexcept { return static_cast<int>((mValue >> 16) & 0xFFu); }
    [[nodiscard]] constexpr std::uint32_t GetValue() const noexcept { return mValue; }

    /// Equal when red, green and blue are equal.
    friend constexpr bool operator==(const zan_SColor& iA, const zan_SColor& iB) noexcept {
        return (iA.mValue & 0xFFFFFFu) == (iB.mValue & 0xFFFFFFu);
    }

    /// (0.24 × red + 0.65 × green + 0.11 × blue) / 255, in 0..1.
    [[nodiscard]] double GetBrightness() const noexcept {
        return (0.65 * GetGreen() + 0.24 * GetRed() + 0.11 * GetBlue()) * (1.0 / 255.0);
    }
};

inline constexpr zan_SColor zan_kBlackColor{0, 0, 0};
inline constexpr zan_SColor zan_kWhiteColor{255, 255, 255};
inline constexpr zan_SColor zan_kGreyColor{160, 160, 164};
inline constexpr zan_SColor zan_kDarkRedColor{128, 0, 0};
inline constexpr zan_SColor zan_kRedColor{255, 0, 0};
inline constexpr zan_SColor zan_kBlueColor{0, 0, 255};
inline constexpr zan_SColor zan_kMagentaColor{255, 0, 255};
inline constexpr zan_SColor zan_kOliveColor{128, 128, 0};
inline constexpr zan_SColor zan_kNavyColor{0, 0, 128};
inline constexpr zan_SColor zan_kPurpleColor{128, 0, 128};
inline constexpr zan_SColor zan_kTealColor{0, 128, 128};
inline constexpr zan_SColor zan_kLimeColor{0, 255, 0};
inline constexpr zan_SColor zan_kCyanColor{0, 255, 255};
inline constexpr zan_SColor zan_kMidGreyColor{128, 128, 128};
