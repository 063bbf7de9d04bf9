// zo_CCaseTableSharedLayout: the column model of one case table.
#pragma once

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/table/zan_CTableCell.h"
#include "app/collections/zo_CollectionsCodes.h"

#include <cstdint>
#include <vector>

class zo_CCaseDataNode;

/// The attribute columns of a case table in order (hidden ones keep their place among the entries), the
/// selection kind (0 none, 1 cells, 2 cases, 3 attributes), the body's row count and a target header cell.
/// A column counts only entries that are not hidden. Level 'CTsl': a reserved byte, the entry count (i32)
/// and per entry the reference's record, a hidden byte and a drop byte (entries dropped on reading).
class zo_CCaseTableSharedLayout : public zan_MNotifier, public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zo_CCaseTableSharedLayout, zan_MStreamable, zan_FourCC("CTsl"))
public:
    static constexpr std::int32_t kUndefined = zan_CTableCell::kUndefined;

    struct SColumnEntry {
        zo_CAttributeReference mAttribute;
        bool mSelected = false;
        bool mHidden = false;
    };

    zo_CCaseTableSharedLayout() = default;
    zo_CCaseTableSharedLayout(const zo_CCaseTableSharedLayout&) = delete;
    zo_CCaseTableSharedLayout& operator=(const zo_CCaseTableSharedLayout&) = delete;
    ~zo_CCaseTableSharedLayout() override = default;

    // Source and rows.
    /// Clears the selection kind on the old source, then rebuilds the entries from the new one.
    void SetSource(zo_CCaseDataNode* iSource);
    [[nodiscard]] zo_CCaseDataNode* GetSource() const { return mSource; }
    [[nodiscard]] bool IsSourceConnected() const;
    [[nodiscard]] virtual std::int32_t GetRowCount() const { return mRowCount; }
    void AddRows(std::int32_t iCount) { mRowCount += iCount; }
    void RemoveRows(std::int32_t iCount) { mRowCount -= iCount; }
    void UpdateRowCount();
    [[nodiscard]] std::int32_t GetCaseIndexOfRow(std::int32_t iRow) const { return iRow; }
    [[nodiscard]] std::int32_t GetRowOfCaseIndex(std::int32_t iCase) const {
        return iCase >= 0 && iCase < mRowCount ? iCase : kUndefined;
    }
    [[nodiscard]] bool IsNewCaseRow(std::int32_t iRow) const;

    // Columns.
    [[nodiscard]] virtual std::int32_t GetColumnCount() const;
    [[nodiscard]] std::int32_t GetEntryCount() const { return static_cast<std::int32_t>(mColumns.size()); }
    /// The column's attribute; the empty reference when the column names no entry or the source does not
    /// hold the attribute.
    void GetColumnAttribute(std::int32_t iColumn, zo_CAttributeReference& oReference) const;
    /// The column of the first visible entry of the attribute; undefined when none.
    [[nodiscard]] std::int32_t GetColumnOfAttribute(const zo_CAttributeReference& iReference) const;
    void GetEntryAttribute(std::int32_t iEntry, zo_CAttributeReference& oReference) const;
    [[nodiscard]] bool IsEntryHidden(std::int32_t iEntry) const;
    [[nodiscard]] std::int32_t CountHiddenColumns() const;
    [[nodiscard]] bool IsNewAttributeColumn(std::int32_t iColumn) const;
    /// Hides a visible column and answers its entry index; kUndefined for a column that names no entry.
    std::int32_t HideColumn(std::int32_t iColumn);
    /// Shows the entry again and answers its column; kUndefined for an index outside the entries.
    std::int32_t ShowEntry(std::int32_t iEntry);
    /// Moves a visible column before the to column, or after every entry when the to column names none.
    void MoveColumn(std::int32_t iFrom, std::int32_t iTo);
    /// Gives each table case attribute of the source that has no entry one; a call while nothing about the
    /// attributes or the entries changed since a walk that left none missing returns at once.
    void AddMissingAttributes() {
        if (mCompleteAtStamp == 0 || mCompleteAtStamp != zo_CAttribute::GetStructureStamp())
            PrivAddMissingAttributes();
    }
    void RemoveVanishedAttributes();
    void RemoveAllColumns();
    void ResolveAttributes();
    /// Binds every entry again by its name alone, for a source whose attributes may all be new objects
    /// (an old attribute's address can be taken by another); an entry whose name the source no longer
    /// holds is left unresolved, for RemoveVanishedAttributes.
    void RebindAttributesByName();

    // Selection.
    [[nodiscard]] std::int32_t GetSelectionKind() const { return mSelectionKind; }
    void SetSelectionKind(std::int32_t iKind);
    void ClearSelectionKind() { SetSelectionKind(0); }
    void SelectColumn(std::int32_t iColumn, bool iSelected);
    [[nodiscard]] bool IsColumnSelected(std::int32_t iColumn) const;
    [[nodiscard]] bool IsAttributeSelectionEmpty() const;
    [[nodiscard]] std::int32_t CountSelectedAttributes() const;
    bool GetFirstSelectedAttribute(zo_CAttributeReference& oReference) const;

    void SetTargetCell(const zan_CTableCell& iCell) { mTargetCell = iCell; }
    [[nodiscard]] const zan_CTableCell& GetTargetCell() const { return mTargetCell; }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Throws zan_XFormatError for a negative count or one the bytes left cannot hold.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    [[nodiscard]] std::int32_t PrivEntryOfColumn(std::int32_t iColumn) const;
    [[nodiscard]] std::int32_t PrivColumnOfEntry(std::int32_t iEntry) const;
    [[nodiscard]] std::int32_t PrivFindEntry(const zo_CAttributeReference& iReference) const;
    [[nodiscard]] bool PrivOwns(const zo_CAttributeReference& iReference) const;
    [[nodiscard]] static bool PrivIsTableCaseAttribute(const zo_CAttributeReference& iReference);
    void PrivRebuild();
    void PrivAddMissingAttributes();
    void PrivInsertEntry(const zo_CAttributeReference& iReference, const zo_CAttributeReference& iFollowing);
    void PrivClearAttributeSelection();
    /** The source or the entries changed: the next AddMissingAttributes walks the attributes again. */
    void PrivEntriesChanged() {
        mCompleteAtStamp = 0;
        ++mEntryChanges;
    }
    void PrivBroadcastColumns(std::uint32_t iCode, std::int32_t iFirst, std::int32_t iCount,
                              std::int32_t iThird);

    zo_CCaseDataNode* mSource = nullptr;
    std::vector<SColumnEntry> mColumns;
    // The attribute structure stamp at the start of the last AddMissingAttributes walk over this source
    // and these entries (0: none since they changed); while it holds, the walk would find nothing missing.
    std::uint64_t mCompleteAtStamp = 0;
    // Counts the changes of source or entries that can leave an attribute without its entry.
    std::uint64_t mEntryChanges = 0;
    std::int32_t mSelectionKind = 0;
    std::int32_t mRowCount = 0;
    zan_CTableCell mTargetCell;
};
