// zo_CFormulaEditListItem: the help of an item of the formula editor's insert list.
#include "zo_CFormulaEditListItem.h"

#include "framework/core/zan_CStringList.h"

void zo_CFormulaEditListItem::GetHelpText(zan_CString& oText) const {
    if (!zan_CStringList(mHelpList).TryGetItem(mHelpIndex, oText))
        oText.Clear();
}
