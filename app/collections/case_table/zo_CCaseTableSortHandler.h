// zo_CCaseTableSortHandler: Sort Ascending and Sort Descending of a case table.
#pragma once

#include "zo_CTableMenuItemHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

class zo_CAttributeReference;
class zo_CCaseDataSorter;

/// Commands 38979 and 38980, enabled together for exactly one selected attribute: the table's own sorter
/// orders its cases by the attribute's values, stably, undoably ("&Undo Sort").
class zo_CCaseTableSortHandler : public zo_CTableMenuItemHandler {
public:
    static constexpr std::uint32_t kAscendingId = zo_kCmdSortAscending;
    static constexpr std::uint32_t kDescendingId = zo_kCmdSortDescending;

    explicit zo_CCaseTableSortHandler(zo_CTableFrame& ioFrame);
    ~zo_CCaseTableSortHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

    static void PostSortCommand(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataSorter& ioSorter,
                                const zo_CAttributeReference& iAttribute, bool iAscending);
};
