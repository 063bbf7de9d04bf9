// zo_CCaseAppearanceList: the appearances of the cases near what a box of case icons shows.
#include "zo_CCaseAppearanceList.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CGraphicsContext.h"

#include <algorithm>

// Keeps appearances for the cases in or near the visible rectangle, so that drawing and hit
// testing need not touch the whole collection. mLive holds them sorted by case index, without
// duplicates, and the lookups depend on that order. mIndex tells where each case lies and must
// hear of inserted, removed or changed cases before mLive is adjusted. Changes also put copies of
// the affected appearances in mDirty, from which GetDirtyBounds works out the area to repaint.
zo_CCaseAppearanceList::zo_CCaseAppearanceList(zo_CCaseDataNode& iCollection,
                                               const zo_CCaseDataFilter* iFilter,
                                               zo_CCollectionAppearances& iAppearances)
    : mCollection(iCollection), mFilterNode(iFilter), mCollectionAppearances(iAppearances),
      mIndex(iCollection, iAppearances) {}

zo_CCaseAppearanceList::~zo_CCaseAppearanceList() = default;

// Without a filter every case passes.
bool zo_CCaseAppearanceList::PrivPasses(std::int32_t iCase) const {
    return mFilterNode == nullptr || mFilterNode->IsSourceCasePassing(iCase);
}

bool zo_CCaseAppearanceList::PrivCaseIntersects(std::int32_t iCase, const zan_SRect& iRect) {
    zan_SRect frame = mIndex.GetFrame(iCase);
    frame.Intersect(iRect);
    return !frame.IsEmpty();
}

// Finds the first live entry whose case is not below iCase: with cases 2, 5 and 9 live, 5 finds
// itself, 6 finds 9 and 10 gives the end. The early test answers at once for a case past the last,
// as when cases are appended in ascending order.
std::vector<zo_CCaseAppearance>::iterator zo_CCaseAppearanceList::PrivLowerBound(std::int32_t iCase) {
    if (mLive.empty() || mLive.back().GetCaseIndex() < iCase)
        return mLive.end();
    return std::lower_bound(
        mLive.begin(), mLive.end(), iCase,
        [](const zo_CCaseAppearance& iA, std::int32_t iB) { return iA.GetCaseIndex() < iB; });
}

zo_CCaseAppearance* zo_CCaseAppearanceList::PrivFind(std::int32_t iCase) {
    const auto found = PrivLowerBound(iCase);
    return found != mLive.end() && found->GetCaseIndex() == iCase ? &*found : nullptr;
}

// Where shapes overlap, the lowest case index wins. Only live cases are tested, and -1 means none
// was hit.
std::int32_t zo_CCaseAppearanceList::FindCaseAt(zan_CGraphicsContext& iContext,
                                                const zan_SPoint& iPoint) const {
    for (const zo_CCaseAppearance& appearance : mLive)
        if (appearance.HitTest(iContext, iPoint, 0.0))
            return appearance.GetCaseIndex();
    return -1;
}

void zo_CCaseAppearanceList::Draw(zan_CGraphicsContext& iContext) const {
    const zan_SRect clip = iContext.GetDrawableBounds();
    for (const zo_CCaseAppearance& appearance : mLive)
        if (appearance.IntersectsRect(clip))
            appearance.Draw(iContext);
}

void zo_CCaseAppearanceList::SetVisibleRect(const zan_SRect& iRect) {
    if (iRect == mVisibleRect)
        return;
    // A rectangle inside the old one brings no new cases into view, so the index need not be
    // searched.
    if (!mVisibleRect.ContainsRect(iRect))
        PrivAddVisibleIn(iRect);
    if (!iRect.ContainsRect(mVisibleRect)) {
        // Cases are dropped only once they lie outside the new rectangle widened by kKeepBand on
        // each side, so scrolling back a little finds them still live.
        zan_SRect kept = iRect;
        kept.Inset(-kKeepBand, -kKeepBand);
        PrivRemoveOutside(kept);
    }
    // Stored last, since both tests above compare with the old rectangle.
    mVisibleRect = iRect;
}

void zo_CCaseAppearanceList::PrivAddVisibleIn(const zan_SRect& iRect) {
    std::vector<std::int32_t> cases;
    mIndex.ForEachCaseIn(iRect, [&](std::int32_t iCase) { cases.push_back(iCase); });
    // Ascending order lets most insertions at the end of the list take the short way in
    // PrivLowerBound.
    std::sort(cases.begin(), cases.end());
    for (std::int32_t i : cases)
        if (PrivFind(i) == nullptr)
            PrivAdd(zo_CCaseAppearance(i, mCollectionAppearances.GetCaseShape(i)));
}

// The place of a case is taken from the index, not from its shape's bounds.
void zo_CCaseAppearanceList::PrivRemoveOutside(const zan_SRect& iRect) {
    std::erase_if(mLive, [&](const zo_CCaseAppearance& iAppearance) {
        return !PrivCaseIntersects(iAppearance.GetCaseIndex(), iRect);
    });
}

// A new appearance starts as unselected and passing, so it is marked dirty here only when the case
// differs from that. The flags are set before the insertion, so the entry goes into the list with
// its final state.
void zo_CCaseAppearanceList::PrivAdd(zo_CCaseAppearance iAppearance) {
    const std::int32_t index = iAppearance.GetCaseIndex();
    PrivSetSelected(iAppearance, mCollection.IsCaseSelected(index));
    PrivSetPassesFilter(iAppearance, PrivPasses(index));
    mLive.insert(PrivLowerBound(index), std::move(iAppearance));
}

// An unchanged flag costs nothing: no recolouring and no dirty entry. The same holds for the
// filter flag below.
void zo_CCaseAppearanceList::PrivSetSelected(zo_CCaseAppearance& ioAppearance, bool iSelected) {
    if (ioAppearance.IsSelected() == iSelected)
        return;
    ioAppearance.SetSelected(iSelected);
    mDirty.push_back(ioAppearance);
}

void zo_CCaseAppearanceList::PrivSetPassesFilter(zo_CCaseAppearance& ioAppearance, bool iPasses) {
    if (ioAppearance.PassesFilter() == iPasses)
        return;
    ioAppearance.SetPassesFilter(iPasses);
    mDirty.push_back(ioAppearance);
}

// Replaces the earlier content of oCases. Cases that are not live are not found, even if they lie
// in the rectangle.
void zo_CCaseAppearanceList::CollectCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) const {
    oCases.Clear();
    for (const zo_CCaseAppearance& appearance : mLive)
        if (appearance.IntersectsRect(iRect))
            oCases.Add(appearance.GetCaseIndex());
}

void zo_CCaseAppearanceList::GetContentBounds(zan_SRect& oBounds) {
    oBounds = mIndex.GetBounds();
}

// The result starts empty and grows over each dirty copy, so it stays empty when nothing changed.
void zo_CCaseAppearanceList::GetDirtyBounds(zan_SRect& oBounds) const {
    oBounds = zan_SRect();
    for (const zo_CCaseAppearance& appearance : mDirty)
        oBounds.Union(appearance.GetBounds());
}

void zo_CCaseAppearanceList::InsertCases(std::int32_t iFirst, std::int32_t iCount) {
    if (iCount <= 0)
        return;
    mIndex.CasesInserted(iFirst, iCount);
    // Later entries are renumbered before new ones are added, or old and new would share an index.
    // With cases 3 and 5 live, two cases inserted at 4 leave 3 and 7, and room for 4 and 5.
    for (auto it = PrivLowerBound(iFirst); it != mLive.end(); ++it)
        it->SetCaseIndex(it->GetCaseIndex() + iCount);
    std::vector<std::int32_t> cases;
    mIndex.ForEachCaseIn(mVisibleRect, [&](std::int32_t iCase) {
        if (iCase >= iFirst && iCase < iFirst + iCount)
            cases.push_back(iCase);
    });
    std::sort(cases.begin(), cases.end());
    for (std::int32_t i : cases) {
        PrivAdd(zo_CCaseAppearance(i, mCollectionAppearances.GetCaseShape(i)));
        // Marked dirty explicitly, because PrivAdd does so only for a case that is selected or
        // filtered out. PrivFind cannot fail here, as the case has just been added.
        mDirty.push_back(*PrivFind(i));
    }
}

void zo_CCaseAppearanceList::RemoveCases(std::int32_t iFirst, std::int32_t iCount) {
    if (iCount <= 0)
        return;
    // The index is told even when no case is live.
    mIndex.CasesRemoved(iFirst, iCount);
    if (mLive.empty())
        return;
    // Computed in 64 bits so that a large first index plus count cannot overflow.
    const std::int64_t last = std::int64_t{iFirst} + iCount - 1;
    const auto begin = PrivLowerBound(iFirst);
    auto end = begin;
    while (end != mLive.end() && end->GetCaseIndex() <= last) {
        // The copy keeps the shape alive after the entry is erased, so its area can still be
        // repainted.
        mDirty.push_back(*end);
        ++end;
    }
    const auto rest = mLive.erase(begin, end);
    // Entries behind the gap move down: removing two cases from 4 on turns live cases 3, 4, 5 and
    // 8 into 3 and 6.
    for (auto it = rest; it != mLive.end(); ++it)
        it->SetCaseIndex(it->GetCaseIndex() - iCount);
}

void zo_CCaseAppearanceList::CasesChanged(std::int32_t iFirst, std::int32_t iCount) {
    if (iCount <= 0)
        return;
    mIndex.CasesChanged(iFirst, iCount);
    const std::int64_t end = std::int64_t{iFirst} + iCount;
    // A few cases are visited one by one; many are visited through the live list and the index, so that a
    // change of every case costs what is in view.
    if (iCount <= 64) {
        for (std::int64_t i = iFirst; i < end; ++i)
            PrivCaseChanged(static_cast<std::int32_t>(i));
        return;
    }
    // Two sources are needed: the live list gives cases that may have left the view, the index
    // those that may have come into it. A case found in both is handled once, after the duplicates
    // are removed.
    std::vector<std::int32_t> cases;
    for (const zo_CCaseAppearance& appearance : mLive)
        if (appearance.GetCaseIndex() >= iFirst && appearance.GetCaseIndex() < end)
            cases.push_back(appearance.GetCaseIndex());
    mIndex.ForEachCaseIn(mVisibleRect, [&](std::int32_t iCase) {
        if (iCase >= iFirst && iCase < end)
            cases.push_back(iCase);
    });
    std::sort(cases.begin(), cases.end());
    cases.erase(std::unique(cases.begin(), cases.end()), cases.end());
    for (std::int32_t i : cases)
        PrivCaseChanged(i);
}

// Brings one case up to date after its data or place changed. In view, it is refreshed or newly
// entered; live but out of view, it is dropped, even if it lies within the band; neither live nor
// in view, it is ignored.
void zo_CCaseAppearanceList::PrivCaseChanged(std::int32_t iCase) {
    zo_CCaseAppearance* existing = PrivFind(iCase);
    const bool visible = PrivCaseIntersects(iCase, mVisibleRect);
    if (existing == nullptr && !visible)
        return;
    if (visible) {
        if (existing != nullptr) {
            // The copy made before the change holds the old shape and the one made at the end
            // holds the new, so both the old and the new area are repainted.
            mDirty.push_back(*existing);
        } else {
            // The pointer is taken from the insertion's result, at the place that keeps the list
            // sorted.
            existing = &*mLive.insert(PrivLowerBound(iCase), zo_CCaseAppearance(iCase, nullptr));
        }
        // The shape must be set before the flags, because the setters colour the shape held at
        // that moment. They are called directly, since PrivSetSelected and PrivSetPassesFilter
        // skip an unchanged flag and would leave the new shape uncoloured.
        existing->SetShape(mCollectionAppearances.GetCaseShape(iCase));
        existing->SetSelected(mCollection.IsCaseSelected(iCase));
        existing->SetPassesFilter(PrivPasses(iCase));
        mDirty.push_back(*existing);
        return;
    }
    mDirty.push_back(*existing);
    mLive.erase(PrivLowerBound(iCase));
}

void zo_CCaseAppearanceList::SelectionChanged(std::int32_t iFirst, std::int32_t iCount) {
    if (iCount <= 0)
        return;
    const std::int64_t end = std::int64_t{iFirst} + iCount;
    // Walks only the live entries in the range, so selecting every case of a large collection
    // costs no more than the live list.
    for (auto it = PrivLowerBound(iFirst); it != mLive.end() && it->GetCaseIndex() < end; ++it)
        PrivSetSelected(*it, mCollection.IsCaseSelected(it->GetCaseIndex()));
}

// Takes the caller's flag without asking the collection; a case that is not live is skipped.
void zo_CCaseAppearanceList::SetCaseSelected(std::int32_t iCase, bool iSelected) {
    if (zo_CCaseAppearance* appearance = PrivFind(iCase))
        PrivSetSelected(*appearance, iSelected);
}

void zo_CCaseAppearanceList::FilterChanged() {
    for (zo_CCaseAppearance& appearance : mLive)
        PrivSetPassesFilter(appearance, PrivPasses(appearance.GetCaseIndex()));
}

void zo_CCaseAppearanceList::ClearAll() {
    // Copied to mDirty before the list is emptied, so the area of the former cases is still known.
    mDirty.insert(mDirty.end(), mLive.begin(), mLive.end());
    mLive.clear();
    mIndex.Invalidate();
}

void zo_CCaseAppearanceList::ResetIfHidden(bool iShown) {
    if (iShown)
        return;
    ClearAll();
    // Emptying the rectangle makes the next non-empty one differ, so SetVisibleRect fills the list
    // again; given the rectangle it already had, it would return at once.
    mVisibleRect = zan_SRect();
}
