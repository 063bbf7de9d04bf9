// zan_CStorageSpec: the context in which a component is created, read or written.
#pragma once

#include "zan_UFourCC.h"

#include <cstdint>

class zan_MComponentOwner;

/// Says where a component is being made, read or written: the context kind (kDocument for the document
/// reader and writer, kInterchange for clipboard and drag data, kNew for a new-component command), the
/// data format's code (`Zdoc` for documents) and the owner the component will belong to.
class zan_CStorageSpec {
public:
    static constexpr std::uint16_t kNew = 0;
    static constexpr std::uint16_t kDocument = 1;
    static constexpr std::uint16_t kInterchange = 4;
    static constexpr std::uint32_t kDocumentFormat = zan_FourCC("Zdoc");

    zan_CStorageSpec(std::uint16_t iContextKind, std::uint32_t iFormatCode)
        : mContextKind(iContextKind), mFormatCode(iFormatCode) {}
    zan_CStorageSpec(std::uint16_t iContextKind, std::uint32_t iFormatCode, zan_MComponentOwner* iOwner)
        : mContextKind(iContextKind), mFormatCode(iFormatCode), mOwner(iOwner) {}
    zan_CStorageSpec(const zan_CStorageSpec&) = default;
    zan_CStorageSpec& operator=(const zan_CStorageSpec&) = default;
    virtual ~zan_CStorageSpec();

    [[nodiscard]] std::uint16_t GetContextKind() const noexcept { return mContextKind; }
    [[nodiscard]] std::uint32_t GetFormatCode() const noexcept { return mFormatCode; }
    [[nodiscard]] zan_MComponentOwner* GetOwner() const noexcept { return mOwner; }

private:
    std::uint16_t mContextKind;
    std::uint32_t mFormatCode;
    zan_MComponentOwner* mOwner = nullptr;
};
