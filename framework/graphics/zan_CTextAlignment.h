// zan_CTextAlignment: which point of a text's box is its anchor.
#pragma once

#include "zan_SRect.h"

#include <cstdint>

class zan_CReadStream;
class zan_CWriteStream;

inline constexpr std::int32_t zan_kTextLeft = 0;
inline constexpr std::int32_t zan_kTextRight = 1;
inline constexpr std::int32_t zan_kTextCenter = 2;
inline constexpr std::int32_t zan_kTextTop = 0;
inline constexpr std::int32_t zan_kTextBottom = 16;
inline constexpr std::int32_t zan_kTextBaseline = 32;
inline constexpr std::int32_t zan_kTextMiddle = 48;

/// A text alignment: the horizontal kind (left, right, center) and the vertical kind (top, bottom,
/// baseline, middle) of the anchor; any other value behaves like left, respectively top. It answers where
/// a text's box lies for an anchor, where the anchor lies in a rectangle, and how the drawing point is
/// nudged before the text is drawn.
class zan_CTextAlignment {
public:
    zan_CTextAlignment(std::int32_t iHorizontal = zan_kTextLeft,
                       std::int32_t iVertical = zan_kTextTop) noexcept
        : mHorizontal(iHorizontal), mVertical(iVertical) {}
    zan_CTextAlignment(const zan_CTextAlignment&) = default;
    zan_CTextAlignment& operator=(const zan_CTextAlignment&) = default;
    virtual ~zan_CTextAlignment();

    [[nodiscard]] std::int32_t GetHorizontalKind() const noexcept { return mHorizontal; }
    [[nodiscard]] std::int32_t GetVerticalKind() const noexcept { return mVertical; }
    void SetVerticalKind(std::int32_t iKind) noexcept { mVertical = iKind; }

    /// Whether drawing needs the font's ascent (never, for both kinds of alignment).
    [[nodiscard]] virtual bool NeedsAscent() const;
    /// Whether drawing needs the text's size: only for the middle kind.
    [[nodiscard]] virtual bool NeedsTextSize() const;
    /// Moves the drawing point: middle text moves up by half its height.
    virtual void AdjustDrawPoint(const zan_SPoint& iSize, double iAscent, zan_SPoint& ioPoint) const;
    /// The text's box for the anchor, the text's size (h width, v height) and ascent.
    virtual void GetTextBounds(zan_SRect& oRect, const zan_SPoint& iAnchor, const zan_SPoint& iSize,
                               double iAscent) const;
    /// The anchor that places text in the rectangle (baseline counts as top).
    virtual void GetAnchorInRect(zan_SPoint& oPoint, const zan_SRect& iRect) const;

    /// Stream form: the two kinds as signed 16-bit values.
    [[nodiscard]] static constexpr std::int32_t GetStreamedSize() noexcept { return 4; }
    void WriteTo(zan_CWriteStream& ioStream) const;
    void ReadFrom(zan_CReadStream& ioStream);

protected:
    // The plain answers, for the rotated alignment's unrotated case.
    void PrivBaseAdjustDrawPoint(const zan_SPoint& iSize, zan_SPoint& ioPoint) const;
    void PrivBaseTextBounds(zan_SRect& oRect, const zan_SPoint& iAnchor, const zan_SPoint& iSize,
                            double iAscent) const;
    void PrivBaseAnchorInRect(zan_SPoint& oPoint, const zan_SRect& iRect) const;

private:
    std::int32_t mHorizontal;
    std::int32_t mVertical;
};
