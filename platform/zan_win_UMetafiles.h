// zan_win_UMetafiles: enhanced-metafile bytes: checking them, reading their header and records, and
// writing the minimal metafile that holds one bitmap.
#pragma once

#include "zan_win_SIntRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class zan_win_CImageSurface;

/// An enhanced metafile: its bytes exactly as read or made, so that it saves back unchanged.
struct zan_win_SMetafile {
    std::vector<std::uint8_t> mBytes;
};

/// The enhanced-metafile handle; null for none.
using zan_HEnhMetaFile = zan_win_SMetafile*;

namespace zan_win_UMetafiles {

inline constexpr std::uint32_t kHeaderRecord = 1;
inline constexpr std::uint32_t kEndRecord = 14;
inline constexpr std::uint32_t kStretchDIBitsRecord = 81;
inline constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"

/// One record of a checked metafile: its type and where its bytes lie.
struct SRecord {
    std::uint32_t mType = 0;
    std::size_t mOffset = 0;
    std::size_t mSize = 0;
};

/// Checks the bytes as an enhanced metafile (header record with its signature, a byte count within the
/// bytes, records of at least 8 bytes in multiples of 4 that end with the end record) and answers its
/// records; throws zan_XFormatError otherwise.
[[nodiscard]] std::vector<SRecord> Check(const std::uint8_t* iBytes, std::size_t iSize);
/// The header's bounds (inclusive, device units) of checked bytes.
[[nodiscard]] zan_win_SIntRect GetBounds(const std::uint8_t* iBytes);
/// Whether the bounds lie on a page: every side within the page coordinate limit of zan_win_ULimits.
[[nodiscard]] bool AreBoundsOnPage(const zan_win_SIntRect& iBounds) noexcept;
/// Where the rows of a metafile's sole bitmap lie (see SoleBitmapAsPackedDIB).
struct SSoleBitmap {
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    std::size_t mBitsOffset = 0; // from the metafile's first byte
    std::size_t mRowBytes = 0;
    bool mPaddingZero = false; // every row's padding bytes are zero
};

/// Finds the sole bitmap of bytes that SoleBitmapAsPackedDIB takes; false for any other bytes.
[[nodiscard]] bool FindSoleBitmap(const std::uint8_t* iBytes, std::size_t iSize, SSoleBitmap& oBitmap);
/// The 40-byte header of a packed, uncompressed, bottom-up 24-bit DIB of the size, as packing a bitmap
/// writes it.
[[nodiscard]] std::vector<std::uint8_t> MakePackedDIBHeader24(std::int32_t iWidth, std::int32_t iHeight);
/// When the bytes are a checked metafile of one stretch-DIB record that draws an uncompressed 24-bit
/// bottom-up bitmap at (0, 0) in its own size, which is the size of the bounds: that bitmap as a packed
/// DIB, exactly as drawing the metafile at its size into a bitmap and packing that at 24 bits gives it.
/// Empty for any other bytes.
[[nodiscard]] std::vector<std::uint8_t> SoleBitmapAsPackedDIB(const std::uint8_t* iBytes, std::size_t iSize);
/// A metafile of three records (header, a stretch-DIB record drawing the bitmap at (0, 0) in its own
/// size, end) holding the bitmap as a 24-bit DIB.
[[nodiscard]] std::vector<std::uint8_t> MakeFromBitmap(const zan_win_CImageSurface& iBitmap);

} // namespace zan_win_UMetafiles
