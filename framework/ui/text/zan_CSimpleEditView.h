// zan_CSimpleEditView: the edit view bound to a plain edit control.
#pragma once

#include "zan_CEditView.h"

/// The edit view bound to a plain edit control: the in-place editor of single values. The control exists from
/// the end of construction on.
class zan_CSimpleEditView : public zan_CEditView {
public:
    zan_CSimpleEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, const zan_CString& iText,
                        const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment, std::uint32_t iId,
                        std::int16_t iMaxLength, std::uint16_t iEditFlags);
    ~zan_CSimpleEditView() override;

    [[nodiscard]] std::unique_ptr<zan_CEditViewHelper>
    CreateHelper(const zan_SRect& iControlRect, const zan_CString& iText, const zan_STextStyle& iStyle,
                 const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags) override;
    /// Draws the text word-wrapped into the bounds (where the control does not paint, as on a printer).
    void DrawContent(zan_CCanvas& ioCanvas) override;
};
