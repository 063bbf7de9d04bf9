// zo_CAppInfo: what the program knows of itself: its file codes, version and preferences.
#include "zo_CAppInfo.h"

void zo_CAppInfo::GetVersionText(zan_CString& oText) const {
    mVersion.GetText(zan_CVersion::kNoBugFixDot, oText);
}

zo_CAppInfo& zo_GetAppInfo() {
    static zo_CAppInfo sInfo;
    return sInfo;
}
