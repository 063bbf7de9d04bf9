// The view of a bar chart: one bar per category, stacked by the legend's categories, red selected parts.
#include "zo_CBarChartView.h"

#include "zo_CPlotSpec.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/zo_CFillLegendView.h"
#include "app/graphs/views/trackers/zo_CBarBoundTracker.h"

#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CStreamedPlotCommand.h"

#include "app/formula_editor/zo_CCalculatedValueView.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CCellCaseList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Draws stacked bars and finds what lies under a point or in a rectangle by walking the plot's
// breakdown cells with a different function object for each task. A geometry made for each walk
// holds one running offset per row; a cell is placed from that offset before its value is added,
// so a used geometry cannot serve a second walk. Mouse presses, the cursor and the status text
// rely on the same hit tests. The count axis takes its label and range from the plot when an axis
// view is attached or a formula changes.
constexpr zan_SFillStyle kFirstSegmentFill{zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0};
constexpr zan_SFillStyle kOutlineFill{zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0};
constexpr zan_SPenStyle kOutlinePen{1, 0, 0, zan_SColor(0, 0, 0)};

using CGeometry = zo_CBarChartView::CBarGeometry;

// Paints each cell in three layers: the fill, the outline over it, and the red selected part on
// top. The offset moves last, since the red part is placed from the same offset as the bar.
class CDrawBarForCellFunc : public zo_UBreakdown::zo_CDoToCellFunc {
public:
    CDrawBarForCellFunc(CGeometry& ioGeometry, zan_CGraphicsContext& ioContext)
        : mGeometry(ioGeometry), mContext(ioContext) {}
    void operator()(std::int32_t iRow, std::int32_t iColumn, const zo_CCellCaseList& iCell) override {
        const double v = zo_CBarChartView::GetCellValue(iCell);
        // A cell without a number is neither drawn nor stacked; adding NaN to the offset would
        // spoil every later segment of the row.
        if (!std::isfinite(v))
            return;
        const zan_SRect bar = mGeometry.ComputeBarRect(iRow, 0.0, v);
        zan_SFillStyle fill = kFirstSegmentFill;
        // Column 0 and below keep the grey first fill; the colours of the plot start at column 1.
        if (iColumn >= 1)
            fill.mForeground = zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(iColumn));
        const zan_SPenStyle pattern = zo_CPlotSpec::GetPatternPen(iColumn);
        zan_DrawRect(mContext, bar, 2, fill, pattern);
        zan_DrawRect(mContext, bar, 1, kOutlineFill, kOutlinePen);
        const std::int32_t selected = iCell.GetSelectedCount();
        const std::int32_t cases = iCell.GetCaseCount();
        if (selected > 0 && cases > 0) {
            // The selected share sits at the far end of the segment: a value of 10 with 3 of 10
            // cases selected is red from 7 to 10.
            zan_SRect red = mGeometry.ComputeBarRect(iRow, v - v * selected / cases, v);
            red.Inset(1.0, 1.0);
            // A small share could shrink to nothing by the inset, so the red is kept at least 2
            // pixels long, though not past the bar's own side.
            if (mGeometry.IsUpright())
                red.bottom = std::min(std::max(red.bottom, red.top + 2.0), bar.bottom);
            else
                red.left = std::max(std::min(red.left, red.right - 2.0), bar.left);
            zan_DrawRect(mContext, red, 2, zo_CPlotSpec::kSelectedFill, pattern);
        }
        mGeometry.AddToOffset(iRow, v);
    }

private:
    // Changed by the walk through its offsets, and borrowed from the drawing method, as is the
    // context.
    CGeometry& mGeometry;
    zan_CGraphicsContext& mContext;
};

/// A hit test at a point; every visited cell moves its row's stack after the test.
class CPointTestFunc : public zo_UBreakdown::CTestCellFunc {
public:
    CPointTestFunc(CGeometry& ioGeometry, const zan_SPoint& iPoint) : mGeometry(ioGeometry), mPoint(iPoint) {}
    bool operator()(std::int32_t iRow, std::int32_t /*iColumn*/, const zo_CCellCaseList& iCell,
                    std::int32_t* ioResult) override {
        const double v = zo_CBarChartView::GetCellValue(iCell);
        if (!std::isfinite(v))
            return false;
        // Only the bars of the row under the point are tested: a chart of a few hundred categories by a few
        // hundred has a hundred thousand cells, and the cursor is tested at every move.
        const bool hit = mGeometry.IsAcrossRow(iRow, mPoint) && Test(iRow, v, iCell);
        // Moves the stack even when the row is not under the point or the test missed, because the
        // row's next segment starts from here.
        mGeometry.AddToOffset(iRow, v);
        if (hit && ioResult != nullptr)
            *ioResult = 1;
        return hit;
    }

protected:
    // Called only for a finite value in a row under the point, while the offset still excludes
    // that value.
    virtual bool Test(std::int32_t iRow, double iValue, const zo_CCellCaseList& iCell) = 0;

    CGeometry& mGeometry;
    zan_SPoint mPoint;
};

class CIsInBarChartTestFunc : public CPointTestFunc {
public:
    using CPointTestFunc::CPointTestFunc;

protected:
    bool Test(std::int32_t iRow, double iValue, const zo_CCellCaseList& /*iCell*/) override {
        zan_SRect bar = mGeometry.ComputeBarRect(iRow, 0.0, iValue);
        // Leaves a margin of 2 pixels along the sides, so a point on the very edge is not inside
        // the bar.
        bar.Inset(2.0, 2.0);
        return bar.Contains(mPoint);
    }
};

// Finds a draggable side of a bar and tells which of the two it is through the caller's variable.
class CIsInBarChartFrameTestFunc : public CPointTestFunc {
public:
    // The side is cleared at once, so the caller reads 0 even when no cell gets as far as the
    // test. The pointer has to stay valid for the whole walk.
    CIsInBarChartFrameTestFunc(CGeometry& ioGeometry, const zan_SPoint& iPoint, std::int32_t* oSide)
        : CPointTestFunc(ioGeometry, iPoint), mSide(oSide) {
        *mSide = 0;
    }

protected:
    bool Test(std::int32_t iRow, double iValue, const zo_CCellCaseList& /*iCell*/) override {
        const zan_SRect bar = mGeometry.ComputeBarRect(iRow, 0.0, iValue);
        const int code = bar.HitTestHandles(mPoint, 3.0, 0.0);
        // Two handle codes count in each orientation and become 1 and 2. Others give 0 and no hit,
        // so code 7 counts for lying bars but not for upright ones.
        if (mGeometry.IsUpright())
            *mSide = code == 11 ? 1 : (code == 5 ? 2 : 0);
        else
            *mSide = code == 7 ? 1 : (code == 1 ? 2 : 0);
        return *mSide != 0;
    }

private:
    std::int32_t* mSide;
};

class CIsInBarChartSelectionTestFunc : public CPointTestFunc {
public:
    using CPointTestFunc::CPointTestFunc;

protected:
    bool Test(std::int32_t iRow, double iValue, const zo_CCellCaseList& iCell) override {
        const std::int32_t selected = iCell.GetSelectedCount();
        const std::int32_t cases = iCell.GetCaseCount();
        // Also keeps the division below from meeting a cell without cases.
        if (selected <= 0 || cases <= 0)
            return false;
        // Uses the same span as the drawing: a value of 10 with 3 of 10 cases selected is tested
        // from 7 to 10.
        zan_SRect red = mGeometry.ComputeBarRect(iRow, iValue - iValue * selected / cases, iValue);
        red.Inset(2.0, 2.0);
        return red.Contains(mPoint);
    }
};

// Adds to the plot's selection each cell whose segment overlaps the rectangle, stacking the rows
// as the drawing does so that the segments lie where they are seen.
class SelectBarFunc : public zo_UBreakdown::zo_CDoToCellFunc {
public:
    SelectBarFunc(CGeometry& ioGeometry, const zan_SRect& iRect, zo_CBarChart& ioPlot)
        : mGeometry(ioGeometry), mRect(iRect), mPlot(ioPlot) {}
    void operator()(std::int32_t iRow, std::int32_t iColumn, const zo_CCellCaseList& iCell) override {
        const double v = zo_CBarChartView::GetCellValue(iCell);
        if (!std::isfinite(v))
            return;
        zan_SRect bar = mGeometry.ComputeBarRect(iRow, 0.0, v);
        bar.Intersect(mRect);
        // A bar that merely touches the rectangle shares no area with it and is not selected.
        if (bar.left < bar.right && bar.top < bar.bottom)
            mPlot.AddCellToSelection(iRow, iColumn);
        mGeometry.AddToOffset(iRow, v);
    }

private:
    CGeometry& mGeometry;
    // Held by reference, so the rectangle has to outlive the walk.
    const zan_SRect& mRect;
    zo_CBarChart& mPlot;
};

} // namespace

// Fixes the bar width from the cell length at this moment: a cell of 40 pixels with a fraction of
// 0.5 gives bars 20 wide, 10 on each side of the middle. A geometry kept across a resize would
// therefore be stale. There is one offset per category, starting at 0, and a negative cell count
// gives none.
zo_CBarChartView::CBarGeometry::CBarGeometry(zo_CCellLinearAxisView& ioCounts, zo_CCellAxisView& ioCategories,
                                             bool iUpright, double iWidthFraction)
    : mCounts(ioCounts), mCategories(ioCategories), mUpright(iUpright),
      mHalfWidth(0.5 * ioCategories.GetCellLength() * iWidthFraction),
      mOffsets(static_cast<std::size_t>(std::max(ioCategories.CountCells(), 0)), 0.0) {}

// The two values count from the row's present offset, not from the axis's zero: with an offset of
// 5, from 0 to 3 covers 5 to 8. A row without an offset is placed from 0.
zan_SRect zo_CBarChartView::CBarGeometry::ComputeBarRect(std::int32_t iRow, double iFrom, double iTo) const {
    const double offset = iRow >= 0 && static_cast<std::size_t>(iRow) < mOffsets.size()
                              ? mOffsets[static_cast<std::size_t>(iRow)]
                              : 0.0;
    const double m = mCategories.CellToPixel(iRow);
    const double p1 = mCounts.ValueToPixel(0, offset + iFrom);
    const double p2 = mCounts.ValueToPixel(0, offset + iTo);
    // Built as a lying bar, with values along h and categories along v; an upright bar is the same
    // rectangle transposed.
    zan_SRect bar(p1, m - mHalfWidth, p2, m + mHalfWidth);
    // The ends may come in either order, as with a negative value, and the later insets and hit
    // tests need left before right.
    bar.Normalize();
    if (mUpright) {
        bar.Transpose();
        bar.Normalize();
        bar.bottom += iFrom < 0.0 ? -1.0 : 1.0;
    } else if (iTo < 0.0) {
        bar.right += 2.0;
    }
    return bar;
}

bool zo_CBarChartView::CBarGeometry::IsAcrossRow(std::int32_t iRow, const zan_SPoint& iPoint) const {
    // A pixel of slack: a point on a side is inside the bar.
    const double along = mUpright ? iPoint.h : iPoint.v;
    // With the middle at 100 and a half width of 10, points from 89 to 111 count as in the row.
    return std::abs(along - mCategories.CellToPixel(iRow)) <= mHalfWidth + 1.0;
}

// Positive and negative values share one stack: 5 and then -2 leave an offset of 3, where the next
// segment starts. Rows outside the axis's cells are ignored.
void zo_CBarChartView::CBarGeometry::AddToOffset(std::int32_t iRow, double iValue) {
    if (iRow >= 0 && static_cast<std::size_t>(iRow) < mOffsets.size())
        mOffsets[static_cast<std::size_t>(iRow)] += iValue;
}

zo_CBarChartView::zo_CBarChartView()
    : mUprightSideCursor(std::make_unique<zan_CCursor>(4103)),
      mLyingSideCursor(std::make_unique<zan_CCursor>(4105)) {}

zo_CBarChartView::~zo_CBarChartView() = default;

zo_CNominalLegendView* zo_CBarChartView::MakeLegendView(zan_CSuperView* iLayoutView) {
    return new zo_CFillLegendView(iLayoutView, zan_SRect(0, 0, 0, 0));
}

void zo_CBarChartView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    zo_CCellPlotView::AddLayoutViews(iLayoutView, ioViews);
    // Forgets the field of an earlier layout first, so that the early return below leaves no old
    // pointer behind.
    mValueFormulaView = nullptr;
    mValueFormulaAlive.reset();
    zo_CGraphLayout* layout = GetLayout();
    if (!WantsValueFormulaView() || layout == nullptr || layout->GetGraph() == nullptr ||
        GetPlot() == nullptr)
        return;
    auto* field = new zo_CCalculatedValueView(iLayoutView, zan_SRect(4.0, 4.0, 304.0, 22.0),
                                              layout->GetGraph(), GetPlotIndex(), 0, 0);
    field->SetColor(zo_CPlotSpec::GetPlotSpec().GetColor(0));
    mValueFormulaView = field;
    // The token expires with the field, which this view does not delete itself.
    mValueFormulaAlive = field->GetLifeToken();
    ioViews.push_back(field);
}

// The raw pointer may be used only while the field's token lives; after that the answer is null,
// so callers have to check it.
zan_CView* zo_CBarChartView::GetValueFormulaView() const {
    return mValueFormulaAlive.expired() ? nullptr : mValueFormulaView;
}

void zo_CBarChartView::GraphChanged() {
    zo_CCellPlotView::GraphChanged();
    if (zan_CView* field = GetValueFormulaView())
        field->Invalidate();
}

zo_CBarChart* zo_CBarChartView::GetBarChart() const {
    return dynamic_cast<zo_CBarChart*>(GetPlot());
}

// The primary axis wins when both views are linear; null when neither is.
zo_CCellLinearAxisView* zo_CBarChartView::GetCountAxisView() const {
    if (auto* primary = dynamic_cast<zo_CCellLinearAxisView*>(GetPrimaryAxisView()))
        return primary;
    return dynamic_cast<zo_CCellLinearAxisView*>(GetSecondaryAxisView());
}

// A cell axis view that is also linear is the count axis, so it is passed over here.
zo_CCellAxisView* zo_CBarChartView::GetCategoryAxisView() const {
    for (zo_CAxisView* view : {GetPrimaryAxisView(), GetSecondaryAxisView()})
        if (auto* cells = dynamic_cast<zo_CCellAxisView*>(view);
            cells != nullptr && dynamic_cast<zo_CCellLinearAxisView*>(view) == nullptr)
            return cells;
    return nullptr;
}

// Bars stand upright when the counts run along the vertical axis; without a count axis they are
// taken as lying.
bool zo_CBarChartView::IsUpright() const {
    const zo_CCellLinearAxisView* counts = GetCountAxisView();
    return counts != nullptr && counts->GetOrientation() == zo_kVerticalAxis;
}

// The drawing and the hit tests ask this first, because the geometry dereferences the plot and
// both axis views without checking them.
bool zo_CBarChartView::IsPlottable() const {
    return GetBarChart() != nullptr && GetBarChart()->IsReadyToPlot() && GetCountAxisView() != nullptr &&
           GetCategoryAxisView() != nullptr;
}

// Turns an empty or non-numeric cell into NaN, the one mark by which the function objects skip a
// cell.
double zo_CBarChartView::GetCellValue(const zo_CCellCaseList& iCell) {
    zo_CAttributeValue value;
    iCell.GetCellValue(0, -1, value);
    return value.IsNumber() ? value.GetDouble() : std::numeric_limits<double>::quiet_NaN();
}

// Needs a plottable chart. Each call starts with offsets of 0, ready for one walk.
std::unique_ptr<zo_CBarChartView::CBarGeometry> zo_CBarChartView::MakeGeometry() const {
    return std::make_unique<CBarGeometry>(*GetCountAxisView(), *GetCategoryAxisView(), IsUpright(),
                                          GetBarChart()->GetBarWidthFraction());
}

void zo_CBarChartView::SetPlot(zo_CPlot* iPlot) {
    zo_CCellPlotView::SetPlot(iPlot);
    // The new plot's formula changes arrive as notifications, which set the count axis again.
    if (iPlot != nullptr)
        ListenTo(iPlot, zo_kFormulaChangedCode);
}

void zo_CBarChartView::SetPrimaryAxisView(zo_CAxisView* iView) {
    zo_CCellPlotView::SetPrimaryAxisView(iView);
    // The flag holds only during this call: attaching an axis view may keep its bounds, while a
    // later formula change may not.
    mKeepsCountBounds = true;
    ConfigureCountAxis();
    mKeepsCountBounds = false;
}

void zo_CBarChartView::SetSecondaryAxisView(zo_CAxisView* iView) {
    zo_CCellPlotView::SetSecondaryAxisView(iView);
    mKeepsCountBounds = true;
    ConfigureCountAxis();
    mKeepsCountBounds = false;
}

void zo_CBarChartView::ConfigureCountAxis() {
    zo_CBarChart* plot = GetBarChart();
    zo_CCellLinearAxisView* counts = GetCountAxisView();
    zo_CCellLinearAxis* axis = counts != nullptr ? counts->GetLinearAxis() : nullptr;
    if (plot == nullptr || axis == nullptr)
        return;
    double low = 0.0;
    double high = 0.0;
    plot->GetValueRange(0, low, high);
    zan_CString label;
    plot->GetAxisLabel(0, label);
    zan_CString before;
    axis->GetLabel(before);
    // An axis is pinned at zero as long as no value is negative.
    const bool pinned = low >= 0.0;
    // A view made again over the count axis (a document opened, a window made anew) keeps its bounds.
    const bool configured = before == label && axis->IsIntegerOnly() == plot->ShowsDefaultCount() &&
                            axis->IsPinnedAtZero() == pinned;
    // The comparison above has to come before these setters, which would otherwise make the axis
    // match the plot beforehand.
    axis->SetLabel(label);
    axis->SetIntegerOnly(plot->ShowsDefaultCount());
    axis->SetPinnedAtZero(pinned);
    // Bounds survive only when an axis view is being attached and the axis already matched.
    // Otherwise values from 2 to 8 give pinned bounds of 0 to 8, and values from -3 to 8 keep -3
    // as the lower bound.
    if (!(mKeepsCountBounds && configured))
        axis->SetBounds(pinned ? 0.0 : low, high);
}

void zo_CBarChartView::ReceiveNotification(zan_CNotification& ioNotification) {
    // The axis is brought up to date before the base class handles the same notification.
    if (ioNotification.GetCode() == zo_kFormulaChangedCode)
        ConfigureCountAxis();
    zo_CCellPlotView::ReceiveNotification(ioNotification);
}

void zo_CBarChartView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    zan_CViewContext context(ioCanvas, *this);
    zo_CCellLinearAxisView* counts = GetCountAxisView();
    // The zero line is drawn only when zero lies strictly inside the axis; at an end of the axis
    // there is none. It comes before the bars, which may cover it, and does not need a plottable
    // chart.
    if (counts != nullptr && counts->GetLowerBound() < 0.0 && counts->GetUpperBound() > 0.0) {
        const double p = counts->ValueToPixel(0, 0.0);
        zan_SRect bounds;
        GetLocalBounds(bounds);
        const zan_SPoint from = IsUpright() ? zan_SPoint(bounds.left, p) : zan_SPoint(p, bounds.top);
        const zan_SPoint to = IsUpright() ? zan_SPoint(bounds.right, p) : zan_SPoint(p, bounds.bottom);
        zan_DrawLine(context, from, to, 2, kFirstSegmentFill, kOutlinePen);
    }
    if (!IsPlottable())
        return;
    std::unique_ptr<CBarGeometry> geometry = MakeGeometry();
    CDrawBarForCellFunc draw(*geometry, context);
    GetBarChart()->DoToEachBreakdownCell(draw);
}

// The indices themselves carry the result: they start at -1, and a hit requires the search to have
// set both. On a miss the caller gets -1 for at least one of them.
bool zo_CBarChartView::HitBar(const zan_SPoint& iPoint, std::int32_t& oRow, std::int32_t& oColumn) {
    oRow = -1;
    oColumn = -1;
    if (!IsPlottable())
        return false;
    std::unique_ptr<CBarGeometry> geometry = MakeGeometry();
    CIsInBarChartTestFunc test(*geometry, iPoint);
    (void)GetBarChart()->FindBreakdownCell(test, oRow, oColumn);
    return oRow != -1 && oColumn != -1;
}

bool zo_CBarChartView::HitBarSide(const zan_SPoint& iPoint, std::int32_t& oCategory, std::int32_t& oSide) {
    oCategory = -1;
    oSide = 0;
    if (!IsPlottable())
        return false;
    std::unique_ptr<CBarGeometry> geometry = MakeGeometry();
    CIsInBarChartFrameTestFunc test(*geometry, iPoint, &oSide);
    std::int32_t column = -1;
    (void)GetBarChart()->FindBreakdownCell(test, oCategory, column);
    // The test writes the side as it goes, so it is cleared here to keep a miss from reporting
    // one.
    if (oCategory == -1)
        oSide = 0;
    return oCategory != -1;
}

// Either side of a bar can start a drag, so which one it was is dropped.
bool zo_CBarChartView::HitDragSide(const zan_SPoint& iPoint, std::int32_t& oRow) {
    std::int32_t side = 0;
    return HitBarSide(iPoint, oRow, side);
}

bool zo_CBarChartView::HitBarSelection(const zan_SPoint& iPoint) {
    if (!IsPlottable())
        return false;
    std::unique_ptr<CBarGeometry> geometry = MakeGeometry();
    CIsInBarChartSelectionTestFunc test(*geometry, iPoint);
    std::int32_t row = -1;
    std::int32_t column = -1;
    (void)GetBarChart()->FindBreakdownCell(test, row, column);
    return row != -1;
}

// Fills a text from the string lists with the case count, the percentage and the category names.
// The plot is dereferenced unchecked, so the cell has to come from a successful hit test.
void zo_CBarChartView::MakeCellStatusText(std::int32_t iRow, std::int32_t iColumn, zan_CString& oText) {
    zo_CBarChart& plot = *GetBarChart();
    const std::int32_t cases = plot.GetCellCaseCount(iRow, iColumn);
    // Counts of 0 and 1 share one wording, larger counts take the other.
    oText = zan_CString::LoadListItem(1474, cases <= 1 ? 9 : 8);
    zan_CString number;
    zan_NumberToText(cases, 10, number);
    oText.ReplacePlaceholder(1, number);
    const std::int32_t total = plot.GetTotalCaseCount();
    // One case of 8 gives 12.5, and one of 3 is shortened to 33.3. A chart without cases shows 0
    // instead of dividing by zero.
    zan_RealToSignificantText(total > 0 ? cases * 100.0 / total : 0.0, 3, number);
    oText.ReplacePlaceholder(2, number);
    zan_CString row;
    zan_CString column;
    plot.GetCellCategoryNames(iRow, iColumn, row, column);
    oText.ReplacePlaceholder(3, row);
    // The text between the two names appears only when there is a column name to follow it.
    oText.ReplacePlaceholder(4, column.IsEmpty() ? zan_CString() : zan_CString::LoadListItem(1475, 1));
    oText.ReplacePlaceholder(5, column);
}

void zo_CBarChartView::ShowCellStatus(std::int32_t iRow, std::int32_t iColumn) {
    zan_CStatusBar* bar = zan_GetStatusBar();
    if (bar == nullptr)
        return;
    zan_CString text;
    MakeCellStatusText(iRow, iColumn, text);
    bar->SetText(GetWindowHandle(), text);
}

bool zo_CBarChartView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || !IsPlottable())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    std::int32_t row = -1;
    // Sides are tried before bars, because a point just inside a side may belong to both and the
    // drag has to win. A press on neither starts a selection rectangle, provided that the plot has
    // a source of cases.
    if (HitDragSide(point, row)) {
        DragBarBoundary(iEvent, row);
        return true;
    }
    std::int32_t column = -1;
    if (HitBar(point, row, column)) {
        SelectBar(iEvent, row, column, point);
        return true;
    }
    zo_CAnalysisEngine* engine = GetPlot()->GetAnalysisEngine();
    zo_CCaseDataNode* source = engine != nullptr ? engine->GetSource() : nullptr;
    if (source == nullptr)
        return false;
    DragSelect(iEvent, source);
    return true;
}

// With Shift or Control, a press on the red part removes the cell from the selection and a press
// elsewhere on the bar adds it. Without them, a press off the red selects this cell alone, and a
// press on the red leaves the selection as it is.
void zo_CBarChartView::SelectBar(const zan_CMouseEvent& iEvent, std::int32_t iRow, std::int32_t iColumn,
                                 const zan_SPoint& iPoint) {
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    // Tested before the selection changes, since the red part moves with it.
    const bool onRed = HitSelectedPart(iPoint);
    zo_CBarChart& plot = *GetBarChart();
    if (extend && onRed) {
        plot.RemoveCellFromSelection(iRow, iColumn);
    } else if (extend) {
        plot.AddCellToSelection(iRow, iColumn);
    } else if (!onRed) {
        zo_CAnalysisEngine* engine = plot.GetAnalysisEngine();
        // The guard lives to the end of this branch and so spans both the clearing and the adding.
        // Without an engine it is given null.
        zan_CNotifierBracketGuard bracket(engine != nullptr ? engine->GetSource() : nullptr);
        plot.DeselectAllCases();
        plot.AddCellToSelection(iRow, iColumn);
    }
}

void zo_CBarChartView::DragBarBoundary(const zan_CMouseEvent& iEvent, std::int32_t iCategory) {
    zo_CGraphLayout* layout = GetLayout();
    if (layout == nullptr)
        return;
    zo_CBarChart& plot = *GetBarChart();
    zo_CBarBoundTracker tracker(*this, *GetCategoryAxisView(), plot, iCategory, IsUpright());
    // The command is made before the drag and is posted only when the tracker returns true;
    // otherwise the unique pointer deletes it. Releasing it gives up this method's ownership at
    // the moment of posting.
    auto command = std::make_unique<zo_CStreamedPlotCommand>(
        GetCommandOwner(), *layout, static_cast<std::uint32_t>(GetPlotIndex()), typeid(plot), 704, 48, 49);
    if (tracker.Track(iEvent))
        command.release()->Post(true);
}

bool zo_CBarChartView::AdjustCursor(const zan_SPoint& iPoint) {
    if (!IsPlottable())
        return false;
    zan_SPoint local = iPoint;
    RootToLocal(local);
    std::int32_t row = -1;
    // Tests in the same order as a mouse press, so the cursor announces what a press at this point
    // would do.
    if (HitDragSide(local, row)) {
        GetSideCursor(HasUprightSides()).Set();
        return true;
    }
    std::int32_t column = -1;
    if (HitBar(local, row, column)) {
        zan_GetResourceCursor28670().Set();
        return true;
    }
    return false;
}

bool zo_CBarChartView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    std::int32_t row = -1;
    std::int32_t column = -1;
    // A hit implies a plottable chart, which the status text relies on; elsewhere the base class
    // answers.
    if (HitBar(local, row, column)) {
        ShowCellStatus(row, column);
        return true;
    }
    return zo_CCellPlotView::ShowStatusText(iPoint);
}

void zo_CBarChartView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* /*iCaseSource*/, bool iExtend) {
    if (!IsPlottable())
        return;
    // Clearing comes before the walk, which only adds cells; in the other order the new selection
    // would be lost.
    if (!iExtend)
        GetBarChart()->DeselectAllCases();
    std::unique_ptr<CBarGeometry> geometry = MakeGeometry();
    SelectBarFunc select(*geometry, iRect, *GetBarChart());
    GetBarChart()->DoToEachBreakdownCell(select);
}
