// zo_CCaseFrameIndex: the frames of a collection's case icons, found by rectangle.
#include "zo_CCaseFrameIndex.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollectionAppearances.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The budget covers frames and query rectangles alike: 8 columns by 8 rows still fit, while 9 by 8
// make 72 cells and take the path without cells.
constexpr std::int64_t kMaxCellsPerFrame = 64;

// The column fills the high half of the key and the low 32 bits of the row the other. Without the
// mask a negative row would sign-extend and flip the column's bits. Distant cells may share a key;
// this only adds candidates, because ForEachCaseIn tests each frame itself and drops duplicates.
std::int64_t PrivKey(std::int64_t iColumn, std::int64_t iRow) {
    return (iColumn << 32) ^ (iRow & 0xFFFFFFFF);
}

bool PrivMeets(const zan_SRect& iFrame, const zan_SRect& iRect) {
    zan_SRect common = iFrame;
    common.Intersect(iRect);
    return !common.IsEmpty();
}

} // namespace

// Reads nothing yet. Both references are kept, so the collection and the appearances must outlive
// the index.
zo_CCaseFrameIndex::zo_CCaseFrameIndex(zo_CCaseDataNode& iCollection, zo_CCollectionAppearances& iAppearances)
    : mCollection(iCollection), mAppearances(iAppearances) {}

// Until a query reads the frames again, the three Cases... methods return at once, so a series of
// changes after this call costs no frame reads.
void zo_CCaseFrameIndex::Invalidate() {
    mFramesValid = false;
    mGridValid = false;
    mBoundsValid = false;
    mOrderValid = false;
    mFrames.clear();
    mCells.clear();
    mWide.clear();
}

// Every unusable frame becomes the same value, so the comparison in CasesChanged sees no change
// between two of them, and later steps need only test for empty.
zan_SRect zo_CCaseFrameIndex::PrivCleanFrame(const zan_SRect& iFrame) {
    return !iFrame.IsFinite() || iFrame.IsEmpty() ? zan_SRect() : iFrame;
}

zan_SRect zo_CCaseFrameIndex::PrivReadFrame(std::int32_t iCase) const {
    zan_SRect frame;
    mAppearances.GetCaseFrame(iCase, frame);
    return PrivCleanFrame(frame);
}

void zo_CCaseFrameIndex::PrivEnsureFrames() {
    if (mFramesValid)
        return;
    const std::int32_t count = mCollection.GetCaseCount();
    mFrames.clear();
    // A negative count would turn into a huge size in the cast.
    mFrames.reserve(static_cast<std::size_t>(std::max(count, 0)));
    zan_SRect shared;
    if (mAppearances.GetFrameAroundOrigins(count, shared)) {
        // Every icon looks the same: its frame is the one rectangle at its origin, read a block at a time.
        std::vector<double> hs(static_cast<std::size_t>(std::min(count, kOriginBlock)));
        std::vector<double> vs(hs.size());
        // With 10000 cases the blocks hold 4096, 4096 and 1808 origins; the two buffers are reused
        // for each.
        for (std::int32_t first = 0; first < count; first += kOriginBlock) {
            const std::int32_t block = std::min(count - first, kOriginBlock);
            mAppearances.GetCaseOrigins(first, block, hs.data(), vs.data());
            for (std::int32_t k = 0; k < block; ++k) {
                zan_SRect frame = shared;
                frame.Offset(hs[static_cast<std::size_t>(k)], vs[static_cast<std::size_t>(k)]);
                mFrames.push_back(PrivCleanFrame(frame));
            }
        }
    } else {
        for (std::int32_t i = 0; i < count; ++i)
            mFrames.push_back(PrivReadFrame(i));
    }
    mFramesValid = true;
    // Grid, bounds and order are all derived from the frames, so a fresh read makes each of them
    // stale.
    mGridValid = false;
    mBoundsValid = false;
    mOrderValid = false;
}

// Needs the frames to be read already. Equal tops count as ascending: 0, 0, 40 passes, while 0,
// 40, 20 stops at the third frame.
void zo_CCaseFrameIndex::PrivEnsureOrder() {
    if (mOrderValid)
        return;
    // Set before the walk so that a failed check is remembered too and not repeated by each query.
    mOrderValid = true;
    mTopsAscend = true;
    mTallest = 0.0;
    double top = -std::numeric_limits<double>::infinity();
    for (const zan_SRect& frame : mFrames) {
        // An empty frame has no meaningful top, and a single one would break the binary search.
        if (frame.IsEmpty() || frame.top < top) {
            mTopsAscend = false;
            return;
        }
        top = frame.top;
        mTallest = std::max(mTallest, frame.bottom - frame.top);
    }
}

bool zo_CCaseFrameIndex::PrivCellRange(const zan_SRect& iFrame, std::int64_t& oLeft, std::int64_t& oTop,
                                       std::int64_t& oRight, std::int64_t& oBottom) const {
    constexpr double kLimit = 1e15;
    if (std::abs(iFrame.left) > kLimit || std::abs(iFrame.right) > kLimit || std::abs(iFrame.top) > kLimit ||
        std::abs(iFrame.bottom) > kLimit)
        return false;
    // Floor, not truncation, keeps cells equally wide across zero: -10 falls in column -1, not 0.
    // A frame from 100 to 300 covers columns 0 to 2.
    oLeft = static_cast<std::int64_t>(std::floor(iFrame.left / kCellSize));
    oTop = static_cast<std::int64_t>(std::floor(iFrame.top / kCellSize));
    oRight = static_cast<std::int64_t>(std::floor(iFrame.right / kCellSize));
    oBottom = static_cast<std::int64_t>(std::floor(iFrame.bottom / kCellSize));
    return (oRight - oLeft + 1) * (oBottom - oTop + 1) <= kMaxCellsPerFrame;
}

void zo_CCaseFrameIndex::PrivAddToGrid(std::int32_t iCase, const zan_SRect& iFrame) {
    if (iFrame.IsEmpty())
        return;
    std::int64_t left, top, right, bottom;
    if (!PrivCellRange(iFrame, left, top, right, bottom)) {
        mWide.push_back(iCase);
        return;
    }
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = top; row <= bottom; ++row)
            mCells[PrivKey(column, row)].push_back(iCase);
}

// Must get the very frame the case was added with, since the cells to visit, or the wide list, are
// worked out from it again.
void zo_CCaseFrameIndex::PrivRemoveFromGrid(std::int32_t iCase, const zan_SRect& iFrame) {
    if (iFrame.IsEmpty())
        return;
    // Overwriting with the last entry avoids shifting the rest; list order is free because
    // ForEachCaseIn sorts what it finds in cells.
    const auto drop = [iCase](std::vector<std::int32_t>& ioList) {
        const auto found = std::find(ioList.begin(), ioList.end(), iCase);
        if (found != ioList.end()) {
            *found = ioList.back();
            ioList.pop_back();
        }
    };
    std::int64_t left, top, right, bottom;
    if (!PrivCellRange(iFrame, left, top, right, bottom)) {
        drop(mWide);
        return;
    }
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = top; row <= bottom; ++row) {
            // A lookup with find creates no cell where none exists.
            const auto cell = mCells.find(PrivKey(column, row));
            if (cell != mCells.end())
                drop(cell->second);
        }
}

void zo_CCaseFrameIndex::PrivEnsureGrid() {
    PrivEnsureFrames();
    if (mGridValid)
        return;
    mCells.clear();
    mWide.clear();
    for (std::size_t i = 0; i < mFrames.size(); ++i)
        PrivAddToGrid(static_cast<std::int32_t>(i), mFrames[i]);
    mGridValid = true;
}

void zo_CCaseFrameIndex::CasesInserted(std::int32_t iFirst, std::int32_t iCount) {
    if (!mFramesValid || iCount <= 0)
        return;
    const auto size = static_cast<std::int32_t>(mFrames.size());
    // The collection must already hold the new cases when this is called: with 10 frames kept and
    // 3 inserted it has to report 13. Otherwise the frames no longer match the cases and are
    // dropped.
    if (iFirst < 0 || iFirst > size || mCollection.GetCaseCount() != size + iCount) {
        Invalidate();
        return;
    }
    std::vector<zan_SRect> added;
    added.reserve(static_cast<std::size_t>(iCount));
    for (std::int32_t i = 0; i < iCount; ++i)
        added.push_back(PrivReadFrame(iFirst + i));
    mFrames.insert(mFrames.begin() + iFirst, added.begin(), added.end());
    mOrderValid = false;
    // Appended cases leave existing indexes alone, so the grid can grow in place. An insertion
    // further down shifts the indexes stored in the cells, and the grid is rebuilt on need.
    if (iFirst == size && mGridValid) {
        for (std::int32_t i = 0; i < iCount; ++i)
            PrivAddToGrid(iFirst + i, added[static_cast<std::size_t>(i)]);
    } else {
        mGridValid = false;
    }
    // New frames can only enlarge the union, so it need not be found again.
    if (mBoundsValid)
        for (const zan_SRect& frame : added)
            mBounds.Union(frame);
}

void zo_CCaseFrameIndex::CasesRemoved(std::int32_t iFirst, std::int32_t iCount) {
    if (!mFramesValid || iCount <= 0)
        return;
    const auto size = static_cast<std::int32_t>(mFrames.size());
    // Subtracting instead of adding first and count keeps the test free of overflow.
    if (iFirst < 0 || iCount > size - iFirst) {
        Invalidate();
        return;
    }
    // Frames in order stay in order, the tallest no taller.
    mFrames.erase(mFrames.begin() + iFirst, mFrames.begin() + iFirst + iCount);
    // Later cases have moved down, so the indexes in the cells are wrong, and a union cannot be
    // shrunk by taking frames out.
    mGridValid = false;
    mBoundsValid = false;
}

void zo_CCaseFrameIndex::CasesChanged(std::int32_t iFirst, std::int32_t iCount) {
    if (!mFramesValid || iCount <= 0)
        return;
    const auto size = static_cast<std::int32_t>(mFrames.size());
    // A differing count means the kept frames no longer line up with the case indexes.
    if (size != mCollection.GetCaseCount()) {
        Invalidate();
        return;
    }
    const std::int32_t first = std::max(iFirst, 0);
    // The sum is formed in 64 bits so it cannot overflow. A first of -2 with count 5 gives cases 0
    // to 2.
    const std::int32_t end =
        static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{iFirst} + iCount, size));
    for (std::int32_t i = first; i < end; ++i) {
        zan_SRect& frame = mFrames[static_cast<std::size_t>(i)];
        const zan_SRect now = PrivReadFrame(i);
        if (now == frame)
            continue;
        mOrderValid = false;
        if (mGridValid) {
            // The old frame is still needed here to find its cells, so it is overwritten only at
            // the end of the loop body.
            PrivRemoveFromGrid(i, frame);
            PrivAddToGrid(i, now);
        }
        if (mBoundsValid) {
            // A frame that left the edge of the union may have made it: the union is found again.
            const bool onEdge =
                !frame.IsEmpty() && (frame.left <= mBounds.left || frame.top <= mBounds.top ||
                                     frame.right >= mBounds.right || frame.bottom >= mBounds.bottom);
            // With a union reaching right to 500, a frame ending at 500 forces a new union when it
            // changes, while one strictly inside merely adds its new place.
            if (onEdge)
                mBoundsValid = false;
            else
                mBounds.Union(now);
        }
        frame = now;
    }
}

zan_SRect zo_CCaseFrameIndex::GetFrame(std::int32_t iCase) {
    PrivEnsureFrames();
    if (iCase < 0 || iCase >= static_cast<std::int32_t>(mFrames.size()))
        return {};
    return mFrames[static_cast<std::size_t>(iCase)];
}

zan_SRect zo_CCaseFrameIndex::GetBounds() {
    PrivEnsureFrames();
    if (!mBoundsValid) {
        mBounds = zan_SRect();
        for (const zan_SRect& frame : mFrames)
            mBounds.Union(frame);
        mBoundsValid = true;
    }
    return mBounds;
}

// The function must not change the index: it is called while iterators into the frames or the wide
// list are in use.
void zo_CCaseFrameIndex::ForEachCaseIn(const zan_SRect& iRect,
                                       const std::function<void(std::int32_t)>& iFunction) {
    if (iRect.IsEmpty())
        return;
    PrivEnsureFrames();
    PrivEnsureOrder();
    // With a rectangle top of 300 and a tallest frame of 100 the search starts at top 200, as a
    // frame starting at 190 ends by 290. The walk stops at the first top at or below the
    // rectangle's bottom edge.
    if (mTopsAscend) {
        // Only frames whose top lies from the rectangle's top less the tallest frame to its bottom can
        // meet it.
        const auto first =
            std::lower_bound(mFrames.begin(), mFrames.end(), iRect.top - mTallest,
                             [](const zan_SRect& iFrame, double iTop) { return iFrame.top < iTop; });
        for (auto it = first; it != mFrames.end() && it->top < iRect.bottom; ++it)
            if (PrivMeets(*it, iRect))
                iFunction(static_cast<std::int32_t>(it - mFrames.begin()));
        return;
    }
    PrivEnsureGrid();
    // Wide cases are in no cell, so each is tested on every grid query.
    for (std::int32_t i : mWide)
        if (PrivMeets(mFrames[static_cast<std::size_t>(i)], iRect))
            iFunction(i);
    std::int64_t left, top, right, bottom;
    if (!PrivCellRange(iRect, left, top, right, bottom)) {
        // A rectangle over more cells than the grid is worth walking: every frame is tried.
        for (std::size_t i = 0; i < mFrames.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            // Cases in the wide list were already reported above and would otherwise be passed
            // twice.
            if (PrivMeets(mFrames[i], iRect) && std::find(mWide.begin(), mWide.end(), index) == mWide.end())
                iFunction(index);
        }
        return;
    }
    std::vector<std::int32_t> found;
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = top; row <= bottom; ++row) {
            const auto cell = mCells.find(PrivKey(column, row));
            if (cell == mCells.end())
                continue;
            for (std::int32_t i : cell->second)
                if (PrivMeets(mFrames[static_cast<std::size_t>(i)], iRect))
                    found.push_back(i);
        }
    // A frame over four visited cells was found four times; sorting brings the copies together for
    // unique to drop.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (std::int32_t i : found)
        iFunction(i);
}
