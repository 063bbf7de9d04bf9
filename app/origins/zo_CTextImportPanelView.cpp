// zo_CTextImportPanelView: the import panel of a collection imported from a text file.
#include "zo_CTextImportPanelView.h"

#include "zo_CTextFileImportOrigin.h"

#include "framework/core/zan_CString.h"

// Describes a text file import by its path. The typed origin pointer kept beside the base's copy
// gives access to the file, and GetDescription overwrites the caller's text even without an
// origin, so no earlier text remains.
zo_CTextImportPanelView::zo_CTextImportPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                 zo_CTextFileImportOrigin* iOrigin)
    : zo_CImportPanelView(iSuperView, iBounds, iOrigin), mOrigin(iOrigin) {
    SetId(zan_FourCC("TIPn"));
}

zo_CTextImportPanelView::~zo_CTextImportPanelView() = default;

void zo_CTextImportPanelView::GetDescription(zan_CString& oText) const {
    oText = mOrigin != nullptr ? mOrigin->GetFileSpec().GetPathText() : zan_CString();
}
