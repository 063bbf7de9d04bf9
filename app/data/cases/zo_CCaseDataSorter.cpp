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
        PrivResetToSource();
        break;
    default:
        break;
    }
    zo_CCaseDataClient::ReceiveCaseData(ioNotification);
}

bool zo_CCaseDataSorter::ReceiveCaseRuns(const zo_CCaseRunsNotification& iNotification) {
    const zan_CRunSet& runs = iNotification.GetRuns();
    if (mSorted || runs.IsEmpty() || runs.First() < 0)
        return false;
    const int64_t count = GetCaseCount();
    const int64_t moved = runs.Count();
    if (iNotification.IsInsertion() ? runs.Last() >= count + moved : runs.Last() >= count)
        return false;
    // The source's own order stays the source's own order: only the count changes.
    mIdentityCount = static_cast<int32_t>(iNotification.IsInsertion() ? count + moved : count - moved);
    mOrder.Clear();
    PrivInvalidateInverse();
    NotifyCaseRuns(zo_CCaseRunsNotification::PerRunCodeOf(iNotification.GetCode()), runs);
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

bool zo_CCaseDataSorter::PrivFollowUnsortedInsertion(zo_CCaseDataNotification& ioNotification) {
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
    PrivInvalidateInverse();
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
