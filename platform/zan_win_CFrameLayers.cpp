// zan_win_CFrameLayers: frame bits of a few colours drawn one over the other, gathered so that each
// pixel is written once.
#include "zan_win_CFrameLayers.h"
#include "zan_win_CFrameBits.h"
#include "zan_win_UPixelRows.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// The vector writers need x86-64 and a compiler that takes GNU target attributes on single
// functions. Without this macro, they and their cases in PrivFillLayers are left out, and its
// default case serves every fill.
#define ZAN_WIN_FRAME_LAYERS_VECTOR 1
#endif

namespace {

// The 16 bits each moved to the lower bit of a pair: bit k to bit 2k.
constexpr std::uint32_t PrivSpreadBits(std::uint32_t iBits) noexcept {
    // Each step doubles the gaps between the bits and masks away the stray copies: 0x0B (bits 0, 1
    // and 3) ends as 0x45 (bits 0, 2 and 6). The upper bit of each pair stays 0, so Build can
    // multiply the result by a layer number up to 3 without a carry into the next pair.
    std::uint32_t x = iBits & 0xFFFFu;
    x = (x | (x << 8)) & 0x00FF00FFu;
    x = (x | (x << 4)) & 0x0F0F0F0Fu;
    x = (x | (x << 2)) & 0x33333333u;
    x = (x | (x << 1)) & 0x55555555u;
    return x;
}

// The layers' groups and where their pixels lie in the image.
struct SLayerRows {
    const std::uint32_t* groups;
    std::size_t rowGroups;
    int areaLeft;
    int areaTop;
};

// Each row's area-relative span [from, to) that the span function gives, a group at a time: the group's
// layer numbers and the mask of its pixels inside the span.
template <typename TSpan, typename TGroup>
inline void PrivFillRows(const SLayerRows& iRows, std::uint8_t* ioPixels, std::ptrdiff_t iStride, int iTop,
                         int iBottom, TSpan iSpan, TGroup iGroup) {
    // Nothing is clipped here. The callers keep the rows inside the area and every non-empty span
    // between 0 and the area's width; anything wider would index past the groups.
    for (int y = iTop; y < iBottom; ++y) {
        int from = 0;
        int to = 0;
        iSpan(y, from, to);
        // An empty or reversed span has to be left out here, because the masks below assume at
        // least one pixel.
        if (from >= to) {
            continue;
        }
        // Groups are counted from the area's top row, but pixels from the image's row 0, so only
        // the group index subtracts areaTop. The stride is in bytes and is therefore added before
        // the cast to 32-bit pixels.
        const std::uint32_t* const groups =
            iRows.groups + static_cast<std::size_t>(y - iRows.areaTop) * iRows.rowGroups;
        auto* const pixels = reinterpret_cast<std::uint32_t*>(ioPixels + y * iStride) + iRows.areaLeft;
        // The span's end groups take the pixels inside it; those between, all (a masked store writes
        // no pixel of a group without layers).
        const int first = from >> 4;
        // The end is exclusive, so to - 1 is the last pixel. A span from 5 to 40 has first 0, last
        // 2, head 0xFFE0 (pixels 5 to 15) and tail 0x00FF (pixels 32 to 39). With to at 32, the
        // last group is 1 and its tail is the full 0xFFFF, so no group beyond the span is touched.
        const int last = (to - 1) >> 4;
        const std::uint32_t head = (0xFFFFu << (from & 15)) & 0xFFFFu;
        const std::uint32_t tail = 0xFFFFu >> (15 - ((to - 1) & 15));
        // A span within one group needs both limits at once: from 3 to 9, head 0xFFF8 and tail
        // 0x01FF leave 0x01F8, pixels 3 to 8. Two separate calls would write pixels outside the
        // span.
        if (first == last) {
            iGroup(pixels + 16 * first, groups[first], head & tail);
            continue;
        }
        iGroup(pixels + 16 * first, groups[first], head);
        for (int g = first + 1; g < last; ++g) {
            iGroup(pixels + 16 * g, groups[g], 0xFFFFu);
        }
        iGroup(pixels + 16 * last, groups[last], tail);
    }
}

// A group's pixels whose layer number passes the first layer's, set to that layer's pixel.
struct SGroupPortable {
    // Indexed by the stored layer number, not by the layer's index; entry 0 stands for an
    // uncovered pixel and is not written.
    std::uint32_t table[4];
    // The zero-based index of the first layer wanted. Stored numbers are one higher than the
    // index, so "number greater than first" keeps that layer and those after it, and drops 0
    // whatever first is. With first at 1, numbers 2 and 3 are written.
    std::uint32_t first;

    void operator()(std::uint32_t* ioAt, std::uint32_t iLayers, std::uint32_t iInside) const {
        for (int k = 0; k < 16; ++k) {
            const std::uint32_t layer = (iLayers >> (2 * k)) & 3u;
            if (layer > first && ((iInside >> k) & 1u) != 0) {
                ioAt[k] = table[layer];
            }
        }
    }
};

#if defined(ZAN_WIN_FRAME_LAYERS_VECTOR)
// A group whose pixels all lie inside the span lies inside the image: its chosen pixels are blended into
// those read. Elsewhere masked stores write the chosen pixels alone and touch nothing else, past the
// image's end included; some processors run them far slower than a read, a blend and a write.
struct SGroupAvx2 {
    std::uint32_t table[4];
    std::uint32_t first;

    [[gnu::target("avx2")]] void operator()(std::uint32_t* ioAt, std::uint32_t iLayers,
                                            std::uint32_t iInside) const {
        // Without this, a group with no layers would still be read and written back whole when it
        // lies inside the span.
        if (iLayers == 0) {
            return;
        }
        const __m256i pixels =
            _mm256_setr_epi32(static_cast<int>(table[0]), static_cast<int>(table[1]),
                              static_cast<int>(table[2]), static_cast<int>(table[3]), 0, 0, 0, 0);
        // One bit for each lane: ANDing the broadcast span mask with it and comparing for equality
        // turns bit k of the mask into a full lane k.
        const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        const __m256i shifts = _mm256_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14);
        const __m256i three = _mm256_set1_epi32(3);
        const __m256i low = _mm256_set1_epi32(static_cast<int>(first));
        if (iInside == 0xFFFFu) {
            // Both halves read, blended and written back whole, with no branch on what they hold: which
            // pixels a group sets follows no pattern a branch predictor learns.
            for (int half = 0; half < 2; ++half) {
                // Eight pixels take 16 bits of layer numbers, so the second half starts at bit 16;
                // the span mask further down has one bit a pixel and moves by 8 instead.
                const __m256i layer = _mm256_and_si256(
                    _mm256_srlv_epi32(_mm256_set1_epi32(static_cast<int>(iLayers >> (16 * half))), shifts),
                    three);
                const __m256i mask = _mm256_cmpgt_epi32(layer, low);
                // The layer number serves as the lane index into the table. It is at most 3, so
                // the zero lanes above are not picked.
                const __m256i chosen = _mm256_permutevar8x32_epi32(pixels, layer);
                auto* const at = reinterpret_cast<__m256i*>(ioAt + 8 * half);
                // The blend chooses byte by byte on each byte's top bit. The compare fills whole
                // lanes with ones or zeros, so a pixel is taken or kept as a unit.
                _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_loadu_si256(at), chosen, mask));
            }
            return;
        }
        for (int half = 0; half < 2; ++half) {
            const auto inside = static_cast<int>((iInside >> (8 * half)) & 0xFFu);
            const __m256i layer = _mm256_and_si256(
                _mm256_srlv_epi32(_mm256_set1_epi32(static_cast<int>(iLayers >> (16 * half))), shifts),
                three);
            // A pixel is written only if it passes both tests: its layer is late enough, and its
            // bit in the span mask is set.
            const __m256i mask = _mm256_and_si256(
                _mm256_cmpgt_epi32(layer, low),
                _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(inside), lanes), lanes));
            if (_mm256_testz_si256(mask, mask) != 0) {
                continue;
            }
            _mm256_maskstore_epi32(reinterpret_cast<int*>(ioAt + 8 * half), mask,
                                   _mm256_permutevar8x32_epi32(pixels, layer));
        }
    }
};

// One mask register covers all sixteen pixels, so full and partial groups take the same path.
// Lanes outside the mask are not written and cannot fault, which lets an end group reach past the
// image's last pixel.
struct SGroupAvx512 {
    std::uint32_t table[4];
    std::uint32_t first;

    [[gnu::target("avx512f")]] void operator()(std::uint32_t* ioAt, std::uint32_t iLayers,
                                               std::uint32_t iInside) const {
        const __m512i pixels = _mm512_setr_epi32(static_cast<int>(table[0]), static_cast<int>(table[1]),
                                                 static_cast<int>(table[2]), static_cast<int>(table[3]), 0, 0,
                                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        const __m512i shifts = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
        // The zero-masking forms: the plain ones leave a lane undefined that GCC 12 takes for unset.
        const __mmask16 all = 0xFFFF;
        const __m512i layer = _mm512_and_si512(
            _mm512_maskz_srlv_epi32(all, _mm512_set1_epi32(static_cast<int>(iLayers)), shifts),
            _mm512_set1_epi32(3));
        // The compare runs under the span mask, so lanes outside the span come out 0 and need no
        // separate AND.
        const __mmask16 mask = _mm512_mask_cmpgt_epu32_mask(static_cast<__mmask16>(iInside), layer,
                                                            _mm512_set1_epi32(static_cast<int>(first)));
        _mm512_mask_storeu_epi32(ioAt, mask, _mm512_maskz_permutexvar_epi32(all, layer, pixels));
    }
};

// PrivFillRows is compiled without a target of its own, and an AVX2 function cannot be inlined
// into such code. Flattening the loop into this function puts the group writer inside it, instead
// of a call for each group.
template <typename TSpan>
[[gnu::target("avx2"), gnu::flatten]] void PrivFillAvx2(const SLayerRows& iRows, std::uint8_t* ioPixels,
                                                        std::ptrdiff_t iStride, int iTop, int iBottom,
                                                        TSpan iSpan, const SGroupAvx2& iGroup) {
    PrivFillRows(iRows, ioPixels, iStride, iTop, iBottom, iSpan, iGroup);
}

// To be entered only on a processor with AVX-512F, since the whole loop may use its instructions;
// PrivFillLayers makes that choice.
template <typename TSpan>
[[gnu::target("avx512f"), gnu::flatten]] void PrivFillAvx512(const SLayerRows& iRows, std::uint8_t* ioPixels,
                                                             std::ptrdiff_t iStride, int iTop, int iBottom,
                                                             TSpan iSpan, const SGroupAvx512& iGroup) {
    PrivFillRows(iRows, ioPixels, iStride, iTop, iBottom, iSpan, iGroup);
}
#endif

} // namespace

bool zan_win_CFrameLayers::Build(std::span<const zan_win_CFrameBits* const> iBits,
                                 std::span<const std::uint32_t> iColors) {
    // Clearing first means that every early return leaves no layers behind, even when an earlier
    // Build succeeded.
    Clear();
    // The empty test must come before iBits[0] is read. The limit of three follows from the two
    // bits a pixel has: numbers 1 to 3, and 0 for none.
    if (iBits.empty() || iBits.size() > kMaxLayers || iColors.size() != iBits.size() || iBits[0] == nullptr) {
        return false;
    }
    const zan_win_CFrameBits& front = *iBits[0];
    // One area for all means that row y and group g name the same pixels in every layer, so the
    // rows can be merged without shifting.
    for (const zan_win_CFrameBits* bits : iBits) {
        if (bits == nullptr || !bits->IsSealed() || !(bits->GetArea() == front.GetArea()) ||
            bits->GetPenWidth() != front.GetPenWidth() || !(bits->GetOrigin() == front.GetOrigin())) {
            return false;
        }
    }
    mArea = front.GetArea();
    mPenWidth = front.GetPenWidth();
    mOrigin = front.GetOrigin();
    mCount = iBits.size();
    for (std::size_t k = 0; k < mCount; ++k) {
        const std::uint32_t color = iColors[k];
        // Swaps red and blue and sets the top byte: 0x00112233 becomes 0xFF332211.
        mPixels[k] = 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    }
    const auto width = static_cast<std::size_t>(std::max(0, mArea.Width()));
    const int height = std::max(0, mArea.Height());
    // Rounded up so that each row begins with a fresh group; a width of 33 takes 3 groups.
    mRowGroups = (width + 15) / 16;
    mGroups.assign(mRowGroups * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* const groups = mGroups.data() + static_cast<std::size_t>(y) * mRowGroups;
        for (std::size_t k = 0; k < mCount; ++k) {
            const std::uint64_t* const line = iBits[k]->GetRowBits(y);
            const auto number = static_cast<std::uint32_t>(k + 1);
            for (std::size_t g = 0; g < mRowGroups; ++g) {
                // A 64-bit word holds four groups, lowest pixels first: group 6 is in word 1,
                // shifted down by 32.
                const auto set = static_cast<std::uint32_t>((line[g >> 2] >> (16 * (g & 3))) & 0xFFFFu);
                if (set != 0) {
                    const std::uint32_t pairs = PrivSpreadBits(set);
                    // The pair is cleared before the new number goes in. A pixel of layer 1 (01)
                    // that layer 2 (10) also covers would otherwise become 11, which is layer 3.
                    // Going through the layers in order makes the last one win.
                    groups[g] = (groups[g] & ~(pairs * 3u)) | (pairs * number);
                }
            }
        }
    }
    return true;
}

// The area, pen width, origin and colours keep their old values; a count of 0 is what makes both
// fills return at once.
void zan_win_CFrameLayers::Clear() {
    mCount = 0;
    mRowGroups = 0;
    mGroups.clear();
}

namespace {

// The layers' pixels through the word writer the processor runs, for each row's span.
template <typename TSpan>
void PrivFillLayers(const SLayerRows& iRows, std::uint8_t* ioPixels, std::ptrdiff_t iStride, int iTop,
                    int iBottom, TSpan iSpan, const std::uint32_t (&iTable)[4], std::uint32_t iFirst) {
    // The processor is not tested here: the choice rests on GetFill, and any value without a case
    // of its own takes the portable writer.
    switch (zan_win_CFrameBits::GetFill()) {
#if defined(ZAN_WIN_FRAME_LAYERS_VECTOR)
    case zan_win_CFrameBits::kFillAvx512:
        PrivFillAvx512(iRows, ioPixels, iStride, iTop, iBottom, iSpan,
                       SGroupAvx512{{iTable[0], iTable[1], iTable[2], iTable[3]}, iFirst});
        return;
    case zan_win_CFrameBits::kFillAvx2:
        PrivFillAvx2(iRows, ioPixels, iStride, iTop, iBottom, iSpan,
                     SGroupAvx2{{iTable[0], iTable[1], iTable[2], iTable[3]}, iFirst});
        return;
#endif
    default:
        PrivFillRows(iRows, ioPixels, iStride, iTop, iBottom, iSpan,
                     SGroupPortable{{iTable[0], iTable[1], iTable[2], iTable[3]}, iFirst});
        return;
    }
}

} // namespace

// The image's size is not known here, so the caller must give a box whose overlap with the area
// lies inside the image.
void zan_win_CFrameLayers::Fill(std::uint8_t* ioPixels, std::ptrdiff_t iStride, const zan_win_SIntRect& iBox,
                                std::int32_t iFirst) const {
    const int left = std::max(iBox.left, mArea.left);
    const int right = std::min(iBox.right, mArea.right);
    const int top = std::max(iBox.top, mArea.top);
    const int bottom = std::min(iBox.bottom, mArea.bottom);
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // no layers, any index fails the second test.
    if (iFirst < 0 || static_cast<std::size_t>(iFirst) >= mCount || left >= right || top >= bottom) {
        return;
    }
    const SLayerRows rows{mGroups.data(), mRowGroups, mArea.left, mArea.top};
    // Shifted by one to match the stored numbers. Entries beyond the count may hold colours of an
    // earlier Build, but no group contains their numbers.
    const std::uint32_t table[4] = {0, mPixels[0], mPixels[1], mPixels[2]};
    const int from = left - mArea.left;
    const int to = right - mArea.left;
    PrivFillLayers(
        rows, ioPixels, iStride, top, bottom,
        [from, to](int, int& oFrom, int& oTo) {
            oFrom = from;
            oTo = to;
        },
        table, static_cast<std::uint32_t>(iFirst));
}

void zan_win_CFrameLayers::FillNearSegment(std::uint8_t* ioPixels, std::ptrdiff_t iStride,
                                           const zan_win_SIntRect& iBox, std::int32_t iFirst,
                                           const zan_win_SIntPoint& iFrom, const zan_win_SIntPoint& iTo,
                                           int iReach) const {
    // A negative reach counts as 0, leaving just the segment's own pixels and those its rounding
    // takes in.
    const int reach = std::max(0, iReach);
    // The ends are held as doubles, so the differences used for the slope cannot overflow an int.
    const double ax = zan_win_ClampCoord(iFrom.x);
    const double ay = zan_win_ClampCoord(iFrom.y);
    const double bx = zan_win_ClampCoord(iTo.x);
    const double by = zan_win_ClampCoord(iTo.y);
    const double low = std::min(ay, by);
    const double high = std::max(ay, by);
    const int left = std::max(iBox.left, mArea.left);
    const int right = std::min(iBox.right, mArea.right);
    const int top = std::max({iBox.top, mArea.top, static_cast<int>(low) - reach});
    // The 1 makes the bottom exclusive: ends at rows 10 and 20 with a reach of 3 give rows 7 to
    // 23, so bottom is 24 before clipping.
    const int bottom = std::min({iBox.bottom, mArea.bottom, static_cast<int>(high) + reach + 1});
    if (iFirst < 0 || static_cast<std::size_t>(iFirst) >= mCount || left >= right || top >= bottom) {
        return;
    }
    const SLayerRows rows{mGroups.data(), mRowGroups, mArea.left, mArea.top};
    const std::uint32_t table[4] = {0, mPixels[0], mPixels[1], mPixels[2]};
    const int areaLeft = mArea.left;
    // A row's pixels within the reach of the segment lie within the reach of the part of it whose rows
    // are within the reach.
    const double perRow = ay != by ? (bx - ax) / (by - ay) : 0.0;
    // Finds the part of the segment whose rows are within the reach, then widens its x range by
    // the reach. For (0,0) to (100,50), reach 2 and row 10, y runs from 8 to 12 and x from 16 to
    // 24, so the span is 14 to 27, exclusive, in an area starting at 0.
    const auto span = [=](int iY, int& oFrom, int& oTo) {
        const double y0 = std::max(low, static_cast<double>(iY - reach));
        const double y1 = std::min(high, static_cast<double>(iY + reach));
        // Set before the early return, so that a row without any part of the segment yields an
        // empty span, which PrivFillRows skips.
        oFrom = oTo = 0;
        if (y0 > y1) {
            return;
        }
        double x0 = std::min(ax, bx);
        double x1 = std::max(ax, bx);
        // A level segment has no slope to follow; each of its rows takes the full x range set
        // above.
        if (ay != by) {
            const double at0 = ax + perRow * (y0 - ay);
            const double at1 = ax + perRow * (y1 - ay);
            x0 = std::min(at0, at1);
            x1 = std::max(at0, at1);
        }
        // Floor and ceil round outwards, so a fraction of a pixel is not lost at either end. Where
        // the range misses the box, clipping leaves from at or above to, and the row is skipped.
        oFrom = std::max(left, static_cast<int>(std::floor(x0)) - reach) - areaLeft;
        oTo = std::min(right, static_cast<int>(std::ceil(x1)) + reach + 1) - areaLeft;
    };
    PrivFillLayers(rows, ioPixels, iStride, top, bottom, span, table, static_cast<std::uint32_t>(iFirst));
}
