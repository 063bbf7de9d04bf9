// Component kinds shared by the component and placeholder tests: an owner, a content and a kind.
#pragma once

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CContent.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MComponentOwner.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace componenttest {

// Supplies a minimal component setup for tests: an owner without undo, a content holding one
// integer, and a component that may or may not have such a content. The component and the content
// write fixed, easily recognised data through their level methods, so a test can compare the
// stored bytes or see what was read back. A byte helper and a shared storage spec serve the tests
// that write to memory.
class COwner : public zan_MComponentOwner {
public:
    COwner() : zan_MComponentOwner(42) {}
    zan_CUndoHistory* GetUndoHistory() override { return nullptr; }
};

class CValueContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(CValueContent, zan_CContent, zan_FourCC("vlCn"))
    std::int32_t mValue = 0;
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteInt32(mValue); }
    void ReadLevel(zan_CReadStream& ioStream) { mValue = ioStream.ReadInt32(); }
};

class CKind : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CKind, zan_CComponent, zan_FourCC("kind"))
    CKind(zan_MComponentOwner* iOwner, bool iWithContent)
        : zan_CComponent(iOwner), mWithContent(iWithContent) {
        // Called in the body, after mWithContent has its value, because CreateContent depends on
        // that flag.
        InstallHelper();
    }
    std::int32_t mIndex = 0;
    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return mIndex; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt16(0xBEEF); }
    void ReadLevel(zan_CReadStream& ioStream) {
        // A level with fewer than two bytes left is accepted and leaves mRead unchanged, at 0 in a
        // new object. After a full read of what WriteLevel wrote, mRead is 0xBEEF.
        if (ioStream.GetSink().HasReadable(2))
            mRead = ioStream.ReadUInt16();
    }
    std::uint16_t mRead = 0;

protected:
    std::unique_ptr<zan_CContent> CreateContent() override {
        return mWithContent ? std::make_unique<CValueContent>() : nullptr;
    }

private:
    bool mWithContent;
};

// Copies the whole sink whatever its position, and leaves the position at 0, so a test can read
// the same sink from the start afterwards.
inline std::vector<std::uint8_t> Bytes(zan_CDequeSink& ioSink) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(ioSink.GetLength()));
    ioSink.SetPosition(0);
    if (!bytes.empty())
        ioSink.Read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    ioSink.SetPosition(0);
    return bytes;
}

inline const zan_CStorageSpec kSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);

} // namespace componenttest
