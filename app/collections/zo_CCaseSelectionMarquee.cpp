// zo_CCaseSelectionMarquee: the rubber band that selects cases as it is dragged.
#include "zo_CCaseSelectionMarquee.h"

#include "app/data/zo_CCaseDataNode.h"
#include "framework/core/zan_CRunSetRunIterator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

/// The boundaries (first members and ends of runs) of a run set, appended.
void PrivAddBoundaries(const zan_CRunSet& iSet, std::vector<std::int64_t>& ioBounds) {
    zan_CRunSetRunIterator runs(iSet);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
        ioBounds.push_back(run.mFirst);
        ioBounds.push_back(std::int64_t{run.mFirst} + run.mCount);
    }
}

/// Adds to the target the members of the source within [first, end) (or those not in it, inverted).
void PrivCopyWithin(const zan_CRunSet& iSource, std::int64_t iFirst, std::int64_t iEnd, bool iInvert,
                    zan_CRunSet& ioTarget) {
    std::int64_t at = iFirst;
    zan_CRunSetRunIterator runs(iSource);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid() && run.mFirst < iEnd; run = runs.Next()) {
        const std::int64_t runEnd = std::int64_t{run.mFirst} + run.mCount;
        if (runEnd <= at)
            continue;
        const std::int64_t first = std::max<std::int64_t>(run.mFirst, at);
        const std::int64_t last = std::min(runEnd, iEnd);
        if (iInvert && first > at)
            ioTarget.AddRange(static_cast<std::int32_t>(at), static_cast<std::int32_t>(first - 1));
        if (!iInvert)
            ioTarget.AddRange(static_cast<std::int32_t>(first), static_cast<std::int32_t>(last - 1));
        at = last;
    }
    if (iInvert && at < iEnd)
        ioTarget.AddRange(static_cast<std::int32_t>(at), static_cast<std::int32_t>(iEnd - 1));
}

} // namespace

zo_CCaseSelectionMarquee::zo_CCaseSelectionMarquee(zan_CView& iView, zo_CCaseDataNode& iNode,
                                                   bool /*iExtend*/, bool iToggle, bool iTrackerOption)
    : zan_CMarqueeTracker(iView, iTrackerOption, false, true), mNode(iNode), mToggle(iToggle) {
    if (const zan_CRunSet* selection = iNode.GetSelection())
        mStartSelection = *selection;
}

zo_CCaseSelectionMarquee::~zo_CCaseSelectionMarquee() = default;

bool zo_CCaseSelectionMarquee::ComputeSelected(bool iSelectedAtStart, bool /*iInPrevious*/,
                                               bool iInNew) const {
    return mToggle ? iSelectedAtStart != iInNew : iInNew;
}

void zo_CCaseSelectionMarquee::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    PrivStep(iPoint, iPoint);
    zan_CMarqueeTracker::OnBegin(oPoint, iPoint);
}

void zo_CCaseSelectionMarquee::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart,
                                          const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    PrivStep(iStart, iPoint);
    zan_CMarqueeTracker::OnContinue(oPoint, iStart, iLast, iPoint);
}

void zo_CCaseSelectionMarquee::PrivStep(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    zan_SRect rect(iStart, iPoint);
    rect.Normalize();
    (void)UpdateSelection(rect);
}

const zan_CRunSet& zo_CCaseSelectionMarquee::UpdateSelection(const zan_SRect& iRect) {
    FindCasesInRect(iRect, mNewCases);
    if (mNewCases == mPreviousCases)
        return mPreviousCases;

    // The segments between the boundaries of both sets have one membership each: only those where the
    // two sets differ change, and each becomes its new state in one range operation.
    std::vector<std::int64_t> bounds;
    PrivAddBoundaries(mPreviousCases, bounds);
    PrivAddBoundaries(mNewCases, bounds);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    const zan_CRunSet* current = mNode.GetSelection();
    zan_CRunSet selection = current != nullptr ? *current : zan_CRunSet();
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::int64_t first = bounds[i];
        const std::int64_t end = bounds[i + 1];
        const bool inPrevious = mPreviousCases.Contains(static_cast<std::int32_t>(first));
        const bool inNew = mNewCases.Contains(static_cast<std::int32_t>(first));
        if (inPrevious == inNew)
            continue;
        const bool ifSelected = ComputeSelected(true, inPrevious, inNew);
        const bool ifNot = ComputeSelected(false, inPrevious, inNew);
        selection.RemoveRange(static_cast<std::int32_t>(first), static_cast<std::int32_t>(end - 1));
        if (ifSelected && ifNot)
            selection.AddRange(static_cast<std::int32_t>(first), static_cast<std::int32_t>(end - 1));
        else if (ifSelected || ifNot)
            PrivCopyWithin(mStartSelection, first, end, ifNot, selection);
    }
    if (current == nullptr || !(selection == *current))
        mNode.SetSelection(selection);
    mPreviousCases = mNewCases;
    return mPreviousCases;
}
