// zan_CNotifyingRealNugget: a nugget that shows a real value to a number of significant digits.
#pragma once

#include "zan_LNotifyingValueNugget.h"

/// The value with `precision` significant digits; a text that is not a number sets 0.0. Level 'RlNg',
/// no bytes.
class zan_CNotifyingRealNugget : public zan_LNotifyingValueNugget<double> {
    ZAN_ARCHIVABLE_CLASS(zan_CNotifyingRealNugget, zan_CTextNugget, zan_FourCC("RlNg"))
public:
    zan_CNotifyingRealNugget() = default;
    /// Bound, showing the value at once.
    zan_CNotifyingRealNugget(zan_LNotifyingValue<double>* iValue, bool iEditable);
    ~zan_CNotifyingRealNugget() override = default;

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
