// A client that presents its source's cases in an order of its own.
#include "zo_CCaseDataSorter.h"

#include "zo_CCaseDataNotification.h"
#include "zo_CCaseRunsNotification.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>

void zo_CCaseDataSorter::PrivResetToSource() {
    mOrder.Clear();
    mIdentityCount = GetSource() ? GetSource()->GetCaseCount() : 0;
    mSorted = false;
    PrivInvalidateInverse();
}

const zo_CCollectionOrder& zo_CCaseDataSorter::PrivOrder() const {
    if (mIdentityCount >= 0) {
        mOrder.Clear();
        mOrder.AppendRows(GetSource(), 0, mIdentityCount);
        mIdentityCount = -1;
    }
    return mOrder;
}

void zo_CCaseDataSorter::SetSource(zo_CCaseDataNode* iSource) {
    const bool changed = iSource != GetSource();
    zo_CCaseDataClient::SetSource(iSource);
    if (changed)
        PrivResetToSource();
}

int32_t zo_CCaseDataSorter::GetSelectedCount() const {
    if (!mSorted)
        return GetSource() ? GetSource()->GetSelectedCount() : 0;
    return zo_CCaseDataClient::GetSelectedCount();
}

int32_t zo_CCaseDataSorter::ToSourceIndex(int32_t iCase) const {
    if (!mSorted)
        return iCase;
    return PrivOrder().IsValidIndex(iCase) ? mOrder.At(iCase).index : -1;
}

int32_t zo_CCaseDataSorter::FromSourceIndex(int32_t iSourceIndex) const {
    if (!mSorted)
        return iSourceIndex;
    if (!mInverseValid) {
        static_cast<void>(PrivOrder());
        int32_t size = 0;
        for (int32_t p = 0; p < mOrder.GetCount(); ++p)
            size = std::max(size, mOrder.At(p).index + 1);
        mInverse.assign(static_cast<size_t>(size), -1);
        for (int32_t p = mOrder.GetCount() - 1; p >= 0; --p)
            if (mOrder.At(p).index >= 0)
                mInverse[static_cast<size_t>(mOrder.At(p).index)] = p;
        mInverseValid = true;
    }
    return iSourceIndex >= 0 && iSourceIndex < static_cast<int32_t>(mInverse.size())
               ? mInverse[static_cast<size_t>(iSourceIndex)]
               : -1;
}

std::unique_ptr<zo_CCaseIterator>
zo_CCaseDataSorter::NewValueIterator(const zo_CAttributeReference& iReference) {
    // Unsorted, the sorter reads as its source does: packed columns stay packed instead of being walked
    // case by case. An attribute the source gives no iterator for still gets one, which is done at once.
    if (!mSorted)
        if (std::unique_ptr<zo_CCaseIterator> source = zo_CCaseDataClient::NewValueIterator(iReference))
            return source;
    return std::make_unique<zo_CClientCaseIterator>(*this, iReference);
}

void zo_CCaseDataSorter::ReceiveCaseData(zo_CCaseDataNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kSourceAttached:
        if (GetCaseCount() == 0)
            PrivResetToSource();
        else if (mIdentityCount < 0)
            mOrder.SetNodeOfAll(GetSource());
        break;
    case zo_kAttributesReplaced:
    case zo_kSourceRemoved:
        mOrder.Clear();
        mIdentityCount = 0;
        mSorted = false;
        PrivInvalidateInverse();
        break;
    case zo_kSourceChanged:
        // Cases brought back as a whole in the same number (a storage exchanged by an undone or redone
        // change) keep their places: the order and the steps that restore it stay valid.
        if (!PrivHoldsEachSourceCaseOnce())
            PrivResetToSource();
        break;
    default:
        break;
    }
    zo_CCaseDataClient::ReceiveCaseData(ioNotification);
}

bool zo_CCaseDataSorter::ReceiveCaseRuns(const zo_CCaseRunsNotification& iNotification) {
    const zan_CRunSet& runs = iNotification.GetRuns();
    if (runs.IsEmpty() || runs.First() < 0)
        return false;
    if (mSorted)
        return iNotification.IsInsertion() ? PrivInsertSortedRuns(iNotification)
                                           : PrivRemoveSortedRuns(iNotification);
    const int64_t count = GetCaseCount();
    const int64_t moved = runs.Count();
    if (iNotification.IsInsertion() ? runs.Last() >= count + moved : runs.Last() >= count)
        return false;
    // The source's own order stays the source's own order: only the count changes.
    mIdentityCount = static_cast<int32_t>(iNotification.IsInsertion() ? count + moved : count - moved);
    mOrder.Clear();
    PrivInvalidateInverse();
    NotifyCaseRuns(zo_CCaseRunsNotification::PerRunCodeOf(iNotification.GetCode()), runs,
                   iNotification.GetRunList());
    return true;
}

namespace {

/** Counts at positions 0..n-1 with sums of those before a position in O(log n) (a Fenwick tree). */
class CPositionCounts {
public:
    explicit CPositionCounts(int32_t iCount) : mTree(static_cast<size_t>(iCount) + 1, 0) {}
    void Add(int32_t iPosition, int32_t iAmount) {
        for (auto i = static_cast<size_t>(iPosition) + 1; i < mTree.size(); i += i & (~i + 1))
            mTree[i] += iAmount;
    }
    /** The sum of the counts at the positions before iPosition. */
    [[nodiscard]] int32_t Before(int32_t iPosition) const {
        int32_t sum = 0;
        for (auto i = static_cast<size_t>(iPosition); i > 0; i -= i & (~i + 1))
            sum += mTree[i];
        return sum;
    }

private:
    std::vector<int32_t> mTree;
};

} // namespace

bool zo_CCaseDataSorter::PrivPositionsOfSourceCases(std::vector<int32_t>& oPositions) const {
    const zo_CCollectionOrder& order = PrivOrder();
    const int32_t n = order.GetCount();
    oPositions.assign(static_cast<size_t>(n), -1);
    for (int32_t p = 0; p < n; ++p) {
        const zo_SCaseLocation& location = order.At(p);
        if (location.node != GetSource() || location.index < 0 || location.index >= n ||
            oPositions[static_cast<size_t>(location.index)] != -1)
            return false;
        oPositions[static_cast<size_t>(location.index)] = p;
    }
    return true;
}

bool zo_CCaseDataSorter::PrivHoldsEachSourceCaseOnce() const {
    if (!mSorted || GetSource() == nullptr || PrivOrder().GetCount() != GetSource()->GetCaseCount())
        return false;
    std::vector<int32_t> positions;
    return PrivPositionsOfSourceCases(positions);
}

bool zo_CCaseDataSorter::PrivRemoveSortedRuns(const zo_CCaseRunsNotification& iNotification) {
    std::vector<int32_t> positions;
    if (!PrivPositionsOfSourceCases(positions) ||
        iNotification.GetRuns().Last() >= static_cast<int32_t>(positions.size()))
        return false;
    const auto n = static_cast<int32_t>(positions.size());
    // Each source case's run, counted from the first up, or -1; and how many removed cases come before it.
    std::vector<int32_t> runOf(static_cast<size_t>(n), -1);
    int32_t runCount = 0;
    iNotification.ForEachRun(
        [&](int32_t iFirst, int32_t iCount) { std::fill_n(runOf.begin() + iFirst, iCount, runCount++); });
    std::vector<int32_t> removedBefore(static_cast<size_t>(n));
    for (int32_t i = 0, removed = 0; i < n; ++i) {
        removedBefore[static_cast<size_t>(i)] = removed;
        removed += runOf[static_cast<size_t>(i)] >= 0 ? 1 : 0;
    }
    // The removed cases' positions, grouped by run and ascending in each; the kept entries, renumbered.
    std::vector<int32_t> runStart(static_cast<size_t>(runCount) + 1, 0);
    for (int32_t p = 0; p < n; ++p)
        if (const int32_t run = runOf[static_cast<size_t>(mOrder.At(p).index)]; run >= 0)
            ++runStart[static_cast<size_t>(run) + 1];
    for (size_t r = 1; r < runStart.size(); ++r)
        runStart[r] += runStart[r - 1];
    std::vector<int32_t> byRun(static_cast<size_t>(runStart.back()));
    std::vector<int32_t> next(runStart.begin(), runStart.end() - 1);
    std::vector<zo_SCaseLocation> kept;
    kept.reserve(static_cast<size_t>(n) - byRun.size());
    for (int32_t p = 0; p < n; ++p) {
        zo_SCaseLocation location = mOrder.At(p);
        if (const int32_t run = runOf[static_cast<size_t>(location.index)]; run >= 0) {
            byRun[static_cast<size_t>(next[static_cast<size_t>(run)]++)] = p;
            continue;
        }
        location.index -= removedBefore[static_cast<size_t>(location.index)];
        kept.push_back(location);
    }
    mOrder.Assign(std::move(kept));
    PrivInvalidateInverse();
    // Run by run from the last, as the runs one at a time announce them: each run's positions as they
    // stand once the runs after it are gone, from the highest down.
    CPositionCounts gone(n);
    std::vector<int32_t> shown;
    zan_CNotifierBracketGuard bracket(this);
    for (int32_t r = runCount - 1; r >= 0; --r) {
        const auto begin = byRun.begin() + runStart[static_cast<size_t>(r)];
        const auto end = byRun.begin() + runStart[static_cast<size_t>(r) + 1];
        shown.clear();
        for (auto it = begin; it != end; ++it)
            shown.push_back(*it - gone.Before(*it));
        for (auto it = begin; it != end; ++it)
            gone.Add(*it, 1);
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            NotifyCaseData(zo_kCasesRemoved, *it, 1);
    }
    return true;
}

bool zo_CCaseDataSorter::PrivInsertSortedRuns(const zo_CCaseRunsNotification& iNotification) {
    const zan_CRunSet& runs = iNotification.GetRuns();
    std::vector<int32_t> positions;
    if (!PrivPositionsOfSourceCases(positions))
        return false;
    const auto n = static_cast<int32_t>(positions.size());
    if (int64_t{runs.Last()} >= int64_t{n} + runs.Count())
        return false;
    // Run by run upwards, each run's cases go in one block before the old case that stands at the run's
    // first place at its turn, or last when none does; runs that touch go before the same case, in turn.
    struct SBlock {
        int32_t first;
        int32_t count;
        int32_t before; // the old source case the block goes before, n for none
        int32_t shownAt;
    };
    std::vector<SBlock> blocks;
    CPositionCounts inserted(n);
    int32_t insertedSoFar = 0;
    iNotification.ForEachRun([&](int32_t iFirst, int32_t iCount) {
        const int32_t before = std::min(iFirst - insertedSoFar, n);
        int32_t shownAt = n + insertedSoFar;
        if (before < n) {
            const int32_t position = positions[static_cast<size_t>(before)];
            shownAt = position + inserted.Before(position + 1);
            inserted.Add(position, iCount);
        }
        blocks.push_back(SBlock{iFirst, iCount, before, shownAt});
        insertedSoFar += iCount;
    });
    // Each old case's index grows by the cases inserted at or before its place; each position keeps the
    // first of the blocks that go before its case.
    std::vector<int32_t> shift(static_cast<size_t>(n));
    std::vector<int32_t> blockAt(static_cast<size_t>(n), -1);
    size_t b = 0;
    for (int32_t i = 0, grown = 0; i < n; ++i) {
        if (b < blocks.size() && blocks[b].before == i)
            blockAt[static_cast<size_t>(positions[static_cast<size_t>(i)])] = static_cast<int32_t>(b);
        for (; b < blocks.size() && blocks[b].before == i; ++b)
            grown += blocks[b].count;
        shift[static_cast<size_t>(i)] = grown;
    }
    std::vector<zo_SCaseLocation> locations;
    locations.reserve(static_cast<size_t>(n) + static_cast<size_t>(insertedSoFar));
    zo_CCaseDataNode* source = GetSource();
    auto append = [&](const SBlock& iBlock) {
        for (int32_t k = 0; k < iBlock.count; ++k)
            locations.push_back(zo_SCaseLocation{source, iBlock.first + k});
    };
    // The blocks that go before an old case, in turn, from the first of them.
    auto appendBefore = [&](int32_t iCase, size_t iBlock) {
        for (; iBlock < blocks.size() && blocks[iBlock].before == iCase; ++iBlock)
            append(blocks[iBlock]);
    };
    for (int32_t p = 0; p < n; ++p) {
        zo_SCaseLocation location = mOrder.At(p);
        if (const int32_t block = blockAt[static_cast<size_t>(p)]; block >= 0)
            appendBefore(location.index, static_cast<size_t>(block));
        location.index += shift[static_cast<size_t>(location.index)];
        locations.push_back(location);
    }
    for (; b < blocks.size(); ++b)
        append(blocks[b]);
    mOrder.Assign(std::move(locations));
    PrivInvalidateInverse();
    for (const SBlock& block : blocks)
        NotifyCaseData(zo_kCasesInserted, block.shownAt, block.count);
    return true;
}

void zo_CCaseDataSorter::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kCasesInserted && !mSorted && GetSource() &&
        ioNotification.GetSender() == GetSource()) {
        // As ReceiveCaseData passes it to CasesInserted, without the steps an insertion does not take.
        if (zo_CCaseDataNotification* inserted = zo_CCaseDataNotification::From(ioNotification)) {
            MarkSelectionStale();
            if (PrivFollowUnsortedInsertion(*inserted))
                return;
        }
    }
    zo_CCaseDataClient::ReceiveNotification(ioNotification);
}

inline bool zo_CCaseDataSorter::PrivFollowUnsortedInsertion(zo_CCaseDataNotification& ioNotification) {
    const int32_t first = ioNotification.GetFirst();
    const int32_t count = ioNotification.GetCount();
    const int32_t before = zo_CCaseDataSorter::GetCaseCount();
    if (mSorted || first < 0 || count < 0 || first > before)
        return false;
    // The source's own order stays the source's own order: only the count changes, and the notice goes on
    // at the same places.
    const int32_t shown = before + count;
    if (mIdentityCount < 0)
        mOrder.Clear();
    mIdentityCount = shown;
    PrivInvalidateInverse();
    if (ioNotification.GetExtra() == 0)
        PassOn(ioNotification);
    else
        NotifyCaseData(zo_kCasesInserted, first, count);
    return true;
}

void zo_CCaseDataSorter::CasesInserted(zo_CCaseDataNotification& ioNotification) {
    if (PrivFollowUnsortedInsertion(ioNotification))
        return;
    const int32_t first = ioNotification.GetFirst();
    const int32_t count = ioNotification.GetCount();
    static_cast<void>(PrivOrder());
    if (first == mOrder.GetCount() && count > 0) {
        // Cases past every source case the order holds: nothing moves, they come last, at their own
        // places, and the inverse grows by them.
        mOrder.AppendRows(GetSource(), first, count);
        if (mInverseValid && mInverse.size() == static_cast<size_t>(first))
            for (int32_t k = 0; k < count; ++k)
                mInverse.push_back(first + k);
        else
            PrivInvalidateInverse();
        if (ioNotification.GetExtra() == 0)
            PassOn(ioNotification);
        else
            NotifyCaseData(zo_kCasesInserted, first, count);
        return;
    }
    int32_t m = FromSourceIndex(first);
    mOrder.ShiftRows(GetSource(), first, count);
    if (!mSorted)
        m = std::clamp(first, 0, mOrder.GetCount());
    if (m != -1) {
        mOrder.InsertRows(GetSource(), first, count, m);
    } else {
        m = mOrder.GetCount();
        mOrder.AppendRows(GetSource(), first, count);
    }
    PrivInvalidateInverse();
    NotifyCaseData(zo_kCasesInserted, m, count);
}

void zo_CCaseDataSorter::CasesRemoved(zo_CCaseDataNotification& ioNotification) {
    const int32_t first = ioNotification.GetFirst();
    const int32_t count = ioNotification.GetCount();
    PrivInvalidateInverse();
    if (!mSorted && first >= 0 && count >= 0 && int64_t{first} + count <= GetCaseCount()) {
        mIdentityCount = GetCaseCount() - count;
        mOrder.Clear();
        NotifyCaseData(zo_kCasesRemoved, first, count);
        return;
    }
    static_cast<void>(PrivOrder());
    if (!mSorted) {
        mOrder.EraseLocations(std::min(first, mOrder.GetCount()), std::min(count, mOrder.GetCount() - first));
        mOrder.ShiftRows(GetSource(), first + count, -count);
        NotifyCaseData(zo_kCasesRemoved, first, count);
        return;
    }
    std::vector<int32_t> positions;
    for (int32_t p = 0; p < mOrder.GetCount(); ++p)
        if (mOrder.At(p).index >= first && mOrder.At(p).index < first + count)
            positions.push_back(p);
    zan_CNotifierBracketGuard bracket(this);
    // Erase the removed entries in one pass, then announce from the highest position down.
    std::vector<zo_SCaseLocation> kept;
    kept.reserve(static_cast<size_t>(mOrder.GetCount()) - positions.size());
    for (int32_t p = 0; p < mOrder.GetCount(); ++p) {
        zo_SCaseLocation location = mOrder.At(p);
        if (location.index >= first && location.index < first + count)
            continue;
        if (location.index >= first + count)
            location.index -= count;
        kept.push_back(location);
    }
    mOrder.Assign(std::move(kept));
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        NotifyCaseData(zo_kCasesRemoved, *it, 1);
}

void zo_CCaseDataSorter::Sort(const zo_CAttributeReference& iKey, bool iAscending) {
    zo_CCollectionOrderSorter(PrivOrder()).SortByAttribute(iKey, iAscending);
    MarkSelectionStale();
    mSorted = true;
    PrivInvalidateInverse();
    NotifyCaseData(zo_kCaseValuesChanged, 0, GetCaseCount());
}

void zo_CCaseDataSorter::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteBool(mSorted);
    if (mSorted)
        mOrder.WriteRowList(iStream);
}

void zo_CCaseDataSorter::ReadLevel(zan_CReadStream& iStream) {
    // The order read (an undone or redone sort among them) shows other cases at the kept places.
    PrivInvalidateInverse();
    MarkSelectionStale();
    const bool sorted = iStream.GetSink().GetReadableCount() > 0 && iStream.ReadBool();
    if (!sorted) {
        PrivResetToSource();
        return;
    }
    zo_CCollectionOrder order;
    order.ReadRowList(iStream);
    // Keep the stored order only when it presents each of the source's cases exactly once.
    const int32_t n = GetSource() ? GetSource()->GetCaseCount() : 0;
    bool valid = order.GetCount() == n;
    std::vector<bool> seen(static_cast<size_t>(valid ? n : 0), false);
    for (int32_t p = 0; valid && p < order.GetCount(); ++p) {
        const int32_t row = order.At(p).index;
        valid = row >= 0 && row < n && !seen[static_cast<size_t>(row)];
        if (valid)
            seen[static_cast<size_t>(row)] = true;
    }
    if (!valid) {
        PrivResetToSource();
        return;
    }
    order.SetNodeOfAll(GetSource());
    mOrder = order;
    mIdentityCount = -1;
    mSorted = true;
}
