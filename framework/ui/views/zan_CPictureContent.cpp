// zan_CPictureContent: the picture a picture component shows.
#include "zan_CPictureContent.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CPictureStreamer.h"
#include "framework/graphics/zan_UDIB.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UMetafiles.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kBitmapDepth = 24;
/// A drawn bitmap form holds at most this many pixels, or as many as the metafile has bytes times the
/// factor when that is more: a small metafile with a large frame is not saved as a large bitmap.
constexpr std::int64_t kFormPixelsAtLeast = 65536;
constexpr std::int64_t kFormPixelsPerMetafileByte = 4;

} // namespace

zan_CPictureContent::zan_CPictureContent() = default;

zan_CPictureContent::~zan_CPictureContent() = default;

bool zan_CPictureContent::PrivFindSoleBitmap(zan_win_UMetafiles::SSoleBitmap& oSole) const {
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::vector<std::uint8_t>& metafile = mPicture.GetBytes();
    return mPicture.HasMetafile() && !mBitmapForm && mPicture.GetRenderSize(width, height) &&
           zan_win_UMetafiles::FindSoleBitmap(metafile.data(), metafile.size(), oSole) &&
           oSole.mWidth == width && oSole.mHeight == height && oSole.mPaddingZero;
}

std::int32_t zan_CPictureContent::GetLevelSize() const {
    // The size is known before the level is written, so that a long level is never moved to make room
    // for its longer header.
    const bool has = mPicture.HasMetafile();
    std::int64_t size = 1 + 2;
    if (has)
        size += zan_CPictureStreamer(const_cast<zan_CPicture&>(mPicture)).GetSize();
    zan_win_UMetafiles::SSoleBitmap sole;
    if (PrivFindSoleBitmap(sole)) {
        size += 8 + 40 + static_cast<std::int64_t>(sole.mRowBytes) * sole.mHeight;
    } else if (has && !PrivGetBitmapForm().empty()) {
        size += 8 + static_cast<std::int64_t>(PrivGetBitmapForm().size());
    }
    for (const SForm& form : mOtherForms)
        size += 8 + static_cast<std::int64_t>(form.mBytes.size());
    if (size > std::numeric_limits<std::int32_t>::max())
        throw zan_XFormatError();
    return static_cast<std::int32_t>(size);
}

void zan_CPictureContent::WriteLevel(zan_CWriteStream& ioStream) const {
    const bool has = mPicture.HasMetafile();
    ioStream.WriteUInt8(has ? 1 : 0);
    if (has)
        zan_CPictureStreamer(const_cast<zan_CPicture&>(mPicture)).Write(ioStream);
    // A picture of one bitmap at its own size has that bitmap's rows for its bitmap form: they go from
    // the metafile to the stream without a copy between.
    zan_win_UMetafiles::SSoleBitmap sole;
    if (PrivFindSoleBitmap(sole)) {
        const std::vector<std::uint8_t>& metafile = mPicture.GetBytes();
        const std::vector<std::uint8_t> header =
            zan_win_UMetafiles::MakePackedDIBHeader24(sole.mWidth, sole.mHeight);
        const std::size_t rows = sole.mRowBytes * static_cast<std::size_t>(sole.mHeight);
        ioStream.WriteInt16(static_cast<std::int16_t>(mOtherForms.size() + 1));
        ioStream.WriteUInt32(kBitmapFormTag);
        ioStream.WriteUInt32(static_cast<std::uint32_t>(header.size() + rows));
        ioStream.WriteBytes(header.data(), static_cast<std::int32_t>(header.size()));
        ioStream.WriteBytes(metafile.data() + sole.mBitsOffset, static_cast<std::int32_t>(rows));
        PrivWriteOtherForms(ioStream);
        return;
    }
    static const std::vector<std::uint8_t> sNone;
    const std::vector<std::uint8_t>& bitmap = has ? PrivGetBitmapForm() : sNone;
    // A rendered bitmap is bounded well below this; a size beyond 32 bits must never reach a count.
    if (bitmap.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw zan_XFormatError();
    const std::size_t forms = mOtherForms.size() + (bitmap.empty() ? 0 : 1);
    ioStream.WriteInt16(static_cast<std::int16_t>(forms));
    if (!bitmap.empty()) {
        ioStream.WriteUInt32(kBitmapFormTag);
        ioStream.WriteUInt32(static_cast<std::uint32_t>(bitmap.size()));
        ioStream.WriteBytes(bitmap.data(), static_cast<std::int32_t>(bitmap.size()));
    }
    PrivWriteOtherForms(ioStream);
}

void zan_CPictureContent::PrivWriteOtherForms(zan_CWriteStream& ioStream) const {
    for (const SForm& form : mOtherForms) {
        ioStream.WriteUInt32(form.mTag);
        ioStream.WriteUInt32(static_cast<std::uint32_t>(form.mBytes.size()));
        ioStream.WriteBytes(form.mBytes.data(), static_cast<std::int32_t>(form.mBytes.size()));
    }
}

const std::vector<std::uint8_t>& zan_CPictureContent::PrivGetBitmapForm() const {
    if (!mBitmapForm) {
        zan_CHandleHolder bitmap;
        const auto metafileBytes = static_cast<std::int64_t>(mPicture.GetBytes().size());
        bitmap.Set(
            zan_MakePictureDIB(mPicture, kBitmapDepth,
                               std::max(kFormPixelsAtLeast, kFormPixelsPerMetafileByte * metafileBytes)));
        auto form = std::make_shared<std::vector<std::uint8_t>>();
        if (bitmap.GetHandle() != nullptr)
            *form = std::move(bitmap.GetHandle()->mBytes);
        mBitmapForm = std::move(form);
    }
    return *mBitmapForm;
}

void zan_CPictureContent::ReadLevel(zan_CReadStream& ioStream) {
    mPicture = zan_CPicture();
    mBitmapForm.reset();
    mOtherForms.clear();
    if (!ioStream.GetSink().HasReadable(1))
        return;
    if (ioStream.ReadUInt8() != 0)
        zan_CPictureStreamer(mPicture).Read(ioStream);
    if (!ioStream.GetSink().HasReadable(2))
        return;
    const std::int16_t count = ioStream.ReadInt16();
    for (std::int16_t i = 0; i < count; ++i) {
        ioStream.CheckReadable(8);
        const std::uint32_t tag = ioStream.ReadUInt32();
        const std::uint32_t size = ioStream.ReadUInt32();
        if (size > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            throw zan_XFormatError();
        ioStream.CheckReadable(size);
        std::vector<std::uint8_t> bytes(size);
        if (size > 0)
            ioStream.ReadBytes(bytes.data(), static_cast<std::int32_t>(size));
        if (tag != kBitmapFormTag) {
            mOtherForms.push_back(SForm{tag, std::move(bytes)});
            continue;
        }
        if (mPicture.HasMetafile())
            continue;
        // Without a metafile that can be played, the picture comes from its bitmap form.
        zan_CHandleHolder dib(bytes.size());
        dib.GetHandle()->mBytes = std::move(bytes);
        try {
            if (std::unique_ptr<zan_win_CImageSurface> bitmap =
                    zan_DIBToDeviceBitmap(dib.GetHandle(), nullptr))
                mPicture = zan_CPicture::FromBitmap(*bitmap);
        } catch (const zan_XFormatError&) {
            // A damaged bitmap form leaves the picture empty.
        }
    }
}
