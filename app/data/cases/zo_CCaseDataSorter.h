// A client that presents its source's cases in an order of its own.
#pragma once

#include "zo_CCaseDataClient.h"
#include "app/data/collections/zo_CCollectionOrder.h"

#include <utility>
#include <vector>

/**
 * Keeps, for each of its positions, the source case shown there: the source's order until sorted, then
 * the order of one attribute's values. Follows insertions and removals without sorting again. Level
 * 'CDSr': sorted (u8), then the row list when sorted.
 */
class zo_CCaseDataSorter : public zo_CCaseDataClient {
public:
    ZAN_STREAMABLE_CLASS(zo_CCaseDataSorter, zo_CCaseDataClient, zan_FourCC("CDSr"))

    void SetSource(zo_CCaseDataNode* iSource) override;
    [[nodiscard]] int32_t GetCaseCount() const override {
        return mIdentityCount >= 0 ? mIdentityCount : mOrder.GetCount();
    }
    [[nodiscard]] bool RemapsCaseIndices() const override { return mSorted; }
    /** Unsorted, the source's count, as a client that does not remap counts it. */
    [[nodiscard]] int32_t GetSelectedCount() const override;
    [[nodiscard]] int32_t ToSourceIndex(int32_t iCase) const override;
    [[nodiscard]] int32_t FromSourceIndex(int32_t iSourceIndex) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    /** Unsorted, cases inserted at the source are followed at once; everything else as a client does. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void ReceiveCaseData(zo_CCaseDataNotification& ioNotification) override;
    /**
     * The set in one pass. Sorted, the notices are those the runs would give one at a time, each position
     * as it stands at its run's turn; an order that is no permutation of the source's cases goes run by run.
     */
    bool ReceiveCaseRuns(const zo_CCaseRunsNotification& iNotification) override;
    void CasesInserted(zo_CCaseDataNotification& ioNotification) override;
    void CasesRemoved(zo_CCaseDataNotification& ioNotification) override;

    /** Sorts stably by the attribute's values and announces every position changed. */
    void Sort(const zo_CAttributeReference& iKey, bool iAscending);
    [[nodiscard]] const zo_CCollectionOrder& GetOrder() const { return PrivOrder(); }

    [[nodiscard]] int32_t GetLevelSize() const { return 1 + (mSorted ? PrivOrder().GetRowListSize() : 0); }
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** A stored row list that is not a permutation of the source's cases resets to the source's order. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    void PrivResetToSource();
    /**
     * Unsorted, shows the source's new cases at its places and passes the notice on; false when sorted.
     * Built into its callers: each case appended one by one comes through here.
     */
    [[gnu::always_inline]] inline bool PrivFollowUnsortedInsertion(zo_CCaseDataNotification& ioNotification);
    /** Each source case's position; false when the order holds some source case other than once. */
    bool PrivPositionsOfSourceCases(std::vector<int32_t>& oPositions) const;
    /** Sorted, and the order shows each of the source's current cases exactly once. */
    [[nodiscard]] bool PrivHoldsEachSourceCaseOnce() const;
    bool PrivRemoveSortedRuns(const zo_CCaseRunsNotification& iNotification);
    bool PrivInsertSortedRuns(const zo_CCaseRunsNotification& iNotification);
    void PrivInvalidateInverse() { mInverseValid = false; }
    /** The order, built when it stands for the source's own order. */
    const zo_CCollectionOrder& PrivOrder() const;
    zo_CCollectionOrder& PrivOrder() { return const_cast<zo_CCollectionOrder&>(std::as_const(*this).PrivOrder()); }

    // Unsorted, the order is (source, 0), (source, 1), ...: while mIdentityCount >= 0 it is not built and
    // insertions and removals only change the count.
    mutable zo_CCollectionOrder mOrder;
    mutable int32_t mIdentityCount = -1;
    bool mSorted = false;
    // Source index to position, rebuilt on demand after structural changes.
    mutable std::vector<int32_t> mInverse;
    mutable bool mInverseValid = false;
};
