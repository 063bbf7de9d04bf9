// zan_CUnrecognizedFrame: the placeholder for a frame kind this version does not know.
#pragma once

#include "zan_CComponentFrame.h"

#include "framework/core/zan_CRawRecord.h"

#include <memory>

/// What the frame archiver makes for an unknown class code, and the frame of an unrecognized component.
/// It keeps its place and size and draws a framed message. It keeps the record it was read from and its
/// class code: saving writes the frame level anew (the frame may have moved) and every other level as it
/// was read. It never collapses.
class zan_CUnrecognizedFrame : public zan_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(zan_CUnrecognizedFrame, zan_CComponentFrame, 0xFFFFFFFF)

    static constexpr const char* kMessage = "This component is not recognized by this version of Veltra.";

    explicit zan_CUnrecognizedFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {}
    zan_CUnrecognizedFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zan_CComponentFrame(iComponent, iWindow, iBounds, false) {}
    ~zan_CUnrecognizedFrame() override;

    /// The archiver's creator.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    void SetOriginalClassCode(std::uint32_t iCode) noexcept { mOriginalCode = iCode; }
    [[nodiscard]] std::uint32_t GetOriginalClassCode() const noexcept { return mOriginalCode; }
    [[nodiscard]] std::uint32_t GetStoredClassCode() const override;
    /// Keeps the code as the original class code.
    void SetReadClassCode(std::uint32_t iCode) override { SetOriginalClassCode(iCode); }

    [[nodiscard]] std::int32_t GetStreamedSize() const override;
    void Write(zan_CWriteStream& ioStream) const override;
    void Read(zan_CReadStream& ioStream) override;

    void Collapse() override {}
    void Expand(const zan_SPoint& /*iSize*/) override {}
    void SetSize(const zan_SPoint& iSize) override;
    void Draw(zan_CCanvas& ioCanvas) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    std::uint32_t mOriginalCode = kClassID;
    zan_CRawRecord mRecord;
};
