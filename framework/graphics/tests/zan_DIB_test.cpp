// Tests of the streamed DIB form, memory blocks and the packed DIB conversions.
#include "framework/graphics/zan_CBitmapHolder.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_CPalette.h"
#include "framework/graphics/zan_UDIB.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XPlatformError.h"

#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UBitmaps.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const zan_CDequeSink& iSink) {
    return iSink.GetBytes();
}

TEST(DIBStream, WritesAndReadsBackAndSkipsWhatItDoesNotTake) {
    // The block gets exactly three bytes, without a terminating zero, so the stored count can be
    // compared with the text length.
    zan_CHandleHolder block(3);
    {
        // The lock lives only in this scope, so the block is unlocked again before the stream code
        // uses it.
        const zan_CGlobalLock lock(block);
        std::memcpy(lock.GetAddress(), "abc", 3);
    }
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_WriteDIBHandle(out, block.GetHandle());
    // A null handle still writes a full record with a count of 0, so a reader finds the same
    // number of records that were written.
    zan_WriteDIBHandle(out, nullptr);
    const std::vector<std::uint8_t> expected = {
        0x20, 0x44, 0x49, 0x42, // the code, "DIB " high byte first
        0x00, 0x00, 0x00, 0x02, // version 2
        0x00, 0x00, 0x00, 0x03, // 3 bytes
        'a',  'b',  'c',        // the bytes
        0x20, 0x44, 0x49, 0x42, // an empty block: code,
        0x00, 0x00, 0x00, 0x02, // version
        0x00, 0x00, 0x00, 0x00, // and n = 0
    };
    EXPECT_EQ(Bytes(sink), expected);

    // The same sink is read from its start, so both records have to be consumed to the last byte.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    zan_CHandleHolder read;
    read.Set(zan_ReadDIBHandle(in));
    ASSERT_EQ(read.GetSize(), 3U);
    EXPECT_EQ(std::memcmp(zan_CGlobalLock(read).GetAddress(), "abc", 3), 0);
    // The empty record comes back as null, as it went in. Its 12 bytes are consumed all the same,
    // which the readable count of 0 confirms.
    EXPECT_EQ(zan_ReadDIBHandle(in), nullptr);
    EXPECT_EQ(sink.GetReadableCount(), 0);

    // A wrong code and a version above 2 skip their bytes.
    const std::uint8_t skipped[] = {
        0x20, 0x44, 0x49, 0x43, 0, 0, 0, 2, 0, 0, 0, 2, 'x', 'y', // wrong code, 2 bytes
        0x20, 0x44, 0x49, 0x42, 0, 0, 0, 3, 0, 0, 0, 1, 'z',      // version 3, 1 byte
        0x20, 0x44, 0x49, 0x42, 0, 0, 0, 1, 0, 0, 0, 1, 'w',      // version 1, 1 byte: read
    };
    zan_CMemorySink memory(skipped, sizeof skipped);
    zan_CReadStream skipping(memory, true);
    EXPECT_EQ(zan_ReadDIBHandle(skipping), nullptr);
    // The header of 12 bytes and the 2 bytes of content are passed over. If the content were left
    // unread, the next call would take it for the start of a record.
    EXPECT_EQ(memory.GetPosition(), 14);
    EXPECT_EQ(zan_ReadDIBHandle(skipping), nullptr);
    zan_CHandleHolder last;
    // This record is found only if both skipped ones were passed over exactly.
    last.Set(zan_ReadDIBHandle(skipping));
    EXPECT_EQ(last.GetSize(), 1U);

    // A count beyond the bytes that follow fails before anything is allocated.
    const std::uint8_t huge[] = {0x20, 0x44, 0x49, 0x42, 0, 0, 0, 2, 0x7F, 0xFF, 0xFF, 0xF0, 1, 2};
    // The count claims 0x7FFFFFF0 bytes while 2 follow.
    zan_CMemorySink hugeSink(huge, sizeof huge);
    zan_CReadStream hugeIn(hugeSink, true);
    EXPECT_THROW((void)zan_ReadDIBHandle(hugeIn), zan_XFormatError);

    zan_CHandleHolder given(4);
    // Release gives the block to the caller, who has to free it. The holder reports size 0 from
    // then on.
    zan_HGlobal released = given.Release();
    EXPECT_EQ(given.GetSize(), 0U);
    zan_GlobalFree(released);
}

// Builds a bitmap of four repeating colours. Each row starts two colours further on than the row
// above, so neighbouring rows differ, but rows two apart are equal. A bitmap of 3 rows therefore
// looks the same upside down; one of 4 rows does not.
std::unique_ptr<zan_win_CImageSurface> Pattern(int iWidth, int iHeight) {
    auto bitmap = std::make_unique<zan_win_CImageSurface>(iWidth, iHeight);
    QImage& image = bitmap->GetImage();
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 51, 204)};
    for (int y = 0; y < iHeight; ++y) {
        for (int x = 0; x < iWidth; ++x) {
            image.setPixel(x, y, colours[(x + 2 * y) % 4]);
        }
    }
    return bitmap;
}

TEST(PackedDIB, RoundTripsAtEachDepth) {
    const auto bitmap = Pattern(5, 3);
    for (const int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        zan_CHandleHolder dib;
        dib.Set(zan_BitmapToPackedDIB(*bitmap, bits));
        // Depths up to 8 bits carry a colour table of 4 bytes for each possible value: 8 bytes at
        // 1 bit, 64 at 4 bits and 1024 at 8 bits. Deeper formats have none.
        const std::size_t table = bits <= 8 ? (std::size_t(4) << bits) : 0;
        // Rows are padded to a multiple of 4 bytes. Five pixels take 4 bytes at 1 bit, 8 at 8
        // bits, and at 24 bits 15 bytes padded to 16.
        const std::size_t row = ((5 * bits + 31) / 32) * 4;
        ASSERT_EQ(dib.GetSize(), 40 + table + 3 * row);
        const std::uint8_t* bytes = zan_CGlobalLock(dib).GetAddress();
        EXPECT_EQ(bytes[0], 40); // header size
        EXPECT_EQ(bytes[4], 5);  // width
        EXPECT_EQ(bytes[8], 3);  // height, rows from the bottom up
        EXPECT_EQ(bytes[14], bits);
        const auto back = zan_DIBToDeviceBitmap(dib.GetHandle(), nullptr);
        ASSERT_EQ(back->GetWidth(), 5);
        ASSERT_EQ(back->GetHeight(), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // GetPixel answers with red in the lowest byte, so the blue tone (0, 51, 204)
                // reads as 0x00CC3300.
                const std::uint32_t original = bitmap->GetPixel(x, y);
                const std::uint32_t restored = back->GetPixel(x, y);
                if (bits == 1) {
                    // Each pixel takes the nearer of black and white: only white stays white.
                    EXPECT_EQ(restored, original == 0x00FFFFFFu ? 0x00FFFFFFu : 0u);
                } else if (bits == 4 && original == 0x00CC3300u) {
                    // Not among the 16 standard colours: the nearest, blue.
                    EXPECT_EQ(restored, 0x00FF0000u);
                } else {
                    // Black, white and pure red survive from 4 bits upwards, and the fourth colour
                    // from 8 bits upwards.
                    EXPECT_EQ(restored, original) << x << "," << y;
                }
            }
        }
    }
}

TEST(PackedDIB, MalformedBytesAreFormatErrors) {
    const auto bitmap = Pattern(4, 4);
    // The intact DIB has 40 bytes of header, 1024 of colour table and 4 rows of 4 bytes, 1080 in
    // all.
    const std::vector<std::uint8_t> good = zan_win_UBitmaps::BitmapToPackedDIB(*bitmap, 8);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        std::size_t size;
    };
    // Each case overwrites one byte and states the size to announce. The first two write the 40
    // that is already there, so only their size matters. Numbers are stored low byte first: 0x10
    // at offset 1 makes the header size 0x1028, which is 4136 and more than the 1080 bytes; at
    // offset 11 it is the top byte of the height; at offset 33 it makes a table of 4096 entries,
    // where 8 bits allow 256.
    const Case cases[] = {
        {"cut rows", 0, 40, good.size() - 1},
        {"short header", 0, 40, 39},
        {"header beyond the bytes", 1, 0x10, good.size()},
        {"zero width", 4, 0, good.size()},
        {"huge height", 11, 0x10, good.size()},
        {"two planes", 12, 2, good.size()},
        {"unknown depth", 14, 7, good.size()},
        {"compressed", 16, 1, good.size()},
        {"table beyond its depth", 33, 0x10, good.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = good;
        bytes[c.at] = c.value;
        EXPECT_THROW((void)zan_win_UBitmaps::PackedDIBToBitmap(bytes.data(), c.size), zan_XFormatError);
    }
    // A top-down DIB reads its rows the other way.
    std::vector<std::uint8_t> topDown = zan_win_UBitmaps::BitmapToPackedDIB(*bitmap, 24);
    // A negative height marks rows stored from the top down. Only the sign is changed and the rows
    // stay where they are, so the bottom row of the source now comes out first.
    const auto minusFour = static_cast<std::uint32_t>(-4);
    std::memcpy(topDown.data() + 8, &minusFour, 4);
    const auto flipped = zan_win_UBitmaps::PackedDIBToBitmap(topDown.data(), topDown.size());
    // Rows 0 and 3 of the pattern differ at this column, white against blue, so an ignored sign
    // would show.
    EXPECT_EQ(flipped->GetPixel(1, 0), bitmap->GetPixel(1, 3));

    // A height of the least 32-bit value has no negation in 32 bits.
    std::vector<std::uint8_t> least = good;
    const auto leastHeight = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::min());
    std::memcpy(least.data() + 8, &leastHeight, 4);
    EXPECT_THROW((void)zan_win_UBitmaps::PackedDIBToBitmap(least.data(), least.size()), zan_XFormatError);
    // Every byte of a 16,384 × 8,192 one-bit DIB is there, but its 128 Mi pixels pass the limit of 64 Mi.
    std::vector<std::uint8_t> wide = zan_win_UBitmaps::BitmapToPackedDIB(*Pattern(1, 1), 1);
    const std::uint32_t side[2] = {16384, 8192};
    // Width and height lie next to each other at offsets 4 and 8, so one copy of 8 bytes sets
    // both.
    std::memcpy(wide.data() + 4, side, 8);
    // A row of 16,384 one-bit pixels takes 2048 bytes. With the rows in place a check of the byte
    // count has nothing to object to, and the pixel limit has to refuse the DIB.
    wide.resize(wide.size() + std::size_t{2048} * 8192);
    EXPECT_THROW((void)zan_win_UBitmaps::PackedDIBToBitmap(wide.data(), wide.size()), zan_XFormatError);
    // The surface itself does not throw for these sides; it comes out with a width of 0, which a
    // caller has to check.
    EXPECT_EQ(zan_win_CImageSurface(16384, 8192).GetWidth(), 0);

    // The holder gets a plain pointer, and the bitmap stays owned by the test.
    const zan_CBitmapHolder copy(bitmap.get());
    EXPECT_EQ(copy.GetSize().h, 4.0);
    EXPECT_EQ(copy.GetBitmap()->GetPixel(2, 0), bitmap->GetPixel(2, 0));
}

} // namespace

namespace {

TEST(Palette, EntriesBecomeTheColourTableOfSmallDIBs) {
    const std::uint8_t entries[] = {
        0x00, 0x00, 0xFF, 0, // blue, green, red: red
        0xFF, 0x00, 0x00, 0, // blue
    };
    // Entries are given as blue, green, red and a spare byte, while the resulting colours have red
    // in the lowest byte: 00 00 FF becomes 0x000000FF.
    const zan_CPalette palette(2, entries);
    EXPECT_EQ(palette.GetColors(), (std::vector<std::uint32_t>{0x000000FFu, 0x00FF0000u}));
    zan_win_CImageSurface bitmap(2, 1);
    // Neither pixel matches an entry exactly; each has to take the nearer one.
    bitmap.GetImage().setPixel(0, 0, qRgb(250, 0, 0));
    bitmap.GetImage().setPixel(1, 0, qRgb(0, 0, 200));
    const std::vector<std::uint8_t> dib =
        zan_win_UBitmaps::BitmapToPackedDIB(bitmap, 1, &palette.GetColors());
    EXPECT_EQ(dib[40 + 2], 0xFF); // the first table entry is red
    // The table of two entries ends at 40 + 8 = 48. The leftmost pixel is the highest bit, so the
    // indexes 0 and 1 give 01000000 in binary, 0x40.
    EXPECT_EQ(dib[48], 0x40);     // pixel 0 takes entry 0, pixel 1 entry 1
    const auto back = zan_win_UBitmaps::PackedDIBToBitmap(dib.data(), dib.size());
    // What comes back is the palette colour with red 255, not the 250 that was drawn.
    EXPECT_EQ(back->GetPixel(0, 0), 0x000000FFu);
    EXPECT_EQ(back->GetPixel(1, 0), 0x00FF0000u);
    EXPECT_THROW(zan_CPalette(0, entries), zan_XPlatformError);
    // Counts from 1 to 256 are the range between the two refused values. The array holds only 8
    // bytes, so the count has to be refused before that many entries are read.
    EXPECT_THROW(zan_CPalette(257, entries), zan_XPlatformError);
}

} // namespace
