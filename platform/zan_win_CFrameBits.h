// zan_win_CFrameBits: the pixels that many frames' edges cover, gathered as bits and coloured at once.
#pragma once

#include "zan_win_SIntPoint.h"
#include "zan_win_SIntRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// The pixels of an area of an image (device pixels, right and bottom outside) that frames' edges cover,
/// as Rectangle draws them with a pen of one width and no brush. The frames are marked in rows of
/// horizontal edges and columns of vertical ones; Seal turns the columns into rows 64 × 64 at a time, and
/// Fill then colours each row's runs of set bits. Frames of one colour cover the same pixels in whatever
/// groups they are marked, so sealed bits can be coloured again for as long as the frames stand.
class zan_win_CFrameBits {
public:
    /// How Fill writes a word's pixels: plain code, or the processor's widest masked stores.
    enum EFillKind { kFillPortable, kFillAvx2, kFillAvx512 };
    /// The widest kind this processor runs.
    [[nodiscard]] static EFillKind GetWidestFill();
    /// Fill writes with the kind (no wider than the processor runs) from now on; gives the kind before.
    static EFillKind UseFill(EFillKind iKind);
    /// The kind Fill writes with.
    [[nodiscard]] static EFillKind GetFill();

    /// Empty bits over the area, for frames of the pen width whose logical units the origin moves into
    /// the image.
    void Reset(const zan_win_SIntRect& iArea, int iPenWidth, const zan_win_SIntPoint& iOrigin);
    /// The frames' edges marked where they lie in the area; nothing once sealed.
    void Mark(const zan_win_SIntRect* iRects, std::int32_t iCount);
    /// The columns merged into the rows, and let go.
    void Seal();
    /// The marked pixels inside the box (which lies in the area) set to the pixel, in an image of 32-bit
    /// pixels whose rows lie the stride (bytes) apart; nothing before Seal.
    void Fill(std::uint8_t* ioPixels, std::ptrdiff_t iStride, const zan_win_SIntRect& iBox,
              std::uint32_t iPixel) const;

    [[nodiscard]] const zan_win_SIntRect& GetArea() const noexcept { return mArea; }
    [[nodiscard]] int GetPenWidth() const noexcept { return mPenWidth; }
    [[nodiscard]] const zan_win_SIntPoint& GetOrigin() const noexcept { return mOrigin; }
    [[nodiscard]] bool IsSealed() const noexcept { return mSealed; }
    /// The sealed bits of the area's row (area-relative), bit k of word k / 64 for its pixel k; the row's
    /// words lie GetRowWords apart. Only while sealed.
    [[nodiscard]] const std::uint64_t* GetRowBits(int iRow) const noexcept {
        return mRows.data() + static_cast<std::size_t>(iRow) * mRowWords;
    }
    [[nodiscard]] std::size_t GetRowWords() const noexcept { return mRowWords; }

private:
    zan_win_SIntRect mArea;
    int mPenWidth = 1;
    zan_win_SIntPoint mOrigin;
    bool mSealed = false;
    std::size_t mRowWords = 0;
    std::size_t mColumnWords = 0;
    std::size_t mRowWholeWords = 0;
    std::size_t mColumnWholeWords = 0;
    /// A row's bits, a column's bits, and for each their whole words apart, one bit a word.
    std::vector<std::uint64_t> mRows;
    std::vector<std::uint64_t> mColumns;
    std::vector<std::uint64_t> mRowWhole;
    std::vector<std::uint64_t> mColumnWhole;
};
