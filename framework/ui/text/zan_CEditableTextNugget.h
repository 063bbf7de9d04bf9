// zan_CEditableTextNugget: a free editable field in a control text.
#pragma once

#include "zan_CTextNugget.h"

/// Free text (mode 3): editable, a tab stop; holds whatever the user types. Level 'EdNg', no bytes.
class zan_CEditableTextNugget : public zan_CTextNugget {
    ZAN_ARCHIVABLE_CLASS(zan_CEditableTextNugget, zan_CTextNugget, zan_FourCC("EdNg"))
public:
    zan_CEditableTextNugget();
    ~zan_CEditableTextNugget() override = default;

    void UpdateTextFromValue() override {}
    void UpdateValueFromText() override {}
    void SetMode(std::int32_t iMode) override { zan_CTextNugget::SetMode(iMode); }

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
