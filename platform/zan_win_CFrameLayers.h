// zan_win_CFrameLayers: frame bits of a few colours drawn one over the other, gathered so that each
// pixel is written once.
#pragma once

#include "zan_win_SIntPoint.h"
#include "zan_win_SIntRect.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class zan_win_CFrameBits;

/// Up to three sealed frame bits of one area, pen width and origin, each with its colour, as the pixels
/// that filling them one after the other gives: a pixel takes the colour of the last layer that covers
/// it. Each pixel keeps the number of that layer (0 for none) in two bits, so that Fill writes every
/// covered pixel once, in the widest stores the processor runs (as zan_win_CFrameBits::Fill chooses).
class zan_win_CFrameLayers {
public:
    static constexpr std::size_t kMaxLayers = 3;

    /// The layers of the bits, in the colours (0x00BBGGRR, one for each); false and no layers where the
    /// bits are more than kMaxLayers, unsealed, or differ in area, pen width or origin.
    bool Build(std::span<const zan_win_CFrameBits* const> iBits, std::span<const std::uint32_t> iColors);
    void Clear();

    /// The pixels of the box (device pixels) that layers from the first on cover, in the colour of the
    /// last layer covering each, in an image of 32-bit pixels whose rows lie the stride (bytes) apart.
    void Fill(std::uint8_t* ioPixels, std::ptrdiff_t iStride, const zan_win_SIntRect& iBox,
              std::int32_t iFirst) const;
    /// The same for the pixels of the box that lie within the reach (pixels, both ways) of the segment
    /// between the two device pixels: the pixels a line drawn there may have covered.
    void FillNearSegment(std::uint8_t* ioPixels, std::ptrdiff_t iStride, const zan_win_SIntRect& iBox,
                         std::int32_t iFirst, const zan_win_SIntPoint& iFrom, const zan_win_SIntPoint& iTo,
                         int iReach) const;

    [[nodiscard]] std::size_t GetCount() const noexcept { return mCount; }
    [[nodiscard]] const zan_win_SIntRect& GetArea() const noexcept { return mArea; }
    [[nodiscard]] int GetPenWidth() const noexcept { return mPenWidth; }
    [[nodiscard]] const zan_win_SIntPoint& GetOrigin() const noexcept { return mOrigin; }

private:
    zan_win_SIntRect mArea;
    int mPenWidth = 1;
    zan_win_SIntPoint mOrigin;
    std::size_t mCount = 0;
    /// The image pixel of each layer's colour.
    std::uint32_t mPixels[kMaxLayers] = {};
    /// A row's 16-pixel groups, two bits a pixel (pixel k in bits 2k and 2k + 1).
    std::size_t mRowGroups = 0;
    std::vector<std::uint32_t> mGroups;
};
