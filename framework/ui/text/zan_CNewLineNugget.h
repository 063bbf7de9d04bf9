// zan_CNewLineNugget: a line break in a control text.
#pragma once

#include "zan_CTextNugget.h"

/// A line break: the text "\r\n", mode 2. Level 'NLNg', no bytes.
class zan_CNewLineNugget : public zan_CTextNugget {
    ZAN_ARCHIVABLE_CLASS(zan_CNewLineNugget, zan_CTextNugget, zan_FourCC("NLNg"))
public:
    zan_CNewLineNugget();
    ~zan_CNewLineNugget() override = default;

    void UpdateTextFromValue() override {}
    void UpdateValueFromText() override {}

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
