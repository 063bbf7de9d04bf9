// zan_win_CFrameBits: the pixels that many frames' edges cover, gathered as bits and coloured at once.
#include "zan_win_CFrameBits.h"
#include "zan_win_UPixelRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Set only where both the x86 intrinsics and the GNU target attributes exist. Without it the
// vector fills are not compiled and PrivWidestFill gives kFillPortable.
#define ZAN_WIN_FRAME_BITS_VECTOR 1
#endif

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
    // Entry n has lane k all ones where bit k of n is set, so n = 5 selects lanes 0 and 2. The
    // table is built at compile time.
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
    // All 64 pixels are read and written back, the unset ones with their own value. The whole word
    // must therefore lie inside the image, which is why the portable fill keeps this away from the
    // box's first and last words.
    for (int nibble = 0; nibble < 16; ++nibble) {
        SFour mask;
        std::memcpy(&mask, kMasks[(iSet >> (4 * nibble)) & 15u].data(), sizeof mask);
        SFour four;
        // Copying through memcpy asks no 16-byte alignment of the pixels.
        std::memcpy(&four, ioPixels + 4 * nibble, sizeof four);
        four = (four & ~mask) | (pixel & mask);
        std::memcpy(ioPixels + 4 * nibble, &four, sizeof four);
    }
#endif
}

// Bits from .. to - 1 of a bit line (from < to).
void PrivSetBits(std::uint64_t* ioLine, int iFrom, int iTo) noexcept {
    // The last word is that of bit iTo - 1, since iTo is outside. For 60 to 70, first is 0 and
    // last is 1, head keeps bits 60 to 63 and tail bits 0 to 5.
    const int first = iFrom >> 6;
    const int last = (iTo - 1) >> 6;
    const std::uint64_t head = ~std::uint64_t{0} << (iFrom & 63);
    const std::uint64_t tail = ~std::uint64_t{0} >> (63 - ((iTo - 1) & 63));
    // A run within one word needs both cuts together; either mask alone would set bits outside it.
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
    // When iTo is a multiple of 64 the shift is 0 and the last word is taken to its end; for 70 it
    // is 58, which leaves bits 0 to 5.
    const std::uint64_t tail = all >> (-iTo & 63);
    if constexpr (kOneWord) {
        // One word alone takes both ends; the words between the ends (none when they meet) are whole.
        const bool one = first == last;
        // When both ends share a word, this line and the next set the same head & tail bits in it.
        // Otherwise each sets only its own end.
        ioLine[first] |= head & (one ? tail : all);
        ioLine[last] |= tail & (one ? head : all);
        *ioWhole |= (all << (first + 1)) & ((std::uint64_t{1} << last) - 1);
    } else {
        if (first == last) {
            ioLine[first] |= head & tail;
            return;
        }
        // The end words go into the line itself, even when an end happens to fill its word; only
        // the words strictly between are marked in ioWhole.
        ioLine[first] |= head;
        ioLine[last] |= tail;
        // The plain overload needs a non-empty range, so neighbouring end words must not reach it.
        // A run from 10 to 300 has end words 0 and 4 and marks words 1 to 3 as whole.
        if (last > first + 1) {
            PrivSetBits(ioWhole, first + 1, last);
        }
    }
}

// Word k of a bit line with its whole words marked apart.
inline std::uint64_t PrivBitWord(const std::uint64_t* iLine, const std::uint64_t* iWhole,
                                 std::size_t iWord) noexcept {
    // Marking a word whole leaves its bits in the line as they were, perhaps zero, so the whole
    // mark has to win over them. Any reader of a line before it is merged must come through here.
    return ((iWhole[iWord >> 6] >> (iWord & 63)) & 1u) != 0 ? ~std::uint64_t{0} : iLine[iWord];
}

// A 64 × 64 bit matrix turned over its diagonal: bit j of word i becomes bit i of word j.
void PrivTranspose64(std::uint64_t* ioWords) noexcept {
    // Blocks off the diagonal are exchanged at half the size each round, from 32 down to 1, the
    // mask picking the low half of each 2 × step bits. Bit 5 of word 0 moves to bit 1 of word 4 at
    // step 4, then to bit 0 of word 5 at step 1.
    std::uint64_t mask = 0x00000000FFFFFFFFull;
    for (int step = 32; step != 0; step >>= 1, mask ^= mask << step) {
        // Visits just the words whose step bit is clear, each paired with k | step. For step 2 the
        // order is 0, 1, 4, 5, 8 and so on, so no pair is swapped back.
        for (int k = 0; k < 64; k = ((k | step) + 1) & ~step) {
            // An exchange by exclusive or: the upper half-blocks of word k trade places with the
            // lower half-blocks of word k | step, without a spare copy of either.
            const std::uint64_t swap = ((ioWords[k] >> step) ^ ioWords[k | step]) & mask;
            ioWords[k] ^= swap << step;
            ioWords[k | step] ^= swap;
        }
    }
}

// The bit lines being marked: a row's and a column's bits, and their whole words apart.
struct SFrameBits {
    // Borrowed pointers into the vectors of zan_win_CFrameBits, valid until those are assigned
    // anew. Line n of a kind starts n times its word count in, and its whole marks n times its
    // whole-word count in.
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
        // Corners may come in either order: left 10 and right 4 are taken as 4 to 10. A frame with
        // no width or height left is skipped below.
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
        // The horizontal edges are cut to x0 .. x1 here, and the vertical ones are tested against
        // the same limits. A side that lies outside the area is thus dropped, not drawn along the
        // area's border.
        const int x1 = std::min(right + iDx, iBits.width);
        if (x0 >= x1) {
            continue;
        }
        const int t = top + iDy;
        const int b = bottom + iDy;
        if (iPenWidth == 1) {
            // Edges one pixel thick: the top and bottom rows, the left and right columns between them.
            const auto row = [&](int iY) {
                // As unsigned, a negative row becomes a huge number, so one comparison rejects
                // rows above the area and rows below it.
                if (static_cast<unsigned>(iY) < static_cast<unsigned>(iBits.height)) {
                    PrivSetBits<kOneWord>(iBits.rows + static_cast<std::size_t>(iY) * iBits.rowWords,
                                          iBits.rowWhole + static_cast<std::size_t>(iY) * iBits.rowWholeWords,
                                          x0, x1);
                }
            };
            row(t);
            // In a frame one row high the top and bottom edges are the same row.
            if (h > 1) {
                row(b - 1);
            }
            // The corners already belong to the two rows, so the sides run from the second row to
            // the last but one. A frame from 0 to 5 marks rows 1 to 3 here.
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
        // A pen thicker than half the frame is held to half its smaller side, rounded up, so no
        // edge passes the opposite one. For a frame 20 × 5 and pen 4 this gives 3: rows 0 to 2 and
        // 2 to 4 fill it, and the shared row does no harm because bits are only set.
        const int inset = std::min(iPenWidth, std::min((w + 1) / 2, (h + 1) / 2));
        const auto rowsOf = [&](int iFrom, int iTo) {
            for (int y = std::max(iFrom, 0), end = std::min(iTo, iBits.height); y < end; ++y) {
                PrivSetBits<kOneWord>(iBits.rows + static_cast<std::size_t>(y) * iBits.rowWords,
                                      iBits.rowWhole + static_cast<std::size_t>(y) * iBits.rowWholeWords, x0,
                                      x1);
            }
        };
        rowsOf(t, t + inset);
        // Height equals inset only for a frame one row high, which the top edge has covered.
        if (h > inset) {
            rowsOf(b - inset, b);
        }
        // Sides are needed only where rows remain between the two horizontal bands; otherwise
        // those bands have filled the frame.
        if (h > 2 * inset) {
            const int y0 = std::max(t + inset, 0);
            const int y1 = std::min(b - inset, iBits.height);
            if (y0 < y1) {
                const auto columnsOf = [&](int iFrom, int iTo) {
                    // Vertical edges are marked column by column in the column lines, where a tall
                    // side costs few words. Marked in the row lines it would touch a word in each
                    // row.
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
    // An empty area keeps its corner but gets size zero. A negative width or height would
    // otherwise turn into a huge size in the casts below.
    if (mArea.IsEmpty()) {
        mArea = {iArea.left, iArea.top, iArea.left, iArea.top};
    }
    mPenWidth = std::max(1, iPenWidth);
    mOrigin = iOrigin;
    // Opens the object for marking again after an earlier Seal; Fill does nothing until the next
    // one.
    mSealed = false;
    const auto width = static_cast<std::size_t>(mArea.Width());
    const auto height = static_cast<std::size_t>(mArea.Height());
    // Sizes round up to whole words: a width of 130 takes 3 words a row, and those 3 words need 1
    // word of whole marks.
    mRowWords = (width + 63) / 64;
    mColumnWords = (height + 63) / 64;
    mRowWholeWords = (mRowWords + 63) / 64;
    mColumnWholeWords = (mColumnWords + 63) / 64;
    // Marking only sets bits and never clears them, so all four arrays must start at zero,
    // whatever the previous area left.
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
    // The offsets add the origin and take off the area's corner. With origin 10 and area left 100,
    // a frame's left of 120 lands in column 30.
    const SFrameBits bits{mRows.data(),  mColumns.data(), mRowWhole.data(), mColumnWhole.data(),
                          mRowWords,     mColumnWords,    mRowWholeWords,   mColumnWholeWords,
                          mArea.Width(), mArea.Height()};
    // One word of whole marks serves 64 words, or 4096 pixels. An area larger than that in either
    // direction takes the general version for rows and columns alike.
    if (mRowWholeWords == 1 && mColumnWholeWords == 1) {
        PrivMarkFrames<true>(bits, iRects, iCount, mPenWidth, dx, dy);
    } else {
        PrivMarkFrames<false>(bits, iRects, iCount, mPenWidth, dx, dy);
    }
}

void zan_win_CFrameBits::Seal() {
    // A second call must stop here: the column lines and whole marks are emptied at the end, and
    // the loops below would read them.
    if (mSealed) {
        return;
    }
    mSealed = true;
    const auto width = static_cast<std::size_t>(mArea.Width());
    const auto height = static_cast<std::size_t>(mArea.Height());
    // Whole marks are written into the row lines first. Afterwards the rows stand on their own, so
    // the column bits can be merged straight in and Fill needs no second lookup.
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
            // Word k of the block takes one word of column firstX + k, so its bits run down the
            // rows. Past the right edge there are no column lines to read, and those words are
            // zero.
            for (std::size_t k = 0; k < 64; ++k) {
                block[k] =
                    k < xs ? PrivBitWord(mColumns.data() + (firstX + k) * mColumnWords,
                                         mColumnWhole.data() + (firstX + k) * mColumnWholeWords, columnWord)
                           : 0;
                any |= block[k];
            }
            // Blocks that no vertical edge crosses are common when frames are sparse; they skip
            // the transpose and the merge.
            if (any == 0) {
                continue;
            }
            // Now word k belongs to row firstY + k and its bits run along the columns, the layout
            // of mRows.
            PrivTranspose64(block);
            const std::size_t firstY = columnWord * 64;
            const std::size_t ys = std::min<std::size_t>(64, height - firstY);
            // The last block may reach below the area, where mRows has no lines. With a height of
            // 100, the second block merges only 36 rows.
            for (std::size_t k = 0; k < ys; ++k) {
                mRows[(firstY + k) * mRowWords + rowWord] |= block[k];
            }
        }
    }
    // Empty from here on. Mark returns early while sealed and so never touches them; Reset sizes
    // them again before the next marking.
    mColumns = {};
    mRowWhole = {};
    mColumnWhole = {};
}

namespace {

// The box's columns of a sealed area's bit lines, in area-relative words, the first and last cut to it.
struct SFillBox {
    // Both top and bottom are image rows, while the word indexes and masks count from the area's
    // left edge. PrivFillRows converts with areaTop and areaLeft.
    const std::uint64_t* rows;
    std::size_t rowWords;
    int areaLeft;
    int areaTop;
    int top;
    int bottom;
    std::size_t firstWord;
    std::size_t lastWord;
    std::uint64_t head;
    std::uint64_t tail;
};

// Each row's words handed to the word writer with the bits the box keeps.
template <typename TWord>
inline void PrivFillRows(const SFillBox& iBox, std::uint8_t* ioPixels, std::ptrdiff_t iStride,
                         std::uint32_t iPixel, TWord iWord) {
    for (int y = iBox.top; y < iBox.bottom; ++y) {
        const std::uint64_t* const line =
            iBox.rows + static_cast<std::size_t>(y - iBox.areaTop) * iBox.rowWords;
        // Shifted by areaLeft so that bit 0 of word 0 meets the area's first pixel; word n then
        // starts 64 × n pixels on.
        auto* const pixels = reinterpret_cast<std::uint32_t*>(ioPixels + y * iStride) + iBox.areaLeft;
        for (std::size_t word = iBox.firstWord; word <= iBox.lastWord; ++word) {
            std::uint64_t set = line[word];
            // Both cuts are tested separately because a narrow box can have its first and last
            // word in one, which then needs both masks.
            if (word == iBox.firstWord) {
                set &= iBox.head;
            }
            if (word == iBox.lastWord) {
                set &= iBox.tail;
            }
            if (set != 0) {
                // The last argument warns the writer that the word may stretch beyond the box, so
                // pixels whose bits are clear may not be touched. Words between the ends lie
                // wholly inside it.
                iWord(pixels + word * 64, set, iPixel, word == iBox.firstWord || word == iBox.lastWord);
            }
        }
    }
}

void PrivFillPortable(const SFillBox& iBox, std::uint8_t* ioPixels, std::ptrdiff_t iStride,
                      std::uint32_t iPixel) {
    PrivFillRows(iBox, ioPixels, iStride, iPixel,
                 [](std::uint32_t* ioAt, std::uint64_t iSet, std::uint32_t iValue, bool iEnd) {
                     const std::uint64_t all = ~std::uint64_t{0};
                     // Taken at the box's edge too: with all 64 bits left after the cut, the whole
                     // word lies in the box.
                     if (iSet == all) {
                         zan_win_FillPixelRow(ioAt, 0, 64, iValue);
                     } else if (!iEnd) {
                         PrivBlendWord(ioAt, iSet, iValue);
                     } else {
                         // A word at the box's edge may reach past the image: its runs are written alone.
                         while (iSet != 0) {
                             // Finds the lowest run of set bits. For 0x1C, start is 2 and run is
                             // 3, so pixels 2 to 4 are written.
                             const int start = std::countr_zero(iSet);
                             const int run = std::countr_one(iSet >> start);
                             zan_win_FillPixelRow(ioAt, start, start + run, iValue);
                             // A run that reaches bit 63 ends the word. It is handled apart
                             // because shifting a 64-bit value by 64 is undefined.
                             iSet = run + start >= 64 ? 0 : iSet & (all << (start + run));
                         }
                     }
                 });
}

#if defined(ZAN_WIN_FRAME_BITS_VECTOR)
// A word inside the box lies inside the image: its set bits' pixels are blended into those read. At the
// box's edge masked stores write them alone and touch nothing else, past the image's end included; some
// processors run those far slower than a read, a blend and a write.
struct SWordAvx2 {
    [[gnu::target("avx2")]] void operator()(std::uint32_t* ioAt, std::uint64_t iSet, std::uint32_t iPixel,
                                            bool iEnd) const {
        const __m256i pixel = _mm256_set1_epi32(static_cast<int>(iPixel));
        // Each lane tests its own bit: the byte is copied to all eight lanes, and a lane whose bit
        // survives the and becomes all ones. The byte 0x05 selects lanes 0 and 2.
        const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        if (!iEnd) {
            // Every eight pixels read, blended and written back, with no branch on which are set: that
            // follows no pattern a branch predictor learns.
            for (int k = 0; k < 8; ++k) {
                const auto eight = static_cast<int>((iSet >> (8 * k)) & 0xFFu);
                const __m256i mask =
                    _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(eight), lanes), lanes);
                auto* const at = reinterpret_cast<__m256i*>(ioAt + 8 * k);
                _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_loadu_si256(at), pixel, mask));
            }
            return;
        }
        for (int k = 0; k < 8; ++k) {
            const auto eight = static_cast<int>((iSet >> (8 * k)) & 0xFFu);
            // At the edge, empty and full groups of eight avoid the masked store; only a mixed
            // group needs it.
            if (eight == 0) {
                continue;
            }
            auto* const at = reinterpret_cast<__m256i*>(ioAt + 8 * k);
            if (eight == 0xFF) {
                _mm256_storeu_si256(at, pixel);
                continue;
            }
            const __m256i mask = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(eight), lanes), lanes);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(at), mask, pixel);
        }
    }
};

// The bits themselves serve as the store mask, sixteen at a time, and unselected pixels are not
// written. Edge words therefore need no separate path.
struct SWordAvx512 {
    [[gnu::target("avx512f")]] void operator()(std::uint32_t* ioAt, std::uint64_t iSet, std::uint32_t iPixel,
                                               bool /*iEnd*/) const {
        const __m512i pixel = _mm512_set1_epi32(static_cast<int>(iPixel));
        for (int k = 0; k < 4; ++k) {
            _mm512_mask_storeu_epi32(ioAt + 16 * k, static_cast<__mmask16>(iSet >> (16 * k)), pixel);
        }
    }
};

// The target attribute allows AVX2 instructions in this function alone, and flatten draws the row
// loop and word writer into it. It may be called only where the processor check has found AVX2.
[[gnu::target("avx2"), gnu::flatten]] void PrivFillAvx2(const SFillBox& iBox, std::uint8_t* ioPixels,
                                                        std::ptrdiff_t iStride, std::uint32_t iPixel) {
    PrivFillRows(iBox, ioPixels, iStride, iPixel, SWordAvx2{});
}

[[gnu::target("avx512f"), gnu::flatten]] void PrivFillAvx512(const SFillBox& iBox, std::uint8_t* ioPixels,
                                                             std::ptrdiff_t iStride, std::uint32_t iPixel) {
    PrivFillRows(iBox, ioPixels, iStride, iPixel, SWordAvx512{});
}
#endif

zan_win_CFrameBits::EFillKind PrivWidestFill() {
#if defined(ZAN_WIN_FRAME_BITS_VECTOR)
    // Must precede the support queries if this can run before the program's constructors;
    // repeating it is harmless. The widest kind is asked for first, so a processor with both sets
    // gets AVX-512.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) {
        return zan_win_CFrameBits::kFillAvx512;
    }
    if (__builtin_cpu_supports("avx2")) {
        return zan_win_CFrameBits::kFillAvx2;
    }
#endif
    return zan_win_CFrameBits::kFillPortable;
}

// One setting for the whole program, not one per object, starting at the widest kind. GetFill
// reads it, UseFill writes it through the reference and Fill picks its writer by it.
zan_win_CFrameBits::EFillKind& PrivFillKind() {
    static zan_win_CFrameBits::EFillKind kind = PrivWidestFill();
    return kind;
}

} // namespace

zan_win_CFrameBits::EFillKind zan_win_CFrameBits::GetWidestFill() {
    // Kept apart from the current kind, which UseFill may lower, so the limit stays what the
    // processor can run.
    static const EFillKind widest = PrivWidestFill();
    return widest;
}

zan_win_CFrameBits::EFillKind zan_win_CFrameBits::GetFill() {
    return PrivFillKind();
}

zan_win_CFrameBits::EFillKind zan_win_CFrameBits::UseFill(EFillKind iKind) {
    const EFillKind before = PrivFillKind();
    // Relies on the enumerators standing from narrowest to widest. A request for AVX-512 on a
    // processor with only AVX2 becomes AVX2; the returned kind lets a caller restore the former
    // setting.
    PrivFillKind() = std::min(iKind, GetWidestFill());
    return before;
}

void zan_win_CFrameBits::Fill(std::uint8_t* ioPixels, std::ptrdiff_t iStride, const zan_win_SIntRect& iBox,
                              std::uint32_t iPixel) const {
    // The box is cut to the area, as there are no bits outside it. Box and area are both in image
    // pixels, so their edges compare directly.
    const int left = std::max(iBox.left, mArea.left);
    const int right = std::min(iBox.right, mArea.right);
    const int top = std::max(iBox.top, mArea.top);
    const int bottom = std::min(iBox.bottom, mArea.bottom);
    if (!mSealed || left >= right || top >= bottom) {
        return;
    }
    const int from = left - mArea.left;
    const int to = right - mArea.left;
    const std::uint64_t all = ~std::uint64_t{0};
    // For from = 10 and to = 70 the words are 0 and 1; head drops bits 0 to 9 of the first, and
    // tail keeps bits 0 to 5 of the last.
    const SFillBox box{mRows.data(),
                       mRowWords,
                       mArea.left,
                       mArea.top,
                       top,
                       bottom,
                       static_cast<std::size_t>(from >> 6),
                       static_cast<std::size_t>((to - 1) >> 6),
                       all << (from & 63),
                       all >> (-to & 63)};
    switch (PrivFillKind()) {
#if defined(ZAN_WIN_FRAME_BITS_VECTOR)
    case kFillAvx512:
        PrivFillAvx512(box, ioPixels, iStride, iPixel);
        return;
    case kFillAvx2:
        PrivFillAvx2(box, ioPixels, iStride, iPixel);
        return;
#endif
    // Covers the portable kind, and is the only branch where the vector code is not compiled.
    default:
        PrivFillPortable(box, ioPixels, iStride, iPixel);
        return;
    }
}
