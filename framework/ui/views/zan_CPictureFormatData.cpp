// zan_CPictureFormatData: a payload that is a picture.
#include "zan_CPictureFormatData.h"

#include "framework/core/zan_CHandleFormatData.h"
#include "framework/graphics/zan_CPicture.h"

// Carries a picture as interchange data in two shapes: a picture object and the byte medium filled
// from it. FromBytes rebuilds the object from raw bytes, and the factory at the end picks the
// payload class by the medium's kind.
zan_CPictureFormatData::zan_CPictureFormatData(std::uint32_t iFormatCode, const zan_CPicture& iPicture)
    : zan_CInterchangeFormatData(iFormatCode), mPicture(std::make_unique<zan_CPicture>(iPicture)) {
    mMedium.kind = zan_SInterchangeMedium::kPicture;
    mMedium.bytes = mPicture->GetBytes();
}

zan_CPictureFormatData::~zan_CPictureFormatData() = default;

std::unique_ptr<zan_CPictureFormatData>
zan_CPictureFormatData::FromBytes(std::uint32_t iFormatCode, const std::uint8_t* iBytes, std::size_t iSize) {
    return std::make_unique<zan_CPictureFormatData>(iFormatCode, zan_CPicture::FromBytes(iBytes, iSize));
}

void zan_CPictureFormatData::Forget() {
    zan_CInterchangeFormatData::Forget();
    mPicture.reset();
}

void zan_CPictureFormatData::ReleasePicture(std::unique_ptr<zan_CPicture>& oPicture) noexcept {
    // The picture leaves with its new owner and mPicture becomes null, while the medium's bytes
    // stay; a picture already in oPicture is destroyed.
    oPicture = std::move(mPicture);
}

std::unique_ptr<zan_CInterchangeFormatData> zan_MakeFormatDataFromMedium(std::uint32_t iFormatCode,
                                                                         zan_SInterchangeMedium&& iMedium) {
    switch (iMedium.kind) {
    case zan_SInterchangeMedium::kMemory:
        // Memory bytes are moved out of the medium, whereas the picture case below only reads
        // them.
        return zan_MakeHandleFormatDataFromHandle(iFormatCode, std::move(iMedium.bytes));
    case zan_SInterchangeMedium::kPicture:
        return zan_CPictureFormatData::FromBytes(iFormatCode, iMedium.bytes.data(), iMedium.bytes.size());
    default:
        // Any other kind yields null, which callers must be ready for.
        return nullptr;
    }
}
