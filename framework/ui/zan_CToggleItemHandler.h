// zan_CToggleItemHandler: a menu-item handler that switches a setting on and off.
#pragma once

#include "zan_CMenuItemHandler.h"

#include "framework/core/zan_CString.h"

/// Its item shows the off text while `IsOn` is false and the on text while it is true (texts from a
/// string list); choosing it calls `SetOn` with the opposite state. It is always enabled.
class zan_CToggleItemHandler : public zan_CMenuItemHandler {
public:
    explicit zan_CToggleItemHandler(std::uint32_t iCommandId, zan_MEventHandler* iNextHandler = nullptr,
                                    std::int32_t iPriority = 0)
        : zan_CMenuItemHandler(iCommandId, iNextHandler, iPriority) {}

    /// Loads the off and on texts from items of the string list; a missing item keeps the menu's text.
    void LoadItemTexts(std::int32_t iList, std::int32_t iOffItem, std::int32_t iOnItem);
    [[nodiscard]] virtual bool IsOn() = 0;
    virtual void SetOn(bool iOn) = 0;

    [[nodiscard]] bool IsEnabled() override { return true; }
    bool GetItemText(bool iEnabled, zan_CString& oText) override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zan_CString mOffText;
    zan_CString mOnText;
    bool mHasTexts = false;
};
