// zo_CCaseTableLayout: draws and edits the body cells of a case table.
#include "zo_CCaseTableLayout.h"

#include "zo_CCaseTableSharedLayout.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/collections/zo_CNewInputCaseCommand.h"
#include "app/collections/zo_JoinCellLines.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/zo_ValueText.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableSelection.h"
#include "framework/graphics/zan_CCursor.h"

// Turns a cell position into a source, a case and an attribute, and builds drawing, text and
// editing on that. GetCellTarget does the lookup; GetCellText and FormatCellValue turn its result
// into text, which DrawCell fits to the cell. An edit runs from CommitEdit to CommitText, which
// checks CanEditCell again and then posts a command, so the data is not changed here directly. The
// shared layout is held as a plain pointer, used without a null check, and must outlive this
// object.
zo_CCaseTableLayout::zo_CCaseTableLayout(zan_CTable* iTable, zo_CCaseTableSharedLayout* iSharedLayout)
    : mSharedLayout(iSharedLayout) {
    SetTable(iTable);
    SetAlignment(zan_CTextAlignment(zan_kTextLeft, zan_kTextTop));
}

// The outputs are filled as far as they can be, even when the result is false. CommitText relies
// on this: in the new-case row the result is false and the case index -1, yet mSource and
// oAttribute are set.
bool zo_CCaseTableLayout::GetCellTarget(const zan_CTableCell& iCell, SCaseTarget& oTarget,
                                        zo_CAttributeReference& oAttribute) const {
    oTarget.mSource = mSharedLayout->GetSource();
    const zan_CTable* table = GetTable();
    bool ok = false;
    oAttribute = zo_CAttributeReference();
    if (table != nullptr && table->IsValidColumn(iCell.column) && !mSharedLayout->IsNewAttributeColumn(iCell.column)) {
        mSharedLayout->GetColumnAttribute(iCell.column, oAttribute);
        ok = oAttribute.IsResolved();
    }
    if (table != nullptr && table->IsValidRow(iCell.row) && !mSharedLayout->IsNewCaseRow(iCell.row)) {
        oTarget.mCaseIndex = mSharedLayout->GetCaseIndexOfRow(iCell.row);
    } else {
        oTarget.mCaseIndex = -1;
        // Without a case the lookup fails, even if the column above gave a resolved attribute.
        ok = false;
    }
    return ok && oTarget.mSource != nullptr;
}

void zo_CCaseTableLayout::FormatCellValue(const SCaseTarget& iTarget, const zo_CAttributeReference& iAttribute,
                                          zan_CString& oText) const {
    oText.Clear();
    zo_CCaseDataNode* node = iTarget.mSource;
    if (node == nullptr || !node->IsValidCaseIndex(iTarget.mCaseIndex))
        return;
    zo_CAttributeValue value;
    // If the case has no valid value for the attribute, the default-constructed value is what gets
    // formatted.
    if (node->IsValidCaseValue(iTarget.mCaseIndex, iAttribute))
        node->GetCaseValue(iTarget.mCaseIndex, iAttribute, value);
    const zan_CSimplePropertyList* format = node->GetNumberFormat(iAttribute);
    if (format != nullptr)
        zo_ValueToText(*format, value, oText);
    else
        zo_ValueToTextDefault(value, oText);
}

void zo_CCaseTableLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    SCaseTarget target;
    zo_CAttributeReference attribute;
    oText.Clear();
    // The value is checked here as well as in FormatCellValue, so a cell without a valid value
    // gives empty text and never reaches the formatter. DrawCell then has nothing to draw.
    if (GetCellTarget(iCell, target, attribute) && target.mSource->IsValidCaseValue(target.mCaseIndex, attribute))
        FormatCellValue(target, attribute, oText);
}

void zo_CCaseTableLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    zan_CString text;
    GetCellText(iCell, text);
    if (text.IsEmpty() || GetTable() == nullptr)
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    const zan_STextStyle style = GetTextStyle(iCell);
    zan_SFillStyle fill = IsFormulaCell(iCell) ? zan_GetDefaultTextStyles().GetGreyFill()
                                               : zan_GetDefaultTextStyles().GetWindowTextFill();
    // On screen the selection is already highlighted under the cell: the text takes the highlight's text
    // colour; a printer has no highlight.
    const zan_CTableSelection* selection = GetTable()->GetSelection();
    if (!ioContext.GetCanvas().IsPrinting() && selection != nullptr && selection->Contains(iCell))
        fill.mForeground = zan_GetSystemColors().GetHighlightTextColor();
    // Lines are joined before truncation so that the width is measured on the text as it will be
    // drawn. A cell 60 wide leaves 55 for the text.
    zo_JoinCellLines(text);
    zan_TruncateTextToWidth(ioContext, rect.Width() - 5.0, style, text);
    const zan_SPoint anchor(rect.left + kTextMargin, (rect.top + rect.bottom) * 0.5);
    zan_DrawTextAt(ioContext, text, anchor, style, zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1, fill,
                   zan_kDefaultPen);
}

bool zo_CCaseTableLayout::AdjustCursor(const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    (CanEditCell(iCell) ? zan_GetIBeamCursor() : zan_GetArrowCursor()).Set();
    return true;
}

void zo_CCaseTableLayout::ClickCell(zan_CTableView& /*ioView*/, zan_CMouseEvent& /*iEvent*/,
                                    const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    // Clicks do nothing while there is no source or in the new-attribute column. Otherwise the
    // layout's selection kind is cleared before the table selection is extended to the cell.
    if (mSharedLayout->GetSource() == nullptr || mSharedLayout->IsNewAttributeColumn(iCell.column))
        return;
    mSharedLayout->ClearSelectionKind();
    if (zan_CTableSelection* selection = GetTable() != nullptr ? GetTable()->GetSelection() : nullptr)
        selection->ExtendToCell(iCell);
}

// Editing needs an unlocked source and a resolved attribute without a formula. AdjustCursor uses
// the same answer to choose its cursor, and CommitText asks again, because the state may have
// changed since the edit began.
bool zo_CCaseTableLayout::CanEditCell(const zan_CTableCell& iCell) const {
    zo_CCaseDataNode* source = mSharedLayout->GetSource();
    if (source == nullptr || source->IsLocked() || mSharedLayout->IsNewAttributeColumn(iCell.column))
        return false;
    zo_CAttributeReference attribute;
    mSharedLayout->GetColumnAttribute(iCell.column, attribute);
    if (!attribute.IsResolved() || attribute.GetAttribute()->HasFormula())
        return false;
    // The new-case row lies outside the case range tested below, so it is decided here: it takes
    // input unless the source is filtering.
    if (mSharedLayout->IsNewCaseRow(iCell.row))
        return !source->IsFiltering();
    return iCell.row >= 0 && iCell.row < source->GetCaseCount();
}

bool zo_CCaseTableLayout::IsFormulaCell(const zan_CTableCell& iCell) const {
    // Formula cells exist only for real cases and attributes of a connected source. The new-case
    // row therefore counts as no formula cell, even under a formula column, where CanEditCell
    // still refuses the edit.
    if (!mSharedLayout->IsSourceConnected() || mSharedLayout->IsNewCaseRow(iCell.row) ||
        mSharedLayout->IsNewAttributeColumn(iCell.column))
        return false;
    zo_CAttributeReference attribute;
    mSharedLayout->GetColumnAttribute(iCell.column, attribute);
    return attribute.IsResolved() && attribute.GetAttribute()->HasFormula();
}

void zo_CCaseTableLayout::CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    zan_CString text;
    ioEditView.GetText(text);
    CommitText(iCell, text, ioEditView.GetCommandOwner());
}

void zo_CCaseTableLayout::CommitText(const zan_CTableCell& iCell, const zan_CString& iText,
                                     zan_MCommandOwner* iOwner) {
    SCaseTarget target;
    zo_CAttributeReference attribute;
    // For the new-case row found is false by design, so newCase has to be tested beside it.
    const bool found = GetCellTarget(iCell, target, attribute);
    const bool newCase = mSharedLayout->IsNewCaseRow(iCell.row);
    // The new-case row has no case, but its column must still name an attribute to receive the value.
    if (target.mSource == nullptr || !attribute.IsResolved() || (!found && !newCase) || !CanEditCell(iCell))
        return;
    zo_CAttributeValue value;
    zo_TextToValue(iText, value);
    // The choice matters because target.mCaseIndex is -1 in the new-case row: the new-case command
    // takes no index, while the value change needs a real one.
    if (newCase)
        (new zo_CNewInputCaseCommand(iOwner, *target.mSource, attribute, value))->Post(true);
    else
        (new zo_CChangeValueCommand(iOwner, *target.mSource, attribute, target.mCaseIndex, value))->Post(true);
}
