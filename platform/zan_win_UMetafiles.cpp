// zan_win_UMetafiles: enhanced-metafile bytes: checking them, reading their header and records, and
// writing the minimal metafile that holds one bitmap.
#include "zan_win_UMetafiles.h"

#include "zan_win_CImageSurface.h"
#include "zan_win_UBitmaps.h"
#include "zan_win_ULimits.h"

#include "framework/core/zan_XFormatError.h"

#include <cstring>

namespace {

// Reads and writes enhanced metafiles as little-endian 32-bit fields. Check walks the records and
// throws on malformed bytes; FindSoleBitmap builds on it, turns the exception into false, and
// looks for the three-record layout that MakeFromBitmap writes. SoleBitmapAsPackedDIB then copies
// the rows it found behind a header from MakePackedDIBHeader24. GetBounds tests nothing itself, so
// its bytes must have passed Check.
constexpr std::size_t kMinHeader = 88;
// The 27 header fields of 4 bytes that MakeFromBitmap writes; it must change together with them.
constexpr std::size_t kHeaderSize = 108;
// The 20 fields of 4 bytes that precede the bitmap in a stretch-DIB record, type and size
// included.
constexpr std::size_t kStretchFixed = 80;
constexpr std::size_t kEndSize = 20;

// Needs four readable bytes, at any alignment. Each byte is widened before its shift, since a top
// byte of 0x80 or more would not fit a signed int.
std::uint32_t PrivU32(const std::uint8_t* iData) {
    return static_cast<std::uint32_t>(iData[0]) | (static_cast<std::uint32_t>(iData[1]) << 8) |
           (static_cast<std::uint32_t>(iData[2]) << 16) | (static_cast<std::uint32_t>(iData[3]) << 24);
}

// Writes the low byte first, the order PrivU32 reads: kSignature becomes 20 45 4D 46.
void PrivPut32(std::vector<std::uint8_t>& ioBytes, std::uint32_t iValue) {
    for (int i = 0; i < 4; ++i) {
        ioBytes.push_back(static_cast<std::uint8_t>(iValue >> (8 * i)));
    }
}

void PrivRect(std::vector<std::uint8_t>& ioBytes, std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
              std::int32_t iBottom) {
    PrivPut32(ioBytes, static_cast<std::uint32_t>(iLeft));
    PrivPut32(ioBytes, static_cast<std::uint32_t>(iTop));
    PrivPut32(ioBytes, static_cast<std::uint32_t>(iRight));
    PrivPut32(ioBytes, static_cast<std::uint32_t>(iBottom));
}

} // namespace

namespace zan_win_UMetafiles {

std::vector<SRecord> Check(const std::uint8_t* iBytes, std::size_t iSize) {
    // The size test must come before the reads at offsets 0 and 40, which it keeps within the
    // bytes.
    if (iBytes == nullptr || iSize < kMinHeader || PrivU32(iBytes) != kHeaderRecord ||
        PrivU32(iBytes + 40) != kSignature) {
        throw zan_XFormatError();
    }
    // The walk is bounded by the byte count the header states, not by iSize; bytes beyond that
    // count are ignored.
    const std::size_t total = PrivU32(iBytes + 48);
    if (total > iSize || total < kMinHeader) {
        throw zan_XFormatError();
    }
    std::vector<SRecord> records;
    std::size_t offset = 0;
    while (offset < total) {
        // The type and size of a record take 8 bytes, so fewer left over cannot be read as a
        // record.
        if (total - offset < 8) {
            throw zan_XFormatError();
        }
        const std::uint32_t type = PrivU32(iBytes + offset);
        const std::size_t size = PrivU32(iBytes + offset + 4);
        // A size of at least 8 makes the loop advance, and comparing with what is left, instead of
        // adding to offset, cannot overflow. So offset never passes total and total - offset never
        // wraps. The first record must also hold the whole fixed header.
        if (size < 8 || size % 4 != 0 || size > total - offset || (offset == 0 && size < kMinHeader)) {
            throw zan_XFormatError();
        }
        records.push_back({type, offset, size});
        offset += size;
        if (type == kEndRecord) {
            break;
        }
    }
    // Reached without an end record when the records fill the byte count exactly but the last is
    // of another type.
    if (records.empty() || records.back().mType != kEndRecord) {
        throw zan_XFormatError();
    }
    return records;
}

// The casts bring back negative sides, which are stored as two's complement.
zan_win_SIntRect GetBounds(const std::uint8_t* iBytes) {
    return zan_win_SIntRect{
        static_cast<std::int32_t>(PrivU32(iBytes + 8)), static_cast<std::int32_t>(PrivU32(iBytes + 12)),
        static_cast<std::int32_t>(PrivU32(iBytes + 16)), static_cast<std::int32_t>(PrivU32(iBytes + 20))};
}

bool AreBoundsOnPage(const zan_win_SIntRect& iBounds) noexcept {
    return zan_win_ULimits::IsPageCoordinate(iBounds.left) &&
           zan_win_ULimits::IsPageCoordinate(iBounds.top) &&
           zan_win_ULimits::IsPageCoordinate(iBounds.right) &&
           zan_win_ULimits::IsPageCoordinate(iBounds.bottom);
}

// oBitmap is written only once all tests have passed, so a false answer leaves it as it was.
bool FindSoleBitmap(const std::uint8_t* iBytes, std::size_t iSize, SSoleBitmap& oBitmap) {
    std::vector<SRecord> records;
    try {
        records = Check(iBytes, iSize);
    } catch (const zan_XFormatError&) {
        return false;
    }
    // The minimum record size covers the fixed fields read below, the last of which ends at byte
    // 80.
    if (records.size() != 3 || records[1].mType != kStretchDIBitsRecord || records[1].mSize < kStretchFixed)
        return false;
    const std::uint8_t* at = iBytes + records[1].mOffset;
    const std::size_t size = records[1].mSize;
    const auto signed32 = [](const std::uint8_t* iAt) { return static_cast<std::int32_t>(PrivU32(iAt)); };
    const std::size_t infoOffset = PrivU32(at + 48);
    const std::size_t infoSize = PrivU32(at + 52);
    const std::size_t bitsOffset = PrivU32(at + 56);
    const std::size_t bitsSize = PrivU32(at + 60);
    // Both offsets count from the start of the record. Subtracting after the first comparison
    // avoids a sum that could wrap, and 40 bytes of info cover the header fields read next.
    if (infoOffset > size || infoSize > size - infoOffset || infoSize < 40 || bitsOffset > size ||
        bitsSize > size - bitsOffset)
        return false;
    const std::uint8_t* info = at + infoOffset;
    const std::int32_t width = signed32(info + 4);
    const std::int32_t height = signed32(info + 8);
    const auto u16 = [](const std::uint8_t* iAt) {
        return static_cast<std::uint32_t>(iAt[0] | (iAt[1] << 8));
    };
    const zan_win_SIntRect bounds = GetBounds(iBytes);
    // The size test refuses zero and negative heights, so top-down bitmaps, which store a negative
    // height, are not taken. It also ensures a width of at least 1, without which rowBytes could
    // be 0 in the division below. Bounds are inclusive, hence width - 1 and height - 1.
    if (PrivU32(info) != 40 || u16(info + 12) != 1 || u16(info + 14) != 24 || PrivU32(info + 16) != 0 ||
        !zan_win_ULimits::IsBitmapSizeAllowed(width, height) || signed32(at + 24) != 0 ||
        signed32(at + 28) != 0 || signed32(at + 72) != width || signed32(at + 76) != height ||
        bounds.left != 0 || bounds.top != 0 || bounds.right != width - 1 || bounds.bottom != height - 1)
        return false;
    // Rows are padded to whole 4-byte units: a width of 5 gives 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes of which 15 are pixels.
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) * 24 + 31) / 32) * 4;
    // Counts the whole rows present: 47 bytes at 16 a row make 2, too few for a height of 3.
    if (bitsSize / rowBytes < static_cast<std::size_t>(height))
        return false;
    oBitmap.mWidth = width;
    oBitmap.mHeight = height;
    oBitmap.mBitsOffset = records[1].mOffset + bitsOffset;
    oBitmap.mRowBytes = rowBytes;
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;
    oBitmap.mPaddingZero = true;
    // A width divisible by 4 has no padding, so the loop does not run and the flag stays true.
    // Otherwise it stops after the first row with a non-zero padding byte.
    for (std::int32_t row = 0; row < height && pixelBytes < rowBytes && oBitmap.mPaddingZero; ++row) {
        const std::uint8_t* pad = iBytes + oBitmap.mBitsOffset + rowBytes * static_cast<std::size_t>(row);
        for (std::size_t i = pixelBytes; i < rowBytes; ++i)
            oBitmap.mPaddingZero = oBitmap.mPaddingZero && pad[i] == 0;
    }
    return true;
}

std::vector<std::uint8_t> MakePackedDIBHeader24(std::int32_t iWidth, std::int32_t iHeight) {
    const std::size_t rowBytes = ((static_cast<std::size_t>(iWidth) * 24 + 31) / 32) * 4;
    std::vector<std::uint8_t> header;
    header.reserve(40);
    // Planes (1) and bits per pixel (24) are 16-bit fields written as one 32-bit value. The
    // positive height marks the rows as bottom-up, and 3780 pixels per metre is about 96 per inch.
    for (const std::uint32_t field :
         {40u, static_cast<std::uint32_t>(iWidth), static_cast<std::uint32_t>(iHeight), 1u | (24u << 16), 0u,
          static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(iHeight)), 3780u, 3780u, 0u, 0u})
        PrivPut32(header, field);
    return header;
}

std::vector<std::uint8_t> SoleBitmapAsPackedDIB(const std::uint8_t* iBytes, std::size_t iSize) {
    SSoleBitmap sole;
    if (!FindSoleBitmap(iBytes, iSize, sole))
        return {};
    std::vector<std::uint8_t> dib = MakePackedDIBHeader24(sole.mWidth, sole.mHeight);
    // The rows as they are; the padding is zero, as packing a drawn bitmap leaves it.
    const std::size_t pixelBytes = static_cast<std::size_t>(sole.mWidth) * 3;
    dib.resize(40 + sole.mRowBytes * static_cast<std::size_t>(sole.mHeight), 0);
    for (std::int32_t row = 0; row < sole.mHeight; ++row) {
        const std::size_t offset = sole.mRowBytes * static_cast<std::size_t>(row);
        // Copies only the pixel bytes, so padding that is not zero in the metafile does not reach
        // the result. Both sides are bottom-up with equal row sizes, so one offset serves both.
        std::memcpy(dib.data() + 40 + offset, iBytes + sole.mBitsOffset + offset, pixelBytes);
    }
    return dib;
}

std::vector<std::uint8_t> MakeFromBitmap(const zan_win_CImageSurface& iBitmap) {
    const std::vector<std::uint8_t> dib = zan_win_UBitmaps::BitmapToPackedDIB(iBitmap, 24);
    // Counts on the packed DIB being a 40-byte header followed directly by the rows, as a 24-bit
    // bitmap needs no colour table.
    constexpr std::size_t kInfo = 40;
    const std::size_t bits = dib.size() - kInfo;
    const std::size_t stretchSize = kStretchFixed + dib.size();
    // Worked out ahead because the header stores it before the rest is written. A 5 by 2 bitmap
    // has 32 bytes of rows, a DIB of 72, a stretch record of 152 and a total of 108 + 152 + 20 =
    // 280.
    const std::size_t total = kHeaderSize + stretchSize + kEndSize;
    const std::int32_t width = iBitmap.GetWidth();
    const std::int32_t height = iBitmap.GetHeight();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(total);
    // Header: bounds in device pixels (inclusive), frame in 0.01 mm at 96 pixels per inch.
    PrivPut32(bytes, kHeaderRecord);
    PrivPut32(bytes, kHeaderSize);
    PrivRect(bytes, 0, 0, width - 1, height - 1);
    // For example, 96 pixels give 2540, which is 25.4 mm or one inch.
    PrivRect(bytes, 0, 0, width * 2540 / 96, height * 2540 / 96);
    PrivPut32(bytes, kSignature);
    PrivPut32(bytes, 0x10000); // version
    PrivPut32(bytes, static_cast<std::uint32_t>(total));
    PrivPut32(bytes, 3);    // records
    PrivPut32(bytes, 1);    // handles (16 bits) and the reserved 16 bits
    PrivPut32(bytes, 0);    // description length
    PrivPut32(bytes, 0);    // description offset
    PrivPut32(bytes, 0);    // palette entries
    PrivPut32(bytes, 1000); // reference device in pixels
    PrivPut32(bytes, 1000);
    PrivPut32(bytes, 265); // and in millimetres (96 pixels per inch)
    PrivPut32(bytes, 265);
    PrivPut32(bytes, 0); // pixel format size, offset, OpenGL
    PrivPut32(bytes, 0);
    PrivPut32(bytes, 0);
    PrivPut32(bytes, 265000); // reference device in micrometres
    PrivPut32(bytes, 265000);
    // The bitmap, stretched to its own size at (0, 0).
    PrivPut32(bytes, kStretchDIBitsRecord);
    PrivPut32(bytes, static_cast<std::uint32_t>(stretchSize));
    PrivRect(bytes, 0, 0, width - 1, height - 1);
    PrivPut32(bytes, 0); // destination x, y
    PrivPut32(bytes, 0);
    PrivPut32(bytes, 0); // source x, y
    PrivPut32(bytes, 0);
    PrivPut32(bytes, static_cast<std::uint32_t>(width));
    PrivPut32(bytes, static_cast<std::uint32_t>(height));
    // Offsets count from the start of this record: the info lies at 80 and the bits at 120.
    PrivPut32(bytes, kStretchFixed);         // bitmap info offset
    PrivPut32(bytes, kInfo);                 // and size
    PrivPut32(bytes, kStretchFixed + kInfo); // bits offset
    PrivPut32(bytes, static_cast<std::uint32_t>(bits));
    PrivPut32(bytes, 0);          // colours are RGB values
    PrivPut32(bytes, 0x00CC0020); // source copy
    PrivPut32(bytes, static_cast<std::uint32_t>(width));
    PrivPut32(bytes, static_cast<std::uint32_t>(height));
    // Padded rows keep the DIB, and with it the record, a multiple of 4 bytes long, which Check
    // demands.
    bytes.insert(bytes.end(), dib.begin(), dib.end());
    // End: no palette.
    PrivPut32(bytes, kEndRecord);
    PrivPut32(bytes, kEndSize);
    PrivPut32(bytes, 0);
    PrivPut32(bytes, 16);
    // The last field repeats the record's size, so that a reader can find the end record from the
    // end of the bytes.
    PrivPut32(bytes, kEndSize);
    return bytes;
}

} // namespace zan_win_UMetafiles
