// cdc_CFrameArchiver: makes component frames by class code.
#include "cdc_CFrameArchiver.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Makes frames from class codes and moves them to and from a stream as a 4-byte code followed by
// the frame's own record. Reading one frame goes through the memo overload with a memo that lives
// for that call alone. WriteObject and GetStoredSize ask first whether the kind is registered,
// while WriteRegistered leaves that to its caller.
cdc_CFrameArchiver& cdc_CFrameArchiver::Get() {
    static cdc_CFrameArchiver sArchiver;
    return sArchiver;
}

void cdc_CFrameArchiver::Read(zan_CReadStream& ioStream, zan_HWND iWindow,
                              std::unique_ptr<zan_CComponentFrame>& oObject) const {
    SCreatorMemo memo;
    Read(ioStream, iWindow, oObject, memo);
}

void cdc_CFrameArchiver::Read(zan_CReadStream& ioStream, zan_HWND iWindow,
                              std::unique_ptr<zan_CComponentFrame>& oObject, SCreatorMemo& ioMemo) const {
    ioStream.CheckReadable(4);
    const std::uint32_t code = ioStream.ReadUInt32();
    oObject = Create(code, iWindow, ioMemo);
    if (!oObject) {
        // The record has to be consumed even without a frame, or the next read would take its
        // bytes for a class code.
        zan_MStreamable skipped;
        skipped.Read(ioStream);
        return;
    }
    oObject->SetReadClassCode(code);
    static_cast<zan_MStreamable&>(*oObject).Read(ioStream);
}

bool cdc_CFrameArchiver::WriteObject(zan_CWriteStream& ioStream, const zan_CComponentFrame& iFrame) const {
    if (!IsRegistered(iFrame.GetArchiveID()))
        return false;
    WriteRegistered(ioStream, iFrame);
    return true;
}

void cdc_CFrameArchiver::WriteRegistered(zan_CWriteStream& ioStream,
                                         const zan_CComponentFrame& iFrame) const {
    ioStream.WriteUInt32(iFrame.GetStoredClassCode());
    static_cast<const zan_MStreamable&>(iFrame).Write(ioStream);
}

std::int32_t cdc_CFrameArchiver::GetStoredSize(const zan_CComponentFrame& iFrame) const {
    // Answers 0 in the same case in which WriteObject writes nothing, so sizes and written bytes
    // agree.
    if (!IsRegistered(iFrame.GetArchiveID()))
        return 0;
    return 4 + static_cast<const zan_MStreamable&>(iFrame).GetStreamedSize();
}
