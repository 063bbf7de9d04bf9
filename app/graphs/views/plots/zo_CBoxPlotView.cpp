// The view of the box plot: boxes, medians, whiskers and outliers per cell.
#include "zo_CBoxPlotView.h"

#include "zo_CPlotSpec.h"
#include "zo_CSymbolBatch.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/plots/zo_CBoxPlot.h"

#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/shell/zo_ShellCodes.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kStatusList = 1474;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Rectangles and points are computed with the values along h and transposed when the roles are swapped.
class CBoxGeometry {
public:
    // Keeps references to both axis views, so a geometry must not outlive them. The view builds
    // one on the stack for each draw, hit test or marquee and drops it afterwards.
    CBoxGeometry(zo_CCellLinearAxisView& iValues, zo_CCellAxisView& iCells, bool iSwapped)
        : mValues(iValues), mCells(iCells), mSwapped(iSwapped) {}

    [[nodiscard]] double P(double iValue) const { return mValues.ValueToPixel(0, iValue); }
    [[nodiscard]] double C(std::int32_t iCell) const { return mCells.CellToPixel(iCell); }
    // Takes value pixels as h and cell pixels as v, and transposes before normalizing. The two
    // value ends may come in either pixel order: with swapped roles (80, 10, 30, 20) becomes (10,
    // 80, 20, 30) and then (10, 30, 20, 80), so callers can pass q1 and q3 without checking which
    // has the smaller pixel.
    [[nodiscard]] zan_SRect Rect(double iH0, double iV0, double iH1, double iV1) const {
        zan_SRect rect(iH0, iV0, iH1, iV1);
        if (mSwapped)
            rect.Transpose();
        rect.Normalize();
        return rect;
    }
    [[nodiscard]] zan_SPoint Point(double iH, double iV) const {
        return mSwapped ? zan_SPoint(iV, iH) : zan_SPoint(iH, iV);
    }

private:
    zo_CCellLinearAxisView& mValues;
    zo_CCellAxisView& mCells;
    bool mSwapped;
};

// Draws value symbols through one batch, taking either the selected values or the unselected ones,
// never both. The view runs it unselected over each cell's outliers and then selected over all
// values.
class PlotABoxPlotPointFunc : public zo_UAnalysis::CDoToEachValueFunc {
public:
    PlotABoxPlotPointFunc(zan_CGraphicsContext& ioContext, const CBoxGeometry& iGeometry, bool iSelectedOnly)
        : mGeometry(iGeometry), mSelectedOnly(iSelectedOnly), mBatch(ioContext, iSelectedOnly),
          mHalf(std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5)),
          mBounds(ioContext.GetDrawableBounds()) {
        // The negative inset widens the bounds, because the test below looks at a symbol's corner
        // only. With a symbol size of 7, mHalf is 3 and the margin 9, so a symbol whose corner
        // lies just outside but whose body reaches into view is still drawn.
        mBounds.Inset(-3.0 * mHalf, -3.0 * mHalf);
    }
    void operator()(double iValue, std::int32_t iCell, std::int32_t iLegend, std::int32_t /*iCase*/,
                    bool iSelected) override {
        // A selected outlier is skipped in the unselected pass and left to the selected pass, so
        // it isn't drawn twice.
        if (!std::isfinite(iValue) || iSelected != mSelectedOnly)
            return;
        const zan_SPoint corner = mGeometry.Point(mGeometry.P(iValue) - mHalf, mGeometry.C(iCell) - mHalf);
        // A negative legend index means style 0 here; cast straight to unsigned, -1 would become
        // 4294967295.
        if (mBounds.Contains(corner))
            mBatch.Add(static_cast<std::uint32_t>(iLegend < 0 ? 0 : iLegend), false, corner);
    }
    // To be called once the values have been passed in, so that the symbols still held in the
    // batch get drawn.
    void Finish() { mBatch.Flush(); }

private:
    const CBoxGeometry& mGeometry;
    bool mSelectedOnly;
    zo_CSymbolBatch mBatch;
    double mHalf;
    zan_SRect mBounds;
};

// Draws one cell in layers: box, median line, whiskers, then unselected outliers. Each layer is
// left out on its own when its numbers aren't finite, so a cell without quartiles draws no box.
class DrawBoxForCellFunc : public zo_UNominal::CDoToEachCategoryFunc {
public:
    DrawBoxForCellFunc(zan_CGraphicsContext& ioContext, zo_CBoxPlot& ioPlot, const CBoxGeometry& iGeometry,
                       double iHalfWidth)
        : mContext(ioContext), mPlot(ioPlot), mGeometry(iGeometry), mHalfWidth(iHalfWidth) {}
    void operator()(std::int32_t iCell, const zan_CString& /*iName*/, std::int32_t /*iCount*/,
                    std::int32_t /*iSelected*/) override {
        const double q3 = mPlot.GetPercentile(iCell, 0.75);
        const double q1 = mPlot.GetPercentile(iCell, 0.25);
        const double median = mPlot.GetPercentile(iCell, 0.5);
        const double c = mGeometry.C(iCell);
        const CBoxGeometry& g = mGeometry;
        if (std::isfinite(q1) && std::isfinite(q3)) {
            // The same rectangle is drawn twice, and the second call goes over the first, so their
            // order matters.
            const zan_SRect box = g.Rect(g.P(q1), c - mHalfWidth, g.P(q3), c + mHalfWidth);
            zan_DrawRect(mContext, box, 2, zo_CPlotSpec::kBarFill, zan_kDefaultPen);
            zan_DrawRect(mContext, box, 1, zo_CPlotSpec::kBoxFill, zan_kDefaultPen);
        }
        // The median line stops one pixel before the box's far side: with c at 50 and a half width
        // of 10, the box runs from 40 to 60 and the line from 40 to 59.
        if (std::isfinite(median))
            Line(g.P(median), c - mHalfWidth, g.P(median), c + mHalfWidth - 1.0);
        // A whisker runs along the cell's centre line from the quartile to the whisker end,
        // without a cross stroke at its tip.
        if (const double upper = mPlot.GetUpperWhiskerEnd(iCell); std::isfinite(upper))
            Line(g.P(q3), c, g.P(upper), c);
        if (const double lower = mPlot.GetLowerWhiskerEnd(iCell); std::isfinite(lower))
            Line(g.P(q1), c, g.P(lower), c);
        PlotABoxPlotPointFunc outliers(mContext, mGeometry, false);
        mPlot.DoToEachOutlier(iCell, outliers);
        outliers.Finish();
    }

private:
    // Takes its coordinates as Rect does, values along h, and lets Point swap them, so callers
    // needn't know the orientation.
    void Line(double iH0, double iV0, double iH1, double iV1) {
        zan_DrawLine(mContext, mGeometry.Point(iH0, iV0), mGeometry.Point(iH1, iV1), 2,
                     zo_CPlotSpec::kBoxFill, zan_kDefaultPen);
    }

    zan_CGraphicsContext& mContext;
    zo_CBoxPlot& mPlot;
    const CBoxGeometry& mGeometry;
    double mHalfWidth;
};

// Hit-tests a value's symbol with a square slightly larger than the drawn one. For a symbol size
// of 7 the drawn corner is 3 pixels before the value's point, while this square starts 4 pixels
// before it and is 8 wide.
class TestABoxPlotPointFunc : public zo_UAnalysis::CTestEachValueFunc {
public:
    TestABoxPlotPointFunc(const CBoxGeometry& iGeometry, const zan_SPoint& iPoint, double* oValue)
        : mGeometry(iGeometry), mPoint(iPoint), mSide(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() + 1.0),
          mOffset(std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5 + 1.0)), mValue(oValue) {}
    bool operator()(double iValue, std::int32_t iCell, std::int32_t /*iCase*/, bool /*iSelected*/) override {
        if (!std::isfinite(iValue))
            return false;
        const zan_SPoint corner =
            mGeometry.Point(mGeometry.P(iValue) - mOffset, mGeometry.C(iCell) - mOffset);
        // The value is stored before the test, so after a miss oValue holds the last finite value
        // tried. It means something only when this returned true for that value.
        const zan_SRect square(corner.h, corner.v, corner.h + mSide, corner.v + mSide);
        *mValue = iValue;
        return square.Contains(mPoint);
    }

private:
    const CBoxGeometry& mGeometry;
    zan_SPoint mPoint;
    double mSide;
    double mOffset;
    double* mValue;
};

// Tests a cell's parts in a fixed order: lower half, upper half, whiskers, outliers. The first
// match wins, and the results go straight into the caller's variables. The part must be 0 on
// entry, since each later test runs only while it still is.
class IsInBoxTestFunc : public zo_UNominal::CTestCategoryFunc {
public:
    IsInBoxTestFunc(zo_CBoxPlot& ioPlot, const CBoxGeometry& iGeometry, const zan_SPoint& iPoint,
                    double iHalfWidth, std::int32_t& oPart, std::int32_t& oCell, std::int32_t& oCase,
                    double& oValue)
        : mPlot(ioPlot), mGeometry(iGeometry), mPoint(iPoint), mHalfWidth(iHalfWidth), mPart(oPart),
          mCell(oCell), mCase(oCase), mValue(oValue) {}
    bool operator()(std::int32_t iCell, const zan_CString& /*iName*/, std::int32_t /*iCount*/,
                    std::int32_t /*iSelected*/) override {
        // Set before anything is tested, so after a search without a hit it names the last cell
        // visited, not -1. Callers have to look at the part first.
        mCell = iCell;
        const CBoxGeometry& g = mGeometry;
        const double q3 = mPlot.GetPercentile(iCell, 0.75);
        const double q1 = mPlot.GetPercentile(iCell, 0.25);
        const double m = mPlot.GetPercentile(iCell, 0.5);
        const double c = g.C(iCell);
        if (std::isfinite(q1) && std::isfinite(q3) && std::isfinite(m)) {
            // Both halves share the median edge; a point that both rectangles contain counts as
            // the lower half because that one is tested first.
            if (g.Rect(g.P(q1), c - mHalfWidth, g.P(m), c + mHalfWidth).Contains(mPoint))
                mPart = zo_CBoxPlot::kLowerHalf;
            else if (g.Rect(g.P(m), c - mHalfWidth, g.P(q3), c + mHalfWidth).Contains(mPoint))
                mPart = zo_CBoxPlot::kUpperHalf;
        }
        // The hit band of a whisker reaches one pixel to either side of the centre line, so it is
        // far narrower than a typical box.
        if (mPart == 0)
            if (const double u = mPlot.GetUpperWhiskerEnd(iCell);
                std::isfinite(u) && g.Rect(g.P(q3), c - 1.0, g.P(u), c + 1.0).Contains(mPoint))
                mPart = zo_CBoxPlot::kUpperWhisker;
        if (mPart == 0)
            if (const double l = mPlot.GetLowerWhiskerEnd(iCell);
                std::isfinite(l) && g.Rect(g.P(l), c - 1.0, g.P(q1), c + 1.0).Contains(mPoint))
                mPart = zo_CBoxPlot::kLowerWhisker;
        if (mPart == 0) {
            // Outliers come last because this walks over values one by one, and only this branch
            // gives the case and the value a meaning; for the other parts the case stays -1.
            TestABoxPlotPointFunc test(mGeometry, mPoint, &mValue);
            if (const std::int32_t found = mPlot.FindOutlier(iCell, test); found != -1) {
                mCase = found;
                mPart = zo_CBoxPlot::kOutlier;
            }
        }
        // True tells the cell search that this cell holds the point.
        return mPart != 0;
    }

private:
    zo_CBoxPlot& mPlot;
    const CBoxGeometry& mGeometry;
    zan_SPoint mPoint;
    double mHalfWidth;
    std::int32_t& mPart;
    std::int32_t& mCell;
    std::int32_t& mCase;
    double& mValue;
};

// Adds the cases whose value point lies in the marquee. Only the centre counts, not the symbol's
// extent, so a rectangle that covers part of a box but misses the cell's centre line selects
// nothing there.
class SelectABoxPlotPointFunc : public zo_UAnalysis::CDoToEachValueFunc {
public:
    SelectABoxPlotPointFunc(const zan_SRect& iRect, const CBoxGeometry& iGeometry, zan_CRunSet& ioHits)
        : mRect(iRect), mGeometry(iGeometry), mHits(ioHits) {}
    void operator()(double iValue, std::int32_t iCell, std::int32_t /*iLegend*/, std::int32_t iCase,
                    bool /*iSelected*/) override {
        // Cases already in the set, such as those kept when extending, are skipped before the
        // pixel positions are computed.
        if (!std::isfinite(iValue) || mHits.Contains(iCase))
            return;
        if (mRect.Contains(mGeometry.Point(mGeometry.P(iValue), mGeometry.C(iCell))))
            mHits.Add(iCase);
    }

private:
    const zan_SRect& mRect;
    const CBoxGeometry& mGeometry;
    zan_CRunSet& mHits;
};

} // namespace

// Null when there is no plot or it is of another type; the axis getters below work the same way.
zo_CBoxPlot* zo_CBoxPlotView::GetBoxPlot() const {
    return dynamic_cast<zo_CBoxPlot*>(GetPlot());
}

zo_CCellLinearAxisView* zo_CBoxPlotView::GetValueAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(GetPrimaryAxisView());
}

zo_CCellAxisView* zo_CBoxPlotView::GetCellAxisView() const {
    return dynamic_cast<zo_CCellAxisView*>(GetSecondaryAxisView());
}

// The guard for the code that builds a geometry: once it holds, the plot and both axis views can
// be dereferenced.
bool zo_CBoxPlotView::IsPlottable() const {
    return GetBoxPlot() != nullptr && GetBoxPlot()->IsReadyToPlot() && GetValueAxisView() != nullptr &&
           GetCellAxisView() != nullptr;
}

// Drawing and hit testing both take the half width from here, which keeps the clickable box the
// same as the drawn one.
double zo_CBoxPlotView::GetHalfWidth() const {
    zo_CCellAxisView* cells = GetCellAxisView();
    return cells != nullptr ? cells->GetBarWidth() * 0.5 : 0.0;
}

void zo_CBoxPlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    if (!IsPlottable())
        return;
    zan_CViewContext context(ioCanvas, *this);
    const CBoxGeometry geometry(*GetValueAxisView(), *GetCellAxisView(), IsSwapped());
    // Cells come first and selected values after, so that a neighbouring box can't cover a
    // selected symbol.
    DrawBoxForCellFunc box(context, *GetBoxPlot(), geometry, GetHalfWidth());
    GetBoxPlot()->DoToEachCell(box);
    // The selected values of every cell, once, over all boxes.
    PlotABoxPlotPointFunc selected(context, geometry, true);
    GetBoxPlot()->DoToEachValue(selected);
    selected.Finish();
}

bool zo_CBoxPlotView::FindPartAtPoint(const zan_SPoint& iPoint, std::int32_t& oPart, std::int32_t& oCell,
                                      double& oValue, std::int32_t& oCase) {
    // Resets the part, cell and case, but not oValue, which is to be read only for an outlier.
    oPart = 0;
    oCell = -1;
    oCase = -1;
    if (!IsPlottable())
        return false;
    const CBoxGeometry geometry(*GetValueAxisView(), *GetCellAxisView(), IsSwapped());
    // The test writes its findings through these references, so the search's own result isn't
    // needed; a part other than 0 is the hit.
    IsInBoxTestFunc test(*GetBoxPlot(), geometry, iPoint, GetHalfWidth(), oPart, oCell, oCase, oValue);
    (void)GetBoxPlot()->FindCell(test);
    return oPart != 0;
}

void zo_CBoxPlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) {
    if (iCaseSource == nullptr || !IsPlottable())
        return;
    // Starts empty unless extending, so a plain marquee that meets no value clears the selection.
    // When extending, the current cases are copied in and hits are only added, never toggled off.
    zan_CRunSet selection;
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    const CBoxGeometry geometry(*GetValueAxisView(), *GetCellAxisView(), IsSwapped());
    SelectABoxPlotPointFunc select(iRect, geometry, selection);
    // Goes over all values, not only outliers, so a marquee across a box also picks up the cases
    // inside it that have no symbol.
    GetBoxPlot()->DoToEachValue(select);
    iCaseSource->SetSelection(selection);
}

bool zo_CBoxPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // The base gets the press first; parts are tested only if it didn't handle it.
    if (zo_CCellPlotView::DoMouseDown(iEvent))
        return true;
    if (!ContainsEventPoint(iEvent) || !IsPlottable())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CCaseDataNode* source = GetPlot()->GetSource();
    if (source == nullptr)
        return false;
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    std::int32_t part = 0;
    std::int32_t cell = -1;
    // Spelled this way because case is a C++ keyword.
    std::int32_t kase = -1;
    double value = 0.0;
    // A press beside every part starts a marquee and still counts as handled.
    if (!FindPartAtPoint(point, part, cell, value, kase)) {
        DragSelect(iEvent, source);
        return true;
    }
    // With Shift or Control held, a repeated click goes on toggling the part instead of sending
    // the inspect command.
    if (iEvent.GetClickCount() > 1 && !extend) {
        zan_SendCommand(GetWindowHandle(), zo_kCmdInspect);
        return true;
    }
    zo_CBoxPlot& plot = *GetBoxPlot();
    {
        // Clearing and selecting happen within one bracket on the source, and the block ends it
        // before the drag below starts.
        zan_CNotifierBracketGuard bracket(source);
        if (extend) {
            plot.ToggleBoxPart(cell, part, kase);
        } else if (!plot.IsBoxPartSelected(cell, part, kase)) {
            source->ClearSelection();
            plot.SelectBoxPart(cell, part, kase);
        }
    }
    // Only an outlier passes its own case to the drag; boxes and whiskers pass -1.
    DragSelectedValues(*source, point, part == zo_CBoxPlot::kOutlier ? kase : -1, iEvent);
    return true;
}

bool zo_CBoxPlotView::AdjustCursor(const zan_SPoint& iPoint) {
    if (zo_CPlotView::AdjustCursor(iPoint))
        return true;
    // The point arrives in root coordinates here and is converted on a copy, as the part search
    // needs local ones.
    zan_SPoint local = iPoint;
    RootToLocal(local);
    std::int32_t part = 0;
    std::int32_t cell = -1;
    std::int32_t kase = -1;
    double value = 0.0;
    if (!FindPartAtPoint(local, part, cell, value, kase))
        return false;
    GetCursor()->Set();
    return true;
}

bool zo_CBoxPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    std::int32_t part = 0;
    std::int32_t cell = -1;
    std::int32_t kase = -1;
    double value = 0.0;
    if (FindPartAtPoint(local, part, cell, value, kase)) {
        ShowPartStatus(part, cell, value, kase);
        return true;
    }
    return zo_CCellPlotView::ShowStatusText(iPoint);
}

void zo_CBoxPlotView::MakePartStatusText(std::int32_t iPart, double iLow, double iHigh, zan_CString& oText) {
    // Maps a part number to its item in the string list: part 1 uses item 3 and part 4 item 5.
    // Entry 0 only fills the array's start, and the range check below keeps every index within the
    // five entries.
    const std::int32_t items[] = {0, 3, 4, 2, 5};
    oText.Clear();
    if (iPart < 1 || iPart > 4)
        return;
    zan_CStringList(kStatusList).GetItem(items[iPart], oText);
    zan_CString number;
    zan_NumberToText(iLow, 4, number);
    // Placeholder 1 takes the low end and 2 the high end, so callers pass the bounds in value
    // order, whatever the axis direction.
    oText.ReplacePlaceholder(1, number);
    zan_NumberToText(iHigh, 4, number);
    oText.ReplacePlaceholder(2, number);
}

void zo_CBoxPlotView::ShowPartStatus(std::int32_t iPart, std::int32_t iCell, double iValue,
                                     std::int32_t iCase) {
    // An outlier has one value and a case instead of a range, so it leaves here before any
    // percentile is asked for.
    if (iPart == zo_CBoxPlot::kOutlier) {
        ShowValueInStatusBar(iCase, iValue, kNaN);
        return;
    }
    zo_CBoxPlot* plot = GetBoxPlot();
    if (plot == nullptr)
        return;
    const double q1 = plot->GetPercentile(iCell, 0.25);
    const double median = plot->GetPercentile(iCell, 0.5);
    const double q3 = plot->GetPercentile(iCell, 0.75);
    // The lower half is the default range and the branches replace it for the other parts. With
    // quartiles 10, 14 and 20 and an upper whisker end of 31, the lower half shows 10 to 14 and
    // the upper whisker 20 to 31.
    double low = q1;
    double high = median;
    if (iPart == zo_CBoxPlot::kUpperHalf) {
        low = median;
        high = q3;
    } else if (iPart == zo_CBoxPlot::kLowerWhisker) {
        low = plot->GetLowerWhiskerEnd(iCell);
        high = q1;
    } else if (iPart == zo_CBoxPlot::kUpperWhisker) {
        low = q3;
        high = plot->GetUpperWhiskerEnd(iCell);
    }
    zan_CString text;
    MakePartStatusText(iPart, low, high, text);
    if (zan_CStatusBar* bar = zan_GetStatusBar())
        bar->SetText(GetWindowHandle(), text);
}
