// zan_CToggleItemHandler: a menu-item handler that switches a setting on and off.
#include "zan_CToggleItemHandler.h"

#include "framework/core/zan_CStringList.h"

void zan_CToggleItemHandler::LoadItemTexts(std::int32_t iList, std::int32_t iOffItem, std::int32_t iOnItem) {
    const zan_CStringList list(iList);
    mHasTexts = list.TryGetItem(iOffItem, mOffText) && list.TryGetItem(iOnItem, mOnText);
}

bool zan_CToggleItemHandler::GetItemText(bool, zan_CString& oText) {
    if (!mHasTexts) {
        return false;
    }
    oText = IsOn() ? mOnText : mOffText;
    return true;
}

bool zan_CToggleItemHandler::DoIt(zan_CMenuEvent&) {
    SetOn(!IsOn());
    return true;
}
