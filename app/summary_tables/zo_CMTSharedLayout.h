// What every layout, selection and header command of a summary table reads of its analysis.
#pragma once

#include "zo_CAnalTableSharedLayout.h"

#include "app/collections/zo_MTypedCellStore.h"

#include "framework/core/zan_CString.h"
#include "framework/ui/table/zan_CTableCell.h"
#include "framework/ui/table/zan_CTableRange.h"

#include <cstdint>

class zo_CAttributeReference;
class zo_CMeasuresAnalysis;

/**
 * Forwards counts, positions, texts and the edits of an entered table to the table's analysis (not owned;
 * given by the model) and keeps the header selection, one flag per attribute of each axis.
 */
class zo_CMTSharedLayout : public zo_CAnalTableSharedLayout, public zo_MTypedCellStore {
public:
    zo_CMTSharedLayout() = default;

    void SetAnalysis(zo_CMeasuresAnalysis* iAnalysis) { mAnalysis = iAnalysis; }
    [[nodiscard]] zo_CMeasuresAnalysis* GetAnalysis() const { return mAnalysis; }

    [[nodiscard]] int32_t GetColumnCount() const override;
    [[nodiscard]] int32_t GetBodyRowCount() const override;
    [[nodiscard]] int32_t GetRowCount() const override { return GetBodyRowCount(); }
    [[nodiscard]] int32_t GetHeaderRowCount() const override;
    [[nodiscard]] int32_t GetHeaderColumnCount() const override;
    [[nodiscard]] int32_t GetAxisMode(int32_t iAxis) const;
    [[nodiscard]] bool HasAttributes(int32_t iAxis) const;
    [[nodiscard]] int32_t GetLineCount(const zan_CTableCell& iCell) const;
    [[nodiscard]] int32_t GetCategoryCount(int32_t iAxis, int32_t iAttribute) const;
    void LocateCell(const zan_CTableCell& iCell, zan_CTableCell& oAttributes, zan_CTableCell& oCategories,
                    int32_t& ioOwn) const;
    /** The first column of an attribute; false at the column count. */
    [[nodiscard]] bool IsColumnBoundary(int32_t iColumn) const;
    [[nodiscard]] bool IsRowBoundary(int32_t iRow) const;
    /** The attribute position on the axis of the cell's column (axis 0) or row (axis 1). */
    [[nodiscard]] int32_t GetHeaderIndex(int32_t iAxis, const zan_CTableCell& iCell) const;
    /** The header cells attribute i of the axis occupies. */
    void GetHeaderRange(int32_t iAxis, int32_t iAttribute, zan_CTableRange& oRange) const;

    void GetHeaderCellText(int32_t iAxis, const zan_CTableCell& iCell, zan_CString& oText) const;
    void GetBodyLineText(const zan_CTableCell& iCell, int32_t iLine, zan_CString& oText) const;
    /** The analysis's stamp of the body cell's texts; 0 (always changed) without an analysis. */
    [[nodiscard]] uint64_t GetBodyCellStamp(const zan_CTableCell& iCell) const;
    void GetSummaryLineText(const zan_CTableCell& iCell, int32_t iLine, int32_t iVariant,
                            zan_CString& oText) const;
    void GetGrandTotalLineText(int32_t iLine, zan_CString& oText) const;
    /** The grand-total cell has no plain text: nothing. */
    void GetGrandTotalText(zan_CString&) const {}
    /** Each line the cell's typed-in count as a whole number, lines joined by CR LF. */
    void GetBodyCellText(const zan_CTableCell& iCell, zan_CString& oText) const;
    [[nodiscard]] double GetCellValue(const zan_CTableCell& iCell) const override;

    [[nodiscard]] bool CanEditBodyCell(const zan_CTableCell& iCell) const;
    [[nodiscard]] bool CanEditCategory(int32_t iAxis, const zan_CTableCell& iCell) const;
    [[nodiscard]] bool HasCategoryName(int32_t iAxis, const zan_CString& iName) const;
    void SetCategoryName(int32_t iAxis, int32_t iCategory, const zan_CString& iName);
    /** Truncated toward zero to a whole count. */
    void SetCellValue(const zan_CTableCell& iCell, double iValue) override;

    [[nodiscard]] bool IsColumnSelected(int32_t iColumn) const;
    [[nodiscard]] bool IsRowSelected(int32_t iRow) const;
    [[nodiscard]] bool IsHeaderCellSelected(int32_t iAxis, const zan_CTableCell& iCell) const;
    [[nodiscard]] bool IsCellHeaderSelected(const zan_CTableCell& iCell) const;
    /** Every flag false, then mode 0. */
    void ClearHeaderSelection();
    /** One false flag per attribute of each axis; nothing broadcast, the mode kept. */
    void ResetHeaderSelection();
    /** The first selected column attribute, else row attribute; axis -1 and the position untouched. */
    void GetSelectedItem(int32_t& oAxis, int32_t& oPosition) const;
    void GetSelectedAttribute(zo_CAttributeReference& oReference) const;

private:
    zo_CMeasuresAnalysis* mAnalysis = nullptr;
};
