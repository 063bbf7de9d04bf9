// zan_CUnrecognizedComponent: the placeholder for a component kind this version does not know.
#include "zan_CUnrecognizedComponent.h"

#include "zan_CUnrecognizedFrame.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"

zan_CUnrecognizedComponent::zan_CUnrecognizedComponent(zan_MComponentOwner* iOwner)
    : zan_CComponent(iOwner) {}

zan_CUnrecognizedComponent::~zan_CUnrecognizedComponent() = default;

std::unique_ptr<zan_CComponent> zan_CUnrecognizedComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zan_CUnrecognizedComponent>(iSpec.GetOwner());
    component->InstallHelper();
    return component;
}

std::unique_ptr<zan_CContent> zan_CUnrecognizedComponent::CreateContent() {
    return std::make_unique<zan_CContent>();
}

zan_CComponentFrame* zan_CUnrecognizedComponent::CreateFrame(zan_win_SWindowTag* iWindow,
                                                             const zan_SRect& iBounds) {
    auto frame = std::make_unique<zan_CUnrecognizedFrame>(*this, iWindow, iBounds);
    frame->RebuildContent();
    return frame.release();
}

std::uint32_t zan_CUnrecognizedComponent::GetStoredClassCode() const {
    return KeepsStoredForm() ? mOriginalCode : kClassID;
}

std::int32_t zan_CUnrecognizedComponent::GetStorageSize(const zan_CStorageSpec& iSpec) const {
    if (!KeepsStoredForm())
        return zan_CComponent::GetStorageSize(iSpec);
    return mRecord.GetSize() + 1 + (mHasContentData ? mContentRecord.GetSize() : 0);
}

void zan_CUnrecognizedComponent::WriteTo(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const {
    if (!KeepsStoredForm()) {
        zan_CComponent::WriteTo(ioStream, iSpec);
        return;
    }
    mRecord.WriteTo(ioStream);
    ioStream.WriteUInt8(mHasContentData ? 1 : 0);
    if (mHasContentData)
        mContentRecord.WriteTo(ioStream);
}

void zan_CUnrecognizedComponent::ReadFrom(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    mRecord.Clear();
    mContentRecord.Clear();
    mHasContentData = false;
    if (!ioStream.GetSwapFlag() || !ioStream.IsSwapping()) {
        zan_CComponent::ReadFrom(ioStream, iSpec);
        return;
    }
    zan_CRawRecord record;
    record.ReadFrom(ioStream);
    record.ParseInto(*this);
    zan_CRawRecord contentRecord;
    ioStream.CheckReadable(1);
    const bool hasContentData = ioStream.ReadUInt8() != 0;
    if (hasContentData) {
        contentRecord.ReadFrom(ioStream);
        contentRecord.ParseInto(*GetContent());
    }
    mRecord = std::move(record);
    mContentRecord = std::move(contentRecord);
    mHasContentData = hasContentData;
}
