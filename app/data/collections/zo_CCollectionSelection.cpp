// The selected cases of a collection.
#include "zo_CCollectionSelection.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseRunsNotification.h"

#include <algorithm>

// Keeps one run set of selected indices in step with the collection it listens to. Calls that
// change the selection alter the set first and then send one span through PrivNotify, while
// changes of the collection arrive in ReceiveNotification, which edits the set directly and sends
// nothing on. The codes subscribed to here and the cases of that switch have to match, or a change
// would leave the indices pointing at other cases.
zo_CCollectionSelection::zo_CCollectionSelection(zan_MNotifier& iCollection) {
    mSelected.SetEndValue(-1);
    ListenTo(iCollection, zo_kCasesInserted);
    ListenTo(iCollection, zo_kCasesRemoved);
    ListenTo(iCollection, zo_kCaseRunsInserted);
    ListenTo(iCollection, zo_kCaseRunsRemoved);
    ListenTo(iCollection, zo_kCasesMoved);
    ListenTo(iCollection, zo_kAttributesReplaced);
}

zo_CCollectionSelection::~zo_CCollectionSelection() = default;

void zo_CCollectionSelection::PrivNotify(uint32_t iCode, int32_t iFirst, int32_t iCount) {
    zo_CCaseDataNotification notification(iCode, iFirst, iCount, 0);
    Notify(notification);
}

// Both ends are included, so Select(3, 5) announces first 3 and count 3.
void zo_CCollectionSelection::Select(int32_t iFirst, int32_t iLast) {
    mSelected.AddRange(iFirst, iLast);
    PrivNotify(zo_kSelectionChanged, iFirst, iLast - iFirst + 1);
}

void zo_CCollectionSelection::Deselect(int32_t iFirst, int32_t iLast) {
    mSelected.RemoveRange(iFirst, iLast);
    PrivNotify(zo_kSelectionChanged, iFirst, iLast - iFirst + 1);
}

void zo_CCollectionSelection::Clear() {
    if (IsEmpty())
        return;
    // The span has to be read before the set is emptied, since afterwards it has no first or last
    // member to announce.
    const int32_t first = mSelected.First();
    const int32_t last = mSelected.Last();
    mSelected.Clear();
    PrivNotify(zo_kSelectionChanged, first, last - first + 1);
}

// The old span is taken before the assignment overwrites it. With 2..4 selected and 7..9 coming
// in, first is 2, last is 9 and the count sent is 8, which also covers the untouched cases
// between. The zeros stand in for an empty old set and never reach the min and max, because the
// branches test emptiness first.
void zo_CCollectionSelection::SetSelection(const zan_CRunSet& iRuns) {
    const bool wasEmpty = IsEmpty();
    const int32_t oldFirst = wasEmpty ? 0 : mSelected.First();
    const int32_t oldLast = wasEmpty ? 0 : mSelected.Last();
    // A caller may pass back what GetRunSet returned, which is this very set; it is then left as
    // it is but still announced.
    if (&iRuns != &mSelected)
        mSelected = iRuns; // keeps this set's end value, -1
    if (wasEmpty && IsEmpty())
        return;
    int32_t first = 0;
    int32_t last = 0;
    if (IsEmpty()) {
        first = oldFirst;
        last = oldLast;
    } else if (wasEmpty) {
        first = mSelected.First();
        last = mSelected.Last();
    } else {
        first = std::min(oldFirst, mSelected.First());
        last = std::max(oldLast, mSelected.Last());
    }
    PrivNotify(zo_kSelectionChanged, first, last - first + 1);
}

void zo_CCollectionSelection::ReceiveNotification(zan_CNotification& ioNotification) {
    const auto* change = zo_CCaseDataNotification::From(ioNotification);
    if (!change || change->GetCount() == 0)
        return;
    switch (change->GetCode()) {
    case zo_kCasesInserted:
        if (!mSelected.IsEmpty())
            mSelected.OpenGap(change->GetFirst(), change->GetCount());
        break;
    case zo_kCasesRemoved:
        mSelected.CloseGap(change->GetFirst(), change->GetCount());
        break;
    case zo_kCaseRunsRemoved:
        // The downcast is unchecked, so whoever sends either of the two run codes must send a
        // zo_CCaseRunsNotification.
        if (!mSelected.IsEmpty())
            mSelected.DeleteItemSet(static_cast<const zo_CCaseRunsNotification*>(change)->GetRuns());
        break;
    case zo_kCaseRunsInserted:
        if (mSelected.IsEmpty())
            break;
        // The gaps open one after another, each in a set already shifted by those before it, so a
        // later run's position must count the earlier runs.
        static_cast<const zo_CCaseRunsNotification*>(change)->ForEachRunInTurn(
            [&](int32_t iFirst, int32_t iCount) { mSelected.OpenGap(iFirst, iCount); });
        break;
    case zo_kCasesMoved:
        mSelected.MoveRange(change->GetFirst(), change->GetExtra(), change->GetCount());
        break;
    case zo_kAttributesReplaced:
        // Clears the set itself; this class's own Clear would announce a change.
        mSelected.Clear();
        break;
    default:
        break;
    }
}
