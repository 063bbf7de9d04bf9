// zan_CComponent: the framework base of every kind of document component.
#include "zan_CComponent.h"

#include "zan_CReadStream.h"
#include "zan_CStorageSpec.h"
#include "zan_CString.h"
#include "zan_CStringList.h"
#include "zan_CWriteStream.h"
#include "zan_MComponentOwner.h"
#include "zan_XFormatError.h"

zan_CComponent::zan_CComponent(zan_MComponentOwner* iOwner) : mOwner(iOwner) {}

zan_CComponent::~zan_CComponent() {
    mContent.reset();
}

void zan_CComponent::InstallHelper() {
    mContent = CreateContent();
    if (mContent && mKey != 0)
        mContent->SetComponentReference(GetReference());
}

zan_CComponentFrame* zan_CComponent::CreateFrame(zan_win_SWindowTag* /*iWindow*/,
                                                 const zan_SRect& /*iBounds*/) {
    return nullptr;
}

std::unique_ptr<zan_CContent> zan_CComponent::CreateContent() {
    return nullptr;
}

void zan_CComponent::SetKey(zan_MComponentOwner* /*iContainer*/, std::uint32_t iKey) {
    if (mKey != 0)
        return;
    mKey = iKey;
    if (mContent)
        mContent->SetComponentReference(GetReference());
}

void zan_CComponent::GetReference(zan_CComponentReference& oReference) const {
    if (mOwner != nullptr)
        oReference.Set(mOwner->GetDocumentKey(), mKey);
    else
        oReference.Set(0, 0);
}

zan_CComponentReference zan_CComponent::GetReference() const {
    zan_CComponentReference reference;
    GetReference(reference);
    return reference;
}

void zan_CComponent::GetKindName(zan_CString& oText) const {
    oText.Clear();
    const zan_CStringList list(GetKindNameList());
    try {
        list.GetItem(static_cast<std::uint16_t>(GetKindNameIndex()), oText);
    } catch (...) {
        oText.Clear();
    }
    if (oText.IsEmpty())
        list.GetItem(0, oText);
}

zan_CUndoHistory* zan_CComponent::GetUndoHistory() {
    return mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr;
}

void zan_CComponent::SetChanged() {
    zan_MCommandOwner::SetChanged();
    if (mOwner != nullptr)
        mOwner->SetModified();
}

std::int32_t zan_CComponent::GetStorageSize(const zan_CStorageSpec& iSpec) const {
    std::int32_t size = GetStreamedSize() + 1;
    if (mContent)
        size += mContent->GetDataSize(iSpec);
    return size;
}

void zan_CComponent::WriteTo(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const {
    Write(ioStream);
    ioStream.WriteUInt8(mContent ? 1 : 0);
    if (mContent)
        mContent->WriteData(ioStream, iSpec);
}

void zan_CComponent::ReadFrom(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    Read(ioStream);
    ioStream.CheckReadable(1);
    if (ioStream.ReadUInt8() == 0)
        return;
    if (!mContent)
        throw zan_XFormatError();
    mContent->ReadData(ioStream, iSpec);
}

void zan_CComponent::PostRestore(const zan_CStorageSpec& iSpec) {
    if (mContent)
        mContent->PostRestore(iSpec);
}

void zan_CComponent::Revert(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    ReadFrom(ioStream, iSpec);
    PostRevert();
}

void zan_CComponent::PostRevert() {
    if (mContent)
        mContent->PostRevert();
}

void zan_CComponent::WriteLevel(zan_CWriteStream& ioStream) const {
    // An empty string: its length byte alone.
    ioStream.WriteUInt8(0);
}

void zan_CComponent::ReadLevel(zan_CReadStream& ioStream) {
    // The empty string every writer gives, passed over in place; any other is read as a string.
    zan_CSink& sink = ioStream.GetSink();
    if (const std::uint8_t* lead = sink.PeekDirect(1); lead != nullptr && *lead == 0) {
        (void)sink.TakeDirect(1);
        return;
    }
    zan_CString dropped;
    dropped.ReadFrom(ioStream);
}
