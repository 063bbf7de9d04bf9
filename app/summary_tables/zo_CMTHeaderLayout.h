// What the column and row headers of a summary table share: texts, spans, lines, sizes and selecting.
#pragma once

#include "zo_CMTTextSizes.h"

#include "framework/ui/text/zan_CEditLayoutHelper.h"

#include <cstdint>

class zan_MCommandOwner;
class zo_CMTSharedLayout;

/**
 * A header of a summary table. On an axis broken down by category it has a name line, each attribute's
 * name drawn once and centred over its categories, and a category line; 2-pixel lines between attributes
 * cross the whole header, 1-pixel lines between categories only the category line. A press selects the
 * cell's attribute alone.
 */
class zo_CMTHeaderLayout : public zan_CEditLayoutHelper {
public:
    zo_CMTHeaderLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout);

    [[nodiscard]] virtual int32_t GetAxis() const = 0;
    [[nodiscard]] virtual bool IsCellShown(const zan_CTableCell& iCell) const = 0;
    [[nodiscard]] virtual bool IsNameCell(const zan_CTableCell& iCell) const = 0;
    virtual void GetCellSpan(const zan_CTableCell& iCell, zan_CTableRange& oRange) const;
    [[nodiscard]] virtual int32_t GetIndexAlongAxis(const zan_CTableCell& iCell) const = 0;
    [[nodiscard]] virtual int32_t GetSelectionKind() const = 0;

    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    [[nodiscard]] zan_STextStyle GetTextStyle(const zan_CTableCell& iCell) const override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    /// Nothing on an axis without attributes; otherwise the name line in the layout's colour and the
    /// category line white.
    void DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    /** Selects the cell's attribute alone; an axis without attributes selects nothing. */
    void SelectAttributeOf(const zan_CTableCell& iCell);
    void ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                   const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& iCell) const override;
    /** The open hand over a name cell of an axis with attributes; otherwise not handled (the arrow). */
    bool AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    /** An edited category name: empty dropped, a name the axis has already refused with an alert. */
    void CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /** As CommitEdit, with the command owner given. */
    void CommitText(const zan_CTableCell& iCell, const zan_CString& iText, zan_MCommandOwner* iOwner);
    /** The text measured in bold; a name spread over its categories asks for its share. */
    [[nodiscard]] virtual zan_SPoint GetCellContentSize(const zan_CTableCell& iCell) const;
    /** The largest content size of the column plus 8 and 4. */
    [[nodiscard]] zan_SPoint GetPreferredColumnSize(int32_t iColumn) const override;
    [[nodiscard]] zan_SPoint GetPreferredCellSize(const zan_CTableCell& iCell) const;

    [[nodiscard]] int32_t GetAxisMode() const;
    [[nodiscard]] int32_t GetHeaderIndex(const zan_CTableCell& iCell) const;
    [[nodiscard]] zo_CMTSharedLayout* GetSharedLayout() const { return mSharedLayout; }
    [[nodiscard]] const zo_CMTTextSizes& GetTextSizes() const { return mSizes; }

protected:
    /** Lines across the axis, at each index iFirst … iLast + 1: 2 pixels at attribute boundaries. */
    void PrivDrawAxisLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, int32_t iFirst,
                           int32_t iLast);

private:
    zo_CMTSharedLayout* mSharedLayout;
    zo_CMTTextSizes mSizes;
};
