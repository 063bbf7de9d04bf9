// zo_CInternetImportPanelView: the import panel of a collection imported from an internet location.
#include "zo_CInternetImportPanelView.h"

#include "zo_CInternetImportOrigin.h"

#include "framework/core/zan_CString.h"

// Answers the base panel's request for a description: the constructor keeps a typed pointer to the
// same origin it passes to the base, and GetDescription replaces the caller's text with the URL's
// display text, or with empty text when there is no origin.
zo_CInternetImportPanelView::zo_CInternetImportPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                         zo_CInternetImportOrigin* iOrigin)
    : zo_CImportPanelView(iSuperView, iBounds, iOrigin), mOrigin(iOrigin) {}

zo_CInternetImportPanelView::~zo_CInternetImportPanelView() = default;

void zo_CInternetImportPanelView::GetDescription(zan_CString& oText) const {
    oText = mOrigin != nullptr ? mOrigin->GetUrl().GetDisplayText() : zan_CString();
}
