/*
 * Holds a summary table's analysis together with the six tables that show it and keeps their
 * counts and sizes in step. Requests to add, place or remove attributes go to the analysis; its
 * notifications come back through ReceiveNotification, which rebuilds or refits the tables, marks
 * their cells changed and in most cases passes the code on to the model's own listeners.
 * RebuildTables is the common path: it sets the counts, then fits widths and heights. The body
 * follows the two header tables through their size notifications. InitAnalysis has to run before
 * the methods that use the analysis, since the constructor makes none.
 */
#include "zo_CMTModel.h"

#include "zo_CMTColHeaderSelection.h"
#include "zo_CMTRowHeaderSelection.h"
#include "zo_CMTSelection.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/core/zan_CoreCodes.h"
#include "framework/ui/zan_UiCodes.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The analysis's codes the model hears, in the order it subscribes.
constexpr uint32_t kAnalysisCodes[] = {
    zan_kBracketBeginCode,     zan_kBracketEndCode,      zo_kAttributeInserted,  zo_kAttributeRemoved,
    zo_kSourceRemoved,         zo_kSourceChanged,        zo_kSourceAttached,     zo_kCasesInserted,
    zo_kCasesRemoved,          zo_kCasesMoved,           zo_kCaseValuesChanged,  zo_kSelectionChanged,
    zo_kAttributesReplaced,    zan_kTableRowsInserted,   zan_kTableRowsRemoved,  zan_kTableCellsChanged,
    zan_kTableColumnsInserted, zan_kTableColumnsRemoved, zo_kFormulaChangedCode, zo_kFormulaInsertedCode,
    zo_kFormulaRemovedCode,    zo_kAttributeNameChanged};

// Called without a selection, as for the two summaries and the grand total, the table is given a
// null one.
std::unique_ptr<zan_CTable> MakeTable(std::unique_ptr<zan_CTableSelection> iSelection = nullptr) {
    return std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(60.0, 20.0),
                                        std::move(iSelection), nullptr);
}

void SetCounts(zan_CTable& ioTable, int32_t iColumns, int32_t iRows) {
    ioTable.SetColumnCount(iColumns);
    ioTable.SetRowCount(iRows);
}

} // namespace

// The order matters: the selections of the header and body tables take the shared layout's
// pointer, so it is made before them, and each layout takes both its table and the shared layout,
// so the layouts come last.
zo_CMTModel::zo_CMTModel(uint32_t iDocumentKey) : mDocument(iDocumentKey) {
    mColumnSummaryTable = MakeTable();
    mRowSummaryTable = MakeTable();
    mGrandTotalTable = MakeTable();
    mSharedLayout = std::make_unique<zo_CMTSharedLayout>();
    mColumnHeaderTable = MakeTable(std::make_unique<zo_CMTColHeaderSelection>(mSharedLayout.get()));
    mRowHeaderTable = MakeTable(std::make_unique<zo_CMTRowHeaderSelection>(mSharedLayout.get()));
    mBodyTable = MakeTable(std::make_unique<zo_CMTSelection>(mSharedLayout.get()));
    mColumnHeaderLayout =
        std::make_unique<zo_CMTColHeaderLayout>(mColumnHeaderTable.get(), mSharedLayout.get());
    mRowHeaderLayout = std::make_unique<zo_CMTRowHeaderLayout>(mRowHeaderTable.get(), mSharedLayout.get());
    mBodyLayout = std::make_unique<zo_CMTLayout>(mBodyTable.get(), mSharedLayout.get());
    mColumnSummaryLayout =
        std::make_unique<zo_CMTSummaryLayout>(mColumnSummaryTable.get(), mSharedLayout.get(), 0);
    mRowSummaryLayout = std::make_unique<zo_CMTSummaryLayout>(mRowSummaryTable.get(), mSharedLayout.get(), 1);
    mGrandTotalLayout = std::make_unique<zo_CMTGrandTotalLayout>(mGrandTotalTable.get(), mSharedLayout.get());
    // Only the headers' sizes are listened to. ReceiveNotification copies them to the body, so a
    // column or row resized in a header takes the body along.
    ListenTo(*mColumnHeaderTable, zan_kTableColumnWidth);
    ListenTo(*mRowHeaderTable, zan_kTableRowHeight);

    // The column header, body and column summary stand in the same columns and start with the same
    // width of 70; the row summary and grand total share 60 for the same reason.
    mColumnHeaderTable->GetGeometry()->SetDefaultColumnWidth(70.0);
    mRowHeaderTable->GetGeometry()->SetDefaultColumnWidth(90.0);
    mBodyTable->GetGeometry()->SetDefaultColumnWidth(70.0);
    mColumnSummaryTable->GetGeometry()->SetDefaultColumnWidth(70.0);
    mRowSummaryTable->GetGeometry()->SetDefaultColumnWidth(60.0);
    mGrandTotalTable->GetGeometry()->SetDefaultColumnWidth(60.0);

    const zan_SFillStyle fill(zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0);
    const zan_CTextAlignment alignment(zan_kTextLeft, zan_kTextTop);
    zan_CStdLayoutHelper* const results[] = {mBodyLayout.get(), mColumnSummaryLayout.get(),
                                             mRowSummaryLayout.get(), mGrandTotalLayout.get()};
    // The four tables of results get one look; the header layouts below take the flags only.
    for (zan_CStdLayoutHelper* layout : results) {
        layout->SetFlags(true, true);
        layout->SetAppearance(fill, zan_kDefaultPen);
        layout->SetAlignment(alignment);
    }
    mColumnHeaderLayout->SetFlags(true, true);
    mRowHeaderLayout->SetFlags(true, true);
}

zo_CMTModel::~zo_CMTModel() {
    // Views over the tables let go of them while they still exist.
    BroadcastCode(zan_kNotifierDyingCode);
    // From here on nothing the tables or the analysis announce reaches ReceiveNotification, which
    // would otherwise work with members already released.
    StopListeningToAllNotifiers();
    // The layouts hold plain pointers to their tables and the shared layout, so they go first. The
    // analysis goes last because the shared layout was given a plain pointer to it.
    mGrandTotalLayout.reset();
    mRowSummaryLayout.reset();
    mColumnSummaryLayout.reset();
    mBodyLayout.reset();
    mRowHeaderLayout.reset();
    mColumnHeaderLayout.reset();
    mSharedLayout.reset();
    mGrandTotalTable.reset();
    mRowSummaryTable.reset();
    mColumnSummaryTable.reset();
    mBodyTable.reset();
    mRowHeaderTable.reset();
    mColumnHeaderTable.reset();
    mAnalysis.reset();
}

std::unique_ptr<zo_CMeasuresAnalysis> zo_CMTModel::MakeAnalysis(uint32_t iDocumentKey) {
    return std::make_unique<zo_CMeasuresAnalysis>(iDocumentKey);
}

void zo_CMTModel::InitAnalysis() {
    // An earlier analysis is let go of before it is replaced, and the shared layout is pointed at
    // the new one before the tables are rebuilt from it.
    if (mAnalysis)
        StopListeningToAll(*mAnalysis);
    mAnalysis = MakeAnalysis(mDocument);
    mSharedLayout->SetAnalysis(mAnalysis.get());
    for (uint32_t code : kAnalysisCodes)
        ListenTo(*mAnalysis, code);
    // Fitted as a read table is after its refresh, so that a table saved before any change reads back alike.
    RebuildTables();
}

// Setting the value it already has costs no rebuild and so leaves the header selection alone.
void zo_CMTModel::SetShowsExpectedCounts(bool iShow) {
    if (mAnalysis->GetShowExpected() == iShow)
        return;
    mAnalysis->SetShowExpected(iShow);
    // The expected counts are lines of their own: the rows fit them.
    RebuildTables();
}

// The old node is let go of before the new one is listened to, so a rename in a former source no
// longer rebuilds the tables. Null is accepted and leaves the model without a source. From the
// node itself only attribute renames are heard; other changes arrive through the analysis.
void zo_CMTModel::SetSourceNode(zo_CCaseDataNode* iNode) {
    if (iNode == mSourceNode)
        return;
    if (mSourceNode)
        StopListeningToAll(mSourceNode);
    mSourceNode = iNode;
    if (iNode)
        ListenTo(*iNode, zo_kAttributeNameChanged);
    mAnalysis->SetSource(iNode);
}

// With null the current source stays and only the tables are rebuilt. With a node the analysis is
// rebuilt even if it is the same node, a case in which SetSourceNode returns early.
void zo_CMTModel::SourceChanged(zo_CCaseDataNode* iNode) {
    if (iNode) {
        SetSourceNode(iNode);
        mAnalysis->SetSourceAndRebuild(iNode);
    }
    // Counts and sizes as a refresh after reading gives them, so that the table saves what it reads back.
    RebuildTables();
}

void zo_CMTModel::Refresh() {
    // While this bracket is open, ReceiveNotification skips the rebuild for changed cases and
    // replaced attributes, so the refresh does not repeat for them the work that RebuildTables
    // does at the end.
    zan_CNotifierBracketGuard bracket(this);
    mAnalysis->RefreshSource();
    mSharedLayout->ResetHeaderSelection();
    RebuildTables();
}

zo_MFormulaList* zo_CMTModel::GetFormulaList(int32_t /*iKey*/) {
    return mAnalysis.get();
}

std::unique_ptr<zo_CFunctionNamespace> zo_CMTModel::MakeNamespace() {
    return mAnalysis->GetFormulaNamespace();
}

// The axes cross: a summary of each column needs exactly the row axis to have its one attribute,
// and HasRowSummary asks the same of the column axis.
bool zo_CMTModel::HasColumnSummary() const {
    return mAnalysis->HasOneRowAttribute();
}

bool zo_CMTModel::HasRowSummary() const {
    return mAnalysis->HasOneColumnAttribute();
}

bool zo_CMTModel::HasAttribute(const zo_CAttributeReference& iReference, int32_t iAxis) const {
    return mAnalysis->IsAttributeOnAxis(iReference, iAxis);
}

void zo_CMTModel::GetAttributeAt(int32_t iAxis, int32_t iPosition, zo_CAttributeReference& oReference) const {
    mAnalysis->GetAttributeRefAt(iAxis, iPosition, oReference);
}

// Axis 0 is the columns; any other value is answered for the rows.
void zo_CMTModel::GetAxisMode(int32_t iAxis, int32_t& oMode) const {
    oMode = iAxis == 0 ? mColumnHeaderLayout->GetAxisMode() : mRowHeaderLayout->GetAxisMode();
}

void zo_CMTModel::GetSelectedAttribute(int32_t& oAxis, int32_t& oPosition) const {
    mSharedLayout->GetSelectedItem(oAxis, oPosition);
}

// A mode of -1 means the model chooses: 0 when there is no source or the attribute passes the test
// on its items, else 1. The condition reads as (no source or passes) ? 0 : 1. A mode given
// explicitly is returned unchanged, and the callers treat 1 as categorical and any other value as
// numeric.
int32_t zo_CMTModel::PrivChooseMode(const zo_CAttributeReference& iReference, int32_t iMode) const {
    if (iMode != -1)
        return iMode;
    return mSourceNode == nullptr || zo_AllIteratedItemsPass(*mSourceNode, iReference) ? 0 : 1;
}

void zo_CMTModel::AddAttribute(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iMode) {
    if (PrivChooseMode(iReference, iMode) == 1)
        mAnalysis->AddCategoricalAttribute(iReference, iAxis);
    else
        mAnalysis->AddNumericAttribute(iReference, iAxis);
}

void zo_CMTModel::SetAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis, int32_t iPosition,
                                 int32_t iMode) {
    if (PrivChooseMode(iReference, iMode) == 1)
        mAnalysis->SetCategoricalAttributeAt(iReference, iAxis, iPosition);
    else
        mAnalysis->SetNumericAttributeAt(iReference, iAxis, iPosition);
}

void zo_CMTModel::InsertAttributeAt(const zo_CAttributeReference& iReference, int32_t iAxis,
                                    int32_t iPosition, int32_t iMode) {
    if (PrivChooseMode(iReference, iMode) == 1)
        mAnalysis->InsertCategoricalAttributeAt(iReference, iAxis, iPosition);
    else
        mAnalysis->InsertNumericAttributeAt(iReference, iAxis, iPosition);
}

void zo_CMTModel::RemoveSelectedAttribute() {
    // The axis starts at -1, and a negative axis after the query means that no attribute is
    // selected, so nothing is removed.
    int32_t axis = -1;
    int32_t position = 0;
    GetSelectedAttribute(axis, position);
    if (axis >= 0)
        RemoveAttributeAt(axis, position);
}

// Keeping the tables in step -----------------------------------------------------------------------------

void zo_CMTModel::FitTableCounts() {
    // Sets counts alone, with a single header row and a single header column, and leaves out the
    // fitting that RebuildTables does.
    const int32_t columns = mSharedLayout->GetColumnCount();
    // A body without rows still gets one, so that headers and body have something to show.
    const int32_t rows = std::max(1, mSharedLayout->GetBodyRowCount());
    SetCounts(*mColumnHeaderTable, columns, 1);
    SetCounts(*mRowHeaderTable, 1, rows);
    mRowHeaderTable->GetGeometry()->SetColumnWidth(0, 70.0);
    SetCounts(*mBodyTable, columns, rows);
    mColumnSummaryTable->SetColumnCount(HasColumnSummary() ? columns : 0);
    mRowSummaryTable->SetRowCount(HasRowSummary() ? rows : 0);
}

// Brings the tables to the analysis's present shape. It resets the header selection, so a path
// that should keep the selection refits the sizes instead of coming here.
void zo_CMTModel::RebuildTables() {
    zan_CNotifierBracketGuard own(this);
    mSharedLayout->ResetHeaderSelection();
    const int32_t columns = mSharedLayout->GetColumnCount();
    const int32_t rows = std::max(1, mSharedLayout->GetBodyRowCount());
    const int32_t headerRows = mSharedLayout->GetHeaderRowCount();
    const int32_t headerColumns = mSharedLayout->GetHeaderColumnCount();
    // The column header table answers for all three, which are opened and closed together. If a
    // bracket is already open, as between the analysis's begin and end codes, it is left for its
    // opener to close.
    const bool bracket = !mColumnHeaderTable->IsInBracket();
    if (bracket) {
        mColumnHeaderTable->BeginBracket();
        mBodyTable->BeginBracket();
        mRowHeaderTable->BeginBracket();
    }
    SetCounts(*mColumnHeaderTable, columns, headerRows);
    mRowHeaderTable->SetRowCount(rows);
    mRowHeaderTable->SetColumnCount(headerColumns);
    SetCounts(*mBodyTable, columns, rows);
    const bool columnSummary = HasColumnSummary();
    const bool rowSummary = HasRowSummary();
    // A summary that does not apply is shrunk to 0 by 0, which also makes PrivMarkChanged pass
    // over it.
    SetCounts(*mColumnSummaryTable, columnSummary ? columns : 0, columnSummary ? 1 : 0);
    mRowSummaryTable->SetRowCount(rowSummary ? rows : 0);
    mRowSummaryTable->SetColumnCount(rowSummary ? 1 : 0);
    // The grand total is where the two summaries meet, so it has its one cell only when both
    // exist.
    const int32_t total = columnSummary && rowSummary ? 1 : 0;
    mGrandTotalTable->SetRowCount(total);
    mGrandTotalTable->SetColumnCount(total);
    // Sizes are set by column and row index, so the fitting waits until the counts are right.
    FitColumnWidths();
    FitRowHeights();
    if (bracket) {
        mColumnHeaderTable->EndBracket();
        mBodyTable->EndBracket();
        mRowHeaderTable->EndBracket();
    }
}

void zo_CMTModel::FitColumnWidths() {
    // At least 1, so that the division below never divides by zero.
    const int32_t headerColumns = std::max(1, mSharedLayout->GetHeaderColumnCount());
    // The row header's columns share a minimum of 90 in whole numbers: two columns get 45 each,
    // four get 22.
    const double minimum = 90 / headerColumns;
    for (int32_t column = 0; column < headerColumns; ++column)
        FitRowHeaderColumnWidth(column, minimum);
    if (HasColumnSummary() && mRowHeaderTable->GetColumnCount() > 0) {
        // The "Column Summary" caption lies under the row header, as wide as it: its last column takes what
        // the caption lacks.
        zan_CTableGeometry& geometry = *mRowHeaderTable->GetGeometry();
        const int32_t last = mRowHeaderTable->GetColumnCount() - 1;
        double total = 0;
        for (int32_t column = 0; column <= last; ++column)
            total += geometry.GetColumnWidth(column);
        // With two columns of 45 and a caption needing 104, the lack is 14 and the last column
        // becomes 59. A caption that already fits changes nothing.
        const double lacking = PrivCaptionWidth(9) - total;
        if (lacking > 0)
            geometry.SetColumnWidth(last, geometry.GetColumnWidth(last) + lacking);
    }
    const int32_t columns = mSharedLayout->GetColumnCount();
    for (int32_t column = 0; column < columns; ++column)
        FitBodyColumnWidth(column);
    if (HasRowSummary()) {
        // Wide enough for the "Row Summary" caption above the column to show on one line, whole.
        const double width =
            std::max({mRowSummaryLayout->GetPreferredColumnSize(0).h,
                      mGrandTotalLayout->GetPreferredColumnSize(0).h, PrivCaptionWidth(8), 50.0});
        // The grand total lies under the row summary, so both take the same width, the largest
        // that either of them or the caption needs and never below 50.
        mRowSummaryTable->GetGeometry()->SetColumnWidth(0, width);
        if (HasGrandTotal())
            mGrandTotalTable->GetGeometry()->SetColumnWidth(0, width);
    }
}

double zo_CMTModel::PrivCaptionWidth(int32_t iItem) {
    zan_CString caption;
    (void)zan_CStringList(768).TryGetItem(iItem, caption);
    // Rounded up before the margin is added: a text 73.2 wide needs 74 + 8 = 82.
    return std::ceil(zan_MeasureTextOnScreen(caption, zan_GetDefaultTextStyles().GetPlainStyle()).h) + 8.0;
}

// One width serves the header, body and column summary, the largest that any of them asks for, so
// that their columns stay in line.
void zo_CMTModel::FitBodyColumnWidth(int32_t iColumn) {
    double width = std::max(mColumnHeaderLayout->GetPreferredColumnSize(iColumn).h,
                            mBodyLayout->GetPreferredColumnSize(iColumn).h);
    const bool summary = HasColumnSummary();
    if (summary)
        width = std::max(width, mColumnSummaryLayout->GetPreferredColumnSize(iColumn).h);
    // Setting the header's width makes it notify this model, and ReceiveNotification copies the
    // width to the body. The body is set directly only if the header already has the width, since
    // the header is then not touched.
    if (mColumnHeaderTable->GetGeometry()->GetColumnWidth(iColumn) != width)
        mColumnHeaderTable->GetGeometry()->SetColumnWidth(iColumn, width);
    else if (mBodyTable->GetGeometry()->GetColumnWidth(iColumn) != width)
        mBodyTable->GetGeometry()->SetColumnWidth(iColumn, width);
    // Nothing copies header widths to the column summary, so it is set here each time.
    if (summary)
        mColumnSummaryTable->GetGeometry()->SetColumnWidth(iColumn, width);
}

void zo_CMTModel::FitRowHeaderColumnWidth(int32_t iColumn, double iMinimum) {
    const double width = std::max(mRowHeaderLayout->GetPreferredColumnSize(iColumn).h, iMinimum);
    mRowHeaderTable->GetGeometry()->SetColumnWidth(iColumn, width);
}

// All rows get one height, taken from the first cell of the row header and of the body: with 18
// and 33 every row becomes 33. The summary row and the grand total take it too, so they line up
// with their neighbours.
void zo_CMTModel::FitRowHeights() {
    const zan_CTableCell first(0, 0);
    const double height =
        std::max(mRowHeaderLayout->GetPreferredCellSize(first).v, mBodyLayout->GetPreferredCellSize(first).v);
    for (int32_t row = 0; row < mAnalysis->GetRowCount(); ++row)
        SetRowHeight(row, height);
    if (HasColumnSummary())
        mColumnSummaryTable->GetGeometry()->SetRowHeight(0, height);
    if (HasGrandTotal())
        mGrandTotalTable->GetGeometry()->SetRowHeight(0, height);
}

// Works as FitBodyColumnWidth does: a new height goes to the row header and reaches the body by
// notification, or goes straight to the body if the header already has it. The row summary hears
// no notification and is set directly.
void zo_CMTModel::SetRowHeight(int32_t iRow, double iHeight) {
    if (mRowHeaderTable->GetGeometry()->GetRowHeight(iRow) != iHeight)
        mRowHeaderTable->GetGeometry()->SetRowHeight(iRow, iHeight);
    else if (mBodyTable->GetGeometry()->GetRowHeight(iRow) != iHeight)
        mBodyTable->GetGeometry()->SetRowHeight(iRow, iHeight);
    if (HasRowSummary())
        mRowSummaryTable->GetGeometry()->SetRowHeight(iRow, iHeight);
}

void zo_CMTModel::PrivMarkChanged(zan_CTable& ioTable) {
    // A table without cells has no range to announce.
    if (ioTable.GetColumnCount() > 0 && ioTable.GetRowCount() > 0)
        ioTable.NotifyRange(zan_kTableCellsChanged, ioTable.GetBounds());
}

// Sorts by sender first: header tables pass their sizes to the body, the source node reports
// renamed attributes, and everything else counts only if it comes from the current analysis.
void zo_CMTModel::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    const zan_MNotifier* sender = ioNotification.GetSender();
    if (code == zan_kTableColumnWidth && sender == mColumnHeaderTable.get()) {
        if (const auto* table = dynamic_cast<const zan_CTableNotification*>(&ioNotification)) {
            // The notification names a run of columns: first 3 and count 2 copies columns 3 and 4.
            for (int32_t i = table->GetFirst(); i < table->GetFirst() + table->GetCount(); ++i)
                mBodyTable->GetGeometry()->SetColumnWidth(
                    i, mColumnHeaderTable->GetGeometry()->GetColumnWidth(i));
        }
        return;
    }
    if (code == zan_kTableRowHeight && sender == mRowHeaderTable.get()) {
        if (const auto* table = dynamic_cast<const zan_CTableNotification*>(&ioNotification)) {
            for (int32_t i = table->GetFirst(); i < table->GetFirst() + table->GetCount(); ++i)
                mBodyTable->GetGeometry()->SetRowHeight(i, mRowHeaderTable->GetGeometry()->GetRowHeight(i));
        }
        return;
    }
    // The null test keeps a notification without a sender from matching a model without a source.
    if (code == zo_kAttributeNameChanged && sender == mSourceNode && mSourceNode != nullptr) {
        RebuildTables();
        PrivMarkChanged(*mColumnHeaderTable);
        PrivMarkChanged(*mRowHeaderTable);
        return;
    }
    if (mAnalysis == nullptr || sender != mAnalysis.get())
        return;
    switch (code) {
    case zo_kAttributesReplaced:
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kCaseValuesChanged:
        // Body and headers are marked before the rebuild and the summaries after it, when their
        // counts are those of the new contents.
        PrivMarkChanged(*mBodyTable);
        PrivMarkChanged(*mColumnHeaderTable);
        PrivMarkChanged(*mRowHeaderTable);
        // Inside the model's own bracket the rebuild is left to whoever opened it, as Refresh does
        // at its end.
        if (!IsInBracket())
            RebuildTables();
        PrivMarkChanged(*mRowSummaryTable);
        PrivMarkChanged(*mColumnSummaryTable);
        PrivMarkChanged(*mGrandTotalTable);
        BroadcastCode(code);
        break;
    // These change the table's shape or its lines, so the rebuild happens even inside a bracket,
    // and before the code is passed on, so that listeners find the new counts.
    case zo_kSourceChanged:
    case zo_kSourceRemoved:
    case zo_kSourceAttached:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
    case zan_kTableColumnsInserted:
    case zan_kTableColumnsRemoved:
    case zan_kTableRowsInserted:
    case zan_kTableRowsRemoved:
    case zo_kFormulaChangedCode:
    case zo_kFormulaInsertedCode:
    case zo_kFormulaRemovedCode:
        RebuildTables();
        BroadcastCode(code);
        break;
    // Selected cases alter neither texts nor sizes here; the code is just passed on.
    case zo_kSelectionChanged:
        BroadcastCode(code);
        break;
    // The counts stay as they are, so the sizes are refitted without RebuildTables, which would
    // reset the header selection.
    case zan_kTableCellsChanged:
        // A typed-in count or category name: the sizes fit it, as a refresh after reading fits them.
        FitColumnWidths();
        FitRowHeights();
        PrivMarkChanged(*mBodyTable);
        PrivMarkChanged(*mRowHeaderTable);
        PrivMarkChanged(*mColumnHeaderTable);
        PrivMarkChanged(*mRowSummaryTable);
        PrivMarkChanged(*mColumnSummaryTable);
        PrivMarkChanged(*mGrandTotalTable);
        BroadcastCode(code);
        break;
    // Unlike the other cases that change something, this one is not passed on to the model's
    // listeners.
    case zo_kAttributeNameChanged:
        // A typed-in table's attribute renamed: its headers fit the new name.
        FitColumnWidths();
        FitRowHeights();
        PrivMarkChanged(*mColumnHeaderTable);
        PrivMarkChanged(*mRowHeaderTable);
        break;
    case zan_kBracketBeginCode:
        // A begin code that finds the tables already in a bracket opens nothing and is not passed
        // on, which keeps begin and end paired for the listeners.
        if (!mColumnHeaderTable->IsInBracket()) {
            mColumnHeaderTable->BeginBracket();
            mRowHeaderTable->BeginBracket();
            mBodyTable->BeginBracket();
            BroadcastCode(code);
        }
        break;
    case zan_kBracketEndCode:
        // Rebuilt while the tables' bracket is still open, so RebuildTables leaves it alone and
        // the changes fall within it. The bracket is then closed and the end code passed on.
        RebuildTables();
        if (mColumnHeaderTable->IsInBracket()) {
            mColumnHeaderTable->EndBracket();
            mRowHeaderTable->EndBracket();
            mBodyTable->EndBracket();
            BroadcastCode(code);
        }
        break;
    default:
        break;
    }
}

// Stream ---------------------------------------------------------------------------------------------------

int32_t zo_CMTModel::GetLevelSize() const {
    // The sum has to cover the same seven parts that WriteLevel writes; a part added to one
    // belongs in the other.
    return mAnalysis->GetStreamedSize() + mBodyTable->GetStreamedSize() + mRowHeaderTable->GetStreamedSize() +
           mColumnHeaderTable->GetStreamedSize() + mColumnSummaryTable->GetStreamedSize() +
           mRowSummaryTable->GetStreamedSize() + mGrandTotalTable->GetStreamedSize();
}

// The order is the record's format: ReadLevel takes the parts back in the same sequence, the
// analysis first.
void zo_CMTModel::WriteLevel(zan_CWriteStream& ioStream) const {
    mAnalysis->Write(ioStream);
    mBodyTable->Write(ioStream);
    mRowHeaderTable->Write(ioStream);
    mColumnHeaderTable->Write(ioStream);
    mColumnSummaryTable->Write(ioStream);
    mRowSummaryTable->Write(ioStream);
    mGrandTotalTable->Write(ioStream);
}

// Expects an analysis to exist already, since it reads into it. A stream that ends early becomes a
// format error, other exceptions pass through, and the parts read before the failure keep what
// they read.
void zo_CMTModel::ReadLevel(zan_CReadStream& ioStream) {
    try {
        mAnalysis->Read(ioStream);
        mBodyTable->Read(ioStream);
        mRowHeaderTable->Read(ioStream);
        mColumnHeaderTable->Read(ioStream);
        mColumnSummaryTable->Read(ioStream);
        mRowSummaryTable->Read(ioStream);
        mGrandTotalTable->Read(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CMTModel: short record");
    }
}
