// zan_CHandleFormatData: a payload held as one block of bytes.
#pragma once

#include "zan_CInterchangeFormatData.h"

#include <cstdint>
#include <memory>
#include <vector>

/// An item whose payload is one block of bytes that the item owns (the medium of kind 1). A received
/// block is taken over without a copy; for `Ztxt` the size stops at the first zero byte, so text items
/// never count a terminator.
class zan_CHandleFormatData : public zan_CInterchangeFormatData {
public:
    /// A block of iSize zero bytes, to be filled through GetData.
    zan_CHandleFormatData(std::uint32_t iFormatCode, std::uint32_t iSize);
    /// Takes the block over.
    zan_CHandleFormatData(std::uint32_t iFormatCode, std::vector<std::uint8_t>&& iBlock);
    ~zan_CHandleFormatData() override;

    [[nodiscard]] bool IsHandleData() const override { return true; }
    /// The block; empty after Forget or DetachMedium.
    [[nodiscard]] const std::vector<std::uint8_t>& GetBlock() const noexcept { return mMedium.bytes; }

private:
    void PrivAttach(std::uint32_t iFormatCode);
};

/// An item of a new block of iSize zero bytes.
[[nodiscard]] std::unique_ptr<zan_CHandleFormatData> zan_MakeHandleFormatData(std::uint32_t iFormatCode,
                                                                              std::uint32_t iSize);
/// An item holding a copy of the bytes.
[[nodiscard]] std::unique_ptr<zan_CHandleFormatData>
zan_MakeHandleFormatDataFromBytes(std::uint32_t iFormatCode, const void* iBytes, std::uint32_t iSize);
/// An item that takes the block over (received data).
[[nodiscard]] std::unique_ptr<zan_CHandleFormatData>
zan_MakeHandleFormatDataFromHandle(std::uint32_t iFormatCode, std::vector<std::uint8_t>&& iBlock);
