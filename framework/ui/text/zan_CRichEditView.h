// zan_CRichEditView: the edit view bound to a rich edit control.
#pragma once

#include "zan_CEditView.h"

/// The edit view bound to a rich edit control: the view of text components and control texts. The control
/// exists from the end of construction on.
class zan_CRichEditView : public zan_CEditView {
public:
    zan_CRichEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, const zan_CString& iText,
                      const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment, std::uint32_t iId,
                      std::int16_t iMaxLength, std::uint16_t iEditFlags);
    ~zan_CRichEditView() override;

    [[nodiscard]] std::unique_ptr<zan_CEditViewHelper>
    CreateHelper(const zan_SRect& iControlRect, const zan_CString& iText, const zan_STextStyle& iStyle,
                 const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags) override;
    /// Switches the control's redrawing off or on (while a whole text is rebuilt).
    void SetRedraw(bool iOn) { GetHelper()->SetRedraw(iOn); }
};
