// zan_CStaticTextNugget: a fixed piece of text in a control text.
#pragma once

#include "zan_CTextNugget.h"

#include <cstdint>

/// Fixed text (mode 2): not editable, no tab stop. Level 'StNg', no bytes.
class zan_CStaticTextNugget : public zan_CTextNugget {
    ZAN_ARCHIVABLE_CLASS(zan_CStaticTextNugget, zan_CTextNugget, zan_FourCC("StNg"))
public:
    zan_CStaticTextNugget();
    explicit zan_CStaticTextNugget(const zan_CString& iText);
    /// The text of item iItem of string list iList; throws when the item cannot be read.
    zan_CStaticTextNugget(std::int32_t iList, std::int16_t iItem);
    ~zan_CStaticTextNugget() override = default;

    void UpdateTextFromValue() override {}
    void UpdateValueFromText() override {}
    void SetMode(std::int32_t iMode) override { zan_CTextNugget::SetMode(iMode); }

    /// Assigns the text, broadcasting nothing.
    void SetStaticText(const zan_CString& iText) { SetText(iText); }

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
};
