// zan_STextStyle: the font a text is drawn in.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

/// Text style: font name, style bits (bit 0 bold, 1 italic, 2 strike-out, 3 underline), size (the font's
/// cell height in drawing units) and angle (degrees counter-clockwise). Copied by value.
struct zan_STextStyle {
    zan_CString mFontName;
    std::int32_t mStyleBits = 0;
    double mSize = 14.0;
    double mAngle = 0.0;

    zan_STextStyle() = default;
    zan_STextStyle(const char* iFontName, double iSize, std::int32_t iStyleBits = 0, double iAngle = 0.0)
        : mFontName(iFontName), mStyleBits(iStyleBits), mSize(iSize), mAngle(iAngle) {}

    void GetFontName(zan_CString& oName) const { oName = mFontName; }

    /// Stream form: the font name as a string, the style bits (32-bit), the size and the angle (doubles).
    [[nodiscard]] std::int32_t GetStreamedSize() const noexcept { return mFontName.GetStreamedSize() + 20; }
    void WriteTo(zan_CWriteStream& ioStream) const;
    void ReadFrom(zan_CReadStream& ioStream);
    void SetSize(double iSize) noexcept { mSize = iSize; }

    [[nodiscard]] bool IsBold() const noexcept { return mStyleBits > 0 && (mStyleBits & 1) != 0; }
    [[nodiscard]] bool IsItalic() const noexcept { return mStyleBits > 0 && (mStyleBits & 2) != 0; }
    [[nodiscard]] bool IsStrikeOut() const noexcept { return mStyleBits > 0 && (mStyleBits & 4) != 0; }
    [[nodiscard]] bool IsUnderline() const noexcept { return mStyleBits > 0 && (mStyleBits & 8) != 0; }

    friend bool operator==(const zan_STextStyle&, const zan_STextStyle&) = default;
};

inline constexpr std::int32_t zan_kTextBold = 1;
inline constexpr std::int32_t zan_kTextItalic = 2;
inline constexpr std::int32_t zan_kTextStrikeOut = 4;
inline constexpr std::int32_t zan_kTextUnderline = 8;
