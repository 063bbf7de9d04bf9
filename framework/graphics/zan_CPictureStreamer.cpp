// zan_CPictureStreamer: the stream form of a picture's metafile.
#include "zan_CPictureStreamer.h"

#include "zan_CGraphicsContext.h"
#include "zan_CHandleHolder.h"
#include "zan_CPaintCanvas.h"
#include "zan_CPicture.h"
#include "zan_UDIB.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XGeometryError.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UMetafiles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Stores a picture as a 12-byte header (tag, version, byte count) followed by the metafile's
// bytes, and reads that form back. GetSize has to agree with what Write puts out, including the
// bare header of an empty picture. Read replaces the target picture only after the bytes have
// passed their checks. Apart from the stream, zan_MakePictureDIB turns a picture into a packed
// DIB, either by taking over its only bitmap or by drawing it.
std::int32_t zan_CPictureStreamer::GetSize() const {
    return 12 + static_cast<std::int32_t>(mPicture->GetBytes().size());
}

void zan_CPictureStreamer::Write(zan_CWriteStream& ioStream) const {
    const std::vector<std::uint8_t>& bytes = mPicture->GetBytes();
    if (!mPicture->HasMetafile() || bytes.empty()) {
        // The zero count makes Read stop after the header, leaving a picture without a metafile.
        ioStream.WriteUInt32(0);
        ioStream.WriteUInt32(0);
        ioStream.WriteInt32(0);
        return;
    }
    ioStream.WriteUInt32(kTag);
    ioStream.WriteUInt32(kVersion);
    ioStream.WriteInt32(static_cast<std::int32_t>(bytes.size()));
    ioStream.WriteBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// The picture is emptied first, so each early return below leaves it without a metafile rather
// than with its former one.
void zan_CPictureStreamer::Read(zan_CReadStream& ioStream) {
    *mPicture = zan_CPicture();
    ioStream.CheckReadable(12);
    mTag = ioStream.ReadUInt32();
    mVersion = ioStream.ReadUInt32();
    const std::int32_t size = ioStream.ReadInt32();
    if (size <= 0)
        return;
    // Asked before the vector is allocated, since the size comes from the stream itself.
    ioStream.CheckReadable(size);
    if (mTag != kTag || mVersion > kVersion) {
        // A foreign tag or a newer version is passed over by its stated size, which puts the
        // stream at whatever follows the picture.
        ioStream.Skip(size);
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    ioStream.ReadBytes(bytes.data(), size);
    // Only a format error from this check is absorbed; the geometry error thrown further down
    // reaches the caller.
    try {
        (void)zan_win_UMetafiles::Check(bytes.data(), bytes.size());
    } catch (const zan_XFormatError&) {
        // Bytes that are no metafile leave the picture without one; the rest of the stream reads on.
        return;
    }
    // A metafile whose bounds lie beyond any page is a damaged one, not a foreign one.
    if (!zan_win_UMetafiles::AreBoundsOnPage(zan_win_UMetafiles::GetBounds(bytes.data())))
        throw zan_XGeometryError();
    *mPicture = zan_CPicture::FromBytes(bytes.data(), bytes.size());
}

zan_HGlobal zan_MakePictureDIB(const zan_CPicture& iPicture, int iBitsPerPixel, std::int64_t iMaxPixels) {
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!iPicture.GetRenderSize(width, height))
        return nullptr;
    if (iMaxPixels > 0 && static_cast<std::int64_t>(width) * height > iMaxPixels) {
        // Both sides shrink by the square root of the excess: 4000 by 1000 with a limit of
        // 1,000,000 gets scale 0.5 and becomes 2000 by 500. A limit of 0 or less means none.
        const double scale = std::sqrt(static_cast<double>(iMaxPixels) /
                                       (static_cast<double>(width) * static_cast<double>(height)));
        // Rounding down keeps the product from creeping over the limit, and the minimum of 1 keeps
        // a very thin picture from losing a side.
        width = std::max(1, static_cast<std::int32_t>(std::floor(width * scale)));
        height = std::max(1, static_cast<std::int32_t>(std::floor(height * scale)));
    }
    // A picture that is one bitmap at its own size draws as that bitmap: its rows are taken as they are.
    if (iBitsPerPixel == 24 && iPicture.HasMetafile()) {
        const std::vector<std::uint8_t>& bytes = iPicture.GetBytes();
        std::vector<std::uint8_t> same =
            zan_win_UMetafiles::SoleBitmapAsPackedDIB(bytes.data(), bytes.size());
        // Width and height stand at bytes 4 and 8 of the DIB header, low byte first. They are
        // compared with the size after the pixel limit, so a bitmap that had to shrink is drawn
        // instead, as is a top-down one, whose negative height cannot match.
        if (!same.empty() && static_cast<std::int32_t>(same[4] | same[5] << 8 | same[6] << 16) == width &&
            static_cast<std::int32_t>(same[8] | same[9] << 8 | same[10] << 16) == height) {
            auto block = std::make_unique<zan_SMemoryBlock>();
            block->mBytes = std::move(same);
            // Ownership of the block passes to the caller.
            return block.release();
        }
    }
    zan_win_CImageSurface bitmap(width, height);
    {
        // The inner scope ends the context, canvas and device before the bitmap's pixels are
        // converted.
        zan_win_CDeviceContext device(bitmap);
        zan_CPaintCanvas canvas(device);
        zan_CGraphicsContext context(canvas);
        (void)iPicture.Draw(context, zan_SRect(0.0, 0.0, width, height));
    }
    return zan_BitmapToPackedDIB(bitmap, iBitsPerPixel);
}
