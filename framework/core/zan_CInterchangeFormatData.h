// zan_CInterchangeFormatData: one payload in one interchange format.
#pragma once

#include <cstdint>
#include <vector>

/// What an item hands to a source (the platform's clipboard or drag data): the kind of payload and its
/// bytes. Kind 0 holds nothing, kind 1 plain bytes, kind 0x40 the metafile bytes of a picture.
struct zan_SInterchangeMedium {
    static constexpr std::uint32_t kNone = 0;
    static constexpr std::uint32_t kMemory = 1;
    static constexpr std::uint32_t kPicture = 0x40;

    std::uint32_t kind = kNone;
    std::vector<std::uint8_t> bytes;
};

/// The base of every data item: a format code, the medium that carries the payload and a view of the
/// payload's bytes (pointer and size). Items built from received data are untrusted: readers go through
/// zan_CInterchangeDataSink, which checks every read against the size.
class zan_CInterchangeFormatData {
public:
    /// An empty item: medium of kind 0, no bytes.
    explicit zan_CInterchangeFormatData(std::uint32_t iFormatCode) : mFormatCode(iFormatCode) {}
    zan_CInterchangeFormatData(const zan_CInterchangeFormatData&) = delete;
    zan_CInterchangeFormatData& operator=(const zan_CInterchangeFormatData&) = delete;
    virtual ~zan_CInterchangeFormatData();

    /// A copy of the medium.
    virtual void GetMedium(zan_SInterchangeMedium& oMedium) const;
    /// Hands the medium to the caller; the item then holds nothing (Forget).
    virtual void DetachMedium(zan_SInterchangeMedium& oMedium);
    [[nodiscard]] virtual bool HasBytes() const { return true; }
    [[nodiscard]] virtual const std::uint8_t* GetData() const { return mData; }
    [[nodiscard]] virtual std::uint8_t* GetData() { return mData; }
    [[nodiscard]] virtual std::uint32_t GetSize() const { return mSize; }
    [[nodiscard]] virtual bool IsHandleData() const { return false; }
    [[nodiscard]] virtual bool IsPictureData() const { return false; }
    /// Gives up the payload: no bytes, an empty medium.
    virtual void Forget();

    [[nodiscard]] std::uint32_t GetFormatCode() const noexcept { return mFormatCode; }

protected:
    /// Points the item's byte view at bytes the item keeps alive (its medium's, usually).
    void SetData(std::uint8_t* iData, std::uint32_t iSize) noexcept {
        mData = iData;
        mSize = iSize;
    }
    zan_SInterchangeMedium mMedium;

private:
    std::uint32_t mFormatCode;
    std::uint8_t* mData = nullptr;
    std::uint32_t mSize = 0;
};
