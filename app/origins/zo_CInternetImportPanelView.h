// zo_CInternetImportPanelView: the import panel of a collection imported from an internet location.
#pragma once

#include "zo_CImportPanelView.h"

class zo_CInternetImportOrigin;

/// Shows the origin's location, decoded (never with credentials).
class zo_CInternetImportPanelView : public zo_CImportPanelView {
public:
    zo_CInternetImportPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CInternetImportOrigin* iOrigin);
    ~zo_CInternetImportPanelView() override;

    void GetDescription(zan_CString& oText) const override;

private:
    zo_CInternetImportOrigin* mOrigin;
};
