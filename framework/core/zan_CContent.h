// zan_CContent: the data a component shows in its frames.
#pragma once

#include "zan_CBlockPool.h"
#include "zan_CComponentReference.h"
#include "zan_LStreamableClass.h"
#include "zan_UFourCC.h"

#include <cstdint>

class zan_CStorageSpec;

/// The content of a component: data its frames show, owned by the component and knowing it only by
/// reference. Its record starts with the empty level `ZCnt`; kinds add their own levels.
class zan_CContent : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CContent, zan_MStreamable, zan_FourCC("ZCnt"))
    ZAN_DOCUMENT_POOLED_CLASS(zan_CContent)

    zan_CContent() = default;
    zan_CContent(const zan_CContent&) = delete;
    zan_CContent& operator=(const zan_CContent&) = delete;
    ~zan_CContent() override;

    void GetComponentReference(zan_CComponentReference& oReference) const { oReference = mReference; }
    [[nodiscard]] const zan_CComponentReference& GetComponentReference() const noexcept { return mReference; }
    virtual void SetComponentReference(const zan_CComponentReference& iReference);

    /// The bytes WriteData writes (measured with a counting stream).
    [[nodiscard]] virtual std::int32_t GetDataSize(const zan_CStorageSpec& iSpec) const;
    /// Writes the content's data: its record unless a kind says otherwise.
    virtual void WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const;
    /// Reads what WriteData wrote.
    virtual void ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec);
    /// Called once every component of a document has been read.
    virtual void PostRestore(const zan_CStorageSpec& /*iSpec*/) {}
    /// Called after the component has been read again from its file.
    virtual void PostRevert() {}

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    zan_CComponentReference mReference;
};
