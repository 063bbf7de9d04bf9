// zo_CCaseTableRowHeaderLayout: draws the case numbers of a case table and selects cases from them.
#pragma once

#include "framework/ui/views/zan_CStdLayoutHelper.h"

class zan_CMouseEvent;
class zo_CCaseTableSharedLayout;

/// Row r of the row header stands for body row r: it shows r + 1, or nothing in the new-case row, which is
/// white with a grey line at its right edge while the table has columns. A press selects the case alone,
/// Ctrl toggles it, Shift extends from the lowest selected case. Never edited in place.
class zo_CCaseTableRowHeaderLayout : public zan_CStdLayoutHelper {
public:
    zo_CCaseTableRowHeaderLayout(zan_CTable* iTable, zo_CCaseTableSharedLayout* iSharedLayout);
    ~zo_CCaseTableRowHeaderLayout() override = default;

    void DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    void ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                   const zan_CTableCell& iCell) override;
    /// Selects as a press does; no menu of its own.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent, const zan_CTableCell& iCell) override;

    /// The case selection a press on the row's number makes.
    void SelectCaseOnClick(const zan_CTableCell& iCell, bool iShift, bool iControl);

private:
    [[nodiscard]] bool PrivIsNewCaseRow(std::int32_t iRow) const;

    zo_CCaseTableSharedLayout* mSharedLayout;
};
