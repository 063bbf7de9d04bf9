// zo_CCaseFrameIndex: the frames of a collection's case icons, found by rectangle.
#pragma once

#include "framework/graphics/zan_SRect.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class zo_CCollectionAppearances;
class zo_CCaseDataNode;

/// Keeps each case's frame (its appearance's bounds) and a grid of cells that lists the cases meeting
/// each cell, so that the cases in a rectangle and the union of all frames are found without asking the
/// appearances for every case. Frames are read on first need, from the stored origins alone when every
/// icon looks the same; the owner reports every change of cases. Frames that are not finite are empty and
/// belong to no cell. While the frames' tops ascend with the case index (icons placed in reading order)
/// rectangles are found by a search on the tops and the grid is not built.
class zo_CCaseFrameIndex {
public:
    zo_CCaseFrameIndex(zo_CCaseDataNode& iCollection, zo_CCollectionAppearances& iAppearances);

    /// Every frame is read again on next need.
    void Invalidate();
    void CasesInserted(std::int32_t iFirst, std::int32_t iCount);
    void CasesRemoved(std::int32_t iFirst, std::int32_t iCount);
    /// Reads the frames of the cases again.
    void CasesChanged(std::int32_t iFirst, std::int32_t iCount);

    /// The case's frame as last read; empty for an index outside the collection.
    [[nodiscard]] zan_SRect GetFrame(std::int32_t iCase);
    /// The union of every case's frame (the empty rectangle for none).
    [[nodiscard]] zan_SRect GetBounds();
    /// Calls the function, in no particular order and once each, for every case whose frame meets the
    /// rectangle (their intersection is not empty).
    void ForEachCaseIn(const zan_SRect& iRect, const std::function<void(std::int32_t)>& iFunction);

    static constexpr double kCellSize = 128.0;

private:
    using CellKey = std::int64_t;
    void PrivEnsureFrames();
    void PrivEnsureGrid();
    void PrivEnsureOrder();
    void PrivAddToGrid(std::int32_t iCase, const zan_SRect& iFrame);
    void PrivRemoveFromGrid(std::int32_t iCase, const zan_SRect& iFrame);
    /// The cells a frame covers; false when it covers too many (it is then kept in the wide list).
    bool PrivCellRange(const zan_SRect& iFrame, std::int64_t& oLeft, std::int64_t& oTop, std::int64_t& oRight,
                       std::int64_t& oBottom) const;
    [[nodiscard]] zan_SRect PrivReadFrame(std::int32_t iCase) const;
    /// The frame, or the empty rectangle for one that is empty or not finite.
    [[nodiscard]] static zan_SRect PrivCleanFrame(const zan_SRect& iFrame);

    /// Origins read at a time when every icon looks the same.
    static constexpr std::int32_t kOriginBlock = 4096;

    zo_CCaseDataNode& mCollection;
    zo_CCollectionAppearances& mAppearances;
    std::vector<zan_SRect> mFrames;
    std::unordered_map<CellKey, std::vector<std::int32_t>> mCells;
    std::vector<std::int32_t> mWide;
    zan_SRect mBounds;
    bool mFramesValid = false;
    bool mGridValid = false;
    bool mBoundsValid = false;
    // Whether every frame is not empty and their tops ascend with the case index, and the tallest's
    // height: rectangles are then found by a search on the tops, without the grid.
    bool mOrderValid = false;
    bool mTopsAscend = false;
    double mTallest = 0.0;
};
