// zo_CCTEditAttrsHandler: the case table's Edit commands on the selected attributes.
#pragma once

#include "framework/ui/text/zan_CEditMenuHandler.h"

class zo_CCaseTableSharedLayout;
class zo_CTableContent;

/// Cut, Copy, Paste and Delete of the selected columns' attributes ("Attribute" / "Attributes", list 640
/// items 4, 5). Copy puts `DCsa` and text on the clipboard; Paste takes copied attributes (before the
/// first selected attribute, else at the end), or text while an attribute is selected, never copied
/// cases; Cut and Delete post zo_CDeleteAttributesCommand. Select All is not offered. A locked collection
/// keeps Copy only.
class zo_CCTEditAttrsHandler : public zan_CEditMenuHandler {
public:
    /// The layout is not owned and outlives the handler; so does the table, when given, whose look a delete
    /// keeps for its undo.
    zo_CCTEditAttrsHandler(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout,
                           zo_CTableContent* iTable = nullptr);
    ~zo_CCTEditAttrsHandler() override;

    [[nodiscard]] bool IsReadOnly() const override;
    [[nodiscard]] bool CanCopy() const override;
    [[nodiscard]] bool HasPasteData() const override;
    void GetItemName(std::uint16_t iCommandId, zan_CString& oName) const override;
    void DoCopy() override;
    [[nodiscard]] zan_CCommand* MakeClearCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) override;
    [[nodiscard]] zan_CCommand* MakePasteCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) override;

private:
    zo_CCaseTableSharedLayout& mLayout;
    zo_CTableContent* mTable;
};
