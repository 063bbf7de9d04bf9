// zo_CCaseTableLayout: draws and edits the body cells of a case table.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/ui/text/zan_CEditLayoutHelper.h"

#include <cstdint>

class zan_CString;
class zan_MCommandOwner;
class zo_CCaseDataNode;
class zo_CCaseTableSharedLayout;

/// Body column c shows visible column c of the shared layout, row r case r of its source. Values are
/// drawn left-aligned through the attribute's number format, formula cells in grey and never edited; an
/// accepted edit posts a value change, or a new case in the new-case row, to the view's command owner.
class zo_CCaseTableLayout : public zan_CEditLayoutHelper {
public:
    struct SCaseTarget {
        zo_CCaseDataNode* mSource = nullptr;
        std::int32_t mCaseIndex = -1;
    };

    zo_CCaseTableLayout(zan_CTable* iTable, zo_CCaseTableSharedLayout* iSharedLayout);
    ~zo_CCaseTableLayout() override = default;

    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    bool AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    void ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                   const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& iCell) const override;
    void CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;

    /// The source, case and attribute of the cell; false unless both a case and a resolved attribute are
    /// found. The attribute is filled in the new-case row too.
    bool GetCellTarget(const zan_CTableCell& iCell, SCaseTarget& oTarget, zo_CAttributeReference& oAttribute) const;
    void FormatCellValue(const SCaseTarget& iTarget, const zo_CAttributeReference& iAttribute,
                         zan_CString& oText) const;
    [[nodiscard]] bool IsFormulaCell(const zan_CTableCell& iCell) const;
    /// Commits the text as a value of the cell with the owner; what CommitEdit does with the edit view's
    /// text and command owner.
    void CommitText(const zan_CTableCell& iCell, const zan_CString& iText, zan_MCommandOwner* iOwner);

private:
    zo_CCaseTableSharedLayout* mSharedLayout;
};
