// zo_CCaseTableModel: the four tables of a case table, kept in the shape of the node it shows.
#include "zo_CCaseTableModel.h"

#include "zo_CCaseTableColHeaderLayout.h"
#include "zo_CCaseTableCornerLayout.h"
#include "zo_CCaseTableLayout.h"
#include "zo_CCaseTableRowHeaderLayout.h"
#include "zo_CCaseTableSelection.h"
#include "zo_CCaseTableSharedLayout.h"
#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/formula/zo_UAttributeRename.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"

namespace {

// Keeps the corner, column header, row header and body tables in step with one case data node.
// Notifications from the node, the shared layout and the column header table enter through
// ReceiveNotification, which sends them to the handlers that change table shapes or ask for
// redraws. The shared layout holds the columns and the row count, so it is brought up to date
// before the tables are sized from it. Header and body must keep matching column indexes, row
// header and body matching rows; only the extra new-attribute column exists in the header alone.
// Case counts are announced separately and held back while the node is in a bracket.
std::unique_ptr<zan_CTable> NewTable(double iWidth, double iHeight,
                                     std::unique_ptr<zan_CTableSelection> iSelection = nullptr) {
    return std::make_unique<zan_CTable>(std::make_unique<zan_CTableHeteroGeometry>(iWidth, iHeight),
                                        std::move(iSelection), nullptr);
}

// SetCaseDataNode subscribes to exactly these codes on the node. A case added to
// PrivHandleCaseDataNotification stays silent until its code is listed here too.
constexpr std::uint32_t kNodeCodes[] = {
    zan_kBracketBeginCode,    zan_kBracketEndCode,        zo_kSourceAttached,         zo_kSourceRemoved,
    zo_kSourceChanged,        zo_kCasesInserted,          zo_kCasesRemoved,           zo_kCasesMoved,
    zo_kCaseValuesChanged,    zo_kAttributeInserted,      zo_kAttributeRemoved,       zo_kAttributesReplaced,
    zo_kAttributeNameChanged, zo_kAttributeFormatChanged, zo_kAttributeFormulaChanged, zo_kSelectionChanged,
    zo_kFilterChanged,        zo_kLockChanged,
};

} // namespace

zo_CCaseTableModel::zo_CCaseTableModel() {
    // Made first because the body's selection and three of the layout helpers below are given its
    // raw pointer.
    mSharedLayout = std::make_unique<zo_CCaseTableSharedLayout>();
    for (std::uint32_t code : {zan_kBracketBeginCode, zan_kBracketEndCode, zo_kCaseTableColumnsInserted,
                               zo_kCaseTableColumnsRemoved, zo_kCaseTableColumnMoved})
        ListenTo(*mSharedLayout, code);
    mCornerTable = NewTable(40.0, 20.0);
    mCornerTable->InsertColumns(0, 1);
    mCornerTable->InsertRows(0, 2);
    mColumnHeaderTable = NewTable(60.0, 20.0);
    // Widths are listened for on the column header only; PrivHandleTableNotification copies them
    // to the body, never the other way.
    ListenTo(*mColumnHeaderTable, zan_kTableColumnWidth);
    mRowHeaderTable = NewTable(40.0, 20.0);
    mBodyTable = NewTable(60.0, 20.0, std::make_unique<zo_CCaseTableSelection>(mSharedLayout.get()));
    // Appended cases nobody sees yet reach the row header's and body's helpers when they are next read.
    mRowHeaderTable->SetKeepsUnheardAppends(true);
    mBodyTable->SetKeepsUnheardAppends(true);
    PrivSetEmptyShape();
    mBodyLayout = std::make_unique<zo_CCaseTableLayout>(mBodyTable.get(), mSharedLayout.get());
    mCornerLayout = std::make_unique<zo_CCaseTableCornerLayout>(mCornerTable.get());
    mColumnHeaderLayout =
        std::make_unique<zo_CCaseTableColHeaderLayout>(mColumnHeaderTable.get(), mSharedLayout.get());
    mRowHeaderLayout = std::make_unique<zo_CCaseTableRowHeaderLayout>(mRowHeaderTable.get(), mSharedLayout.get());
    for (zan_CStdLayoutHelper* layout : std::initializer_list<zan_CStdLayoutHelper*>{
             mCornerLayout.get(), mColumnHeaderLayout.get(), mRowHeaderLayout.get(), mBodyLayout.get()})
        layout->SetFlags(true, true);
    mBodyLayout->SetAppearance(zan_SFillStyle(zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0),
                               zan_SPenStyle());
}

zo_CCaseTableModel::~zo_CCaseTableModel() {
    // Done while the members still exist, so that no notification arrives at a model whose tables
    // are being destroyed.
    StopListeningToAllNotifiers();
}

// Switches nodes in a fixed order: stop listening to the old one, detach it, empty the tables,
// attach the new one, size the tables and only then listen to it. The three guards hold header,
// rows and body in brackets until the method returns, so listeners can treat the switch as one
// change.
void zo_CCaseTableModel::SetCaseDataNode(zo_CCaseDataNode* iNode) {
    zan_CNotifierBracketGuard header(*mColumnHeaderTable);
    zan_CNotifierBracketGuard rows(*mRowHeaderTable);
    zan_CNotifierBracketGuard body(*mBodyTable);
    if (zo_CCaseDataNode* old = mSharedLayout->GetSource()) {
        StopListeningToAll(old);
        mSharedLayout->SetSource(nullptr);
    }
    PrivClearTables();
    // Only the null case needs this shape. With a node, PrivSyncTableShape sets the row and column
    // counts itself.
    if (iNode == nullptr)
        PrivSetEmptyShape();
    mSharedLayout->SetSource(iNode);
    if (iNode != nullptr) {
        PrivSyncTableShape();
        UpdateCaseCount(true);
        for (std::uint32_t code : kNodeCodes)
            ListenTo(iNode, code);
    }
    // Runs for a null node too, so that the thing followed for the old node is let go or replaced.
    PrivFollowSourceThing();
}

void zo_CCaseTableModel::PrivFollowSourceThing() {
    mSourceThing = zo_FollowSourceThing(*this, mSourceThing, GetCaseDataNode());
}

void zo_CCaseTableModel::SetShowFormulas(bool iShow) {
    mShowFormulas = iShow;
    BroadcastCode(zo_kCaseTableFormulasShown);
}

// Recounts and announces when forced or when an earlier call was put off. Inside a bracket a
// forced call only sets the pending flag: three forced calls there lead to one announcement, made
// when the bracket end calls this with false. An unforced call with nothing pending changes
// nothing.
void zo_CCaseTableModel::UpdateCaseCount(bool iForce) {
    zo_CCaseDataNode* node = GetCaseDataNode();
    if (node == nullptr)
        return;
    if (node->IsInBracket()) {
        if (iForce)
            mCaseCountPending = true;
        return;
    }
    if (iForce || mCaseCountPending) {
        mSharedLayout->UpdateRowCount();
        PrivBroadcastCaseCount(mSharedLayout->GetRowCount());
    }
    mCaseCountPending = false;
}

// The light path for inserted cases, whose rows AddRows has already counted. It uses the node
// without a null check, so callers must have made sure there is one, as both routes to
// PrivFollowInsertedCases do.
inline void zo_CCaseTableModel::PrivAnnounceKeptCaseCount() {
    zo_CCaseDataNode* node = GetCaseDataNode();
    if (node->IsInBracket()) {
        mCaseCountPending = true;
        return;
    }
    // The node that announced the cases is connected: its count is the one to show, and the layout's kept
    // count has it unless the node announces its cases piece by piece.
    if (mSharedLayout->GetRowCount() != node->GetCaseCount())
        mSharedLayout->UpdateRowCount();
    if (!IsUnheard())
        PrivBroadcastCaseCount(mSharedLayout->GetRowCount());
    mCaseCountPending = false;
}

void zo_CCaseTableModel::ResetIfDisconnected() {
    zo_CCaseDataNode* node = GetCaseDataNode();
    if (node != nullptr && node->HasRootSource())
        return;
    // PrivSetEmptyShape inserts into whatever is there, so the tables have to be emptied first.
    PrivClearTables();
    PrivSetEmptyShape();
}

// The order of the tests matters. Inserted cases take the short path, then the followed source
// thing is dealt with completely, and only the rest is sorted by notification type. Bracket codes
// come last, after the two typed notifications have been ruled out.
void zo_CCaseTableModel::ReceiveNotification(zan_CNotification& ioNotification) {
    // Each typed or appended case brings one insertion from the node: it goes straight to its steps.
    if (ioNotification.GetCode() == zo_kCasesInserted &&
        (mSourceThing == nullptr || ioNotification.GetSender() != mSourceThing)) {
        if (const auto* data = zo_CCaseDataNotification::From(ioNotification);
            data != nullptr && GetCaseDataNode() != nullptr) {
            PrivFollowInsertedCases(data->GetFirst(), data->GetCount());
            return;
        }
    }
    if (mSourceThing != nullptr && ioNotification.GetSender() == mSourceThing) {
        // A dying source thing must be forgotten at once, or the stored pointer would dangle and
        // be handed to zo_FollowSourceThing later.
        if (ioNotification.GetCode() == zan_kNotifierDyingCode)
            mSourceThing = nullptr;
        else
            PrivNotifyCells(*mColumnHeaderTable); // a renamed measure, in the formulas of the header
        return;
    }
    switch (ioNotification.GetCode()) {
    case zo_kSourceAttached:
    case zo_kSourceChanged:
    case zo_kSourceRemoved:
        // The source thing is looked up again before the tables are updated for the new source
        // below.
        PrivFollowSourceThing();
        break;
    default:
        break;
    }
    if (const auto* data = zo_CCaseDataNotification::From(ioNotification)) {
        PrivHandleCaseDataNotification(*data);
    } else if (const auto* table = dynamic_cast<const zan_CTableNotification*>(&ioNotification)) {
        PrivHandleTableNotification(*table);
    } else if (ioNotification.GetCode() == zan_kBracketBeginCode) {
        // A bracket on the node or the shared layout is passed on to the three tables, so their
        // listeners see its changes as one group too. The corner table is left out, as its shape
        // does not follow the node.
        mColumnHeaderTable->BeginBracket();
        mRowHeaderTable->BeginBracket();
        mBodyTable->BeginBracket();
    } else if (ioNotification.GetCode() == zan_kBracketEndCode) {
        mColumnHeaderTable->EndBracket();
        mRowHeaderTable->EndBracket();
        mBodyTable->EndBracket();
        // Comes after the tables' brackets are closed, and delivers a count that was held back
        // meanwhile.
        UpdateCaseCount(false);
    }
}

// The 1 is the byte that WriteLevel adds for mShowFormulas. The sum must match what WriteLevel
// writes, part for part.
std::int32_t zo_CCaseTableModel::GetLevelSize() const {
    return mBodyTable->GetStreamedSize() + mSharedLayout->GetStreamedSize() + 1;
}

void zo_CCaseTableModel::WriteLevel(zan_CWriteStream& ioStream) const {
    mBodyTable->Write(ioStream);
    mSharedLayout->Write(ioStream);
    ioStream.WriteUInt8(mShowFormulas ? 1 : 0);
}

// Reads in the order of WriteLevel: body, shared layout, flag. The two header tables are not
// stored; their counts, column widths and row heights are rebuilt from the body.
void zo_CCaseTableModel::ReadLevel(zan_CReadStream& ioStream) {
    mBodyTable->Read(ioStream);
    mColumnHeaderTable->SetColumnCount(mBodyTable->GetColumnCount());
    mRowHeaderTable->SetRowCount(mBodyTable->GetRowCount());
    zan_CTableGeometry* body = mBodyTable->GetGeometry();
    zan_CTableGeometry* header = mColumnHeaderTable->GetGeometry();
    zan_CTableGeometry* rows = mRowHeaderTable->GetGeometry();
    for (std::int32_t i = 0; i < mBodyTable->GetColumnCount(); ++i)
        header->SetColumnWidth(i, body->GetColumnWidth(i));
    for (std::int32_t j = 0; j < mBodyTable->GetRowCount(); ++j)
        rows->SetRowHeight(j, body->GetRowHeight(j));
    mSharedLayout->Read(ioStream);
    mShowFormulas = ioStream.ReadUInt8() != 0;
    // Stored counts are only a hint: a connected node decides the columns and rows.
    if (mSharedLayout->IsSourceConnected()) {
        mSharedLayout->RemoveVanishedAttributes();
        mSharedLayout->AddMissingAttributes();
        // The row count has to be current before PrivSyncTableShape, which takes its sizes from
        // the shared layout.
        mSharedLayout->UpdateRowCount();
        PrivSyncTableShape();
    }
}

void zo_CCaseTableModel::PrivClearTables() {
    for (zan_CTable* table : {mColumnHeaderTable.get(), mRowHeaderTable.get(), mBodyTable.get()}) {
        table->RemoveColumns(0, table->GetColumnCount());
        table->RemoveRows(0, table->GetRowCount());
    }
}

// Leaves a header of one column and two rows, one row header cell, and a body with one row and no
// columns. It inserts rather than sets, so the tables must be empty: a second call without
// clearing would give the header two columns and four rows.
void zo_CCaseTableModel::PrivSetEmptyShape() {
    mColumnHeaderTable->InsertColumns(0, 1);
    mColumnHeaderTable->InsertRows(0, 2);
    mRowHeaderTable->InsertColumns(0, 1);
    mRowHeaderTable->InsertRows(0, 1);
    mBodyTable->InsertRows(0, 1);
}

// With 3 columns and 10 cases, an unlocked and unfiltered node gives 4 header columns and 11 rows,
// the extra ones being the new-attribute column and the new-case row. Filtering brings the rows
// back to 10, and a lock also brings the header back to 3. The body has 3 columns throughout.
void zo_CCaseTableModel::PrivSyncTableShape() {
    zo_CCaseDataNode* node = GetCaseDataNode();
    if (node == nullptr) {
        PrivSetEmptyShape();
        return;
    }
    const std::int32_t columns = mSharedLayout->GetColumnCount();
    const std::int32_t cases = mSharedLayout->GetRowCount();
    std::int32_t headerColumns = columns;
    std::int32_t rows = cases;
    if (!node->IsLocked()) {
        headerColumns = columns + 1;
        if (!node->IsFiltering())
            rows = cases + 1;
    }
    mColumnHeaderTable->SetColumnCount(headerColumns);
    mColumnHeaderTable->SetRowCount(2);
    mRowHeaderTable->SetColumnCount(1);
    mRowHeaderTable->SetRowCount(rows);
    mBodyTable->SetColumnCount(columns);
    mBodyTable->SetRowCount(rows);
}

// Judged from the table sizes, not from a flag: 11 body rows over 10 cases mean the row is there.
// The answer is therefore only good when the body has caught up with the node. Without a node, the
// single row of the empty shape counts as one.
bool zo_CCaseTableModel::HasNewCaseRow() const {
    zo_CCaseDataNode* node = GetCaseDataNode();
    return mBodyTable->GetRowCount() > (node != nullptr ? node->GetCaseCount() : 0);
}

bool zo_CCaseTableModel::HasNewAttributeColumn() const {
    return mColumnHeaderTable->GetColumnCount() > mSharedLayout->GetColumnCount();
}

void zo_CCaseTableModel::ShowNewCaseRow(bool iShow) {
    if (iShow) {
        mRowHeaderTable->AppendRows(1);
        mBodyTable->AppendRows(1);
        return;
    }
    zan_CNotifierBracketGuard rows(*mRowHeaderTable);
    zan_CNotifierBracketGuard body(*mBodyTable);
    // One index serves both tables, which is why row header and body must have the same number of
    // rows here. It is taken before either removal.
    const std::int32_t last = mRowHeaderTable->GetRowCount() - 1;
    mRowHeaderTable->RemoveRows(last, 1);
    mBodyTable->RemoveRows(last, 1);
}

// Only the header changes, because the body has no counterpart to this column.
void zo_CCaseTableModel::ShowNewAttributeColumn(bool iShow) {
    if (iShow)
        mColumnHeaderTable->AppendColumns(1);
    else
        mColumnHeaderTable->RemoveColumns(mColumnHeaderTable->GetColumnCount() - 1, 1);
}

// Updates the shared layout first and the tables after it, since sizes and rows are read from the
// layout. First and count usually name a run of cases, but the lock notification uses first as a
// flag.
void zo_CCaseTableModel::PrivHandleCaseDataNotification(const zo_CCaseDataNotification& iNotification) {
    zo_CCaseDataNode* node = GetCaseDataNode();
    if (node == nullptr)
        return;
    zo_CCaseTableSharedLayout& layout = *mSharedLayout;
    const std::int32_t first = iNotification.GetFirst();
    const std::int32_t count = iNotification.GetCount();
    switch (iNotification.GetCode()) {
    case zo_kSourceChanged:
        // The source's attributes may have been replaced as a whole (a case storage brought back): the
        // columns follow them by name and keep their places, hidden marks and widths.
        layout.RebindAttributesByName();
        layout.RemoveVanishedAttributes();
        [[fallthrough]];
    case zo_kSourceAttached: {
        zan_CNotifierBracketGuard header(*mRowHeaderTable);
        zan_CNotifierBracketGuard columns(*mColumnHeaderTable);
        zan_CNotifierBracketGuard body(*mBodyTable);
        layout.ResolveAttributes();
        layout.AddMissingAttributes();
        layout.UpdateRowCount();
        // Redraws are asked for over the old bounds, before the sync below changes the shape; the
        // guards keep it all in one bracket.
        PrivNotifyCells(*mRowHeaderTable);
        PrivNotifyCells(*mBodyTable);
        PrivSyncTableShape();
        UpdateCaseCount(true);
        break;
    }
    case zo_kCasesInserted:
        PrivFollowInsertedCases(first, count);
        break;
    case zo_kAttributesReplaced:
    case zo_kSourceRemoved:
        layout.RemoveAllColumns();
        layout.UpdateRowCount();
        PrivClearTables();
        PrivSetEmptyShape();
        UpdateCaseCount(true);
        break;
    case zo_kCasesRemoved: {
        layout.RemoveVanishedAttributes();
        layout.RemoveRows(count);
        const std::int32_t row = PrivRowOfCase(first);
        // An empty removal still drops vanished attributes, but leaves the table rows and the
        // announced count alone.
        if (count < 1)
            break;
        zan_CNotifierBracketGuard header(*mRowHeaderTable);
        zan_CNotifierBracketGuard body(*mBodyTable);
        mRowHeaderTable->RemoveRows(row, count);
        mBodyTable->RemoveRows(row, count);
        // An aggregate may draw on cases anywhere in the table, so the rows that remain can show
        // new values as well.
        if (PrivHasAggregate())
            PrivNotifyCells(*mBodyTable);
        UpdateCaseCount(true);
        break;
    }
    case zo_kCaseValuesChanged:
        if (PrivHasAggregate()) {
            PrivNotifyCells(*mBodyTable);
        } else {
            // Without aggregates only the changed run is redrawn: first 4 and count 3 cover the
            // rows of cases 4 to 6, across all body columns.
            const zan_CTableRange range(0, layout.GetRowOfCaseIndex(first), mBodyTable->GetColumnCount() - 1,
                                        layout.GetRowOfCaseIndex(first + count - 1));
            mBodyTable->NotifyRange(zan_kTableCellsChanged, range);
        }
        break;
    case zo_kAttributeInserted:
        layout.AddMissingAttributes();
        PrivNotifyCells(*mRowHeaderTable);
        break;
    case zo_kAttributeRemoved:
        // Also sent after the attributes were replaced as a whole, before the source change.
        layout.RebindAttributesByName();
        layout.RemoveVanishedAttributes();
        PrivNotifyCells(*mRowHeaderTable);
        break;
    case zo_kAttributeNameChanged:
        layout.ResolveAttributes();
        PrivNotifyCells(*mColumnHeaderTable);
        break;
    case zo_kAttributeFormulaChanged:
        PrivNotifyCells(*mColumnHeaderTable);
        break;
    case zo_kAttributeFormatChanged:
        PrivNotifyCells(*mBodyTable);
        break;
    case zo_kSelectionChanged: {
        layout.SetSelectionKind(2);
        const zan_CTableRange range(0, layout.GetRowOfCaseIndex(first), mBodyTable->GetColumnCount() - 1,
                                    layout.GetRowOfCaseIndex(first + count - 1));
        mBodyTable->NotifyRange(zan_kTableSelection, range);
        break;
    }
    case zo_kFilterChanged:
        // The new-case row is hidden while filtering. Asking HasNewCaseRow first keeps a repeated
        // notification from removing a real row or adding a second extra one.
        if (node->IsFiltering()) {
            if (HasNewCaseRow())
                ShowNewCaseRow(false);
        } else if (!HasNewCaseRow() && !node->IsLocked()) {
            ShowNewCaseRow(true);
        }
        UpdateCaseCount(true);
        break;
    case zo_kLockChanged:
        // Here first is no case index: any value but 0 means locked.
        if (iNotification.GetFirst() != 0) {
            if (HasNewCaseRow())
                ShowNewCaseRow(false);
            if (HasNewAttributeColumn())
                ShowNewAttributeColumn(false);
        } else {
            // Unlocking under an active filter brings back only the new-attribute column; the row
            // waits for the filter to go.
            if (!HasNewCaseRow() && !node->IsFiltering())
                ShowNewCaseRow(true);
            if (!HasNewAttributeColumn())
                ShowNewAttributeColumn(true);
        }
        UpdateCaseCount(true);
        break;
    default:
        break;
    }
}

// Reached directly from ReceiveNotification or through the general handler, in both cases with a
// node present. The layout learns of the attributes and rows before the row is looked up, and the
// count is announced last, when both tables already have the rows.
void zo_CCaseTableModel::PrivFollowInsertedCases(std::int32_t iFirst, std::int32_t iCount) {
    mSharedLayout->AddMissingAttributes();
    mSharedLayout->AddRows(iCount);
    const std::int32_t row = PrivRowOfCase(iFirst);
    if (iCount < 1)
        return;
    mRowHeaderTable->InsertRows(row, iCount);
    mBodyTable->InsertRows(row, iCount);
    // The cheap tests come first: the search through the new cases is skipped if the selection
    // kind is already 2 or the node has no selected case at all.
    if (mSharedLayout->GetSelectionKind() != 2 && GetCaseDataNode()->GetSelectedCount() != 0)
        PrivTakeArrivedSelection(iFirst, iCount);
    // A redraw of every cell nobody listens for reaches nobody.
    if (mBodyTable->IsListenedTo(zan_kTableCellsChanged) && PrivHasAggregate())
        PrivNotifyCells(*mBodyTable);
    PrivAnnounceKeptCaseCount();
}

void zo_CCaseTableModel::PrivHandleTableNotification(const zan_CTableNotification& iNotification) {
    const std::int32_t first = iNotification.GetFirst();
    const std::int32_t count = iNotification.GetCount();
    switch (iNotification.GetCode()) {
    case zo_kCaseTableColumnsInserted:
        // The same index fits both tables because the header's extra column is appended after the
        // real ones.
        mColumnHeaderTable->InsertColumns(first, count);
        mBodyTable->InsertColumns(first, count);
        break;
    case zo_kCaseTableColumnsRemoved:
        mColumnHeaderTable->RemoveColumns(first, count);
        mBodyTable->RemoveColumns(first, count);
        break;
    case zo_kCaseTableColumnMoved:
        mColumnHeaderTable->MoveColumns(first, iNotification.GetThird(), count);
        mBodyTable->MoveColumns(first, iNotification.GetThird(), count);
        break;
    case zan_kTableColumnWidth: {
        if (iNotification.GetSender() != mColumnHeaderTable.get())
            break;
        zan_CTableGeometry* header = mColumnHeaderTable->GetGeometry();
        zan_CTableGeometry* body = mBodyTable->GetGeometry();
        // The notice carries a range of columns; the "<new>" column has no body column.
        const zan_CTableRange range = iNotification.GetRange();
        // The notice may name its columns by first and count or by a range. First 2 and count 3
        // give columns 2 to 4; with 4 body columns the loop stops after column 3.
        const std::int32_t from = first != zan_CTableNotification::kUndefined ? first : range.left;
        const std::int32_t to = first != zan_CTableNotification::kUndefined ? first + count - 1 : range.right;
        for (std::int32_t i = std::max(from, 0); i <= to && i < mBodyTable->GetColumnCount(); ++i)
            body->SetColumnWidth(i, header->GetColumnWidth(i));
        break;
    }
    default:
        break;
    }
}

void zo_CCaseTableModel::PrivBroadcastCaseCount(std::int32_t iCount) {
    // Skips building a notice that nobody would receive.
    if (IsUnheard() || !IsListenedTo(zo_kCaseTableCaseCount))
        return;
    SNotification notice(iCount);
    Notify(notice);
}

// A row the body table does not have comes back as 0, so the result is never negative.
inline std::int32_t zo_CCaseTableModel::PrivRowOfCase(std::int32_t iCase) const {
    const std::int32_t row = mSharedLayout->GetRowOfCaseIndex(iCase);
    return mBodyTable->IsValidRow(row) ? row : 0;
}

// A missing node or a missing registry counts as having no aggregate.
bool zo_CCaseTableModel::PrivHasAggregate() const {
    const zo_CCaseDataNode* node = GetCaseDataNode();
    const zo_CAttrFormulaRegistry* registry = node != nullptr ? node->GetFormulaRegistry() : nullptr;
    return registry != nullptr && registry->HasAnyAggregate();
}

// Stops at the first selected case among the new ones, since a single notice already covers the
// whole body. With iFirst 7 and iCount 3 it looks at cases 7, 8 and 9 at most.
void zo_CCaseTableModel::PrivTakeArrivedSelection(std::int32_t iFirst, std::int32_t iCount) {
    const zo_CCaseDataNode* node = GetCaseDataNode();
    for (std::int32_t c = iFirst; c < iFirst + iCount; ++c) {
        if (!node->IsCaseSelected(c))
            continue;
        // The column's highlight goes from every row, and a sorted table's arrived rows need not be one run.
        mSharedLayout->SetSelectionKind(2);
        mBodyTable->NotifyRange(zan_kTableSelection, mBodyTable->GetBounds());
        return;
    }
}

void zo_CCaseTableModel::PrivNotifyCells(zan_CTable& ioTable) {
    ioTable.NotifyRange(zan_kTableCellsChanged, ioTable.GetBounds());
}
