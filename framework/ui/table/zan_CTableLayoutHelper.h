// zan_CTableLayoutHelper: how a table view draws, hit-tests and edits the cells of its table.
#pragma once

#include "zan_CTableCell.h"
#include "zan_CTableRange.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/graphics/zan_STextStyle.h"

#include <cstdint>

class zan_CEditView;
class zan_CGraphicsContext;
class zan_CMouseEvent;
class zan_CPopupMenu;
class zan_CTable;
class zan_CTableView;

/// The layout helper a table view asks to draw, hit-test and edit its cells; it knows its table and the two
/// grid options. Every operation does nothing (or answers no) here; zan_CStdLayoutHelper draws.
class zan_CTableLayoutHelper {
public:
    zan_CTableLayoutHelper() = default;
    zan_CTableLayoutHelper(const zan_CTableLayoutHelper&) = delete;
    zan_CTableLayoutHelper& operator=(const zan_CTableLayoutHelper&) = delete;
    virtual ~zan_CTableLayoutHelper() = default;

    virtual void SetTable(zan_CTable* iTable) { mTable = iTable; }
    [[nodiscard]] zan_CTable* GetTable() const { return mTable; }
    /// The grid options: lines between rows, lines between columns.
    void SetFlags(bool iRowLines, bool iColumnLines) {
        mRowLines = iRowLines;
        mColumnLines = iColumnLines;
    }
    [[nodiscard]] bool HasRowLines() const { return mRowLines; }
    [[nodiscard]] bool HasColumnLines() const { return mColumnLines; }

    virtual void DrawBackground(zan_CGraphicsContext& /*ioContext*/, const zan_CTableRange& /*iRange*/) {}
    virtual void DrawSelection(zan_CGraphicsContext& /*ioContext*/, const zan_CTableRange& /*iRange*/) {}
    virtual void DrawGrid(zan_CGraphicsContext& /*ioContext*/, const zan_CTableRange& /*iRange*/) {}
    virtual void DrawColumnLines(zan_CGraphicsContext& /*ioContext*/, const zan_SRect& /*iRect*/,
                                 std::int32_t /*iFirst*/, std::int32_t /*iLast*/) {}
    virtual void DrawRowLines(zan_CGraphicsContext& /*ioContext*/, const zan_SRect& /*iRect*/,
                              std::int32_t /*iFirst*/, std::int32_t /*iLast*/) {}
    [[nodiscard]] virtual std::int32_t ColumnDividerAt(const zan_SPoint& /*iPoint*/) const {
        return zan_CTableCell::kUndefined;
    }
    [[nodiscard]] virtual std::int32_t RowDividerAt(const zan_SPoint& /*iPoint*/) const {
        return zan_CTableCell::kUndefined;
    }
    virtual void DrawCell(zan_CGraphicsContext& /*ioContext*/, const zan_CTableCell& /*iCell*/) {}
    virtual void GetCellText(const zan_CTableCell& /*iCell*/, zan_CString& oText) const { oText.Clear(); }
    virtual void SetCellText(const zan_CTableCell& /*iCell*/, const zan_CString& /*iText*/) {}
    /// The cursor for the point over the cell; false lets the view show the arrow.
    virtual bool AdjustCursor(const zan_SPoint& /*iPoint*/, const zan_CTableCell& /*iCell*/) { return false; }
    /// The press in a valid cell, before any edit starts.
    virtual void ClickCell(zan_CTableView& /*ioView*/, zan_CMouseEvent& /*iEvent*/,
                           const zan_SPoint& /*iPoint*/, const zan_CTableCell& /*iCell*/) {}
    [[nodiscard]] virtual zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& /*iEvent*/,
                                                         const zan_CTableCell& /*iCell*/) {
        return nullptr;
    }
    [[nodiscard]] virtual bool CanEditCell(const zan_CTableCell& /*iCell*/) const { return false; }
    /// The editor for cells of the view, kept by the helper; none here.
    [[nodiscard]] virtual zan_CEditView* GetEditView(zan_CTableView& /*ioView*/,
                                                     const zan_CTableCell& /*iCell*/) {
        return nullptr;
    }
    virtual void GetEditRect(const zan_CTableCell& /*iCell*/, zan_SRect& oRect) const { oRect = zan_SRect(); }
    virtual void DeleteEditView() {}
    /// The table view is going away: an editor kept for it goes with it.
    virtual void TableViewDying(zan_CTableView& /*ioView*/) {}
    virtual void LoadEditText(const zan_CTableCell& /*iCell*/, zan_CEditView& /*ioEditView*/) {}
    virtual void CommitEdit(const zan_CTableCell& /*iCell*/, zan_CEditView& /*ioEditView*/) {}
    [[nodiscard]] virtual zan_STextStyle GetTextStyle(const zan_CTableCell& /*iCell*/) const { return {}; }

private:
    zan_CTable* mTable = nullptr;
    bool mRowLines = false;
    bool mColumnLines = false;
};
