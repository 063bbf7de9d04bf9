// zo_CFormulaEditListItem: what an item of the formula editor's insert list stands for.
#include "zo_CFormulaEditListItem.h"

#include "framework/core/zan_XPlatformError.h"

zan_CString zo_CFormulaEditListItem::GetHelp() const {
    if (mHelpList < 0)
        return mHelp;
    try {
        return zan_CString::LoadListItem(mHelpList, mHelpIndex);
    } catch (const zan_XPlatformError&) {
        return zan_CString("");
    }
}
