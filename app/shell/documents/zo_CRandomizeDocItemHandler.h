// zo_CRandomizeDocItemHandler: Re-randomize for the whole document: every collection draws again.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class cdc_CComponentContainer;

/// The document's Re-randomize (38976, "&Rerandomize"): enabled while the document holds a collection
/// ('DCol'); re-randomizes each collection in key order. Not undoable: the history is not touched.
class zo_CRandomizeDocItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdRerandomize;

    explicit zo_CRandomizeDocItemHandler(cdc_CComponentContainer& ioComponents);

    [[nodiscard]] bool IsEnabled() override;
    /// An empty text becomes "&Rerandomize".
    bool GetItemText(bool iEnabled, zan_CString& ioText) override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
    void ReRandomizeDocument();

private:
    cdc_CComponentContainer& mComponents;
};
