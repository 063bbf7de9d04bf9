// zan_CNotifyingLongNugget: a nugget that shows a 32-bit integer value.
#pragma once

#include "zan_LNotifyingValueNugget.h"

#include <cstdint>

/// The decimal text of the value; a text that is not an integer sets 0. Made only by the archiver, so it
/// stays unbound. Level 'LgNg', no bytes.
class zan_CNotifyingLongNugget : public zan_LNotifyingValueNugget<std::int32_t> {
    ZAN_ARCHIVABLE_CLASS(zan_CNotifyingLongNugget, zan_CTextNugget, zan_FourCC("LgNg"))
public:
    zan_CNotifyingLongNugget() = default;
    ~zan_CNotifyingLongNugget() override = default;

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
