// Test kinds and helpers for the document-model tests.
#pragma once

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_MFrameSection.h"
#include "app/shell/zo_RegisterShell.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace shelltest {

/// A content with one 32-bit value (level `tstN`).
class CTestContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(CTestContent, zan_CContent, zan_FourCC("tstN"))
    std::int32_t mValue = 0;
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteInt32(mValue); }
    void ReadLevel(zan_CReadStream& ioStream) { mValue = ioStream.ReadInt32(); }
};

/// A component kind `tstC` with a name level and a content.
class CTestComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CTestComponent, zan_CComponent, zan_FourCC("tstC"))
    explicit CTestComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) { InstallHelper(); }
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CTestComponent>(iSpec.GetOwner());
    }
    [[nodiscard]] CTestContent& Content() const { return static_cast<CTestContent&>(*GetContent()); }
    void PostRestore(const zan_CStorageSpec& iSpec) override {
        ++mPostRestores;
        zan_CComponent::PostRestore(iSpec);
    }
    zan_CString mName;
    int mPostRestores = 0;
    void WriteLevel(zan_CWriteStream& ioStream) const { mName.WriteTo(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream) { mName.ReadFrom(ioStream); }

protected:
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CTestContent>(); }
};

/// A stand-in for control-text components, whose frames are never stored.
class CTestControlText : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CTestControlText, zan_CComponent, zan_FourCC("ctxt"))
    explicit CTestControlText(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CTestControlText>(iSpec.GetOwner());
    }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

/// A document owner with no undo history.
class CTestContainer : public cdc_CComponentContainer {
public:
    explicit CTestContainer(std::uint32_t iKey = 7) : cdc_CComponentContainer(iKey) {}
    zan_CUndoHistory* GetUndoHistory() override { return nullptr; }
};

/// A frames record `SFms` whose frames are component keys (u32 code `tstF`, then a one-level record).
class CTestFrames : public cdc_MFrameSection {
public:
    std::vector<std::uint32_t> mKeys;
    void ReadFrames(zan_CReadStream& ioStream) override {
        CRecord record(*this);
        mKeys.clear();
        record.Read(ioStream);
    }
    void WriteFrames(zan_CWriteStream& ioStream) const override {
        CRecord record(const_cast<CTestFrames&>(*this));
        record.Write(ioStream);
    }
    [[nodiscard]] std::int32_t GetFrameCount() const override { return static_cast<std::int32_t>(mKeys.size()); }

private:
    class CRecord : public zan_MStreamable {
        ZAN_STREAMABLE_CLASS(CRecord, zan_MStreamable, zan_FourCC("SFms"))
        explicit CRecord(CTestFrames& iOwner) : mOwner(iOwner) {}
        void WriteLevel(zan_CWriteStream& ioStream) const {
            ioStream.WriteInt32(static_cast<std::int32_t>(mOwner.mKeys.size()));
            for (std::uint32_t key : mOwner.mKeys)
                ioStream.WriteUInt32(key);
        }
        void ReadLevel(zan_CReadStream& ioStream) {
            if (!ioStream.GetSink().HasReadable(4))
                return;
            const std::int32_t count = ioStream.ReadInt32();
            ioStream.CheckReadable(std::int64_t{count < 0 ? 0 : count} * 4);
            for (std::int32_t i = 0; i < count; ++i)
                mOwner.mKeys.push_back(ioStream.ReadUInt32());
        }
        CTestFrames& mOwner;
    };
};

inline void RegisterTestKinds() {
    zo_RegisterShell();
    cdc_CComponentArchiver::Get().Register(CTestComponent::kClassID, &CTestComponent::Create);
    cdc_CComponentArchiver::Get().Register(CTestControlText::kClassID, &CTestControlText::Create);
}

inline std::vector<std::uint8_t> TakeBytes(zan_CDequeSink& ioSink) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(ioSink.GetLength()));
    ioSink.SetPosition(0);
    if (!bytes.empty())
        ioSink.Read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    ioSink.SetPosition(0);
    return bytes;
}

} // namespace shelltest
