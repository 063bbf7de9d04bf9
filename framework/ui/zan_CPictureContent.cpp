// zan_CPictureContent: the picture a picture component shows.
#include "zan_CPictureContent.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CPictureStreamer.h"
#include "framework/graphics/zan_UDIB.h"
#include "platform/zan_win_CImageSurface.h"

#include <limits>

namespace {

constexpr int kBitmapDepth = 24;

} // namespace

zan_CPictureContent::zan_CPictureContent() = default;

zan_CPictureContent::~zan_CPictureContent() = default;

// Layout: a flag byte, the picture if the flag is 1, a 16-bit form count, then tag, size and bytes
// for each form. The bitmap form is rendered afresh from the picture and goes first; `ReadLevel`
// never keeps it among the other forms, so saving again does not double it.
void zan_CPictureContent::WriteLevel(zan_CWriteStream& ioStream) const {
    const bool has = mPicture.HasMetafile();
    ioStream.WriteUInt8(has ? 1 : 0);
    if (has)
        zan_CPictureStreamer(const_cast<zan_CPicture&>(mPicture)).Write(ioStream);
    zan_CHandleHolder bitmap;
    if (has)
        bitmap.Set(zan_MakePictureDIB(mPicture, kBitmapDepth));
    // A rendered bitmap is bounded well below this; a size beyond 32 bits must never reach a count.
    if (bitmap.GetSize() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw zan_XFormatError();
    // Must equal the number of forms written below, so an empty bitmap is left out of both. Two
    // other forms and a rendered bitmap give 3.
    const std::size_t forms = mOtherForms.size() + (bitmap.GetSize() > 0 ? 1 : 0);
    ioStream.WriteInt16(static_cast<std::int16_t>(forms));
    if (bitmap.GetSize() > 0) {
        ioStream.WriteUInt32(kBitmapFormTag);
        ioStream.WriteUInt32(static_cast<std::uint32_t>(bitmap.GetSize()));
        ioStream.WriteBytes(bitmap.GetHandle()->mBytes.data(), static_cast<std::int32_t>(bitmap.GetSize()));
    }
    for (const SForm& form : mOtherForms) {
        ioStream.WriteUInt32(form.mTag);
        ioStream.WriteUInt32(static_cast<std::uint32_t>(form.mBytes.size()));
        ioStream.WriteBytes(form.mBytes.data(), static_cast<std::int32_t>(form.mBytes.size()));
    }
}

// Old content is cleared first, so a stream that ends early does not leave parts of the former
// picture behind.
void zan_CPictureContent::ReadLevel(zan_CReadStream& ioStream) {
    mPicture = zan_CPicture();
    mOtherForms.clear();
    if (!ioStream.GetSink().HasReadable(1))
        return;
    if (ioStream.ReadUInt8() != 0)
        zan_CPictureStreamer(mPicture).Read(ioStream);
    // A level may end right after the picture; it then simply has no forms.
    if (!ioStream.GetSink().HasReadable(2))
        return;
    const std::int16_t count = ioStream.ReadInt16();
    for (std::int16_t i = 0; i < count; ++i) {
        // 8 bytes are the tag and the size, 4 each.
        ioStream.CheckReadable(8);
        const std::uint32_t tag = ioStream.ReadUInt32();
        const std::uint32_t size = ioStream.ReadUInt32();
        if (size > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            throw zan_XFormatError();
        // Checked before the buffer is made, so that a false size is met before it can ask for up
        // to 2 GB.
        ioStream.CheckReadable(size);
        std::vector<std::uint8_t> bytes(size);
        if (size > 0)
            ioStream.ReadBytes(bytes.data(), static_cast<std::int32_t>(size));
        if (tag != kBitmapFormTag) {
            // Forms with other tags are kept unread and in order, for `WriteLevel` to put back.
            mOtherForms.push_back(SForm{tag, std::move(bytes)});
            continue;
        }
        // The metafile wins over its bitmap form, which is dropped here because writing renders a
        // new one.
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
