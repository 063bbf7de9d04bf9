// zo_CCaseTableSelection: the selection of a case table's body, read from its cases and columns.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"

class zo_CCaseDataNode;
class zo_CCaseTableSharedLayout;

/// Answers the body table's selection questions from the node's selected cases (whole rows) and the shared
/// layout's selected attribute columns (whole columns), besides the framework's cell range. Selecting only
/// switches the shared layout to the cell kind, which deselects cases and columns. Level 'CTsl', no bytes.
class zo_CCaseTableSelection : public zan_CTableRangeSelection, public zan_MReceiver {
    ZAN_STREAMABLE_CLASS(zo_CCaseTableSelection, zan_CTableRangeSelection, zan_FourCC("CTsl"))
public:
    explicit zo_CCaseTableSelection(zo_CCaseTableSharedLayout* iSharedLayout);
    ~zo_CCaseTableSelection() override = default;

    [[nodiscard]] zo_CCaseTableSharedLayout* GetSharedLayout() const { return mSharedLayout; }

    [[nodiscard]] bool IsEmpty() const override;
    [[nodiscard]] bool Contains(const zan_CTableCell& iCell) const override;
    bool GetFirstCell(zan_CTableCell& oCell) const override;
    bool GetNextCell(zan_CTableCell& ioCell) const override;
    bool GetFirstRange(zan_CTableRange& oRange) const override;
    bool GetNextRange(zan_CTableRange& ioRange) const override;
    void SelectAllCells() override;
    void ExtendToCell(const zan_CTableCell& iCell) override;
    void AddRange(const zan_CTableRange& iRange) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }

private:
    [[nodiscard]] zo_CCaseDataNode* PrivCaseNode() const;
    [[nodiscard]] std::int32_t PrivSelectedCaseCount() const;
    [[nodiscard]] std::int32_t PrivColumns() const;
    /// The body rows that show cases: the new-case row is never part of a selected column.
    [[nodiscard]] std::int32_t PrivCaseRows() const;
    /// The run of adjacent selected cases from iFirst, as a full-width range.
    [[nodiscard]] zan_CTableRange PrivCaseRun(std::int32_t iFirst) const;
    /// The run of adjacent selected columns from the first selected one at or after iFrom, down the case
    /// rows; false if none or when no row shows a case.
    bool PrivColumnRun(std::int32_t iFrom, zan_CTableRange& oRange) const;

    zo_CCaseTableSharedLayout* mSharedLayout;
};
