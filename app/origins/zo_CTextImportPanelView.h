// zo_CTextImportPanelView: the import panel of a collection imported from a text file.
#pragma once

#include "zo_CImportPanelView.h"

class zo_CTextFileImportOrigin;

/// Shows the full path of the origin's file.
class zo_CTextImportPanelView : public zo_CImportPanelView {
public:
    zo_CTextImportPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CTextFileImportOrigin* iOrigin);
    ~zo_CTextImportPanelView() override;

    void GetDescription(zan_CString& oText) const override;

private:
    zo_CTextFileImportOrigin* mOrigin;
};
