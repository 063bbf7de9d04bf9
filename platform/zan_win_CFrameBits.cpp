// zan_win_CFrameBits: the pixels that many frames' edges cover, gathered as bits and coloured at once.
#include "zan_win_CFrameBits.h"
#include "zan_win_UPixelRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// The 64 pixels of a word whose set bits take the pixel, four at a time without a branch: the edges of
// many frames make short runs, which would cost a branch each.
void PrivBlendWord(std::uint32_t* ioPixels, std::uint64_t iSet, std::uint32_t iPixel) noexcept {
#if !defined(__GNUC__)
    for (int k = 0; k < 64; ++k) {
        if (((iSet >> k) & 1u) != 0) {
            ioPixels[k] = iPixel;
        }
    }
#else
    using SFour = std::uint32_t __attribute__((vector_size(16)));
    static constexpr auto kMasks = [] {
        std::array<std::array<std::uint32_t, 4>, 16> masks{};
        for (unsigned n = 0; n < 16; ++n) {
            for (unsigned k = 0; k < 4; ++k) {
                masks[n][k] = ((n >> k) & 1u) != 0 ? ~std::uint32_t{0} : 0;
            }
        }
        return masks;
    }();
    const SFour pixel = {iPixel, iPixel, iPixel, iPixel};
    for (int nibble = 0; nibble < 16; ++nibble) {
        SFour mask;
        std::memcpy(&mask, kMasks[(iSet >> (4 * nibble)) & 15u].data(), sizeof mask);
        SFour four;
        std::memcpy(&four, ioPixels + 4 * nibble, sizeof four);
        four = (four & ~mask) | (pixel & mask);
        std::memcpy(ioPixels + 4 * nibble, &four, sizeof four);
    }
#endif
}

// Bits from .. to - 1 of a bit line (from < to).
void PrivSetBits(std::uint64_t* ioLine, int iFrom, int iTo) noexcept {
    const int first = iFrom >> 6;
    const int last = (iTo - 1) >> 6;
    const std::uint64_t head = ~std::uint64_t{0} << (iFrom & 63);
    const std::uint64_t tail = ~std::uint64_t{0} >> (63 - ((iTo - 1) & 63));
    if (first == last) {
        ioLine[first] |= head & tail;
        return;
    }
    ioLine[first] |= head;
    for (int word = first + 1; word < last; ++word) {
        ioLine[word] = ~std::uint64_t{0};
    }
    ioLine[last] |= tail;
}

// The same for a bit line whose whole words are marked in a line of their own, one bit a word: a run's
// cost does not grow with its length. With kOneWord the line has at most 64 words, and the run is marked
// without a branch.
template <bool kOneWord>
inline void PrivSetBits(std::uint64_t* ioLine, std::uint64_t* ioWhole, int iFrom, int iTo) noexcept {
    const int first = iFrom >> 6;
    const int last = (iTo - 1) >> 6;
    const std::uint64_t all = ~std::uint64_t{0};
    const std::uint64_t head = all << (iFrom & 63);
    const std::uint64_t tail = all >> (-iTo & 63);
    if constexpr (kOneWord) {
        // One word alone takes both ends; the words between the ends (none when they meet) are whole.
        const bool one = first == last;
        ioLine[first] |= head & (one ? tail : all);
        ioLine[last] |= tail & (one ? head : all);
        *ioWhole |= (all << (first + 1)) & ((std::uint64_t{1} << last) - 1);
    } else {
        if (first == last) {
            ioLine[first] |= head & tail;
            return;
        }
        ioLine[first] |= head;
        ioLine[last] |= tail;
        if (last > first + 1) {
            PrivSetBits(ioWhole, first + 1, last);
        }
    }
}

// Word k of a bit line with its whole words marked apart.
inline std::uint64_t PrivBitWord(const std::uint64_t* iLine, const std::uint64_t* iWhole,
                                 std::size_t iWord) noexcept {
    return ((iWhole[iWord >> 6] >> (iWord & 63)) & 1u) != 0 ? ~std::uint64_t{0} : iLine[iWord];
}

// A 64 × 64 bit matrix turned over its diagonal: bit j of word i becomes bit i of word j.
void PrivTranspose64(std::uint64_t* ioWords) noexcept {
    std::uint64_t mask = 0x00000000FFFFFFFFull;
    for (int step = 32; step != 0; step >>= 1, mask ^= mask << step) {
        for (int k = 0; k < 64; k = ((k | step) + 1) & ~step) {
            const std::uint64_t swap = ((ioWords[k] >> step) ^ ioWords[k | step]) & mask;
            ioWords[k] ^= swap << step;
            ioWords[k | step] ^= swap;
        }
    }
}

// The bit lines being marked: a row's and a column's bits, and their whole words apart.
struct SFrameBits {
    std::uint64_t* rows;
    std::uint64_t* columns;
    std::uint64_t* rowWhole;
    std::uint64_t* columnWhole;
    std::size_t rowWords;
    std::size_t columnWords;
    std::size_t rowWholeWords;
    std::size_t columnWholeWords;
    int width;
    int height;
};

// The frames' edges marked in the bit lines, the frames moved by (dx, dy) into the box.
template <bool kOneWord>
void PrivMarkFrames(const SFrameBits& iBits, const zan_win_SIntRect* iRects, std::int32_t iCount,
                    int iPenWidth, int iDx, int iDy) {
    for (std::int32_t i = 0; i < iCount; ++i) {
        const zan_win_SIntRect& r = iRects[i];
        const std::int32_t left = zan_win_ClampCoord(std::min(r.left, r.right));
        const std::int32_t right = zan_win_ClampCoord(std::max(r.left, r.right));
        const std::int32_t top = zan_win_ClampCoord(std::min(r.top, r.bottom));
        const std::int32_t bottom = zan_win_ClampCoord(std::max(r.top, r.bottom));
        if (right <= left || bottom <= top) {
            continue;
        }
        const int w = right - left;
        const int h = bottom - top;
        // Every edge lies within the frame's columns.
        const int x0 = std::max(left + iDx, 0);
        const int x1 = std::min(right + iDx, iBits.width);
        if (x0 >= x1) {
            continue;
        }
        const int t = top + iDy;
        const int b = bottom + iDy;
        if (iPenWidth == 1) {
            // Edges one pixel thick: the top and bottom rows, the left and right columns between them.
            const auto row = [&](int iY) {
                if (static_cast<unsigned>(iY) < static_cast<unsigned>(iBits.height)) {
                    PrivSetBits<kOneWord>(iBits.rows + static_cast<std::size_t>(iY) * iBits.rowWords,
                                          iBits.rowWhole + static_cast<std::size_t>(iY) * iBits.rowWholeWords,
                                          x0, x1);
                }
            };
            row(t);
            if (h > 1) {
                row(b - 1);
            }
            const int y0 = std::max(t + 1, 0);
            const int y1 = std::min(b - 1, iBits.height);
            if (h > 2 && y0 < y1) {
                const auto column = [&](int iX) {
                    if (iX >= x0 && iX < x1) {
                        PrivSetBits<kOneWord>(
                            iBits.columns + static_cast<std::size_t>(iX) * iBits.columnWords,
                            iBits.columnWhole + static_cast<std::size_t>(iX) * iBits.columnWholeWords, y0,
                            y1);
                    }
                };
                column(left + iDx);
                if (w > 1) {
                    column(right + iDx - 1);
                }
            }
            continue;
        }
        const int inset = std::min(iPenWidth, std::min((w + 1) / 2, (h + 1) / 2));
        const auto rowsOf = [&](int iFrom, int iTo) {
            for (int y = std::max(iFrom, 0), end = std::min(iTo, iBits.height); y < end; ++y) {
                PrivSetBits<kOneWord>(iBits.rows + static_cast<std::size_t>(y) * iBits.rowWords,
                                      iBits.rowWhole + static_cast<std::size_t>(y) * iBits.rowWholeWords, x0,
                                      x1);
            }
        };
        rowsOf(t, t + inset);
        if (h > inset) {
            rowsOf(b - inset, b);
        }
        if (h > 2 * inset) {
            const int y0 = std::max(t + inset, 0);
            const int y1 = std::min(b - inset, iBits.height);
            if (y0 < y1) {
                const auto columnsOf = [&](int iFrom, int iTo) {
                    for (int x = std::max(iFrom, x0), end = std::min(iTo, x1); x < end; ++x) {
                        PrivSetBits<kOneWord>(
                            iBits.columns + static_cast<std::size_t>(x) * iBits.columnWords,
                            iBits.columnWhole + static_cast<std::size_t>(x) * iBits.columnWholeWords, y0, y1);
                    }
                };
                const int l = left + iDx;
                columnsOf(l, l + inset);
                if (w > inset) {
                    columnsOf(l + w - inset, l + w);
                }
            }
        }
    }
}

} // namespace

void zan_win_CFrameBits::Reset(const zan_win_SIntRect& iArea, int iPenWidth,
                               const zan_win_SIntPoint& iOrigin) {
    mArea = iArea;
    if (mArea.IsEmpty()) {
        mArea = {iArea.left, iArea.top, iArea.left, iArea.top};
    }
    mPenWidth = std::max(1, iPenWidth);
    mOrigin = iOrigin;
    mSealed = false;
    const auto width = static_cast<std::size_t>(mArea.Width());
    const auto height = static_cast<std::size_t>(mArea.Height());
    mRowWords = (width + 63) / 64;
    mColumnWords = (height + 63) / 64;
    mRowWholeWords = (mRowWords + 63) / 64;
    mColumnWholeWords = (mColumnWords + 63) / 64;
    mRows.assign(mRowWords * height, 0);
    mColumns.assign(mColumnWords * width, 0);
    mRowWhole.assign(mRowWholeWords * height, 0);
    mColumnWhole.assign(mColumnWholeWords * width, 0);
}

void zan_win_CFrameBits::Mark(const zan_win_SIntRect* iRects, std::int32_t iCount) {
    if (mSealed || iRects == nullptr || iCount <= 0 || mArea.IsEmpty()) {
        return;
    }
    // Area-relative coordinates: the device's less the area's corner.
    const int dx = mOrigin.x - mArea.left;
    const int dy = mOrigin.y - mArea.top;
    const SFrameBits bits{mRows.data(),  mColumns.data(), mRowWhole.data(), mColumnWhole.data(),
                          mRowWords,     mColumnWords,    mRowWholeWords,   mColumnWholeWords,
                          mArea.Width(), mArea.Height()};
    if (mRowWholeWords == 1 && mColumnWholeWords == 1) {
        PrivMarkFrames<true>(bits, iRects, iCount, mPenWidth, dx, dy);
    } else {
        PrivMarkFrames<false>(bits, iRects, iCount, mPenWidth, dx, dy);
    }
}

void zan_win_CFrameBits::Seal() {
    if (mSealed) {
        return;
    }
    mSealed = true;
    const auto width = static_cast<std::size_t>(mArea.Width());
    const auto height = static_cast<std::size_t>(mArea.Height());
    for (std::size_t y = 0; y < height; ++y) {
        std::uint64_t* const line = mRows.data() + y * mRowWords;
        const std::uint64_t* const whole = mRowWhole.data() + y * mRowWholeWords;
        for (std::size_t word = 0; word < mRowWords; ++word) {
            line[word] = PrivBitWord(line, whole, word);
        }
    }
    std::uint64_t block[64];
    for (std::size_t columnWord = 0; columnWord < mColumnWords; ++columnWord) {
        for (std::size_t rowWord = 0; rowWord < mRowWords; ++rowWord) {
            const std::size_t firstX = rowWord * 64;
            const std::size_t xs = std::min<std::size_t>(64, width - firstX);
            std::uint64_t any = 0;
            for (std::size_t k = 0; k < 64; ++k) {
                block[k] =
                    k < xs ? PrivBitWord(mColumns.data() + (firstX + k) * mColumnWords,
                                         mColumnWhole.data() + (firstX + k) * mColumnWholeWords, columnWord)
                           : 0;
                any |= block[k];
            }
            if (any == 0) {
                continue;
            }
            PrivTranspose64(block);
            const std::size_t firstY = columnWord * 64;
            const std::size_t ys = std::min<std::size_t>(64, height - firstY);
            for (std::size_t k = 0; k < ys; ++k) {
                mRows[(firstY + k) * mRowWords + rowWord] |= block[k];
            }
        }
    }
    mColumns = {};
    mRowWhole = {};
    mColumnWhole = {};
}

void zan_win_CFrameBits::Fill(std::uint8_t* ioPixels, std::ptrdiff_t iStride, const zan_win_SIntRect& iBox,
                              std::uint32_t iPixel) const {
    const int left = std::max(iBox.left, mArea.left);
    const int right = std::min(iBox.right, mArea.right);
    const int top = std::max(iBox.top, mArea.top);
    const int bottom = std::min(iBox.bottom, mArea.bottom);
    if (!mSealed || left >= right || top >= bottom) {
        return;
    }
    // The box's columns in the area's bit lines: whole words, the first and last cut to the box.
    const int from = left - mArea.left;
    const int to = right - mArea.left;
    const auto firstWord = static_cast<std::size_t>(from >> 6);
    const auto lastWord = static_cast<std::size_t>((to - 1) >> 6);
    const std::uint64_t all = ~std::uint64_t{0};
    const std::uint64_t head = all << (from & 63);
    const std::uint64_t tail = all >> (-to & 63);
    for (int y = top; y < bottom; ++y) {
        const std::uint64_t* const line = mRows.data() + static_cast<std::size_t>(y - mArea.top) * mRowWords;
        auto* const pixels = reinterpret_cast<std::uint32_t*>(ioPixels + y * iStride) + mArea.left;
        for (std::size_t word = firstWord; word <= lastWord; ++word) {
            std::uint64_t set = line[word];
            if (word == firstWord) {
                set &= head;
            }
            if (word == lastWord) {
                set &= tail;
            }
            std::uint32_t* const at = pixels + word * 64;
            if (set == all) {
                zan_win_FillPixelRow(at, 0, 64, iPixel);
            } else if (set != 0 && word != firstWord && word != lastWord) {
                PrivBlendWord(at, set, iPixel);
            } else {
                while (set != 0) {
                    const int start = std::countr_zero(set);
                    const int run = std::countr_one(set >> start);
                    zan_win_FillPixelRow(at, start, start + run, iPixel);
                    set = run + start >= 64 ? 0 : set & (all << (start + run));
                }
            }
        }
    }
}
