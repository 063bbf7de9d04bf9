// The view of a breakdown plot: every case of each pair of categories as a symbol in its cell's grid.
#include "zo_CBreakdownPlotView.h"

#include "zo_CPlotSpec.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"

#include "app/graphs/model/plots/zo_CBreakdownPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CCellCaseList.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using CCellGrid = zo_CBreakdownPlotView::CCellGrid;
/// (entry of the case in its cell, top-left corner of its square, layer) → true to stop.
using CaseVisit = std::function<bool(std::int32_t, const zan_SPoint&, std::int32_t)>;

/// Lays out a cell's layers one after another, each for the cases the earlier ones left, up to the number
/// of layers (all when negative); true when the visitor stopped the walk.
bool PlaceCell(zo_CCellAxisView& ioHorizontal, zo_CCellAxisView& ioVertical, const CCellGrid& iGrid,
               std::int32_t iRow, std::int32_t iColumn, const zo_CCellCaseList& iCell, std::int32_t iLayers,
               const CaseVisit& iVisit) {
    // Both centres are found once, since every layer of the cell is laid around the same point.
    const double h = ioHorizontal.CellToPixel(iColumn);
    const double v = ioVertical.CellToPixel(iRow);
    std::int32_t next = 0;
    bool stopped = false;
    // Each layer takes what the grid holds and leaves the rest to the next. In a grid of 3 by 2 a
    // cell of 15 cases places 6, then 6, then 3, so with a limit of 2 the last 3 are never
    // visited. A negative limit runs until no case is left, which ends only because a grid of at
    // least 1 by 1 places a case in each layer.
    for (std::int32_t layer = 0; next < iCell.GetCaseCount() && !stopped && (iLayers < 0 || layer < iLayers);
         ++layer) {
        iGrid.PlaceLayerAt(iCell.GetCaseCount() - next, h, v, [&](const zan_SPoint& iPlace) {
            // The layer walk can't be broken off from inside, so after a stop the remaining places
            // are passed over without a visit.
            if (!stopped)
                stopped = iVisit(next, iPlace, layer);
            ++next;
        });
    }
    return stopped;
}

// Gathers places over all cells and paints nothing during the walk. Draw must therefore be called
// after the walk, and the grid, held by reference, must outlive this object.
class CDrawCellFunc : public zo_UBreakdown::zo_CDoToCellFunc {
public:
    CDrawCellFunc(zo_CCellAxisView& ioHorizontal, zo_CCellAxisView& ioVertical, const CCellGrid& iGrid)
        : mHorizontal(ioHorizontal), mVertical(ioVertical), mGrid(iGrid) {}
    void operator()(std::int32_t iRow, std::int32_t iColumn, const zo_CCellCaseList& iCell) override {
        (void)PlaceCell(mHorizontal, mVertical, mGrid, iRow, iColumn, iCell, 2,
                        [&](std::int32_t iEntry, const zan_SPoint& iPlace, std::int32_t iLayer) {
                            // Selection is tested before the layer, so a selected case of the
                            // second layer goes to the selected list and not to the overflow.
                            if (iCell.IsCaseSelected(iEntry))
                                mSelected.push_back(iPlace);
                            else
                                (iLayer == 0 ? mPlain : mOverflow).push_back(iPlace);
                            return false;
                        });
    }
    // The order sets what covers what: the overflow lies over the first layer, and the selected
    // symbols of every cell lie over both.
    void Draw(zan_CGraphicsContext& ioContext) {
        zo_CPlotSpec& spec = zo_CPlotSpec::GetPlotSpec();
        spec.DrawSymbols(ioContext, 0, false, false, mPlain);
        spec.DrawSymbols(ioContext, 0, false, true, mOverflow);
        spec.DrawSymbols(ioContext, 0, true, false, mSelected);
    }

private:
    zo_CCellAxisView& mHorizontal;
    zo_CCellAxisView& mVertical;
    const CCellGrid& mGrid;
    std::vector<zan_SPoint> mPlain;
    std::vector<zan_SPoint> mOverflow;
    std::vector<zan_SPoint> mSelected;
};

// Replays the layout used for drawing, with the same grid and the same two layers, so that a hit
// agrees with what is on screen. The point must be in the view's local coordinates.
class CIsInPointTestFunc : public zo_UBreakdown::CTestCellFunc {
public:
    CIsInPointTestFunc(zo_CCellAxisView& ioHorizontal, zo_CCellAxisView& ioVertical, const CCellGrid& iGrid,
                       const zan_SPoint& iPoint, double iSize)
        : mHorizontal(ioHorizontal), mVertical(ioVertical), mGrid(iGrid), mPoint(iPoint), mSize(iSize) {}
    bool operator()(std::int32_t iRow, std::int32_t iColumn, const zo_CCellCaseList& iCell,
                    std::int32_t* ioResult) override {
        return PlaceCell(
            mHorizontal, mVertical, mGrid, iRow, iColumn, iCell, 2,
            [&](std::int32_t iEntry, const zan_SPoint& iPlace, std::int32_t /*iLayer*/) {
                // The place is the top-left corner, so the symbol's square extends right and down
                // from it. Where squares of both layers cover the point, the case of the first
                // layer is found, as it is visited first.
                if (!zan_SRect(iPlace.h, iPlace.v, iPlace.h + mSize, iPlace.v + mSize).Contains(mPoint))
                    return false;
                *ioResult = iCell.GetCase(iEntry);
                return true;
            });
    }

private:
    zo_CCellAxisView& mHorizontal;
    zo_CCellAxisView& mVertical;
    const CCellGrid& mGrid;
    zan_SPoint mPoint;
    double mSize;
};

// Collects the cases into the caller's set, adding to whatever it already holds. The rectangle,
// the grid and the set are references and must live through the walk.
class CSelectPointsInRectFunc : public zo_UBreakdown::zo_CDoToCellFunc {
public:
    CSelectPointsInRectFunc(zo_CCellAxisView& ioHorizontal, zo_CCellAxisView& ioVertical,
                            const CCellGrid& iGrid, const zan_SRect& iRect, zan_CRunSet& ioHits)
        : mHorizontal(ioHorizontal), mVertical(ioVertical), mGrid(iGrid), mRect(iRect), mHits(ioHits) {}
    void operator()(std::int32_t iRow, std::int32_t iColumn, const zo_CCellCaseList& iCell) override {
        (void)PlaceCell(mHorizontal, mVertical, mGrid, iRow, iColumn, iCell, -1,
                        [&](std::int32_t iEntry, const zan_SPoint& iPlace, std::int32_t /*iLayer*/) {
                            // Only the top-left corner is tested: a symbol that merely reaches
                            // into the rectangle with its right or lower part is not taken.
                            if (mRect.Contains(iPlace))
                                mHits.Add(iCell.GetCase(iEntry));
                            return false;
                        });
    }

private:
    zo_CCellAxisView& mHorizontal;
    zo_CCellAxisView& mVertical;
    const CCellGrid& mGrid;
    const zan_SRect& mRect;
    zan_CRunSet& mHits;
};

} // namespace

// Starts from the largest square that the count fills, k by k, and widens or flattens it when the
// cell is too small one way. The result is only the full core of the layer; PlaceLayer puts the
// remaining cases around it.
void zo_CBreakdownPlotView::CCellGrid::ArrangeCases(std::int32_t iCount, std::int32_t& oA,
                                                    std::int32_t& oB) const {
    // A negative count is treated as 0, which gives an empty 0 by 0 core.
    const auto k = static_cast<std::int32_t>(std::trunc(std::sqrt(static_cast<double>(std::max(iCount, 0)))));
    if (k <= mMaxA && k <= mMaxB) {
        oA = k;
        oB = k;
    } else if (k <= mMaxA) {
        // The height is at its limit, so the width grows instead. With limits of 10 across and 3
        // up, 20 cases give k = 4, then 3 up and 20 / 3 = 6 across; the other 2 start a seventh
        // column.
        oB = mMaxB;
        oA = std::min(iCount / mMaxB, mMaxA);
    } else if (k <= mMaxB) {
        oA = mMaxA;
        oB = std::min(iCount / mMaxA, mMaxB);
    } else {
        // The square exceeds both limits, so the layer is full and the cases beyond it are left
        // for the next one.
        oA = mMaxA;
        oB = mMaxB;
    }
}

// Fills the core, then the rows above it, then the columns to its right. With limits of 5 by 5, 7
// cases get a 2 by 2 core, then (0, 2), (1, 2) and (0, 3). The result may be less than the count
// when the grid is full.
std::int32_t zo_CBreakdownPlotView::CCellGrid::PlaceLayer(
    std::int32_t iCount, const std::function<void(std::int32_t, std::int32_t)>& iPlace) const {
    std::int32_t a = 0;
    std::int32_t b = 0;
    ArrangeCases(iCount, a, b);
    std::int32_t placed = 0;
    // Fills the range from the first bounds up to, but not including, the second ones, and answers
    // true while cases remain, so the next range is tried only when needed.
    const auto fill = [&](std::int32_t iU0, std::int32_t iU1, std::int32_t iV0, std::int32_t iV1,
                          bool iRows) {
        // Rows fill across then up; columns fill up then across.
        for (std::int32_t outer = iRows ? iV0 : iU0; outer < (iRows ? iV1 : iU1); ++outer)
            for (std::int32_t inner = iRows ? iU0 : iV0; inner < (iRows ? iU1 : iV1); ++inner) {
                // Tested before the visit, so the visitor is never called more than the given
                // count of times, not even for a count of 0.
                if (placed == iCount)
                    return false;
                iPlace(iRows ? inner : outer, iRows ? outer : inner);
                ++placed;
            }
        return placed < iCount;
    };
    if (!fill(0, a, 0, b, true))
        return placed;
    if (b < mMaxB && !fill(0, a, b, mMaxB, true))
        return placed;
    // These columns go only as high as the core, because the rows above it were already offered in
    // the step before.
    if (a < mMaxA)
        (void)fill(a, mMaxA, 0, b, false);
    return placed;
}

// Turns grid places into pixels. The start depends on the core alone, so extra rows and columns
// grow up and to the right without shifting it.
std::int32_t
zo_CBreakdownPlotView::CCellGrid::PlaceLayerAt(std::int32_t iCount, double iCentreH, double iCentreV,
                                               const std::function<void(const zan_SPoint&)>& iPlace) const {
    std::int32_t a = 0;
    std::int32_t b = 0;
    // Must give the same core as the call inside PlaceLayer, hence the same count.
    ArrangeCases(iCount, a, b);
    const double x0 = iCentreH - mSize / 2.0 - a * mSize / 2.0;
    const double y0 = iCentreV - mSize / 2.0 + b * mSize / 2.0;
    return PlaceLayer(iCount, [&](std::int32_t iU, std::int32_t iV) {
        // Pixels grow downwards while v counts upwards, so v is subtracted. With a symbol size of
        // 6, v = 2 lies 12 pixels above the bottom row.
        iPlace(zan_SPoint(x0 + iU * mSize, y0 - iV * mSize));
    });
}

zo_CBreakdownPlot* zo_CBreakdownPlotView::GetBreakdownPlot() const {
    return dynamic_cast<zo_CBreakdownPlot*>(GetPlot());
}

// Either the primary or the secondary axis may be the horizontal one, so the orientation decides.
// The result is null when there is none or when it is not a cell axis.
zo_CCellAxisView* zo_CBreakdownPlotView::GetHorizontalAxisView() const {
    for (zo_CAxisView* view : {GetPrimaryAxisView(), GetSecondaryAxisView()})
        if (view != nullptr && view->GetOrientation() == zo_kHorizontalAxis)
            return dynamic_cast<zo_CCellAxisView*>(view);
    return nullptr;
}

zo_CCellAxisView* zo_CBreakdownPlotView::GetVerticalAxisView() const {
    for (zo_CAxisView* view : {GetPrimaryAxisView(), GetSecondaryAxisView()})
        if (view != nullptr && view->GetOrientation() == zo_kVerticalAxis)
            return dynamic_cast<zo_CCellAxisView*>(view);
    return nullptr;
}

// Every method that calls MakeGrid or dereferences the axis views checks this first.
bool zo_CBreakdownPlotView::IsPlottable() const {
    return GetBreakdownPlot() != nullptr && GetBreakdownPlot()->IsReadyToPlot() &&
           GetHorizontalAxisView() != nullptr && GetVerticalAxisView() != nullptr;
}

// Needs both axis views to exist, as it uses them unchecked. Drawing, hit testing and the marquee
// each build the grid here, which keeps their places the same.
zo_CBreakdownPlotView::CCellGrid zo_CBreakdownPlotView::MakeGrid() const {
    const double s = zo_CPlotSpec::GetPlotSpec().GetSymbolSize();
    const auto fit = [&](zo_CCellAxisView* iAxis) {
        // Only whole symbols count: a cell length of 50 with symbols of 6 gives 8. A cell shorter
        // than a symbol still gets 1, without which the layers would place nothing and the walk
        // would not end.
        return static_cast<std::int32_t>(std::max(std::trunc(iAxis->GetCellLength() / s), 1.0));
    };
    return CCellGrid(fit(GetHorizontalAxisView()), fit(GetVerticalAxisView()), s);
}

void zo_CBreakdownPlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    if (!IsPlottable())
        return;
    zan_CViewContext context(ioCanvas, *this);
    const CCellGrid grid = MakeGrid();
    CDrawCellFunc draw(*GetHorizontalAxisView(), *GetVerticalAxisView(), grid);
    GetBreakdownPlot()->DoToEachBreakdownCell(draw);
    draw.Draw(context);
}

// The case is set to -1 on every false result, so a caller never sees a stale number.
bool zo_CBreakdownPlotView::HitCase(const zan_SPoint& iPoint, std::int32_t& oCase) {
    oCase = -1;
    if (!IsPlottable())
        return false;
    const CCellGrid grid = MakeGrid();
    CIsInPointTestFunc test(*GetHorizontalAxisView(), *GetVerticalAxisView(), grid, iPoint,
                            zo_CPlotSpec::GetPlotSpec().GetSymbolSize());
    std::int32_t row = -1;
    std::int32_t column = -1;
    oCase = GetBreakdownPlot()->FindBreakdownCell(test, row, column);
    // The row stays at -1 when no cell reported a hit; the returned value is then not a case.
    if (row == -1)
        oCase = -1;
    return oCase != -1;
}

bool zo_CBreakdownPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || !IsPlottable())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CAnalysisEngine* engine = GetPlot()->GetAnalysisEngine();
    zo_CCaseDataNode* source = engine != nullptr ? engine->GetSource() : nullptr;
    if (source == nullptr)
        return false;
    // Control extends here like Shift, because this override does not pass the press on to the
    // base, where Control zooms.
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    std::int32_t found = -1;
    if (HitCase(point, found)) {
        ClickCase(*source, point, found, extend, iEvent);
        return true;
    }
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(GetHorizontalAxisView()))
        notifier->BroadcastCode(zo_kGraphNotifyEndCode);
    // Reached only when no symbol was hit, so a press on a case never starts a marquee.
    DragSelect(iEvent, source);
    return true;
}

bool zo_CBreakdownPlotView::AdjustCursor(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    // The point comes in root coordinates here, while HitCase expects local ones.
    RootToLocal(local);
    std::int32_t found = -1;
    if (!HitCase(local, found))
        return false;
    GetCursor()->Set();
    return true;
}

void zo_CBreakdownPlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource,
                                         bool iExtend) {
    if (iCaseSource == nullptr || !IsPlottable())
        return;
    // The new selection is built aside and set once. Without extending it starts empty, so a
    // marquee over no case clears the selection. Extending only adds and never toggles, unlike a
    // click.
    zan_CRunSet selection;
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    const CCellGrid grid = MakeGrid();
    CSelectPointsInRectFunc select(*GetHorizontalAxisView(), *GetVerticalAxisView(), grid, iRect, selection);
    GetBreakdownPlot()->DoToEachBreakdownCell(select);
    iCaseSource->SetSelection(selection);
}
