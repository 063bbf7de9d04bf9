// zan_CPictureStreamer: the stream form of a picture's metafile.
#pragma once

#include "zan_CHandleHolder.h"

#include <cstdint>

class zan_CPicture;
class zan_CReadStream;
class zan_CWriteStream;

/// Writes and reads a picture's metafile as the tag " EMF", the version 65536, the byte count and the
/// metafile's bytes unchanged (three zero words for a picture without one). A reader of a later version's
/// form, another tag or bytes that are not a metafile skips the announced bytes and leaves the picture
/// empty; a count beyond the bytes the stream holds, or a metafile whose bounds lie beyond any page, is a
/// format error.
class zan_CPictureStreamer {
public:
    static constexpr std::uint32_t kTag = 0x20454D46; // " EMF"
    static constexpr std::uint32_t kVersion = 0x10000;

    explicit zan_CPictureStreamer(zan_CPicture& ioPicture) : mPicture(&ioPicture) {}

    /// 12, plus the metafile's bytes.
    [[nodiscard]] std::int32_t GetSize() const;
    void Write(zan_CWriteStream& ioStream) const;
    /// Empties the picture, then reads the form (always 12 bytes plus a positive count).
    void Read(zan_CReadStream& ioStream);

    [[nodiscard]] std::uint32_t GetTag() const noexcept { return mTag; }
    [[nodiscard]] std::uint32_t GetVersion() const noexcept { return mVersion; }

private:
    zan_CPicture* mPicture;
    std::uint32_t mTag = 0;
    std::uint32_t mVersion = 0;
};

/// The picture drawn into a bitmap of its render size (its natural size, scaled down to fit 4,096 pixels
/// a side), as a packed DIB of the depth; null for a picture without a size. A positive pixel limit scales
/// the bitmap down further, aspect kept, to hold at most that many pixels.
[[nodiscard]] zan_HGlobal zan_MakePictureDIB(const zan_CPicture& iPicture, int iBitsPerPixel,
                                             std::int64_t iMaxPixels = 0);
