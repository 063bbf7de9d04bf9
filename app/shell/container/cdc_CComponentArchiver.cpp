// cdc_CComponentArchiver: makes components by class code and reads their stored form.
#include "cdc_CComponentArchiver.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/ui/zan_CUnrecognizedComponent.h"

cdc_CComponentArchiver& cdc_CComponentArchiver::Get() {
    static cdc_CComponentArchiver sArchiver;
    return sArchiver;
}

void cdc_CComponentArchiver::Read(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec,
                                  std::unique_ptr<zan_CComponent>& oObject) const {
    SCreatorMemo memo;
    Read(ioStream, iSpec, oObject, memo);
}

void cdc_CComponentArchiver::Read(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec,
                                  std::unique_ptr<zan_CComponent>& oObject, SCreatorMemo& ioMemo) const {
    ioStream.CheckReadable(4);
    const std::uint32_t code = ioStream.ReadUInt32();
    oObject = Create(code, iSpec, ioMemo);
    if (!oObject) {
        zan_MStreamable skipped;
        skipped.Read(ioStream);
        return;
    }
    // Only the placeholder answers the fallback's id; the cast is asked of it alone.
    if (oObject->GetArchiveID() == kFallbackID) {
        if (auto* placeholder = dynamic_cast<zan_CUnrecognizedComponent*>(oObject.get()))
            placeholder->SetOriginalClassCode(code);
    }
    oObject->ReadFrom(ioStream, iSpec);
}
