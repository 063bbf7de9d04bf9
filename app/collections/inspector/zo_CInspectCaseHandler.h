// zo_CInspectCaseHandler: "Delete Inspected Case" of the inspector.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

#include <cstdint>

class zo_CInspectorTabView;

/// Command 45824: enabled while the current tab shows an inspected case of an unlocked collection;
/// deletes exactly that case as one undoable command posted to the inspector's command owner.
class zo_CInspectCaseHandler : public zan_CMenuHandler {
public:
    static constexpr std::uint16_t kDeleteInspectedCase = zo_kCmdDeleteInspectedCase;

    explicit zo_CInspectCaseHandler(zo_CInspectorTabView& ioTabView);
    ~zo_CInspectCaseHandler() override = default;

    [[nodiscard]] bool IsEnabled() const;
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iUpdate) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

private:
    zo_CInspectorTabView& mTabView;
};
