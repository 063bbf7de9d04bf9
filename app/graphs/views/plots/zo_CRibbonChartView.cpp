// The view of a ribbon chart: each category a band of its share of the cases, split into tiles.
#include "zo_CRibbonChartView.h"

#include "zo_CPlotSpec.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/trackers/zo_CBarBoundTracker.h"

#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CRibbonChart.h"
#include "app/graphs/model/plots/zo_CRibbonGeometry.h"
#include "app/graphs/model/plots/zo_CStreamedPlotCommand.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CCellCaseList.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <vector>

namespace {

// Lays out, draws and hit-tests ribbons whose tiles are sized by the case counts of their cells.
// Each operation makes a fresh zo_CRibbonGeometry and lets the plot walk its rows or cells with
// one of the function objects below. The geometry carries a running position, so a function object
// has to advance it past each row or cell it leaves, or the following ones would be placed
// wrongly. Drawing, tile hits and marquee selection share ForEachTile and therefore agree on where
// a tile lies.
constexpr zan_SPenStyle kFramePen{1, 0, 0, zan_SColor(0, 0, 0)};
constexpr zan_SFillStyle kFrameFill{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0};

using CCells = std::vector<const zo_CCellCaseList*>;

double RowTotal(const CCells& iCells) {
    double total = 0.0;
    for (const zo_CCellCaseList* cell : iCells)
        total += cell->GetCaseCount();
    return total;
}

/// Visits the tiles of a row: (column, tile of its cases, tile of its selected cases or empty); true stops.
template <class Visit>
bool ForEachTile(const zo_CRibbonGeometry& iGeometry, std::int32_t iRow, const CCells& iCells, Visit iVisit) {
    // Tiles are placed by the number of cases before them: cells of 3, 5 and 2 cases give a total
    // of 10 and start at 0, 3 and 8.
    const double total = RowTotal(iCells);
    const zan_SRect row = iGeometry.RowRect(iRow, 0.0, total);
    double before = 0.0;
    for (std::size_t j = 0; j < iCells.size(); ++j) {
        const double count = iCells[j]->GetCaseCount();
        const zan_SRect tile = iGeometry.TileRect(row, before, count, total);
        const double selected = iCells[j]->GetSelectedCount();
        // The selected part starts where its tile starts and is measured against the same row
        // total: 2 selected cases in a tile of 5 that begins at 3 cover 3 to 5. With none selected
        // the visitor gets an empty rectangle and must test for that.
        const zan_SRect red = selected > 0.0 ? iGeometry.TileRect(row, before, selected, total) : zan_SRect();
        if (iVisit(static_cast<std::int32_t>(j), tile, red))
            return true;
        before += count;
    }
    return false;
}

// Paints one row per call, from back to front: tile, selected part, then the row's frame. It holds
// the geometry by reference, so the position it advances carries over to the next row.
class CDrawRibbonForCellFunc : public zo_UBreakdown::zo_CDoToRowFunc {
public:
    CDrawRibbonForCellFunc(zo_CRibbonGeometry& ioGeometry, zan_CGraphicsContext& ioContext)
        : mGeometry(ioGeometry), mContext(ioContext) {}
    void operator()(std::int32_t iRow, const CCells& iCells) override {
        (void)ForEachTile(mGeometry, iRow, iCells,
                          [&](std::int32_t iColumn, const zan_SRect& iTile, const zan_SRect& iRed) {
                              zan_SFillStyle fill = zo_CPlotSpec::kBarFill;
                              // Column 0 keeps the grey bar fill and the palette is used from
                              // column 1 on. The palette repeats after nine entries, so column 9
                              // takes entry 0.
                              if (iColumn >= 1)
                                  fill.mForeground = zo_CPlotSpec::GetPlotSpec().GetColor(
                                      static_cast<std::uint32_t>(iColumn));
                              zan_DrawRect(mContext, iTile, 3, fill, kFramePen);
                              if (!iRed.IsEmpty())
                                  zan_DrawRect(mContext, iRed, 3, zo_CPlotSpec::kSelectedFill, kFramePen);
                              return false;
                          });
        const double total = RowTotal(iCells);
        // The frame comes after the tiles, so that they do not paint over it.
        zan_DrawRect(mContext, mGeometry.RowRect(iRow, 0.0, total), 1, kFrameFill, kFramePen);
        // Must follow the drawing of the row, whose rectangles are taken at the position before
        // this step.
        mGeometry.Advance(static_cast<std::int32_t>(total));
    }

private:
    zo_CRibbonGeometry& mGeometry;
    zan_CGraphicsContext& mContext;
};

// Finds the tile under a point, or with iSelectedPart set only a tile whose selected part is under
// it. mRow and mColumn stay -1 until a tile is hit.
class CTestRibbonRowFunc : public zo_UBreakdown::zo_CTestRowFunc {
public:
    CTestRibbonRowFunc(zo_CRibbonGeometry& ioGeometry, const zan_SPoint& iPoint, bool iSelectedPart)
        : mGeometry(ioGeometry), mPoint(iPoint), mSelectedPart(iSelectedPart) {}
    bool operator()(std::int32_t iRow, const CCells& iCells) override {
        const bool hit =
            ForEachTile(mGeometry, iRow, iCells,
                        [&](std::int32_t iColumn, const zan_SRect& iTile, const zan_SRect& iRed) {
                            // The emptiness test keeps a tile without selected cases from ever
                            // matching through its default rectangle.
                            const bool on = mSelectedPart ? !iRed.IsEmpty() && iRed.Contains(mPoint)
                                                          : iTile.Contains(mPoint);
                            if (on) {
                                mRow = iRow;
                                mColumn = iColumn;
                            }
                            return on;
                        });
        // Advances just on a miss, because a hit ends the search and the geometry is not used
        // again.
        if (!hit)
            mGeometry.Advance(static_cast<std::int32_t>(RowTotal(iCells)));
        return hit;
    }
    std::int32_t mRow = -1;
    std::int32_t mColumn = -1;

private:
    zo_CRibbonGeometry& mGeometry;
    zan_SPoint mPoint;
    bool mSelectedPart;
};

// Adds the cells whose tiles overlap the marquee. The rectangle is held by reference and has to
// outlive the walk.
class SelectTileFunc : public zo_UBreakdown::zo_CDoToRowFunc {
public:
    SelectTileFunc(zo_CRibbonGeometry& ioGeometry, const zan_SRect& iRect, zo_CBarChart& ioPlot)
        : mGeometry(ioGeometry), mRect(iRect), mPlot(ioPlot) {}
    void operator()(std::int32_t iRow, const CCells& iCells) override {
        (void)ForEachTile(mGeometry, iRow, iCells,
                          [&](std::int32_t iColumn, const zan_SRect& iTile, const zan_SRect&) {
                              zan_SRect common = iTile;
                              common.Intersect(mRect);
                              // The comparisons are strict, so touching is not enough: a tile from
                              // 10 to 20 and a marquee from 20 to 30 share just the edge at 20 and
                              // the tile is not selected. A marquee without width or height
                              // selects nothing.
                              if (common.left < common.right && common.top < common.bottom)
                                  mPlot.AddCellToSelection(iRow, iColumn);
                              return false;
                          });
        mGeometry.Advance(static_cast<std::int32_t>(RowTotal(iCells)));
    }

private:
    zo_CRibbonGeometry& mGeometry;
    const zan_SRect& mRect;
    zo_CBarChart& mPlot;
};

// Works cell by cell and not by whole rows: the rectangle tested spans the count of the one cell
// passed in, and the geometry is advanced by that same count.
class CIsInRibbonFrameTestFunc : public zo_UBreakdown::CTestCellFunc {
public:
    CIsInRibbonFrameTestFunc(zo_CRibbonGeometry& ioGeometry, const zan_SPoint& iPoint)
        : mGeometry(ioGeometry), mPoint(iPoint) {}
    bool operator()(std::int32_t iRow, std::int32_t /*iColumn*/, const zo_CCellCaseList& iCell,
                    std::int32_t* ioResult) override {
        const zan_SRect rect = mGeometry.RowRect(iRow, 0.0, iCell.GetCaseCount());
        const int code = rect.HitTestHandles(mPoint, 3.0, 0.0);
        std::int32_t edge = -1;
        // The orientation decides which two handle codes count as edges 1 and 2; with any other
        // code the edge stays -1 and the search goes on.
        if (mGeometry.mTransposed)
            edge = code == 1 ? 2 : (code == 7 ? 1 : -1);
        else
            edge = code == 5 ? 2 : (code == 11 ? 1 : -1);
        // Done before the result is examined, so that a miss also leaves the geometry ready for
        // the next cell.
        mGeometry.Advance(iCell.GetCaseCount());
        if (edge == -1)
            return false;
        *ioResult = edge;
        return true;
    }

private:
    zo_CRibbonGeometry& mGeometry;
    zan_SPoint mPoint;
};

} // namespace

// Without a count axis view the chart counts as not transposed.
bool zo_CRibbonChartView::IsTransposed() const {
    const zo_CCellLinearAxisView* percent = GetCountAxisView();
    return percent != nullptr && percent->GetOrientation() == zo_kHorizontalAxis;
}

// Bundles the axis conversions and sizes for one operation. The axis views and the bar chart are
// used without a null test, so callers check IsPlottable first. The two functions keep plain
// pointers to the axis views, so the geometry must not outlive them.
zo_CRibbonGeometry zo_CRibbonChartView::MakeRibbonGeometry() const {
    zo_CCellAxisView* cells = GetCategoryAxisView();
    zo_CCellLinearAxisView* percent = GetCountAxisView();
    zo_CRibbonGeometry geometry;
    geometry.mCellPixel = [cells](double iRow) { return cells->CellToPixel(iRow); };
    geometry.mPercentPixel = [percent](double iPercent) { return percent->ValueToPixel(0, iPercent); };
    geometry.mTransposed = IsTransposed();
    // Half the band's thickness, to be laid off on either side of the cell's centre: a cell length
    // of 80 and a width fraction of 0.5 give 20, a band 40 thick.
    geometry.mHalfCellWidth = 0.5 * cells->GetCellLength() * GetBarChart()->GetBarWidthFraction();
    geometry.mTotalCount = GetBarChart()->GetTotalCaseCount();
    return geometry;
}

void zo_CRibbonChartView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    auto* plot = dynamic_cast<zo_CRibbonChart*>(GetPlot());
    if (plot == nullptr || !IsPlottable())
        return;
    zan_CViewContext context(ioCanvas, *this);
    zo_CRibbonGeometry geometry = MakeRibbonGeometry();
    CDrawRibbonForCellFunc draw(geometry, context);
    plot->DoToEachRow(draw);
}

// Both outputs are set to -1 before anything else, so a caller finds no stale tile after a false
// return.
bool zo_CRibbonChartView::HitBar(const zan_SPoint& iPoint, std::int32_t& oRow, std::int32_t& oColumn) {
    oRow = -1;
    oColumn = -1;
    auto* plot = dynamic_cast<zo_CRibbonChart*>(GetPlot());
    if (plot == nullptr || !IsPlottable())
        return false;
    // A new geometry for each search, since one already walked has been advanced past its rows.
    zo_CRibbonGeometry geometry = MakeRibbonGeometry();
    CTestRibbonRowFunc test(geometry, iPoint, false);
    if (!plot->FindRow(test))
        return false;
    oRow = test.mRow;
    oColumn = test.mColumn;
    return oRow != -1;
}

bool zo_CRibbonChartView::IsOnSelectedPart(const zan_SPoint& iPoint) {
    auto* plot = dynamic_cast<zo_CRibbonChart*>(GetPlot());
    if (plot == nullptr || !IsPlottable())
        return false;
    zo_CRibbonGeometry geometry = MakeRibbonGeometry();
    CTestRibbonRowFunc test(geometry, iPoint, true);
    return plot->FindRow(test) && test.mRow != -1;
}

bool zo_CRibbonChartView::FindTileEdge(const zan_SPoint& iPoint, std::int32_t& oRow, std::int32_t& oEdge) {
    oRow = -1;
    oEdge = -1;
    auto* plot = dynamic_cast<zo_CRibbonChart*>(GetPlot());
    if (plot == nullptr || !IsPlottable())
        return false;
    zo_CRibbonGeometry geometry = MakeRibbonGeometry();
    CIsInRibbonFrameTestFunc test(geometry, iPoint);
    std::int32_t column = -1;
    // The call's result is the edge number that the test wrote, while the row comes back through
    // oRow. The check that follows forces the edge to -1 when no row was found, so the two outputs
    // cannot disagree.
    oEdge = plot->FindTileCell(test, oRow, column);
    if (oRow == -1)
        oEdge = -1;
    return oEdge != -1;
}

// Reports just the row; callers that need to know which edge was hit use FindTileEdge.
bool zo_CRibbonChartView::HitDragSide(const zan_SPoint& iPoint, std::int32_t& oRow) {
    std::int32_t edge = -1;
    return FindTileEdge(iPoint, oRow, edge);
}

void zo_CRibbonChartView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* /*iCaseSource*/,
                                       bool iExtend) {
    auto* plot = dynamic_cast<zo_CRibbonChart*>(GetPlot());
    if (plot == nullptr || !IsPlottable())
        return;
    // Must come before the walk, which only adds cells to the selection. When extending, the cases
    // already selected are kept.
    if (!iExtend)
        plot->DeselectAllCases();
    zo_CRibbonGeometry geometry = MakeRibbonGeometry();
    SelectTileFunc select(geometry, iRect, *plot);
    plot->DoToEachRow(select);
}
