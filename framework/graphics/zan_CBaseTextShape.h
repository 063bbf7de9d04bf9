// zan_CBaseTextShape: the text, style and alignment that text shapes share.
#pragma once

#include "zan_CTextAlignment.h"
#include "zan_STextStyle.h"

#include "framework/core/zan_CString.h"

#include <cstdint>

/// The part of a text shape that says what it shows and how it is placed.
class zan_CBaseTextShape {
public:
    zan_CBaseTextShape(const zan_CString& iText, const zan_STextStyle& iStyle,
                       const zan_CTextAlignment& iAlignment)
        : mText(iText), mStyle(iStyle), mAlignment(iAlignment) {}
    zan_CBaseTextShape(const zan_CBaseTextShape&) = default;
    zan_CBaseTextShape& operator=(const zan_CBaseTextShape&) = default;
    virtual ~zan_CBaseTextShape();

    void SetText(const zan_CString& iText) { mText = iText; }
    [[nodiscard]] const zan_CString& GetText() const noexcept { return mText; }
    /// Replaces both alignment codes.
    void SetAlignment(std::int32_t iHorizontal, std::int32_t iVertical) {
        mAlignment = zan_CTextAlignment(iHorizontal, iVertical);
    }
    [[nodiscard]] const zan_CTextAlignment& GetAlignment() const noexcept { return mAlignment; }
    void SetTextStyle(const zan_STextStyle& iStyle) { mStyle = iStyle; }
    [[nodiscard]] const zan_STextStyle& GetTextStyle() const noexcept { return mStyle; }

protected:
    zan_CString mText;
    zan_STextStyle mStyle;
    zan_CTextAlignment mAlignment;
};
