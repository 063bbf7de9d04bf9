// zan_CUnrecognizedComponent: the placeholder for a component kind this version does not know.
#pragma once

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CRawRecord.h"

#include <cstdint>
#include <memory>

/// What the component archiver makes for an unknown class code. It keeps the key and frames of the
/// component like any other, and keeps the stored form it was read from (record, content byte and
/// content record) together with the stored class code, so that saving writes back exactly what was
/// read and nothing of the unknown kind is lost. A placeholder not read in the document byte order
/// (big-endian framing and bodies) keeps nothing and writes its own class code 0xFFFFFFFF, its shared
/// level and its plain content.
class zan_CUnrecognizedComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(zan_CUnrecognizedComponent, zan_CComponent, 0xFFFFFFFF)

    explicit zan_CUnrecognizedComponent(zan_MComponentOwner* iOwner);
    ~zan_CUnrecognizedComponent() override;

    /// The archiver's creator: a placeholder owned by the storage spec's owner, with its content.
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    /// The class code the component was stored under, told by the archiver before it reads.
    void SetOriginalClassCode(std::uint32_t iCode) noexcept { mOriginalCode = iCode; }
    [[nodiscard]] std::uint32_t GetOriginalClassCode() const noexcept { return mOriginalCode; }
    [[nodiscard]] bool KeepsStoredForm() const noexcept { return !mRecord.IsEmpty(); }

    [[nodiscard]] std::uint32_t GetStoredClassCode() const override;
    /// A placeholder frame (zan_CUnrecognizedFrame) for the component, rebuilt.
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;
    [[nodiscard]] std::int32_t GetStorageSize(const zan_CStorageSpec& iSpec) const override;
    void WriteTo(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const override;
    void ReadFrom(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    std::uint32_t mOriginalCode = kClassID;
    zan_CRawRecord mRecord;
    bool mHasContentData = false;
    zan_CRawRecord mContentRecord;
};
