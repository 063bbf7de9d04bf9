// zan_CRichEditView: the edit view bound to a rich edit control.
#include "zan_CRichEditView.h"

#include "framework/ui/mfc/zan_mfc_UEditFactories.h"

// Builds an edit view on the control that the rich edit factory makes, passing the id, length
// limit and flags to the base first.
zan_CRichEditView::zan_CRichEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                     const zan_CString& iText, const zan_STextStyle& iStyle,
                                     const zan_CTextAlignment& iAlignment, std::uint32_t iId,
                                     std::int16_t iMaxLength, std::uint16_t iEditFlags)
    : zan_CEditView(iSuperView, iBounds, iId, iMaxLength, iEditFlags) {
    // Runs in this body and not in the base constructor, because a virtual call made while the
    // base is being built cannot reach the CreateHelper override below.
    CreateControl(iText, iStyle, iAlignment, iEditFlags);
}

zan_CRichEditView::~zan_CRichEditView() = default;

std::unique_ptr<zan_CEditViewHelper> zan_CRichEditView::CreateHelper(const zan_SRect& iControlRect,
                                                                     const zan_CString& iText,
                                                                     const zan_STextStyle& iStyle,
                                                                     const zan_CTextAlignment& iAlignment,
                                                                     std::uint16_t iEditFlags) {
    // The rectangle is passed on as it came, with no shift for framed views such as the plain edit
    // view makes.
    return zan_mfc_MakeRichEdit(iControlRect, this, iText, iStyle, iAlignment, iEditFlags);
}
