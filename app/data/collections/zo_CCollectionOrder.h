// An ordered list of case locations, and its sort by one attribute's values.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CCaseReadStamp.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <functional>
#include <vector>

/**
 * For each position, the node that holds a case and the case's index there. Its streamed record ('ClOr')
 * holds no entries; owners that store entries use the row-list form (format, count, rows).
 */
class zo_CCollectionOrder : public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CCollectionOrder, zan_MStreamable, zan_FourCC("ClOr"))

    // Every change of the entries, assignments included, advances the case read stamp.
    zo_CCollectionOrder() = default;
    zo_CCollectionOrder(const zo_CCollectionOrder&) = default;
    zo_CCollectionOrder(zo_CCollectionOrder&& ioOther) noexcept;
    zo_CCollectionOrder& operator=(const zo_CCollectionOrder& iOther);
    zo_CCollectionOrder& operator=(zo_CCollectionOrder&& ioOther) noexcept;
    ~zo_CCollectionOrder() override;

    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mLocations.size()); }
    [[nodiscard]] bool IsValidIndex(int32_t iPosition) const {
        return iPosition >= 0 && iPosition < GetCount();
    }
    /** Entry p, or (null, -1) outside the order. */
    void GetLocation(int32_t iPosition, zo_SCaseLocation& oLocation) const;
    [[nodiscard]] const zo_SCaseLocation& At(int32_t iPosition) const {
        return mLocations[static_cast<size_t>(iPosition)];
    }
    void SetLocation(int32_t iPosition, const zo_SCaseLocation& iLocation);
    /**
     * How many positions from iPosition on hold consecutive rows of one node, (node, i), (node, i + 1), ...;
     * 0 outside the order. The runs are found in one pass after a change of the order, and kept across
     * insertions.
     */
    [[nodiscard]] int32_t GetRunLength(int32_t iPosition) const;
    /** The first position holding the location, or -1. */
    [[nodiscard]] int32_t IndexOf(const zo_SCaseLocation& iLocation) const;
    /** count entries before iAt: (node, first), (node, first + 1), ... or (node, -1) for a null node or -1.
     */
    void InsertRows(zo_CCaseDataNode* iNode, int32_t iFirst, int32_t iCount, int32_t iAt);
    void AppendRows(zo_CCaseDataNode* iNode, int32_t iFirst, int32_t iCount) {
        InsertRows(iNode, iFirst, iCount, GetCount());
    }
    /** AppendRows of one row, in line where the entries have room for it. */
    void AppendRow(zo_CCaseDataNode* iNode, int32_t iIndex) {
        if (mLocations.empty() || mLocations.size() == mLocations.capacity() || !iNode || iIndex == -1) {
            InsertRows(iNode, iIndex, 1, GetCount());
            return;
        }
        const int32_t position = GetCount();
        const zo_SCaseLocation& last = mLocations.back();
        const bool continues = last.node == iNode && last.index == iIndex - 1;
        mLocations.push_back(zo_SCaseLocation{iNode, iIndex});
        if (mRunsKnown && !continues)
            mRunStarts.push_back(position);
    }
    void AppendHolder(zo_CCaseDataNode* iNode);
    /**
     * Every entry of the node with index >= iFrom gets index + iDelta. Entries before iFromPosition are
     * left alone: callers whose node's rows follow the order pass the position of its row iFrom.
     */
    void ShiftRows(const zo_CCaseDataNode* iNode, int32_t iFrom, int32_t iDelta, int32_t iFromPosition = 0);
    void EraseLocations(int32_t iAt, int32_t iCount);
    /** Erases the entries; later entries of each erased entry's node with a greater index move down. */
    void RemoveLocations(int32_t iAt, int32_t iCount);
    /** The entries [iFirst, iLast) rotate so that the one at iMiddle comes first. */
    void MoveLocations(int32_t iFirst, int32_t iMiddle, int32_t iLast);
    void Clear() {
        PrivForgetRuns();
        zo_CCaseReadStamp::Advance();
        mLocations = {};
    }
    /** The root locations of the set's members in the node, in increasing order. */
    void SetFromRunSet(const zo_CCaseDataNode& iNode, const zan_CRunSet& iIndices);
    /** Stable sort by a strict "comes before" comparison. */
    void SortBy(const std::function<bool(const zo_SCaseLocation&, const zo_SCaseLocation&)>& iLess);
    void SetNodeOfAll(zo_CCaseDataNode* iNode);
    [[nodiscard]] int32_t GetRowListSize() const { return 8 + 4 * GetCount(); }
    void WriteRowList(zan_CWriteStream& iStream) const;
    /** Reads the row-list form; the entries' nodes are null afterwards. Counts are checked against the bytes.
     */
    void ReadRowList(zan_CReadStream& iStream);
    /** Appends the other's entries as they are and leaves it empty; an empty order takes them whole. */
    void TakeLocations(zo_CCollectionOrder& ioOther);
    /** Replaces the entries (used by sorts that reorder whole). */
    void Assign(std::vector<zo_SCaseLocation> iLocations) {
        PrivForgetRuns();
        zo_CCaseReadStamp::Advance();
        mLocations = std::move(iLocations);
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

private:
    void PrivForgetRuns() const { mRunsKnown = false; }
    [[nodiscard]] bool PrivStartsRun(size_t iPosition) const;
    /** Keeps known run starts current after count entries were inserted at the position; consecutive when
     * they are rows (node, i), (node, i + 1), ... */
    void PrivRunsInserted(int32_t iAt, int32_t iCount, bool iConsecutive) const;

    std::vector<zo_SCaseLocation> mLocations;
    // The positions where runs of consecutive rows start, ascending, while mRunsKnown.
    mutable std::vector<int32_t> mRunStarts;
    mutable bool mRunsKnown = false;
};

/** Sorts an order by one attribute's values, stably, ascending or descending. */
class zo_CCollectionOrderSorter {
public:
    explicit zo_CCollectionOrderSorter(zo_CCollectionOrder& iOrder) : mOrder(iOrder) {}
    /**
     * Missing cases first, then error values by code, texts ignoring case, numbers, and all other values
     * in their previous order; descending is the exact reverse. Each case's value is fetched once.
     */
    void SortByAttribute(const zo_CAttributeReference& iAttribute, bool iAscending);
    /** -1, 0 or 1 for two locations by the rules above. */
    [[nodiscard]] static int32_t PrivCompare(const zo_SCaseLocation& iA, const zo_SCaseLocation& iB,
                                             const zo_CAttributeReference& iAttribute);

private:
    /** Positions in the stable order of the keys. */
    static std::vector<int32_t> PrivRadixOrder(std::vector<uint64_t> iKeys);
    bool PrivSortPackedNumbers(const zo_CAttributeReference& iAttribute, bool iAscending);
    /**
     * The packed doubles of each position's case, when every position is a client's case whose holder row
     * lies in the one holder of the collection attribute, in a column of packed doubles.
     */
    bool PrivReadPackedThroughClients(const zo_CAttributeReference& iAttribute, std::vector<double>& oNumbers) const;

    zo_CCollectionOrder& mOrder;
};
