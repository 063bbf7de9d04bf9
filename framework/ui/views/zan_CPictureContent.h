// zan_CPictureContent: the picture a picture component shows.
#pragma once

#include "framework/core/zan_CContent.h"
#include "framework/graphics/zan_CPicture.h"
#include "platform/zan_win_UMetafiles.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Holds the picture. Level `PctC`: a has-picture byte, the picture's metafile form when it has one, then
/// a 16-bit count of further forms, each a 32-bit tag, a 32-bit size and the bytes: a bitmap form ("BMP ",
/// the picture as a packed DIB) is written for readers without a metafile player, and forms of other tags
/// are kept as read and written back. A reader without a usable metafile takes the picture from the
/// bitmap form. A bitmap form that is drawn stays in proportion to the metafile: at most 4 pixels for each
/// of its bytes, or 65,536 pixels, whichever is more.
class zan_CPictureContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(zan_CPictureContent, zan_CContent, zan_FourCC("PctC"))

    static constexpr std::uint32_t kBitmapFormTag = 0x424D5020; // "BMP "

    zan_CPictureContent();
    ~zan_CPictureContent() override;

    [[nodiscard]] const zan_CPicture& GetPicture() const noexcept { return mPicture; }
    void SetPicture(const zan_CPicture& iPicture) {
        mPicture = iPicture;
        mBitmapForm.reset();
    }

    /// The level's size, as WriteLevel writes it (rendering the bitmap form when it must be drawn).
    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    struct SForm {
        std::uint32_t mTag = 0;
        std::vector<std::uint8_t> mBytes;
    };

    /// The bitmap form, rendered from the picture when first written and kept until the picture changes.
    [[nodiscard]] const std::vector<std::uint8_t>& PrivGetBitmapForm() const;
    void PrivWriteOtherForms(zan_CWriteStream& ioStream) const;
    /// Whether the bitmap form is the sole bitmap of the metafile, taken as it is.
    [[nodiscard]] bool PrivFindSoleBitmap(zan_win_UMetafiles::SSoleBitmap& oSole) const;

    zan_CPicture mPicture;
    std::vector<SForm> mOtherForms;
    mutable std::shared_ptr<const std::vector<std::uint8_t>> mBitmapForm;
};
