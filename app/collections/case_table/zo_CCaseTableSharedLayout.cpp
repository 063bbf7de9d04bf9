// zo_CCaseTableSharedLayout: the column model of one case table.
#include "zo_CCaseTableSharedLayout.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/table/zan_CTableNotification.h"

#include <algorithm>

// Keeps the attribute entries of a case table in order and translates between entry indexes, which
// count hidden entries, and column numbers, which skip them. The source node supplies the
// attributes; later calls add missing ones, drop vanished ones or bind them again. Hiding,
// showing, moving, inserting and removing columns is broadcast to receivers, while a rebuild for a
// new source and a read from a stream send no column notice. One selection kind holds at a time,
// so switching it clears the selected cases, the selected columns or both. After
// RebindAttributesByName, RemoveVanishedAttributes drops what stayed unresolved.
void zo_CCaseTableSharedLayout::SetSource(zo_CCaseDataNode* iSource) {
    if (iSource == mSource)
        return;
    // Must run while mSource is still the old node, since SetSelectionKind clears the case
    // selection through mSource.
    ClearSelectionKind();
    mSource = iSource;
    PrivEntriesChanged();
    PrivRebuild();
    UpdateRowCount();
}

bool zo_CCaseTableSharedLayout::IsSourceConnected() const {
    return mSource != nullptr && mSource->HasRootSource();
}

// Counts afresh from the source, replacing whatever AddRows and RemoveRows had added up; the
// new-case row is not part of the count.
void zo_CCaseTableSharedLayout::UpdateRowCount() {
    mRowCount = IsSourceConnected() ? mSource->GetCaseCount() : 0;
}

// The new-case row lies just past the last case: with 5 cases it is row 5. A locked source has
// none, while a table without a connected source has it at row 0.
bool zo_CCaseTableSharedLayout::IsNewCaseRow(std::int32_t iRow) const {
    return iRow == mRowCount && !(IsSourceConnected() && mSource->IsLocked());
}

std::int32_t zo_CCaseTableSharedLayout::GetColumnCount() const {
    return static_cast<std::int32_t>(
        std::count_if(mColumns.begin(), mColumns.end(), [](const SColumnEntry& e) { return !e.mHidden; }));
}

void zo_CCaseTableSharedLayout::GetColumnAttribute(std::int32_t iColumn,
                                                   zo_CAttributeReference& oReference) const {
    const std::int32_t entry = PrivEntryOfColumn(iColumn);
    if (entry == kUndefined) {
        oReference = zo_CAttributeReference();
        return;
    }
    oReference = mColumns[static_cast<std::size_t>(entry)].mAttribute;
    // Without a source nothing can be owned: the empty reference keeps callers off a stale attribute.
    if (!PrivOwns(oReference))
        oReference = zo_CAttributeReference();
}

std::int32_t zo_CCaseTableSharedLayout::GetColumnOfAttribute(const zo_CAttributeReference& iReference) const {
    std::int32_t column = 0;
    for (const SColumnEntry& entry : mColumns) {
        if (entry.mHidden)
            continue;
        if (entry.mAttribute == iReference)
            return column;
        ++column;
    }
    return kUndefined;
}

// Unlike GetColumnAttribute, this reaches hidden entries and does not ask whether the source holds
// the attribute, so the answer may be unresolved.
void zo_CCaseTableSharedLayout::GetEntryAttribute(std::int32_t iEntry,
                                                  zo_CAttributeReference& oReference) const {
    if (iEntry < 0 || iEntry >= GetEntryCount()) {
        oReference = zo_CAttributeReference();
        return;
    }
    oReference = mColumns[static_cast<std::size_t>(iEntry)].mAttribute;
}

bool zo_CCaseTableSharedLayout::IsEntryHidden(std::int32_t iEntry) const {
    return iEntry >= 0 && iEntry < GetEntryCount() && mColumns[static_cast<std::size_t>(iEntry)].mHidden;
}

std::int32_t zo_CCaseTableSharedLayout::CountHiddenColumns() const {
    return GetEntryCount() - GetColumnCount();
}

// The column just past the last visible one, under the same lock rule as IsNewCaseRow. Hidden
// entries do not push it to the right.
bool zo_CCaseTableSharedLayout::IsNewAttributeColumn(std::int32_t iColumn) const {
    return iColumn == GetColumnCount() && !(IsSourceConnected() && mSource->IsLocked());
}

std::int32_t zo_CCaseTableSharedLayout::HideColumn(std::int32_t iColumn) {
    const std::int32_t index = PrivEntryOfColumn(iColumn);
    if (index == kUndefined)
        return kUndefined;
    SColumnEntry& entry = mColumns[static_cast<std::size_t>(index)];
    // A hidden entry must not stay selected, as CountSelectedAttributes counts flags without
    // looking at mHidden. The selection kind stays as it is, even if this was the last selected
    // column.
    if (entry.mSelected) {
        entry.mSelected = false;
        BroadcastCode(zo_kCaseTableAttributeSelection);
    }
    if (!entry.mHidden) {
        entry.mHidden = true;
        // iColumn is the number the column had before hiding, which is what receivers need to take
        // it out of their own layout.
        PrivBroadcastColumns(zo_kCaseTableColumnsRemoved, iColumn, 1, 0);
    }
    return index;
}

std::int32_t zo_CCaseTableSharedLayout::ShowEntry(std::int32_t iEntry) {
    if (iEntry < 0 || iEntry >= GetEntryCount())
        return kUndefined;
    // Counts the visible entries in front, so it is also the place a hidden entry will take. With
    // A, B hidden and C, showing entry 1 answers column 1 and C becomes column 2.
    const std::int32_t column = PrivColumnOfEntry(iEntry);
    SColumnEntry& entry = mColumns[static_cast<std::size_t>(iEntry)];
    if (entry.mHidden) {
        entry.mHidden = false;
        PrivBroadcastColumns(zo_kCaseTableColumnsInserted, column, 1, 0);
    }
    return column;
}

void zo_CCaseTableSharedLayout::MoveColumn(std::int32_t iFrom, std::int32_t iTo) {
    const std::int32_t from = PrivEntryOfColumn(iFrom);
    if (from == kUndefined)
        return;
    const std::int32_t to = PrivEntryOfColumn(iTo);
    const auto begin = mColumns.begin();
    std::int32_t destination = iTo;
    // Moving right, or to the end, rotates the entry to just before the target, which shifts the
    // target left by one. With A B C D and no hidden entries, moving column 0 before column 2
    // gives B A C D and destination 1.
    if (to == kUndefined || from < to) {
        const std::int32_t end = to == kUndefined ? GetEntryCount() : to;
        std::rotate(begin + from, begin + from + 1, begin + end);
        destination = (to == kUndefined ? GetColumnCount() : iTo) - 1;
    } else {
        // Moving left pushes the entries between one place right, so the destination is iTo
        // itself: column 3 before column 1 turns A B C D into A D B C. Equal positions leave the
        // order alone but are still broadcast.
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
    PrivBroadcastColumns(zo_kCaseTableColumnMoved, iFrom, 1, destination);
}

void zo_CCaseTableSharedLayout::PrivAddMissingAttributes() {
    // Read before the walk, so that a structure change during it leaves an outdated stamp and the
    // next AddMissingAttributes walks again.
    const std::uint64_t stamp = zo_CAttribute::GetStructureStamp();
    mCompleteAtStamp = 0;
    const std::uint64_t changes = mEntryChanges;
    if (!IsSourceConnected())
        return;
    std::unique_ptr<zo_CAttributeIterator> it = mSource->NewAttributeIterator();
    zo_CAttributeReference current;
    bool valid = it->First(current);
    while (valid) {
        if (PrivIsTableCaseAttribute(current) && PrivFindEntry(current) == kUndefined) {
            zo_CAttributeReference following;
            // The successor is fetched before inserting because the new entry goes in front of it.
            // With entries A and C and source order A B C, B finds C at index 1 and is inserted
            // there.
            valid = it->Next(following);
            if (!valid)
                following = zo_CAttributeReference();
            PrivInsertEntry(current, following);
            current = following;
        } else {
            valid = it->Next(current);
        }
    }
    // Receivers of the inserted columns may have changed the entries again.
    if (changes == mEntryChanges)
        mCompleteAtStamp = stamp;
}

// Keeps the entries whose attribute is resolved and held by the source; with no connected source
// all of them go. Hidden entries are dropped too, but do not count as removed columns.
void zo_CCaseTableSharedLayout::RemoveVanishedAttributes() {
    std::int32_t removedVisible = 0;
    std::int32_t firstColumn = kUndefined;
    std::int32_t column = 0;
    std::vector<SColumnEntry> kept;
    kept.reserve(mColumns.size());
    PrivEntriesChanged();
    for (SColumnEntry& entry : mColumns) {
        if (PrivOwns(entry.mAttribute)) {
            kept.push_back(std::move(entry));
        } else if (!entry.mHidden) {
            if (removedVisible++ == 0)
                firstColumn = column;
        }
        // Removed columns advance the number as well, so firstColumn is in the numbering from
        // before the removal. Losing B from visible A B C reports column 1, count 1.
        if (!entry.mHidden)
            ++column;
    }
    mColumns = std::move(kept);
    // Checked only after the kept entries are in place, because the count of selected attributes
    // is taken from mColumns.
    if (mSelectionKind == 3 && IsAttributeSelectionEmpty())
        ClearSelectionKind();
    if (removedVisible > 0)
        PrivBroadcastColumns(zo_kCaseTableColumnsRemoved, firstColumn, removedVisible, 0);
}

void zo_CCaseTableSharedLayout::RemoveAllColumns() {
    const std::int32_t count = GetEntryCount();
    mColumns.clear();
    PrivEntriesChanged();
    // The entries are already gone here, so receivers hear of the changed selection kind but get
    // no separate attribute selection notice.
    if (mSelectionKind == 3)
        ClearSelectionKind();
    if (count > 0)
        PrivBroadcastColumns(zo_kCaseTableColumnsRemoved, 0, count, 0);
}

void zo_CCaseTableSharedLayout::ResolveAttributes() {
    PrivEntriesChanged();
    if (!IsSourceConnected())
        return;
    for (SColumnEntry& entry : mColumns)
        static_cast<void>(mSource->ResolveAttribute(entry.mAttribute));
}

void zo_CCaseTableSharedLayout::RebindAttributesByName() {
    PrivEntriesChanged();
    for (SColumnEntry& entry : mColumns) {
        // Dropping the old binding first makes the lookup go by name instead of trusting the
        // attribute object bound earlier.
        entry.mAttribute.Unresolve();
        if (IsSourceConnected() && mSource->ResolveAttribute(entry.mAttribute) &&
            !PrivIsTableCaseAttribute(entry.mAttribute))
            entry.mAttribute.Unresolve();
    }
}

void zo_CCaseTableSharedLayout::SetSelectionKind(std::int32_t iKind) {
    if (iKind == mSelectionKind)
        return;
    // Kind 2 is the only one that keeps selected cases and kind 3 the only one that keeps selected
    // columns; kinds 0 and 1 clear both.
    if (iKind != 2 && IsSourceConnected())
        mSource->ClearSelection();
    if (iKind != 3)
        PrivClearAttributeSelection();
    // Set before the broadcast so that receivers asking for the kind get the new one.
    mSelectionKind = iKind;
    BroadcastCode(zo_kCaseTableSelectionKind);
}

void zo_CCaseTableSharedLayout::SelectColumn(std::int32_t iColumn, bool iSelected) {
    // Leaves already selected columns alone when the kind is 3, so repeated calls build up a
    // multiple selection. From another kind it clears the selected cases, even if iColumn then
    // turns out to name no entry.
    SetSelectionKind(3);
    const std::int32_t index = PrivEntryOfColumn(iColumn);
    if (index == kUndefined)
        return;
    SColumnEntry& entry = mColumns[static_cast<std::size_t>(index)];
    if (entry.mSelected != iSelected) {
        entry.mSelected = iSelected;
        BroadcastCode(zo_kCaseTableAttributeSelection);
    }
}

bool zo_CCaseTableSharedLayout::IsColumnSelected(std::int32_t iColumn) const {
    if (mSelectionKind != 3)
        return false;
    const std::int32_t index = PrivEntryOfColumn(iColumn);
    return index != kUndefined && mColumns[static_cast<std::size_t>(index)].mSelected;
}

bool zo_CCaseTableSharedLayout::IsAttributeSelectionEmpty() const {
    return CountSelectedAttributes() == 0;
}

std::int32_t zo_CCaseTableSharedLayout::CountSelectedAttributes() const {
    if (mSelectionKind != 3)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(mColumns.begin(), mColumns.end(), [](const SColumnEntry& e) { return e.mSelected; }));
}

bool zo_CCaseTableSharedLayout::GetFirstSelectedAttribute(zo_CAttributeReference& oReference) const {
    if (mSelectionKind != 3)
        return false;
    for (const SColumnEntry& entry : mColumns) {
        if (entry.mSelected) {
            oReference = entry.mAttribute;
            return true;
        }
    }
    return false;
}

std::int32_t zo_CCaseTableSharedLayout::GetLevelSize() const {
    // One reserved byte and four for the count; each entry adds its record and two flag bytes. Two
    // entries with 10-byte records give 5 + 12 + 12 = 29. This must stay in step with WriteLevel.
    std::int32_t size = 5;
    for (const SColumnEntry& entry : mColumns)
        size += entry.mAttribute.GetStreamedSize() + 2;
    return size;
}

void zo_CCaseTableSharedLayout::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt8(0);
    ioStream.WriteInt32(GetEntryCount());
    for (const SColumnEntry& entry : mColumns) {
        entry.mAttribute.Write(ioStream);
        ioStream.WriteUInt8(entry.mHidden ? 1 : 0);
        // The drop byte is written as 0, so entries written here are kept on reading. The selected
        // flag is not stored.
        ioStream.WriteUInt8(0);
    }
}

void zo_CCaseTableSharedLayout::ReadLevel(zan_CReadStream& ioStream) {
    mColumns.clear();
    PrivEntriesChanged();
    static_cast<void>(ioStream.ReadUInt8());
    const std::int32_t count = ioStream.ReadInt32();
    // Every entry takes at least its two flag bytes.
    if (count < 0 || std::int64_t{count} * 2 > ioStream.GetSink().GetReadableCount())
        throw zan_XFormatError();
    for (std::int32_t i = 0; i < count; ++i) {
        SColumnEntry entry;
        entry.mAttribute.Read(ioStream);
        entry.mHidden = ioStream.ReadUInt8() != 0;
        // Tested only after the whole entry has been read, so the stream stands at the next entry
        // even when this one is dropped.
        if (ioStream.ReadUInt8() != 0)
            continue;
        if (IsSourceConnected())
            static_cast<void>(mSource->ResolveAttribute(entry.mAttribute));
        mColumns.push_back(std::move(entry));
    }
}

// With A, B hidden and C, column 1 is entry 2 and column 2 is undefined. The new-attribute column
// therefore names no entry.
std::int32_t zo_CCaseTableSharedLayout::PrivEntryOfColumn(std::int32_t iColumn) const {
    if (iColumn < 0)
        return kUndefined;
    std::int32_t column = 0;
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (mColumns[i].mHidden)
            continue;
        if (column == iColumn)
            return static_cast<std::int32_t>(i);
        ++column;
    }
    return kUndefined;
}

std::int32_t zo_CCaseTableSharedLayout::PrivColumnOfEntry(std::int32_t iEntry) const {
    if (iEntry < 0 || iEntry >= GetEntryCount())
        return kUndefined;
    return static_cast<std::int32_t>(std::count_if(mColumns.begin(), mColumns.begin() + iEntry,
                                                   [](const SColumnEntry& e) { return !e.mHidden; }));
}

std::int32_t zo_CCaseTableSharedLayout::PrivFindEntry(const zo_CAttributeReference& iReference) const {
    const auto it = std::find_if(mColumns.begin(), mColumns.end(),
                                 [&](const SColumnEntry& e) { return e.mAttribute == iReference; });
    return it == mColumns.end() ? kUndefined : static_cast<std::int32_t>(it - mColumns.begin());
}

bool zo_CCaseTableSharedLayout::PrivOwns(const zo_CAttributeReference& iReference) const {
    // The order matters: the connection test guards the use of mSource, and an unresolved
    // reference is turned down before the source is asked.
    return IsSourceConnected() && iReference.IsResolved() && mSource->HasAttribute(iReference);
}

bool zo_CCaseTableSharedLayout::PrivIsTableCaseAttribute(const zo_CAttributeReference& iReference) {
    const zo_CAttribute* attribute = iReference.GetAttribute();
    return attribute != nullptr && attribute->AsCaseAttribute() != nullptr &&
           (attribute->GetFlags() & zo_CAttribute::kAttrNotInTable) == 0;
}

void zo_CCaseTableSharedLayout::PrivRebuild() {
    // Cleared before the connection test, so a missing or unconnected source leaves the table
    // without entries.
    mColumns.clear();
    PrivEntriesChanged();
    if (!IsSourceConnected())
        return;
    std::unique_ptr<zo_CAttributeIterator> it = mSource->NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool valid = it->First(reference); valid; valid = it->Next(reference))
        if (PrivIsTableCaseAttribute(reference))
            mColumns.push_back({reference, false, false});
}

void zo_CCaseTableSharedLayout::PrivInsertEntry(const zo_CAttributeReference& iReference,
                                                const zo_CAttributeReference& iFollowing) {
    if (!PrivIsTableCaseAttribute(iReference))
        return;
    std::int32_t position = GetEntryCount();
    // An empty following reference means the attribute is the last of the source. It goes before
    // the first unresolved entry, or at the end when all are resolved: A, B and unresolved X
    // become A, B, new, X.
    if (iFollowing.GetAttribute() == nullptr && iFollowing.GetList() == nullptr) {
        const auto unresolved = std::find_if(mColumns.begin(), mColumns.end(), [](const SColumnEntry& e) {
            return !e.mAttribute.IsResolved();
        });
        position = static_cast<std::int32_t>(unresolved - mColumns.begin());
    } else if (const std::int32_t found = PrivFindEntry(iFollowing); found != kUndefined) {
        position = found;
    }
    mColumns.insert(mColumns.begin() + position, SColumnEntry{iReference, false, false});
    PrivBroadcastColumns(zo_kCaseTableColumnsInserted, PrivColumnOfEntry(position), 1, 0);
}

void zo_CCaseTableSharedLayout::PrivClearAttributeSelection() {
    bool any = false;
    for (SColumnEntry& entry : mColumns) {
        any = any || entry.mSelected;
        entry.mSelected = false;
    }
    // The target header cell is reset even when no column was selected; the broadcast follows once
    // all flags are cleared.
    mTargetCell.SetUndefined();
    if (any)
        BroadcastCode(zo_kCaseTableAttributeSelection);
}

// iThird carries the destination column of a move and is 0 for insertions and removals.
void zo_CCaseTableSharedLayout::PrivBroadcastColumns(std::uint32_t iCode, std::int32_t iFirst,
                                                     std::int32_t iCount, std::int32_t iThird) {
    zan_CTableNotification notice(iCode, iFirst, iCount, iThird);
    Notify(notice);
}
