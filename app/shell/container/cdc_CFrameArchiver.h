// cdc_CFrameArchiver: makes component frames by class code.
#pragma once

#include "framework/core/zan_LArchiver.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <cstdint>
#include <memory>

/// The program's one frame archiver: class code to a creator that takes the host window of the frame
/// container that reads; the creator under 0xFFFFFFFF (the unrecognized-frame placeholder) serves every
/// other code. A frame is written as its stored class code and its record.
class cdc_CFrameArchiver : public zan_LArchiver<zan_CComponentFrame, zan_HWND> {
public:
    [[nodiscard]] static cdc_CFrameArchiver& Get();

    /// Reads a class code, makes the frame (a placeholder is told the code) and reads its record; the
    /// record is skipped when no frame is made.
    void Read(zan_CReadStream& ioStream, zan_HWND iWindow,
              std::unique_ptr<zan_CComponentFrame>& oObject) const override;
    /// Read, the creator looked up through the memo of a reader of many frames.
    void Read(zan_CReadStream& ioStream, zan_HWND iWindow, std::unique_ptr<zan_CComponentFrame>& oObject,
              SCreatorMemo& ioMemo) const;
    /// The code and record when the frame's kind is registered; nothing otherwise. Answers whether it wrote.
    bool WriteObject(zan_CWriteStream& ioStream, const zan_CComponentFrame& iFrame) const;
    /// The code and record of a frame whose kind the caller knows to be registered.
    void WriteRegistered(zan_CWriteStream& ioStream, const zan_CComponentFrame& iFrame) const;
    /// 4 plus the record's size when the kind is registered, else 0.
    [[nodiscard]] std::int32_t GetStoredSize(const zan_CComponentFrame& iFrame) const;

private:
    cdc_CFrameArchiver() = default;
};
