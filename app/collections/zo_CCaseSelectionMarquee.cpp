// zo_CCaseSelectionMarquee: the rubber band that selects cases as it is dragged.
#include "zo_CCaseSelectionMarquee.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CRunSetRunIterator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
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

void zo_CCaseSelectionMarquee::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart,
                                          const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    // Only a point the mouse has moved to: the press alone leaves the selection to the view's click.
    if (!(iPoint == iLast))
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
    // two sets differ change, and each becomes its new state in one range operation. Each set's
    // boundaries come in ascending order, so one merged walk finds the segments; passing a boundary
    // flips its set's membership.
    std::vector<std::int64_t>& previous = mPreviousBounds;
    std::vector<std::int64_t>& next = mNewBounds;
    previous.clear();
    next.clear();
    PrivAddBoundaries(mPreviousCases, previous);
    PrivAddBoundaries(mNewCases, next);

    std::vector<SSegment>& changed = mChanged;
    changed.clear();
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    std::size_t i = 0;
    std::size_t j = 0;
    bool inPrevious = false;
    bool inNew = false;
    while (i < previous.size() || j < next.size()) {
        const std::int64_t at =
            std::min(i < previous.size() ? previous[i] : kNone, j < next.size() ? next[j] : kNone);
        for (; i < previous.size() && previous[i] == at; ++i)
            inPrevious = !inPrevious;
        for (; j < next.size() && next[j] == at; ++j)
            inNew = !inNew;
        if (inPrevious != inNew) {
            // One of the two is inside a run, so a boundary follows.
            const std::int64_t end =
                std::min(i < previous.size() ? previous[i] : kNone, j < next.size() ? next[j] : kNone);
            changed.push_back({at, end, ComputeSelected(true, inPrevious, inNew),
                               ComputeSelected(false, inPrevious, inNew)});
        }
    }
    if (changed.size() == 1 && changed[0].mIfSelected == changed[0].mIfNot) {
        // One range that takes one state: the node sets it as one change, without a copy of the selection.
        const SSegment& only = changed[0];
        mNode.SetCasesSelected(static_cast<std::int32_t>(only.mFirst), only.mIfSelected,
                               static_cast<std::int32_t>(only.mEnd - only.mFirst));
    } else if (!changed.empty()) {
        const zan_CRunSet* current = mNode.GetSelection();
        zan_CRunSet selection = current != nullptr ? *current : zan_CRunSet();
        for (const SSegment& segment : changed) {
            const auto first = static_cast<std::int32_t>(segment.mFirst);
            const auto last = static_cast<std::int32_t>(segment.mEnd - 1);
            selection.RemoveRange(first, last);
            if (segment.mIfSelected && segment.mIfNot)
                selection.AddRange(first, last);
            else if (segment.mIfSelected || segment.mIfNot)
                PrivCopyWithin(mStartSelection, segment.mFirst, segment.mEnd, segment.mIfNot, selection);
        }
        if (current == nullptr || !(selection == *current))
            mNode.SetSelection(selection);
    }
    std::swap(mPreviousCases, mNewCases);
    return mPreviousCases;
}
