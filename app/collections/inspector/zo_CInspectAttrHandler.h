// zo_CInspectAttrHandler: the Edit menu on the rows selected in the inspector's tables.
#pragma once

#include "framework/ui/zan_CEditMenuHandler.h"

class zo_CInspectorTabView;

/// Clear and Cut delete the selected attribute rows of the Cases tab as one command ("Delete Attribute"
/// and its plural); the nouns are "Measure(s)" on the Measures tab, "Attribute(s)" elsewhere. Measures
/// are not deleted here, Display rows never; Select All is never offered.
class zo_CInspectAttrHandler : public zan_CEditMenuHandler {
public:
    zo_CInspectAttrHandler(zan_MCommandOwner* iOwner, zo_CInspectorTabView& ioTabView);
    ~zo_CInspectAttrHandler() override = default;

    [[nodiscard]] bool IsReadOnly() const override;
    [[nodiscard]] bool CanCopy() const override { return false; }
    [[nodiscard]] bool CanCut() const override { return CanClear(); }
    [[nodiscard]] bool CanClear() const override;
    [[nodiscard]] bool CanSelectAll() const override { return false; }
    void GetItemName(std::uint16_t iCommandId, zan_CString& oName) const override;
    [[nodiscard]] zan_CCommand* MakeClearCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) override;

private:
    [[nodiscard]] bool PrivHasSelectedRows() const;

    zo_CInspectorTabView& mTabView;
};
