// The selection of a summary table's body or header: the cells of the selected header attribute.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"

#include <cstdint>

class zo_CMTSharedLayout;

/**
 * Answers the framework's selection questions from the shared layout's header flags: whole columns of a
 * selected column attribute and/or whole rows of a selected row attribute, one range per column or row.
 * Its own range stays empty; selecting cells, ranges or the whole table does nothing. A changed flag
 * announces 'TBsl' over the whole table.
 */
class zo_CMTItemSelection : public zan_CTableRangeSelection, public zan_MReceiver {
public:
    zo_CMTItemSelection(zo_CMTSharedLayout* iSharedLayout, bool iColumns, bool iRows);

    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] bool Contains(const zan_CTableCell& iCell) const override;
    bool GetFirstCell(zan_CTableCell& oCell) const override;
    bool GetNextCell(zan_CTableCell& ioCell) const override;
    bool GetFirstRange(zan_CTableRange& oRange) const override;
    bool GetNextRange(zan_CTableRange& ioRange) const override;
    void SelectAllCells() override {}
    void ExtendToCell(const zan_CTableCell& /*iCell*/) override {}
    void AddRange(const zan_CTableRange& /*iRange*/) override {}

    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    /** Whether the columns' flags are the ones to read: a column attribute is selected. */
    [[nodiscard]] bool PrivUsesColumns() const;
    /** The first selected column (or row) from iFrom on, else -1. */
    [[nodiscard]] int32_t PrivNextSelected(bool iColumns, int32_t iFrom) const;

    zo_CMTSharedLayout* mSharedLayout;
    bool mColumns;
    bool mRows;
};
