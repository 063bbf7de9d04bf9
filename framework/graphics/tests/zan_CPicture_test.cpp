// Tests of pictures: the metafile made from a bitmap, playing it, sharing and malformed bytes.
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_CPictureStreamer.h"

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

namespace {

// Reads four bytes in the machine's byte order; on the little-endian machines Windows runs on,
// that is the order of metafile fields. memcpy allows any alignment, but the caller must make sure
// that iAt + 4 does not pass the end.
std::uint32_t U32(const std::vector<std::uint8_t>& iBytes, std::size_t iAt) {
    std::uint32_t value = 0;
    std::memcpy(&value, iBytes.data() + iAt, 4);
    return value;
}

TEST(Picture, MadeFromABitmapIsAMinimalMetafileThatPlaysBack) {
    zan_win_CImageSurface bitmap(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Red fills the left two columns and blue the right two, so a picture played back
            // mirrored or shifted would fail the pixel checks below.
            bitmap.GetImage().setPixel(x, y, x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
    }
    const zan_CPicture picture = zan_CPicture::FromBitmap(bitmap);
    ASSERT_TRUE(picture.HasMetafile());
    const std::vector<std::uint8_t>& bytes = picture.GetBytes();
    // Header record: type 1, 108 bytes, bounds (0, 0, 3, 1), " EMF", total size, 3 records.
    EXPECT_EQ(U32(bytes, 0), 1U);
    EXPECT_EQ(U32(bytes, 4), 108U);
    EXPECT_EQ(U32(bytes, 16), 3U);
    EXPECT_EQ(U32(bytes, 20), 1U);
    EXPECT_EQ(U32(bytes, 40), 0x464D4520U);
    EXPECT_EQ(U32(bytes, 48), bytes.size());
    EXPECT_EQ(U32(bytes, 52), 3U);
    // Then the stretch-DIB record (81) and the end record (14, 20 bytes).
    EXPECT_EQ(U32(bytes, 108), 81U);
    EXPECT_EQ(U32(bytes, bytes.size() - 20), 14U);
    EXPECT_EQ(zan_win_UHandles::GetMetafileHandleDataSize(picture.GetHandle()), bytes.size());
    zan_SRect frame;
    picture.GetFrame(frame);
    // The header's bounds are inclusive, the frame's right and bottom are not: 3 + 1 = 4 and 1 + 1
    // = 2.
    EXPECT_EQ(frame.right, 4);
    EXPECT_EQ(frame.bottom, 2);

    zan_win_CImageSurface target(20, 10);
    zan_CBitmapCanvas canvas(nullptr, target);
    zan_CGraphicsContext context(canvas);
    // The 4 by 2 bitmap is stretched to 8 by 4, so each source pixel covers 2 by 2: red takes
    // columns 2 to 5 and blue 6 to 9. Columns 1 and 11 lie outside and stay white.
    EXPECT_TRUE(picture.Draw(context, {2, 2, 10, 6}));
    target.EndDrawing();
    // GetPixel returns colours with red in the lowest byte, the reverse of qRgb, so 0x000000FF is
    // red and 0x00FF0000 is blue.
    EXPECT_EQ(target.GetPixel(3, 3), 0x000000FFu);
    EXPECT_EQ(target.GetPixel(8, 5), 0x00FF0000u);
    EXPECT_EQ(target.GetPixel(11, 3), 0x00FFFFFFu);
    EXPECT_EQ(target.GetPixel(1, 1), 0x00FFFFFFu);

    // A stored picture keeps its bytes as they came.
    const zan_CPicture stored = zan_CPicture::FromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(stored.GetBytes(), bytes);
}

TEST(Picture, CopiesShareTheMetafileThroughTheRegistry) {
    zan_win_CImageSurface bitmap(3, 3);
    // Held by pointer so that the first owner can be destroyed midway, while the copies still keep
    // the metafile alive.
    auto picture = std::make_unique<zan_CPicture>(zan_CPicture::FromBitmap(bitmap));
    const zan_HEnhMetaFile handle = picture->GetHandle();
    EXPECT_EQ(zan_CPicture::GetRegistrationCount(handle), 1);
    zan_CPicture copy(*picture);
    zan_CPicture assigned;
    assigned = copy;
    EXPECT_EQ(zan_CPicture::GetRegistrationCount(handle), 3);
    picture.reset();
    // Assigning an empty picture gives up the registration held before; with the original gone
    // too, the count falls from 3 to 1.
    assigned = zan_CPicture();
    EXPECT_EQ(zan_CPicture::GetRegistrationCount(handle), 1);
    // Detaching ends the registration without deleting the metafile: the handle passes to the
    // caller, who must delete it, as is done below.
    zan_HEnhMetaFile detached = copy.DetachHandle();
    EXPECT_EQ(detached, handle);
    EXPECT_FALSE(copy.HasMetafile());
    EXPECT_EQ(zan_CPicture::GetRegistrationCount(handle), 0);
    // The duplicate is a metafile of its own with equal bytes, so both handles have to be deleted.
    zan_HEnhMetaFile duplicate = zan_win_UHandles::CopyMetafileHandle(detached);
    EXPECT_EQ(duplicate->mBytes, detached->mBytes);
    EXPECT_TRUE(zan_win_UHandles::DeleteMetafileHandle(detached));
    EXPECT_TRUE(zan_win_UHandles::DeleteMetafileHandle(duplicate));

    // A null handle has size 0, but copying one throws.
    EXPECT_EQ(zan_win_UHandles::GetMetafileHandleDataSize(nullptr), 0U);
    EXPECT_THROW((void)zan_win_UHandles::CopyMetafileHandle(nullptr), zan_XPlatformError);
    zan_CPicture none;
    // A picture without a metafile still keeps a frame that was set on it.
    none.SetFrame({1, 2, 30, 40});
    zan_SRect frame;
    none.GetFrame(frame);
    EXPECT_EQ(frame.bottom, 40);
}

TEST(Picture, MalformedMetafilesAreRefused) {
    zan_win_CImageSurface bitmap(2, 2);
    const std::vector<std::uint8_t> good = zan_win_UMetafiles::MakeFromBitmap(bitmap);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        std::size_t size;
    };
    // Each case overwrites one byte and passes on the given size. "cut short" and "tiny" write the
    // 1 that is there already, so only their size is wrong. The second record starts at 108 with
    // its size at 112: 0x40 in the next byte makes that size at least 16,384, and 0x51 makes it
    // 81, no multiple of 4.
    const Case cases[] = {
        {"cut short", 0, 1, good.size() - 4},
        {"no header", 0, 2, good.size()},
        {"no signature", 40, 0, good.size()},
        {"record beyond the end", 113, 0x40, good.size()},
        {"record of odd size", 112, 0x51, good.size()},
        {"no end record", good.size() - 20, 13, good.size()},
        {"tiny", 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh copy, so that the damage of one does not hide the effect
        // of the next.
        std::vector<std::uint8_t> bytes = good;
        bytes[c.at] = c.value;
        EXPECT_THROW((void)zan_CPicture::FromBytes(bytes.data(), c.size), zan_XFormatError);
    }
}

/// The bytes with the header's bounds replaced.
std::vector<std::uint8_t> WithBounds(std::vector<std::uint8_t> iBytes, std::int32_t iLeft, std::int32_t iTop,
                                     std::int32_t iRight, std::int32_t iBottom) {
    const std::int32_t bounds[4] = {iLeft, iTop, iRight, iBottom};
    // The bounds follow the record's type and size, four bytes each, hence offset 8. The vector
    // came in by value, so the caller's bytes stay as they were.
    std::memcpy(iBytes.data() + 8, bounds, sizeof bounds);
    return iBytes;
}

TEST(Picture, BoundsBeyondAnyPageAreRefusedAndHugeOnesRenderWithinTheCap) {
    zan_win_CImageSurface bitmap(2, 2);
    const std::vector<std::uint8_t> good = zan_win_UMetafiles::MakeFromBitmap(bitmap);
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // In the first three the extent does not fit in 32 bits: 1 minus the least value, or the
    // greatest value plus 1. The last one does not overflow and is refused for its size alone, so
    // a guard against overflow would not be enough.
    for (const auto& bytes : {WithBounds(good, kLeast, 0, 1, 1), WithBounds(good, 0, kLeast, 1, 1),
                              WithBounds(good, 0, 0, kMost, 1), WithBounds(good, 0, 0, 1, 2000000)}) {
        EXPECT_THROW((void)zan_CPicture::FromBytes(bytes.data(), bytes.size()), zan_XFormatError);
    }

    // 32,767 by 16,000 is on a page; its bitmap is scaled down to 4,096 a side, the aspect kept.
    const std::vector<std::uint8_t> huge = WithBounds(good, 0, 0, 32766, 15999);
    const zan_CPicture picture = zan_CPicture::FromBytes(huge.data(), huge.size());
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The longer side sets the scale: 32,767 becomes 4,096, and 16,000 × 4,096 / 32,767 is about
    // 2,000.06, so 2,000.
    ASSERT_TRUE(picture.GetRenderSize(width, height));
    EXPECT_EQ(width, 4096);
    EXPECT_EQ(height, 2000);
    zan_CHandleHolder dib;
    dib.Set(zan_MakePictureDIB(picture, 24));
    ASSERT_NE(dib.GetHandle(), nullptr);
    // 40 bytes of header, then the rows: 4,096 × 3 = 12,288 bytes is a multiple of 4, so no row
    // needs padding.
    EXPECT_EQ(dib.GetSize(), 40 + std::size_t{4096} * 3 * 2000);
    EXPECT_FALSE(zan_CPicture().GetRenderSize(width, height));
}

TEST(Picture, ThePackedBitmapOfAPictureOfOneBitmapIsTheBitmapDrawn) {
    // Five pixels a row leave a byte of padding; the rows are read bottom up.
    zan_win_CImageSurface bitmap(5, 3);
    // Every pixel gets its own colour, so rows in the wrong order or swapped channels would show
    // up as different bytes.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            bitmap.GetImage().setPixel(x, y, qRgb(40 * x, 80 * y, 200 - 30 * x));
    const zan_CPicture picture = zan_CPicture::FromBitmap(bitmap);
    zan_CHandleHolder dib;
    dib.Set(zan_MakePictureDIB(picture, 24));
    ASSERT_NE(dib.GetHandle(), nullptr);
    EXPECT_EQ(dib.GetHandle()->mBytes, zan_win_UBitmaps::BitmapToPackedDIB(bitmap, 24));
    EXPECT_EQ(zan_win_UMetafiles::SoleBitmapAsPackedDIB(picture.GetBytes().data(), picture.GetBytes().size()),
              dib.GetHandle()->mBytes);

    // Bounds other than the bitmap's: the picture is drawn, stretched, as before.
    const std::vector<std::uint8_t> wider = WithBounds(picture.GetBytes(), 0, 0, 9, 2);
    // An empty result means that the bitmap cannot stand for the whole picture; the picture then
    // has to be rendered to get its packed bitmap.
    EXPECT_TRUE(zan_win_UMetafiles::SoleBitmapAsPackedDIB(wider.data(), wider.size()).empty());
    zan_CHandleHolder stretched;
    stretched.Set(zan_MakePictureDIB(zan_CPicture::FromBytes(wider.data(), wider.size()), 24));
    ASSERT_NE(stretched.GetHandle(), nullptr);
    const auto drawn = zan_win_UBitmaps::PackedDIBToBitmap(stretched.GetHandle()->mBytes.data(),
                                                           stretched.GetHandle()->mBytes.size());
    // The size follows the inclusive bounds, not the bitmap: 9 - 0 + 1 = 10 wide and 2 - 0 + 1 = 3
    // high.
    EXPECT_EQ(drawn->GetWidth(), 10);
    EXPECT_EQ(drawn->GetHeight(), 3);
}

TEST(Picture, PlayingAHeaderAtTheLeastCornerStaysWithinRange) {
    // A handle made around the checks, as one from an older reader would be.
    zan_win_CImageSurface bitmap(2, 2);
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    // The width is 1 + 2,147,483,648 + 1 = 2,147,483,650, just above what a signed 32-bit integer
    // holds, so playing must reckon the extent in a wider type. FromBytes would refuse these
    // bounds.
    zan_win_SMetafile metafile{WithBounds(zan_win_UMetafiles::MakeFromBitmap(bitmap), kLeast, kLeast, 1, 1)};
    zan_win_CImageSurface target(20, 10);
    zan_CBitmapCanvas canvas(nullptr, target);
    zan_CGraphicsContext context(canvas);
    // The metafile is a local variable, so the picture is given a copy of the handle that it can
    // own.
    EXPECT_TRUE(zan_CPicture(zan_win_UHandles::CopyMetafileHandle(&metafile)).Draw(context, {0, 0, 20, 10}));
}

TEST(PictureStreamer, BoundsBeyondAnyPageAreAFormatErrorAndForeignBytesAreSkipped) {
    zan_win_CImageSurface bitmap(2, 2);
    const std::vector<std::uint8_t> good = zan_win_UMetafiles::MakeFromBitmap(bitmap);
    // Lays out a stored picture as the streamer reads it: tag, version, byte count, then the
    // metafile's bytes.
    const auto stream = [](const std::vector<std::uint8_t>& iMetafile) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        out.WriteUInt32(zan_CPictureStreamer::kTag);
        out.WriteUInt32(zan_CPictureStreamer::kVersion);
        out.WriteInt32(static_cast<std::int32_t>(iMetafile.size()));
        out.WriteBytes(iMetafile.data(), static_cast<std::int32_t>(iMetafile.size()));
        return sink.GetBytes();
    };
    // Returns the number of bytes left unread; 0 means that the whole record was consumed. The
    // bytes are taken by value because the sink works directly on their storage.
    const auto read = [](std::vector<std::uint8_t> iBytes, zan_CPicture& oPicture) {
        zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
        zan_CReadStream in(sink, true);
        zan_CPictureStreamer(oPicture).Read(in);
        return sink.GetReadableCount();
    };
    zan_CPicture picture;
    EXPECT_EQ(read(stream(good), picture), 0);
    EXPECT_TRUE(picture.HasMetafile());
    std::vector<std::uint8_t> foreign = good;
    foreign[40] = 0;
    // Without the signature the bytes are no metafile, yet they are still read to the end, so
    // whatever follows in a stream would be found in its place. The picture, which held a metafile
    // from the read before, ends up empty.
    EXPECT_EQ(read(stream(foreign), picture), 0);
    EXPECT_FALSE(picture.HasMetafile());
    // The signature is intact here, so the bytes are not skipped as foreign. 2^30 + 1 fits in 32
    // bits; it is the size limit that makes this a format error.
    EXPECT_THROW(read(stream(WithBounds(good, 0, 0, 1 << 30, 1 << 30)), picture), zan_XFormatError);
}

} // namespace
