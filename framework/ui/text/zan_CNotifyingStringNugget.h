// zan_CNotifyingStringNugget: a nugget that shows and edits a string value.
#pragma once

#include "zan_LNotifyingValueNugget.h"

#include "framework/core/zan_CString.h"

/// The string itself, both ways. Level 'NtSt', no bytes.
class zan_CNotifyingStringNugget : public zan_LNotifyingValueNugget<zan_CString> {
    ZAN_ARCHIVABLE_CLASS(zan_CNotifyingStringNugget, zan_CTextNugget, zan_FourCC("NtSt"))
public:
    zan_CNotifyingStringNugget() = default;
    /// Bound, showing the value at once.
    zan_CNotifyingStringNugget(zan_LNotifyingValue<zan_CString>* iValue, bool iEditable);
    ~zan_CNotifyingStringNugget() override = default;

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
