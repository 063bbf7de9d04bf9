// zan_mfc_UEditFactories: makes the edit control adapters for the edit views without naming the toolkit.
#include "zan_mfc_UEditFactories.h"

#include "zan_mfc_CRichEdit.h"
#include "zan_mfc_CSimpleEdit.h"

// Builds a plain or a rich edit adapter and returns it as the common zan_CEditViewHelper, so a
// caller needs neither adapter's own header.
std::unique_ptr<zan_CEditViewHelper> zan_mfc_MakeSimpleEdit(const zan_SRect& iFrame, zan_CEditView* iView,
                                                            const zan_CString& iText,
                                                            const zan_STextStyle& iStyle,
                                                            const zan_CTextAlignment& iAlignment,
                                                            std::uint16_t iEditFlags) {
    return std::make_unique<zan_mfc_CSimpleEdit>(iFrame, iView, iText, iStyle, iAlignment, iEditFlags);
}

// Takes the same arguments in the same order as the plain maker, so a caller can choose between
// the two by name alone. The returned pointer owns the adapter, while the view is handed on as a
// plain pointer.
std::unique_ptr<zan_CEditViewHelper> zan_mfc_MakeRichEdit(const zan_SRect& iFrame, zan_CEditView* iView,
                                                          const zan_CString& iText,
                                                          const zan_STextStyle& iStyle,
                                                          const zan_CTextAlignment& iAlignment,
                                                          std::uint16_t iEditFlags) {
    return std::make_unique<zan_mfc_CRichEdit>(iFrame, iView, iText, iStyle, iAlignment, iEditFlags);
}
