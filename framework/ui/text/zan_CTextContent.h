// zan_CTextContent: the content of a text component, one piece of text.
#pragma once

#include "framework/core/zan_CContent.h"
#include "framework/core/zan_CString.h"

#include <cstdint>

/// The whole text of a text box, UTF-8. Level 'TxCn': a u32 format number (0), then the text as a
/// zan_CString. Reading makes every line end "\r\n" and drops control characters other than tab,
/// vertical tab and form feed; bytes from 128 on (the letters beyond ASCII) are kept.
class zan_CTextContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(zan_CTextContent, zan_CContent, zan_FourCC("TxCn"))
public:
    explicit zan_CTextContent(const zan_CString& iText = zan_CString()) : mText(iText) {}
    ~zan_CTextContent() override = default;

    [[nodiscard]] const zan_CString& GetText() const { return mText; }
    void SetText(const zan_CString& iText) { mText = iText; }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// A format number above 0 leaves the text empty.
    void ReadLevel(zan_CReadStream& ioStream);

    /// The line ends and characters a read text keeps (see the class comment).
    static void NormalizeText(zan_CString& ioText);

private:
    zan_CString mText;
};
