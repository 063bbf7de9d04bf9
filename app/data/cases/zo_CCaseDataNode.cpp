// The abstract node of the case-data graph.
#include "zo_CCaseDataNode.h"

#include "zo_CCaseDataNotification.h"
#include "zo_CCaseRunsNotification.h"
#include "app/data/zo_DataCodes.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

#include <limits>
#include <vector>

// Supplies the default behaviour of a case-data node: searches through its sources, run-wise
// versions of range operations, and the sending of change notifications. The searches step through
// direct sources with NextSource and recurse upstream, so they rely on the graph having no cycles.
// The run-wise operations split a set into ranges and call the virtual range or single-case
// methods, which derived nodes supply. The notifying methods build a notification on the stack and
// pass it to Notify.
bool zo_CCaseDataNode::DependsOn(const zo_CCaseDataNode* iNode) const {
    for (zo_CCaseDataNode* s = NextSource(nullptr); s; s = NextSource(s))
        if (s == iNode || s->DependsOn(iNode))
            return true;
    return false;
}

// A node without sources gets false here, so a root has to override this to be found at all.
bool zo_CCaseDataNode::HasRootSource() const {
    for (zo_CCaseDataNode* s = NextSource(nullptr); s; s = NextSource(s))
        if (s->HasRootSource())
            return true;
    return false;
}

// Keeps no state between calls: each call walks the roots again from the start and returns the one
// after iPrevious. With roots A and B, null gives A, A gives B and B gives null.
zo_CCaseDataNode* zo_CCaseDataNode::NextRootSource(const zo_CCaseDataNode* iPrevious) const {
    bool found = iPrevious == nullptr;
    for (zo_CCaseDataNode* s = NextSource(nullptr); s; s = NextSource(s)) {
        for (zo_CCaseDataNode* r = s->NextRootSource(nullptr); r; r = s->NextRootSource(r)) {
            // This test comes before the comparison, otherwise iPrevious itself would be returned
            // again.
            if (found)
                return r;
            if (r == iPrevious)
                found = true;
        }
    }
    return nullptr;
}

// The node itself counts as the first candidate. If this node draws on B, B on A, and the other
// node only on A, the walk passes this node and B and returns A. A null iOther gives null.
zo_CCaseDataNode* zo_CCaseDataNode::FindCommonSource(const zo_CCaseDataNode* iOther) {
    for (zo_CCaseDataNode* n = this; n; n = n->NextSource(nullptr))
        if (n == iOther || (iOther && iOther->DependsOn(n)))
            return n;
    return nullptr;
}

void zo_CCaseDataNode::SetSelection(const zan_CRunSet& iRuns) {
    zan_CNotifierBracketGuard bracket(this);
    // The count is taken once, and members of iRuns at or beyond it are ignored.
    const int32_t n = GetCaseCount();
    for (int32_t i = 0; i < n; ++i) {
        const bool wanted = iRuns.Contains(i);
        if (IsCaseSelected(i) != wanted)
            SetCasesSelected(i, wanted, 1);
    }
}

void zo_CCaseDataNode::InsertCaseRunsFrom(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns,
                                          int32_t iAt) {
    zo_ForEachRun(iOtherRuns, [&](int32_t first, int32_t count) {
        InsertCasesFrom(iOther, first, iAt, count);
        // Moving iAt on keeps the runs in order: runs (2, 3) and (8, 1) inserted at 5 land at 5 to
        // 7 and at 8.
        iAt += count;
    });
}

// Positions count the cases inserted by earlier runs, which works because runs come in increasing
// order. For runs (2, 2) and (7, 1), cases 0 and 1 go to 2 and 3, then case 2 goes to 7.
void zo_CCaseDataNode::InsertCasesFromAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) {
    int32_t k = 0;
    zo_ForEachRun(iRuns, [&](int32_t first, int32_t count) {
        InsertCasesFrom(iOther, k, first, count);
        k += count;
    });
}

void zo_CCaseDataNode::SetNumberFormat(const zo_CAttributeReference& iReference,
                                       const zan_CSimplePropertyList& iFormat) {
    zo_MAttributeOwnerImp::SetNumberFormat(iReference, iFormat);
    // Sent after the format is set, so that receivers asking for it get the new one.
    NotifyCaseDataAttribute(zo_kAttributeFormatChanged, iReference);
}

void zo_CCaseDataNode::NotifyCaseData(uint32_t iCode, int32_t iFirst, int32_t iCount) {
    zo_CCaseDataNotification notification(iCode, iFirst, iCount);
    Notify(notification);
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CCaseDataNode::NotifyValuesChanged(int32_t iFirst, int32_t iCount,
                                                        const zo_CAttribute* iAttribute,
                                                        const zo_CAttribute* iOther) {
    zo_CCaseDataNotification notification(zo_kCaseValuesChanged, iFirst, iCount);
    notification.SetChangedAttributes(iAttribute, iOther);
    Notify(notification);
}

void zo_CCaseDataNode::NotifyCaseRuns(uint32_t iPerRunCode, const zan_CRunSet& iRuns,
                                      const std::vector<zan_CRunSet::SRun>* iRunList) {
    if (iRuns.IsEmpty())
        return;
    const uint32_t batchCode = zo_CCaseRunsNotification::BatchCodeOf(iPerRunCode);
    zo_CCaseRunsNotification batch(batchCode, iRuns, iRunList);
    // The count is the batch's, not the set's: touching runs kept apart by iRunList still go out
    // as several.
    if (batch.GetRunCount() == 1) {
        NotifyCaseData(iPerRunCode, iRuns.First(), iRuns.Count());
        return;
    }
    Notify(batch);
    // When every receiver of the single code also listens to the batch code, the loop over the
    // runs is spared.
    if (!HasReceiverUnregisteredFor(iPerRunCode, batchCode))
        return;
    batch.ForEachRunInTurn([&](int32_t iFirst, int32_t iCount) {
        zo_CCaseDataNotification one(iPerRunCode, iFirst, iCount);
        // Receivers registered for the batch code are passed over, or they would handle the same
        // cases twice.
        NotifyUnlessRegistered(one, batchCode);
    });
}

void zo_CCaseDataNode::NotifyCaseDataAttribute(uint32_t iCode, const zo_CAttributeReference& iReference) {
    zan_CNotifierBracketGuard bracket(this);
    zo_CCaseDataNotification notification(iCode, iReference);
    Notify(notification);
}

void zo_CCaseDataNode::NotifyAttributeRenamed(const zo_CAttributeReference& iReference,
                                              const zan_CString& iOldName) {
    zan_CNotifierBracketGuard bracket(this);
    zo_CCaseDataNotification notification(zo_kAttributeNameChanged, iReference);
    // The old name travels in the notification and must be set before Notify.
    notification.SetOldName(iOldName);
    Notify(notification);
}

// oValues needs room for iCount numbers, since invalid cases fill their place with NaN instead of
// being left out.
void zo_CCaseDataNode::GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                                      double* oValues) {
    for (int32_t k = 0; k < iCount; ++k) {
        const int32_t i = iFirst + k;
        oValues[k] = IsValidCaseValue(i, iReference) ? GetCaseDouble(i, iReference)
                                                     : std::numeric_limits<double>::quiet_NaN();
    }
}

// Values are written in list order, so for a case listed twice the later value is written last.
void zo_CCaseDataNode::SetCaseDoubles(const int32_t* iCases, int32_t iCount,
                                      const zo_CAttributeReference& iReference, const double* iValues) {
    for (int32_t k = 0; k < iCount; ++k)
        SetCaseDouble(iCases[k], iReference, iValues[k]);
}
