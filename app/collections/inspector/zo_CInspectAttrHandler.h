// zo_CInspectAttrHandler: the Edit menu on the rows selected in the inspector's tables.
#pragma once

#include "framework/ui/text/zan_CEditMenuHandler.h"

#include <functional>
#include <vector>

class zo_CAttributeReference;
class zo_CInspectorTabView;
class zo_CThing;

/// Clear and Cut delete the selected attribute rows of the Cases tab as one command ("Delete Attribute"
/// and its plural); the nouns are "Measure(s)" on the Measures tab, "Attribute(s)" elsewhere. The selected
/// measures are deleted by the command the installed maker makes (the summary tables install theirs);
/// without one, not at all. Display rows never; Select All is never offered.
class zo_CInspectAttrHandler : public zan_CEditMenuHandler {
public:
    /// Makes (not performs) the deletion of the measures, in their order, from the collection's thing.
    using MeasuresDeleteMaker = std::function<zan_CCommand*(zan_MCommandOwner*, zo_CThing&,
                                                            const std::vector<zo_CAttributeReference>&)>;
    static void SetMeasuresDeleteMaker(MeasuresDeleteMaker iMaker);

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
    static MeasuresDeleteMaker& PrivMeasuresDeleteMaker();
    [[nodiscard]] bool PrivHasSelectedRows() const;

    zo_CInspectorTabView& mTabView;
};
