// zo_CCaseAppearanceList: the appearances of the cases near what a box of case icons shows.
#pragma once

#include "zo_CCaseAppearance.h"
#include "zo_CCaseFrameIndex.h"

#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <vector>

class zan_CGraphicsContext;
class zan_CRunSet;
class zo_CCaseDataFilter;
class zo_CCaseDataNode;
class zo_CCollectionAppearances;

/// Holds an appearance only for the cases whose frame meets the area last shown (the live list, in case
/// order), answers hit tests and marquee queries, draws, follows every change of cases and collects the
/// appearances whose area must be repainted (the dirty list). Cases in a rectangle and the bounds of all
/// cases come from a frame index, so no operation but a change of every case walks all cases.
class zo_CCaseAppearanceList {
public:
    /// The live list's margin beyond the visible rectangle before an appearance is dropped.
    static constexpr double kKeepBand = 50.0;

    /// None of the three is owned; the filter may be null (every case passes).
    zo_CCaseAppearanceList(zo_CCaseDataNode& iCollection, const zo_CCaseDataFilter* iFilter,
                           zo_CCollectionAppearances& iAppearances);
    ~zo_CCaseAppearanceList();

    /// The lowest-indexed live case whose shape the point hits with tolerance 0; -1 for none.
    [[nodiscard]] std::int32_t FindCaseAt(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint) const;
    /// Each live appearance that meets the context's drawable bounds, in ascending case index.
    void Draw(zan_CGraphicsContext& iContext) const;
    /// Fits the live list to the rectangle (local coordinates): adds the cases that came into it, drops
    /// those farther than the band outside.
    void SetVisibleRect(const zan_SRect& iRect);
    [[nodiscard]] const zan_SRect& GetVisibleRect() const noexcept { return mVisibleRect; }
    /// The live cases whose bounds meet the rectangle.
    void CollectCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) const;
    /// The union of every case's frame, live or not; the empty rectangle for none.
    void GetContentBounds(zan_SRect& oBounds);
    void GetDirtyBounds(zan_SRect& oBounds) const;
    void ClearDirty() { mDirty.clear(); }

    void InsertCases(std::int32_t iFirst, std::int32_t iCount);
    void RemoveCases(std::int32_t iFirst, std::int32_t iCount);
    void CasesChanged(std::int32_t iFirst, std::int32_t iCount);
    /// Brings the live appearances in first .. first + count - 1 up to the selection.
    void SelectionChanged(std::int32_t iFirst, std::int32_t iCount);
    void SetCaseSelected(std::int32_t iCase, bool iSelected);
    void FilterChanged();
    /// Every live appearance goes, marked dirty; the visible rectangle stays.
    void ClearAll();
    /// Hidden: ClearAll and an empty visible rectangle, so the next drawing rebuilds what is in view.
    void ResetIfHidden(bool iShown);
    /// The cases' frames may all have changed (attributes came or went).
    void GeometryChanged() { mIndex.Invalidate(); }

    [[nodiscard]] const std::vector<zo_CCaseAppearance>& GetLive() const noexcept { return mLive; }
    [[nodiscard]] const std::vector<zo_CCaseAppearance>& GetDirty() const noexcept { return mDirty; }
    [[nodiscard]] zo_CCaseFrameIndex& GetIndex() noexcept { return mIndex; }

private:
    [[nodiscard]] bool PrivPasses(std::int32_t iCase) const;
    [[nodiscard]] bool PrivCaseIntersects(std::int32_t iCase, const zan_SRect& iRect);
    [[nodiscard]] std::vector<zo_CCaseAppearance>::iterator PrivLowerBound(std::int32_t iCase);
    [[nodiscard]] zo_CCaseAppearance* PrivFind(std::int32_t iCase);
    void PrivAddVisibleIn(const zan_SRect& iRect);
    void PrivRemoveOutside(const zan_SRect& iRect);
    void PrivAdd(zo_CCaseAppearance iAppearance);
    void PrivSetSelected(zo_CCaseAppearance& ioAppearance, bool iSelected);
    void PrivSetPassesFilter(zo_CCaseAppearance& ioAppearance, bool iPasses);
    void PrivCaseChanged(std::int32_t iCase);

    std::vector<zo_CCaseAppearance> mLive;
    std::vector<zo_CCaseAppearance> mDirty;
    zo_CCaseDataNode& mCollection;
    const zo_CCaseDataFilter* mFilterNode;
    zo_CCollectionAppearances& mCollectionAppearances;
    zo_CCaseFrameIndex mIndex;
    zan_SRect mVisibleRect;
};
