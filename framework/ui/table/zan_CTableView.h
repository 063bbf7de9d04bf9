// zan_CTableView: the view that draws a framework table through its layout helper and edits its cells.
#pragma once

#include "framework/ui/views/zan_CSuperView.h"
#include "zan_CTableCell.h"
#include "zan_CTableRange.h"
#include "framework/ui/views/zan_MScrollable.h"

#include "framework/core/zan_MReceiver.h"

#include <cstdint>

class zan_CEditView;
class zan_CScroller;
class zan_CTable;
class zan_CTableLayoutHelper;

/// Shows a table (not owned) through a layout helper (not owned); its extent is the table's full size.
/// It draws only the cells that meet the area drawn, passes presses to the helper, and edits a cell in
/// the helper's edit view until the edit is accepted ('EDac', committed) or cancelled ('EDcn').
class zan_CTableView : public zan_CSuperView, public zan_MScrollable, public zan_MReceiver {
public:
    zan_CTableView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zan_CTableView() override;

    /// Binds the table and subscribes to its notifications.
    void SetTable(zan_CTable* iTable);
    [[nodiscard]] zan_CTable* GetTable() const { return mTable; }
    void SetLayoutHelper(zan_CTableLayoutHelper* iHelper);
    [[nodiscard]] zan_CTableLayoutHelper* GetLayoutHelper() const { return mHelper; }

    /// Background, selection (not when printing), grid and every valid cell of the area drawn.
    void Draw(zan_CCanvas& ioCanvas) override;
    /// The cells of the table that meet the rectangle (view coordinates); empty when none does.
    [[nodiscard]] zan_CTableRange GetRangeInRect(const zan_SRect& iRect) const;
    /// The range the last Draw covered.
    [[nodiscard]] const zan_CTableRange& GetLastDrawnRange() const { return mLastDrawn; }

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// Over a valid cell, the helper's menu; a helper that gives none (it may select the cell) leaves the
    /// menu to the handlers after this view.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// Passes the press in a valid cell to the helper.
    virtual void ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell);
    /// A valid cell the helper lets be edited.
    [[nodiscard]] virtual bool CanEditCell(const zan_CTableCell& iCell) const;
    /// Whether the press starts an edit of the cell: CanEditCell.
    [[nodiscard]] virtual bool CanStartEdit(const zan_CTableCell& iCell, zan_CMouseEvent& iEvent) const;
    [[nodiscard]] virtual bool CanDragCell(zan_CMouseEvent& /*iEvent*/, const zan_SPoint& /*iPoint*/,
                                           const zan_CTableCell& /*iCell*/) const {
        return false;
    }
    virtual void DragCell(zan_CMouseEvent& /*iEvent*/, const zan_SPoint& /*iPoint*/,
                          const zan_CTableCell& /*iCell*/) {}
    /// Ends any edit, then shows the helper's edit view over the cell, loaded with its text, as the target.
    virtual void BeginEdit(const zan_CTableCell& iCell);
    /// Passes the edit view's text to the helper.
    virtual void CommitEdit(zan_CEditView& ioEditView, const zan_CTableCell& iCell);
    /// Ends the edit in progress, if any, without committing; the helper keeps its edit view.
    virtual void EndEdit();
    /// Ends the edit in progress, if any, as its editor ends it: what was typed is committed first.
    void CommitAndEndEdit();
    /// Whether an edit is in progress, with its cell.
    [[nodiscard]] bool GetEditCell(zan_CTableCell& oCell) const;
    [[nodiscard]] zan_CEditView* GetCurrentEditView() const { return mEditView; }
    /// The range edits may reach: the table's bounds.
    [[nodiscard]] virtual zan_CTableRange GetEditRange() const;
    /// Scrolls the cell's rectangle into the visible area; nothing without a scroller.
    virtual void ScrollCellIntoView(const zan_CTableCell& iCell);
    /// The cell's rectangle in view coordinates.
    void GetCellBounds(const zan_CTableCell& iCell, zan_SRect& oBounds) const;
    /// The helper is deleting the edit view: forget it.
    void ForgetEditView(zan_CEditView* iEditView);

private:
    void PrivUpdateExtent();
    void PrivInvalidateRange(const zan_CTableRange& iRange);

    zan_CTable* mTable = nullptr;
    zan_CTableLayoutHelper* mHelper = nullptr;
    zan_CEditView* mEditView = nullptr;
    zan_CTableCell mEditCell;
    zan_CTableRange mLastDrawn;
};
