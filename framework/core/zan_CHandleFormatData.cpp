// zan_CHandleFormatData: a payload held as one block of bytes.
#include "zan_CHandleFormatData.h"

#include "zan_UInterchangeFormats.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

// Holds the payload in mMedium and passes its address and size to SetData, so the bytes must be in
// their final place before that call. This constructor reports the full size, while the one that
// takes a block goes through PrivAttach, which may report less for text. The zan_Make functions
// choose between the two, so text copied from bytes keeps iSize as given, even with zeros inside.
zan_CHandleFormatData::zan_CHandleFormatData(std::uint32_t iFormatCode, std::uint32_t iSize)
    : zan_CInterchangeFormatData(iFormatCode) {
    mMedium.kind = zan_SInterchangeMedium::kMemory;
    mMedium.bytes.resize(iSize);
    SetData(mMedium.bytes.data(), iSize);
}

zan_CHandleFormatData::zan_CHandleFormatData(std::uint32_t iFormatCode, std::vector<std::uint8_t>&& iBlock)
    : zan_CInterchangeFormatData(iFormatCode) {
    // Sizes are carried in 32 bits, and the cast in PrivAttach would turn 4294967296 bytes into 0.
    // Thrown before the move, so the caller's block stays intact.
    if (iBlock.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("zan_CHandleFormatData: block larger than 4 GB");
    mMedium.kind = zan_SInterchangeMedium::kMemory;
    mMedium.bytes = std::move(iBlock);
    PrivAttach(iFormatCode);
}

zan_CHandleFormatData::~zan_CHandleFormatData() = default;

void zan_CHandleFormatData::PrivAttach(std::uint32_t iFormatCode) {
    auto size = static_cast<std::uint32_t>(mMedium.bytes.size());
    if (iFormatCode == zan_kTextFormat) {
        // Text bytes 'a', 'b', 0, 'c' give size 2, though the block keeps all 4. With no zero
        // byte, the whole block counts.
        const auto zero = std::find(mMedium.bytes.begin(), mMedium.bytes.end(), std::uint8_t{0});
        size = static_cast<std::uint32_t>(zero - mMedium.bytes.begin());
    }
    SetData(mMedium.bytes.data(), size);
}

std::unique_ptr<zan_CHandleFormatData> zan_MakeHandleFormatData(std::uint32_t iFormatCode,
                                                                std::uint32_t iSize) {
    return std::make_unique<zan_CHandleFormatData>(iFormatCode, iSize);
}

std::unique_ptr<zan_CHandleFormatData>
zan_MakeHandleFormatDataFromBytes(std::uint32_t iFormatCode, const void* iBytes, std::uint32_t iSize) {
    auto item = std::make_unique<zan_CHandleFormatData>(iFormatCode, iSize);
    // With size 0 nothing is copied, so iBytes may then be null.
    if (iSize > 0)
        std::memcpy(item->GetData(), iBytes, iSize);
    return item;
}

std::unique_ptr<zan_CHandleFormatData>
zan_MakeHandleFormatDataFromHandle(std::uint32_t iFormatCode, std::vector<std::uint8_t>&& iBlock) {
    return std::make_unique<zan_CHandleFormatData>(iFormatCode, std::move(iBlock));
}
