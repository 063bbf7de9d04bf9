// zo_CAttributeTableModel: the model behind one attribute table of the inspector.
#include "zo_CAttributeTableModel.h"

#include "zo_CAttributeTableLayout.h"
#include "zo_CInspectedCase.h"
#include "zo_CInspectorColumnLayout.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CThing.h"
#include "app/data/zo_CThingNotification.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"
#include "framework/core/zan_CNotification.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableHeteroGeometry.h"
#include "framework/ui/table/zan_CTableNotification.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"

#include <algorithm>
#include <cmath>
#include <map>

// Keeps a body table and a one-row header table in step with one inspected thing and the
// collection that owns its attributes. SetThing binds the thing and its notifications.
// ReceiveNotification then turns each change into the smallest update that covers it: a full
// Rebuild, a single row removed, or a redraw of some columns. Rebuild feeds the thing's attributes
// to the layout, sizes the table from the layout's row count and lets FitFormulaRows grow rows for
// tall formulas. CreateLayout has to run before a thing is shown, because Rebuild and
// ReceiveNotification do no row work without a layout.
zo_CAttributeTableModel::zo_CAttributeTableModel(std::int32_t iKind, const zan_CComponentReference& iComponentRef,
                                                 zo_CCollection* iAttributeOwner, std::int32_t iNameItem,
                                                 bool iHonoursLock)
    : mTable(std::make_unique<zan_CTable>(
          std::make_unique<zan_CTableHeteroGeometry>(kDefaultColumnWidth, kDefaultRowHeight),
          std::make_unique<zan_CTableRangeSelection>(), nullptr)),
      mComponentRef(iComponentRef),
      mAttributeOwner(iAttributeOwner),
      mHeaderTable(std::make_unique<zan_CTable>(
          std::make_unique<zan_CTableHeteroGeometry>(kDefaultColumnWidth, kDefaultRowHeight), nullptr, nullptr)),
      mHonoursLock(iHonoursLock),
      mKind(iKind) {
    // Width changes of the header arrive in ReceiveNotification, which copies them to the body
    // table.
    ListenTo(mHeaderTable.get(), zan_kTableColumnWidth);
    mTable->AppendColumns(3);
    mColumnLayout = std::make_unique<zo_CInspectorColumnLayout>(mHeaderTable.get(), iNameItem);
    mColumnLayout->SetFlags(true, true);
    if (mAttributeOwner != nullptr)
        for (std::uint32_t code : {zo_kCasesInserted, zo_kCasesRemoved, zo_kSourceChanged,
                                   zo_kAttributeNameChanged, zo_kAttributeFormatChanged})
            ListenTo(mAttributeOwner, code);
}

zo_CAttributeTableModel::~zo_CAttributeTableModel() {
    // Listening stops first, so nothing sent while the members below are torn down, including the
    // dying notice of an owned thing, reaches a half-destroyed model.
    StopListeningToAllNotifiers();
    mTable.reset();
    mLayout.reset();
    mHeaderTable.reset();
    mColumnLayout.reset();
    if (mOwnsThing)
        delete mThing;
    mThing = nullptr;
}

// Called from outside the constructor because a virtual call made there would run this version and
// not a derived class's override. The layout has to be set before InitTables, which asks it for
// the row count and the column order.
void zo_CAttributeTableModel::CreateLayout() {
    auto layout = std::make_unique<zo_CAttributeTableLayout>(mTable.get(), mKind, mHonoursLock);
    layout->SetFlags(true, true);
    SetLayout(std::move(layout));
    InitTables();
}

void zo_CAttributeTableModel::SetLayout(std::unique_ptr<zo_CAttributeTableLayout> iLayout) {
    mLayout = std::move(iLayout);
}

void zo_CAttributeTableModel::InitTables() {
    mLayout->SetContextCell(zan_CTableCell());
    mHeaderTable->SetColumnCount(3);
    mHeaderTable->SetRowCount(1);
    mTable->SetColumnCount(3);
    mTable->SetRowCount(mLayout->GetRowCount());
    // The value and formula widths are placed through ColumnOfField, so they follow the layout's
    // column order, while the name is fixed at column 0. The three widths add up to 75 + 60 + 125
    // = 260.
    zan_CTableGeometry& header = *mHeaderTable->GetGeometry();
    header.SetColumnWidth(0, kNameWidth);
    header.SetColumnWidth(mLayout->ColumnOfField(1), kValueWidth);
    header.SetColumnWidth(mLayout->ColumnOfField(2), kFormulaWidth);
    // ReceiveNotification copies later width changes while a thing is bound; the first widths are
    // copied here, before there is one.
    for (std::int32_t i = 0; i < 3; ++i)
        mTable->GetGeometry()->SetColumnWidth(i, header.GetColumnWidth(i));
}

// Null both when no thing is bound and when the thing is of another type, so the case navigation
// methods use the result as their test for having a case at all.
zo_CInspectedCase* zo_CAttributeTableModel::GetInspectedCase() const {
    return dynamic_cast<zo_CInspectedCase*>(mThing);
}

// Only an inspected case that is not attached gives false. With no thing the answer is true, which
// is why Rebuild tests mThing as well.
bool zo_CAttributeTableModel::CanShowValues() const {
    const zo_CInspectedCase* inspected = GetInspectedCase();
    return inspected == nullptr || inspected->IsAttached();
}

void zo_CAttributeTableModel::SetThing(zo_CThing* iThing, bool iOwned) {
    // Binding the current thing again leaves its listeners and its ownership as they are; iOwned
    // is not looked at. A null thing goes on to the code below even when none is bound, and ends
    // in a Rebuild without rows.
    if (iThing == mThing && iThing != nullptr) {
        Rebuild();
        return;
    }
    if (mThing != nullptr) {
        // Listening ends before the delete, so the old thing's dying notice cannot come back into
        // ReceiveNotification while mThing still points to it.
        StopListeningToAll(mThing);
        if (mOwnsThing)
            delete mThing;
    }
    mThing = iThing;
    mOwnsThing = iOwned;
    if (mThing != nullptr) {
        // The dying code matters most for a thing that is not owned: it can go away at any time,
        // and the notice is what clears mThing.
        for (std::uint32_t code : {zo_kAttributeInserted, zo_kAttributeRemoved, zo_kAttributeNameChanged,
                                   zo_kAttributeFormulaChanged, zo_kThingValueChanged, zo_kThingDetached,
                                   zan_kNotifierDyingCode, zo_CInspectedCase::kIndexChanged})
            ListenTo(mThing, code);
        if (mHonoursLock)
            ListenTo(mThing, zo_kLockChanged);
    }
    Rebuild();
}

// Safe order is the point here: the old heights are read while the layout still has the old rows,
// then the rows are replaced, then the heights are given back by name. An attribute that moves
// from row 4 to row 1 so keeps its height, and one with a new name starts at the default.
void zo_CAttributeTableModel::Rebuild() {
    if (mLayout == nullptr)
        return;
    // The layout is unbound but mThing stays set. That difference is what the kIndexChanged case
    // in ReceiveNotification checks to see that a full rebuild is due.
    if (mThing != nullptr && !CanShowValues()) {
        mLayout->SetAttributes(nullptr);
        mLayout->SetAttributeOwner(nullptr);
        mLayout->SetThing(nullptr);
        mLayout->SetContextCell(zan_CTableCell());
        // No row beyond the layout's may be read while the thing shows nothing.
        mTable->SetRowCount(mLayout->GetRowCount());
        mFittedRows.clear();
        return;
    }
    zan_CTableGeometry& geometry = *mTable->GetGeometry();
    // A row keeps its own height; the growth for its formula is worked out again below.
    std::map<zan_CString, double> heights;
    // PrivOwnRowHeight needs the records in mFittedRows, so they are cleared only after this loop.
    // Storing the plain table height instead would turn a growth made for a formula into the row's
    // own height.
    for (std::int32_t i = 0; i < mLayout->GetAttributeCount(); ++i)
        heights[mLayout->GetAttributeAt(i).Name()] = PrivOwnRowHeight(i);
    mFittedRows.clear();
    if (mThing != nullptr) {
        std::unique_ptr<zo_CAttributeIterator> iterator = mThing->NewAttributeIterator();
        mLayout->SetAttributes(iterator.get());
    } else {
        mLayout->SetAttributes(nullptr);
    }
    mLayout->SetAttributeOwner(mAttributeOwner);
    mLayout->SetThing(mThing);
    mLayout->SetContextCell(zan_CTableCell());
    // The count comes from the layout and not from the attribute count, because it can include the
    // "<new>" row. The height loop below covers attribute rows only.
    mTable->SetRowCount(mLayout->GetRowCount());
    for (std::int32_t i = 0; i < mLayout->GetAttributeCount(); ++i) {
        const auto found = heights.find(mLayout->GetAttributeAt(i).Name());
        geometry.SetRowHeight(i, found != heights.end() ? found->second : geometry.GetDefaultRowHeight());
    }
    FitFormulaRows();
    BroadcastCode(kContentsChanged);
}

// Each row gets the larger of its own height and what its formula needs. With an own height of 20
// and a formula 31.2 high, needed is 32 + 6 = 38, so the row becomes 38 and the record {20, 38} is
// kept. If the formula later shrinks to 10, needed is 16, the own height is read back as 20 and
// the row returns to 20.
void zo_CAttributeTableModel::FitFormulaRows() {
    zan_CTableGeometry& geometry = *mTable->GetGeometry();
    const std::int32_t column = mLayout->ColumnOfField(2);
    // Filled apart from mFittedRows, since PrivOwnRowHeight still reads the records of the
    // previous fitting during the loop. Entries of rows that are not grown stay at 0.
    std::vector<SFittedRow> fitted(static_cast<std::size_t>(std::max(mLayout->GetAttributeCount(), 0)));
    for (std::int32_t row = 0; row < mLayout->GetAttributeCount(); ++row) {
        const double own = PrivOwnRowHeight(row);
        double needed = 0.0;
        if (zo_CFormula* formula = mLayout->GetFormulaAt(zan_CTableCell(column, row));
            formula != nullptr && !formula->IsEmpty()) {
            zan_SPoint size;
            zo_MeasureFormula(size, *formula);
            // The layout draws a formula 2 below its row's top and clips it 4 above the row's bottom.
            needed = std::ceil(size.v) + 6.0;
        }
        const double height = std::max(own, needed);
        if (needed > own)
            fitted[static_cast<std::size_t>(row)] = SFittedRow{own, needed};
        // Heights that already match are not set again.
        if (geometry.GetRowHeight(row) != height)
            geometry.SetRowHeight(row, height);
    }
    mFittedRows = std::move(fitted);
}

// The recorded own height counts only while the row still has exactly the height it was grown to.
// With a record of {20, 38}, a row at 38 gives 20, but a row since set to 50 gives 50, which then
// becomes its own height. Rows without a record give their present height.
double zo_CAttributeTableModel::PrivOwnRowHeight(std::int32_t iRow) const {
    const double height = mTable->GetGeometry()->GetRowHeight(iRow);
    if (iRow < 0 || static_cast<std::size_t>(iRow) >= mFittedRows.size())
        return height;
    const SFittedRow& row = mFittedRows[static_cast<std::size_t>(iRow)];
    return row.fitted > 0.0 && height == row.fitted ? row.own : height;
}

void zo_CAttributeTableModel::EndEditAndDeselect() {
    if (mLayout != nullptr)
        mLayout->EndEditAndDeselect();
}

bool zo_CAttributeTableModel::FindCommentAttribute(zo_CAttributeReference& oReference) const {
    // Cleared first, so a caller does not keep an earlier reference when no thing is bound.
    oReference = zo_CAttributeReference();
    return mThing != nullptr && mThing->FindAttribute(zan_CString("Comment"), oReference, false);
}

std::int32_t zo_CAttributeTableModel::GetSelectedRowCount() const {
    return mLayout != nullptr ? mLayout->GetSelectedRowCount() : 0;
}

// Does nothing unless the thing is an inspected case. The rebuild after the step checks again
// whether the case can show values, so the layout is bound or unbound to match.
void zo_CAttributeTableModel::ShowPreviousCase(bool iSelectedOnly) {
    if (zo_CInspectedCase* inspected = GetInspectedCase()) {
        inspected->Previous(iSelectedOnly);
        Rebuild();
    }
}

void zo_CAttributeTableModel::ShowNextCase(bool iSelectedOnly) {
    if (zo_CInspectedCase* inspected = GetInspectedCase()) {
        inspected->Next(iSelectedOnly);
        Rebuild();
    }
}

bool zo_CAttributeTableModel::CanShowPreviousCase() const {
    const zo_CInspectedCase* inspected = GetInspectedCase();
    return inspected != nullptr && inspected->HasPrevious();
}

bool zo_CAttributeTableModel::CanShowNextCase() const {
    const zo_CInspectedCase* inspected = GetInspectedCase();
    return inspected != nullptr && inspected->HasNext();
}

std::int32_t zo_CAttributeTableModel::GetCaseIndex() const {
    const zo_CInspectedCase* inspected = GetInspectedCase();
    return inspected != nullptr ? inspected->GetIndex() : -1;
}

// Zero without an inspected case and also for one that has no node.
std::int32_t zo_CAttributeTableModel::GetCaseCount() const {
    const zo_CInspectedCase* inspected = GetInspectedCase();
    return inspected != nullptr && inspected->GetNode() != nullptr ? inspected->GetNode()->GetCaseCount() : 0;
}

// Both column bounds are inclusive and the range spans the full height of the table. A table
// without rows has its top below its bottom and sends nothing.
void zo_CAttributeTableModel::PrivNotifyColumns(std::int32_t iLeft, std::int32_t iRight) {
    zan_CTableRange range = mTable->GetBounds();
    range.left = iLeft;
    range.right = iRight;
    if (range.top <= range.bottom)
        mTable->NotifyRange(zan_kTableCellsChanged, range);
}

void zo_CAttributeTableModel::PrivAttributeRemoved(const zan_CNotification& iNotification) {
    const auto* thing = dynamic_cast<const zo_CThingNotification*>(&iNotification);
    if (thing == nullptr || !thing->GetAttribute().IsResolved())
        return;
    // The row is looked up before the layout drops the attribute, as the index cannot be found
    // afterwards. Layout, table and height records then each lose the same row.
    const std::int32_t row = mLayout->IndexOfAttribute(thing->GetAttribute());
    if (row == zo_CAttributeTableLayout::kUndefined)
        return;
    mLayout->RemoveAttribute(thing->GetAttribute());
    mTable->RemoveRows(row, 1);
    // Records are kept by row number, so the later ones have to move up with their rows: after row
    // 1 goes, the record of old row 2 must be found at 1.
    if (static_cast<std::size_t>(row) < mFittedRows.size())
        mFittedRows.erase(mFittedRows.begin() + row);
    BroadcastCode(kContentsChanged);
}

void zo_CAttributeTableModel::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // Handled ahead of the check below, so the pointer to the collection is dropped even when no
    // thing is bound or no layout exists.
    if (code == zan_kNotifierDyingCode && ioNotification.GetSender() == mAttributeOwner) {
        mAttributeOwner = nullptr;
        if (mLayout != nullptr)
            mLayout->SetAttributeOwner(nullptr);
    }
    if (mThing == nullptr || mLayout == nullptr)
        return;
    const zan_MNotifier* sender = ioNotification.GetSender();
    // Some codes can come from the thing as well as from the collection, and the cases below tell
    // the two apart by this flag.
    const bool fromThing = sender == mThing;
    switch (code) {
    case zo_kSourceChanged:
    case zo_kCasesInserted:
        if (!fromThing)
            Rebuild();
        break;
    case zo_kCasesRemoved:
        if (!fromThing)
            BroadcastCode(kContentsChanged);
        break;
    case zan_kNotifierDyingCode:
        if (fromThing) {
            // The thing is gone: nothing may read it any more.
            mThing = nullptr;
            // Without this, the destructor or the next SetThing would delete a thing that is
            // already being destroyed.
            mOwnsThing = false;
            mLayout->SetThing(nullptr);
            mLayout->SetAttributes(nullptr);
            mTable->SetRowCount(mLayout->GetRowCount());
            mFittedRows.clear();
        }
        break;
    case zo_kAttributeInserted:
    case zo_kThingDetached:
        Rebuild();
        break;
    case zo_CInspectedCase::kIndexChanged:
        // A rebuild that found no values left the layout unbound: the case is back on a row now.
        if (mLayout->GetThing() != mThing)
            Rebuild();
        else
            BroadcastCode(kContentsChanged);
        break;
    case zo_kAttributeRemoved:
        PrivAttributeRemoved(ioNotification);
        break;
    case zo_kAttributeNameChanged:
        // A case attribute renamed in the collection shows in the formulas that name it, measures' too.
        if (fromThing) {
            // Only a rename sent by the thing touches the name column. One sent by the collection
            // redraws just the formulas.
            mLayout->ResolveAttributes();
            PrivNotifyColumns(0, 0);
        }
        PrivNotifyColumns(mLayout->ColumnOfField(2), mLayout->ColumnOfField(2));
        break;
    case zo_kAttributeFormulaChanged:
        // Heights are fitted before the redraw, since the new formula may need a taller row or
        // release an earlier growth.
        FitFormulaRows();
        PrivNotifyColumns(mLayout->ColumnOfField(2), mTable->GetBounds().right);
        break;
    case zo_kCaseValuesChanged:
    case zo_kThingValueChanged:
    case zo_kAttributeFormatChanged: // the values are written in their attribute's number format
        PrivNotifyColumns(mLayout->ColumnOfField(1), mLayout->ColumnOfField(1));
        break;
    case zan_kTableColumnWidth:
        if (sender == mHeaderTable.get()) {
            // An open edit is committed and closed before the columns under it change width.
            EndEditAndDeselect();
            for (std::int32_t i = 0; i < mHeaderTable->GetBounds().right + 1; ++i)
                mTable->GetGeometry()->SetColumnWidth(i, mHeaderTable->GetGeometry()->GetColumnWidth(i));
        }
        break;
    case zo_kLockChanged:
        if (fromThing && mHonoursLock && UpdatesRowsOnLock()) {
            const auto* thing = dynamic_cast<const zo_CThingNotification*>(&ioNotification);
            // The flag carried by the notification is preferred; the thing itself is asked only
            // when the notification is of another type.
            const bool locked = thing != nullptr ? thing->GetFlag() : mThing->IsLocked();
            // The "<new>" row is the last one, so locking removes the bottom row and unlocking
            // appends one. With three attributes in rows 0 to 2, the row removed is 3.
            if (locked && mTable->GetBounds().bottom >= 0)
                mTable->RemoveRows(mTable->GetBounds().bottom, 1);
            else if (!locked)
                mTable->AppendRows(1);
        }
        break;
    default:
        break;
    }
}

bool zo_CAttributeTableModel::SelectionContains(std::int32_t iColumn, std::int32_t iRow) const {
    const zan_CTableSelection* selection = mTable->GetSelection();
    return selection != nullptr && selection->Contains(zan_CTableCell(iColumn, iRow));
}

// Without a selection the cell keeps its default, undefined column and row.
void zo_CAttributeTableModel::GetFirstSelectedCell(std::int32_t& oColumn, std::int32_t& oRow) const {
    zan_CTableCell cell;
    if (mTable->GetSelection() != nullptr)
        (void)mTable->GetSelection()->GetFirstCell(cell);
    oColumn = cell.column;
    oRow = cell.row;
}

// The clicked cell is the layout's context cell, which InitTables and Rebuild reset to undefined.
// The result is false until a cell is set again.
bool zo_CAttributeTableModel::GetClickedCell(std::int32_t& oColumn, std::int32_t& oRow) const {
    const zan_CTableCell& cell = mLayout->GetContextCell();
    oColumn = cell.column;
    oRow = cell.row;
    return cell.IsDefined();
}

// With three attributes, rows 0 to 2 give false, while -1 and the "<new>" row 3 give true.
bool zo_CAttributeTableModel::RowHoldsNoAttribute(std::int32_t iRow) const {
    return iRow < 0 || iRow >= mLayout->GetAttributeCount() || mLayout->IsNewRow(iRow);
}

void zo_CAttributeTableModel::GetRowAttribute(std::int32_t iRow, zo_CAttributeReference& oReference) const {
    oReference = mLayout->GetAttributeAt(iRow);
}

zo_MAttributeOwnerImp* zo_CAttributeTableModel::GetAttributeOwnerImp() const {
    // Case attributes belong to the collection; measures and display attributes to the thing.
    if (mKind == 2)
        return mThing;
    return mAttributeOwner;
}
