// zan_CPictureFormatData: a payload that is a picture.
#pragma once

#include "framework/core/zan_CInterchangeFormatData.h"

#include <cstdint>
#include <memory>

class zan_CPicture;

/// An item holding a picture (its medium: kind 0x40 with the picture's metafile bytes). It has no bytes
/// of its own to read; the picture is taken out with ReleasePicture.
class zan_CPictureFormatData : public zan_CInterchangeFormatData {
public:
    /// Holds a picture sharing the given picture's metafile.
    zan_CPictureFormatData(std::uint32_t iFormatCode, const zan_CPicture& iPicture);
    ~zan_CPictureFormatData() override;

    /// The picture of received metafile bytes; malformed bytes throw zan_XFormatError.
    [[nodiscard]] static std::unique_ptr<zan_CPictureFormatData>
    FromBytes(std::uint32_t iFormatCode, const std::uint8_t* iBytes, std::size_t iSize);

    [[nodiscard]] bool HasBytes() const override { return false; }
    [[nodiscard]] bool IsPictureData() const override { return true; }
    /// Deletes the picture too.
    void Forget() override;
    /// The picture, or null after ReleasePicture or Forget.
    [[nodiscard]] const zan_CPicture* GetPicture() const noexcept { return mPicture.get(); }
    /// Hands the picture to the caller; the medium stays.
    void ReleasePicture(std::unique_ptr<zan_CPicture>& oPicture) noexcept;

private:
    std::unique_ptr<zan_CPicture> mPicture;
};

/// The item a received medium makes: plain bytes (kind 1) a handle item that takes them over, metafile
/// bytes (kind 0x40) a picture item (malformed bytes throw zan_XFormatError); none for other kinds.
[[nodiscard]] std::unique_ptr<zan_CInterchangeFormatData>
zan_MakeFormatDataFromMedium(std::uint32_t iFormatCode, zan_SInterchangeMedium&& iMedium);
