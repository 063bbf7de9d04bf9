// The plot view of the binned plot kinds: one bar per bin of every cell, selected shares in red.
#include "zo_CDistPlotView.h"

#include "zo_CDragSelectionTracker.h"
#include "zo_CPlotSpec.h"
#include "zo_UGraphDilation.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CDistributionPlot.h"
#include "app/graphs/model/plots/zo_CDragDotCommand.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CStreamedAnalysisCommand.h"
#include "app/graphs/model/zo_CWidgetNotification.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CDoToEachDistBinFunc.h"
#include "app/analysis/zo_CTestDistBinFunc.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollectionOrder.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/trackers/zan_CTracker.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The pixels of one bin in the normal orientation: x along the bins, y across (outer end, zero line).
struct SBinPixels {
    double x1;
    double x2;
    double y1;
    double y2;
};

// Bins lie in cell 0 of the primary axis, while heights are measured in the bin's own cell of the
// secondary axis, so each cell has its own zero line. Drawing, hit tests and selection all place
// bins through this function, which keeps them in step.
SBinPixels PlaceBin(zo_CCellLinearAxisView& ioPrimary, zo_CCellLinearAxisView& ioSecondary,
                    std::int32_t iCell, double iLower, double iUpper, double iHeight) {
    return {ioPrimary.ValueToPixel(0, iLower), ioPrimary.ValueToPixel(0, iUpper),
            ioSecondary.ValueToPixel(iCell, iHeight), ioSecondary.ValueToPixel(iCell, 0.0)};
}

// Takes coordinates in the normal orientation. (10, 80, 30, 120) stays as it is, or becomes (80,
// 10, 120, 30) when swapped. Normalizing comes last because an axis may run against the pixels and
// give the edges in reverse order.
zan_SRect Oriented(zan_SRect iRect, bool iSwapped) {
    if (iSwapped)
        iRect.Transpose();
    iRect.Normalize();
    return iRect;
}

// Draws a bar and, over it, the share of selected cases measured from the bar's outer end. It
// reports through oDrew whether any bar was drawn, so the caller must set that flag to false
// first.
class PlotABarFunc : public zo_CDoToEachDistBinFunc {
public:
    PlotABarFunc(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioPrimary,
                 zo_CCellLinearAxisView& ioSecondary, bool iSwapped, bool* oDrew)
        : mContext(ioContext), mPrimary(ioPrimary), mSecondary(ioSecondary), mSwapped(iSwapped),
          mDrew(oDrew) {}

    // The height test is written as a negation so that NaN is rejected along with zero and
    // negative heights.
    void operator()(std::int32_t iCell, std::int32_t /*iBin*/, double iLower, double iUpper, double iHeight,
                    double iSelected) override {
        // A bin of zero width has an infinite height: it has no bar to draw within its cell.
        if (!(iHeight > 0.0) || std::isinf(iHeight))
            return;
        *mDrew = true;
        const SBinPixels p = PlaceBin(mPrimary, mSecondary, iCell, iLower, iUpper, iHeight);
        zan_SRect bar = Oriented(zan_SRect(p.x1, p.y1, p.x2, p.y2), mSwapped);
        // The extra pixel makes neighbours share a frame line. Bins at pixels 10 to 20 and 20 to
        // 30 give bars 10 to 21 and 20 to 31.
        bar.right += 1.0;
        bar.bottom += 1.0;
        zan_DrawRect(mContext, bar, 3, zo_CPlotSpec::kBarFill, zan_kDefaultPen);
        if (!(iSelected > 0.0))
            return;
        // Where the selected share ends, counted down from the top of the bar. With height 10 and
        // 4 selected, red runs from 10 to 6.
        const double s = mSecondary.ValueToPixel(iCell, iHeight - iSelected);
        zan_SRect red;
        if (!mSwapped) {
            // At least 2 pixels deep, so a tiny share can still be seen, but no deeper than the
            // bar. With the outer end at 100 and s at 100.5, the red ends at 102.
            const double end = std::min(std::max(p.y1 + 2.0, s), bar.bottom);
            red = zan_SRect(p.x1, p.y1, p.x2, end);
            red.Normalize();
            // Starts one pixel in from the left and top so that the bar's frame stays visible
            // there.
            red.left += 1.0;
            red.top += 1.0;
        } else {
            // The same rule mirrored, since a swapped bar has its outer end at the right. With the
            // outer end at 200 and s at 199.5, the red reaches back to 198.
            const double end = std::max(std::min(s, p.y1 - 2.0), bar.left);
            // The rectangle is written in the normal orientation and then transposed, so here the
            // bin edges become top and bottom.
            red = Oriented(zan_SRect(p.x1, p.y1, p.x2, end), true);
            red.top += 1.0;
        }
        // A fill covers its device pixels only: one pixel more each way, kept inside the bar.
        red.right = std::min(red.right + 1.0, bar.right);
        // Together with the line above, keeps the added pixel from spilling over the bar's far
        // edges.
        red.bottom = std::min(red.bottom + 1.0, bar.bottom);
        zan_DrawRect(mContext, red, 2, zo_CPlotSpec::kSelectedFill, zan_kDefaultPen);
    }

private:
    zan_CGraphicsContext& mContext;
    zo_CCellLinearAxisView& mPrimary;
    zo_CCellLinearAxisView& mSecondary;
    bool mSwapped;
    // Set to true by a drawn bar and not reset here.
    bool* mDrew;
};

// Draws each cell's zero line across the whole plot, at the place where that cell's bars begin.
class DrawCellSeparatorFunc : public zo_UNominal::CDoToEachCategoryFunc {
public:
    DrawCellSeparatorFunc(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioSecondary,
                          double iExtent, bool iSwapped)
        : mContext(ioContext), mSecondary(ioSecondary), mExtent(iExtent), mSwapped(iSwapped) {}

    void operator()(std::int32_t iCell, const zan_CString& /*iName*/, std::int32_t /*iCount*/,
                    std::int32_t /*iSelected*/) override {
        const double p = mSecondary.ValueToPixel(iCell, 0.0);
        const zan_SPoint from = mSwapped ? zan_SPoint(p, 0.0) : zan_SPoint(0.0, p);
        const zan_SPoint to = mSwapped ? zan_SPoint(p, mExtent) : zan_SPoint(mExtent, p);
        zan_DrawLine(mContext, from, to, 2, zo_CPlotSpec::kSeparatorFill, zan_kDefaultPen);
    }

private:
    zan_CGraphicsContext& mContext;
    zo_CCellLinearAxisView& mSecondary;
    // Length of the plot along the bins: its width normally, its height when swapped.
    double mExtent;
    bool mSwapped;
};

/// The common fields of the hit-test function objects.
class CBinTestFunc : public zo_CTestDistBinFunc {
public:
    CBinTestFunc(zo_CCellLinearAxisView& ioPrimary, zo_CCellLinearAxisView& ioSecondary, bool iSwapped,
                 const zan_SPoint& iPoint)
        : mPrimary(ioPrimary), mSecondary(ioSecondary), mSwapped(iSwapped), mPoint(iPoint) {}

protected:
    zo_CCellLinearAxisView& mPrimary;
    zo_CCellLinearAxisView& mSecondary;
    bool mSwapped;
    zan_SPoint mPoint;
};

// Hits the inside of a bar, leaving its border to the frame test. A bar at pixels 10 to 20 is
// widened to 21 like the drawn one and then inset, so it answers from 12 to 19. Bars just a few
// pixels wide or high have no inside to hit.
class IsInBarTestFunc : public CBinTestFunc {
public:
    using CBinTestFunc::CBinTestFunc;
    bool operator()(std::int32_t iCell, std::int32_t /*iBin*/, double iLower, double iUpper, double iHeight,
                    double /*iSelected*/) override {
        const SBinPixels p = PlaceBin(mPrimary, mSecondary, iCell, iLower, iUpper, iHeight);
        zan_SRect bar = Oriented(zan_SRect(p.x1, p.y1, p.x2 + 1.0, p.y2), mSwapped);
        bar.Inset(2.0, 2.0);
        return bar.Contains(mPoint);
    }
};

// Hits the two bin edges, the ones that can be dragged, and notes which was met: 1 for the lower,
// 2 for the upper. The bar's outer end isn't tested.
class IsInBarFrameTestFunc : public CBinTestFunc {
public:
    IsInBarFrameTestFunc(zo_CCellLinearAxisView& ioPrimary, zo_CCellLinearAxisView& ioSecondary,
                         bool iSwapped, const zan_SPoint& iPoint, std::int32_t* oEdge)
        : CBinTestFunc(ioPrimary, ioSecondary, iSwapped, iPoint), mEdge(oEdge) {}
    bool operator()(std::int32_t iCell, std::int32_t /*iBin*/, double iLower, double iUpper, double iHeight,
                    double /*iSelected*/) override {
        const SBinPixels p = PlaceBin(mPrimary, mSecondary, iCell, iLower, iUpper, iHeight);
        // The upper edge is tested where it is drawn, one pixel further. A bin at 10 to 20 has
        // bands from 8 to 12 and from 19 to 23.
        const double u = p.x2 + 1.0;
        const zan_SRect lower = Oriented(zan_SRect(p.x1 - 2.0, p.y1, p.x1 + 2.0, p.y2), mSwapped);
        const zan_SRect upper = Oriented(zan_SRect(u - 2.0, p.y1, u + 2.0, p.y2), mSwapped);
        // Where a narrow bin's bands overlap, the lower edge wins.
        if (lower.Contains(mPoint))
            *mEdge = 1;
        else if (upper.Contains(mPoint))
            *mEdge = 2;
        // Reads the shared result, so it must be 0 before the search starts; IsInBarFrame sees to
        // that.
        return *mEdge != 0;
    }

private:
    std::int32_t* mEdge;
};

// Hits the inside of the selected share. ClickBar uses it to tell a press on selected cases from
// one on the rest of the bar.
class IsInBarSelectionTestFunc : public CBinTestFunc {
public:
    using CBinTestFunc::CBinTestFunc;
    bool operator()(std::int32_t iCell, std::int32_t /*iBin*/, double iLower, double iUpper, double iHeight,
                    double iSelected) override {
        if (!(iSelected > 0.0))
            return false;
        const SBinPixels p = PlaceBin(mPrimary, mSecondary, iCell, iLower, iUpper, iHeight);
        // Uses the share's own extent, without the 2 pixel minimum that the drawing applies.
        const double s = mSecondary.ValueToPixel(iCell, iHeight - iSelected);
        zan_SRect red = Oriented(zan_SRect(p.x1, p.y1, p.x2 + 1.0, s), mSwapped);
        red.Inset(2.0, 2.0);
        return red.Contains(mPoint);
    }
};

// Selects the cases of each bin whose bar overlaps a rectangle. A bar that is partly covered
// counts as a whole, and cases already selected are not cleared here.
class SelectADistBarFunc : public zo_CDoToEachDistBinFunc {
public:
    SelectADistBarFunc(const zan_SRect& iRect, zo_CDistributionPlot& ioPlot,
                       zo_CCellLinearAxisView& ioPrimary, zo_CCellLinearAxisView& ioSecondary, bool iSwapped)
        : mRect(iRect), mPlot(ioPlot), mPrimary(ioPrimary), mSecondary(ioSecondary), mSwapped(iSwapped) {}
    void operator()(std::int32_t iCell, std::int32_t iBin, double iLower, double iUpper, double iHeight,
                    double /*iSelected*/) override {
        if (!(iHeight > 0.0))
            return;
        const SBinPixels p = PlaceBin(mPrimary, mSecondary, iCell, iLower, iUpper, iHeight);
        zan_SRect bar = Oriented(zan_SRect(p.x1, p.y1, p.x2, p.y2), mSwapped);
        bar.Intersect(mRect);
        // Needs an overlap with some area. A bar from 10 to 20 and a rectangle starting at 20 meet
        // in an empty strip, and the bin isn't selected.
        if (bar.left < bar.right && bar.top < bar.bottom)
            mPlot.SelectBinCases(iCell, iBin);
    }

private:
    // Held by reference, so the rectangle must outlive this object.
    const zan_SRect& mRect;
    zo_CDistributionPlot& mPlot;
    zo_CCellLinearAxisView& mPrimary;
    zo_CCellLinearAxisView& mSecondary;
    bool mSwapped;
};

} // namespace

zo_CDistPlotView::zo_CDistPlotView() {
    MakeCursors();
}

zo_CDistPlotView::~zo_CDistPlotView() = default;

// One cursor for each orientation, set by AdjustCursor over a bin edge. Calling this again
// replaces both.
void zo_CDistPlotView::MakeCursors() {
    mBoundCursor = std::make_unique<zan_CCursor>(4103);
    mSwappedBoundCursor = std::make_unique<zan_CCursor>(4105);
}

void zo_CDistPlotView::SetPlot(zo_CPlot* iPlot) {
    zo_CPlotView::SetPlot(iPlot);
    if (iPlot == nullptr)
        return;
    // These codes have no branch of their own in ReceiveNotification; they are there for
    // mFormulaViews, which is offered the plot's notifications before the rest is handled.
    for (const std::uint32_t code : {zo_kWidgetAddedCode, zo_kWidgetRemovedCode, zo_kGlobalAddedCode,
                                     zo_kGlobalRemovedCode, zo_kGlobalRenamedCode, zo_kAttributeNameChanged})
        ListenTo(iPlot, code);
}

// Bars grow from zero, so the count axis is pinned there as soon as it is known. A null view or
// one of another kind is stored but pins nothing.
void zo_CDistPlotView::SetSecondaryAxisView(zo_CAxisView* iView) {
    mSecondaryAxisView = iView;
    if (zo_CCellLinearAxisView* counts = GetCountAxisView())
        if (zo_CCellLinearAxis* axis = counts->GetLinearAxis())
            axis->SetPinnedAtZero(true);
}

// Null without a plot or with one of another kind. Code that dereferences the result checks
// HasData first or is reached from code that did.
zo_CDistributionPlot* zo_CDistPlotView::GetDistPlot() const {
    return dynamic_cast<zo_CDistributionPlot*>(GetPlot());
}

zo_CCellLinearAxisView* zo_CDistPlotView::GetValueAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(mPrimaryAxisView);
}

zo_CCellLinearAxisView* zo_CDistPlotView::GetCountAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(mSecondaryAxisView);
}

// Says that plot and both axes are in place, not that any bin holds a case; DrawBars deals with a
// plot whose bins are all empty.
bool zo_CDistPlotView::HasData() const {
    const zo_CDistributionPlot* plot = GetDistPlot();
    return plot != nullptr && plot->IsReadyToPlot() && GetValueAxisView() != nullptr &&
           GetCountAxisView() != nullptr;
}

void zo_CDistPlotView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    mFormulaViews.Build(*this, iLayoutView, ioViews);
}

// A formula's text selects element 4 with the formula's index. Any other view, or none, selects
// element 0.
void zo_CDistPlotView::WidgetSelected(zan_CView* iView) {
    zo_CPlot* plot = GetPlot();
    if (plot == nullptr)
        return;
    const std::int32_t index = mFormulaViews.IndexOf(iView);
    if (index >= 0)
        plot->SetSelectedElement(4, index);
    else
        plot->SetSelectedElement(0, mFormulaViews.Count());
}

// A dying formula text is forgotten and goes no further. Other dying senders pass on to the base,
// and the plot's own news is offered to the formula views first.
void zo_CDistPlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    // A formula's view that the layout view deletes.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && ioNotification.GetSender() != GetPlot() &&
        mFormulaViews.Forget(ioNotification.GetSender()))
        return;
    if (GetPlot() != nullptr && ioNotification.GetSender() == GetPlot() &&
        mFormulaViews.HandleNotification(*this, ioNotification)) {
        Invalidate();
        return;
    }
    const std::uint32_t code = ioNotification.GetCode();
    // Passed on to this view's own listeners before the base handles the notification, the change
    // first and the end code second.
    if (code == zo_kPlotDisplayChangedCode || code == zo_kPlotChangedCode ||
        code == zo_kPlotValuesChangedCode) {
        BroadcastCode(zo_kPlotChangedCode);
        BroadcastCode(zo_kGraphNotifyEndCode);
    }
    zo_CPlotView::ReceiveNotification(ioNotification);
}

// The base draws first, so the bars lie over whatever it paints.
void zo_CDistPlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    zan_CViewContext context(ioCanvas, *this);
    if (HasData())
        DrawBars(context);
}

void zo_CDistPlotView::DrawBars(zan_CGraphicsContext& ioContext) {
    const bool swapped = IsSwapped();
    zan_SPoint size;
    GetSize(size);
    // Starts as false and is set by the bars; it decides below whether the empty plot is drawn.
    bool drew = false;
    PlotABarFunc bars(ioContext, *GetValueAxisView(), *GetCountAxisView(), swapped, &drew);
    GetDistPlot()->DoToEachBin(bars);
    // Made after the bars are drawn, so the zero lines lie over the bars' inner ends.
    DrawCellSeparatorFunc separators(ioContext, *GetCountAxisView(), swapped ? size.v : size.h, swapped);
    GetDistPlot()->DoToEachCell(separators);
    // Reached when no bin had a finite height above zero.
    if (!drew)
        DrawEmptyPlot(ioContext);
}

// The cell and bin are set to -1 before anything else, so they hold no stale numbers when there is
// no data.
bool zo_CDistPlotView::IsInBar(const zan_SPoint& iPoint, std::int32_t& oCell, std::int32_t& oBin) {
    oCell = -1;
    oBin = -1;
    if (!HasData())
        return false;
    IsInBarTestFunc test(*GetValueAxisView(), *GetCountAxisView(), IsSwapped(), iPoint);
    return GetDistPlot()->FindBin(oCell, oBin, test);
}

bool zo_CDistPlotView::IsInBarFrame(const zan_SPoint& iPoint, std::int32_t& oCell, std::int32_t& oEdge,
                                    std::int32_t& oBin) {
    // Must be 0 before the search, as the test object takes any other number for a hit.
    oEdge = 0;
    oCell = -1;
    oBin = -1;
    if (!HasData())
        return false;
    IsInBarFrameTestFunc test(*GetValueAxisView(), *GetCountAxisView(), IsSwapped(), iPoint, &oEdge);
    return GetDistPlot()->FindBin(oCell, oBin, test);
}

bool zo_CDistPlotView::IsInBarSelection(const zan_SPoint& iPoint) {
    if (!HasData())
        return false;
    IsInBarSelectionTestFunc test(*GetValueAxisView(), *GetCountAxisView(), IsSwapped(), iPoint);
    // FindBin needs somewhere to put the cell and bin; only the yes or no is used here.
    std::int32_t cell = -1;
    std::int32_t bin = -1;
    return GetDistPlot()->FindBin(cell, bin, test);
}

// The base gets the first say. If it didn't handle the point, bin edges are tried, then bars, in
// the same order as in DoMouseDown, so the cursor agrees with what a press would do.
bool zo_CDistPlotView::AdjustCursor(const zan_SPoint& iPoint) {
    const bool handled = zo_CPlotView::AdjustCursor(iPoint);
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (!handled && HasData()) {
        std::int32_t cell = -1;
        std::int32_t edge = 0;
        std::int32_t bin = -1;
        if (IsInBarFrame(local, cell, edge, bin)) {
            if (zan_CCursor* cursor = GetBoundCursor(IsSwapped()))
                cursor->Set();
            ShowBoundStatus(cell, bin, edge);
            return true;
        }
        if (IsInBar(local, cell, bin)) {
            ShowBarStatus(cell, bin);
            zan_GetResourceCursor28670().Set();
            return true;
        }
    }
    // Reached away from the bars, and also when the base has already set a cursor; the arrow is
    // then left out.
    UpdateStatusBar(local);
    if (!handled)
        zan_GetArrowCursor().Set();
    return true;
}

// Shows the position of the edge under the mouse; NaN leaves the second value out.
void zo_CDistPlotView::ShowBoundStatus(std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge) {
    const double value = GetDistPlot()->GetBinEdge(iCell, iBin, iEdge == 1 ? 1 : 2);
    ShowValueInStatusBar(-1, value, std::numeric_limits<double>::quiet_NaN());
}

// Fills a text pattern with the bin's lower edge, the attribute's name, the upper edge and the
// count, as placeholders 1 to 4. The number string is reused, so each replacement has to come
// before the next conversion.
void zo_CDistPlotView::MakeBarStatusText(std::int32_t iCell, std::int32_t iBin, zan_CString& oText) {
    zo_CDistributionPlot& plot = *GetDistPlot();
    const double lower = plot.GetBinEdge(iCell, iBin, 1);
    const double upper = plot.GetBinEdge(iCell, iBin, 2);
    const double count = plot.GetBinValue(iCell, iBin);
    std::int32_t singular = 0;
    std::int32_t plural = 0;
    // The item numbers come from a separate method, which lets the wording differ while the
    // placeholders stay the same.
    GetBarStatusTextItems(singular, plural);
    // Plural wording starts above 1, so a count of 1 or less takes the singular item.
    oText = zan_CString::LoadListItem(1474, count > 1.0 ? plural : singular);
    zan_CString number;
    zan_NumberToText(lower, 4, number);
    oText.ReplacePlaceholder(1, number);
    zan_CString name;
    plot.GetAttributeName(0, name);
    oText.ReplacePlaceholder(2, name);
    zan_NumberToText(upper, 4, number);
    oText.ReplacePlaceholder(3, number);
    zan_NumberToText(count, 2, number);
    oText.ReplacePlaceholder(4, number);
}

void zo_CDistPlotView::ShowBarStatus(std::int32_t iCell, std::int32_t iBin) {
    zan_CStatusBar* bar = zan_GetStatusBar();
    if (bar == nullptr)
        return;
    zan_CString text;
    MakeBarStatusText(iCell, iBin, text);
    bar->SetText(GetWindowHandle(), text);
}

void zo_CDistPlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    zo_CCellLinearAxisView* primary = GetValueAxisView();
    zo_CCellLinearAxisView* secondary = GetCountAxisView();
    if (primary == nullptr || secondary == nullptr)
        return;
    const bool swapped = IsSwapped();
    // Splits the local point into a part along the bins and one across them. At h = 30, v = 90 a
    // swapped plot reads 90 along and 30 across.
    const double along = swapped ? iPoint.v : iPoint.h;
    const double across = swapped ? iPoint.h : iPoint.v;
    // Each axis first finds the cell under the pixel and then reads the value within that cell, as
    // the same count has a different pixel in each cell.
    const double a = primary->PixelToValue(primary->PixelToCellIndex(along), along);
    const double b = secondary->PixelToValue(secondary->PixelToCellIndex(across), across);
    ShowValueInStatusBar(-1, a, b);
}

// Returns false when the press is outside the view or no zoom mode is active, so DoMouseDown goes
// on to the bars. A zoom applies along the primary axis.
bool zo_CDistPlotView::TryZoomClick(const zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent))
        return false;
    const std::int32_t mode = GetZoomMode(iEvent);
    if (mode == 0)
        return false;
    return zo_UGraphDilation::DilatePlotAlongAxis(*this, mPrimaryAxisView, iEvent, mode);
}

bool zo_CDistPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // Comes before the data check, so zooming doesn't depend on the plot being ready.
    if (TryZoomClick(iEvent))
        return true;
    if (!ContainsEventPoint(iEvent) || !HasData())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    std::int32_t cell = -1;
    std::int32_t edge = 0;
    std::int32_t bin = -1;
    // Edges come before bars, because the bands around an edge reach into the bars on both sides.
    if (IsInBarFrame(point, cell, edge, bin)) {
        DragBinBoundary(iEvent, cell, edge, bin);
        return true;
    }
    if (IsInBar(point, cell, bin)) {
        ClickBar(iEvent, cell, bin, point);
        return true;
    }
    // A double click on the empty background isn't claimed here.
    if (iEvent.GetClickCount() == 2)
        return false;
    zo_CAnalysisEngine* engine = GetPlot()->GetAnalysisEngine();
    zo_CCaseDataNode* source = engine != nullptr ? engine->GetSource() : nullptr;
    // With no case source there is nothing to select from, and the press is left unhandled.
    if (source == nullptr)
        return false;
    DragSelect(iEvent, source);
    return true;
}

// Lets a tracker move one edge of a bin and records the drag as an undoable command. Without an
// engine or a graph it does nothing, though DoMouseDown still counts the press as handled.
void zo_CDistPlotView::DragBinBoundary(const zan_CMouseEvent& iEvent, std::int32_t iCell, std::int32_t iEdge,
                                       std::int32_t iBin) {
    zo_CAnalysisEngine* engine = GetPlot()->GetAnalysisEngine();
    zo_CGraphLayout* layout = GetLayout();
    if (engine == nullptr || layout == nullptr || layout->GetGraph() == nullptr)
        return;
    std::unique_ptr<zan_CTracker> tracker = MakeBoundTracker(*GetValueAxisView(), iCell, iEdge, iBin);
    std::int32_t undo = 0;
    std::int32_t redo = 0;
    GetBoundDragUndoItems(undo, redo);
    // Built before the tracker runs, so anything it takes from the graph at construction dates
    // from before the drag.
    auto command = std::make_unique<zo_CStreamedAnalysisCommand>(GetCommandOwner(), *layout->GetGraph(),
                                                                 static_cast<std::uint32_t>(GetPlotIndex()),
                                                                 typeid(*engine), 704, undo, redo);
    // Ownership is given up only when the command is posted; after a drag that Track rejects, the
    // unique_ptr deletes it.
    if (tracker->Track(iEvent))
        command.release()->Post(true);
}

// First settles the selection, then lets the selected cases be dragged. With Shift or Control a
// press on red deselects the bin and elsewhere in the bar adds it. A plain press off the red makes
// this bin the whole selection, and on the red it keeps the selection, so that several bins can be
// dragged together.
void zo_CDistPlotView::ClickBar(const zan_CMouseEvent& iEvent, std::int32_t iCell, std::int32_t iBin,
                                const zan_SPoint& iPoint) {
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    // Has to be read before the selection changes below, since those changes move the red share.
    const bool onRed = IsInBarSelection(iPoint);
    zo_CDistributionPlot& plot = *GetDistPlot();
    zo_CAnalysisEngine* engine = plot.GetAnalysisEngine();
    zo_CCaseDataNode* source = engine != nullptr ? engine->GetSource() : nullptr;
    if (extend && onRed) {
        plot.DeselectBinCases(iCell, iBin);
    } else if (extend) {
        plot.SelectBinCases(iCell, iBin);
    } else if (!onRed) {
        // Spans both calls, so clearing and selecting fall within one bracket on the source.
        zan_CNotifierBracketGuard bracket(source);
        plot.DeselectAllCases();
        plot.SelectBinCases(iCell, iBin);
    }
    // A source comes only from an engine, so past this point the engine isn't null either.
    if (source == nullptr)
        return;
    // The selected cases follow the mouse along the binned attribute; one undo step when they moved.
    zo_CAttributeReference reference;
    engine->GetRoleAttributeRef(0, reference);
    zo_CCollectionOrder cases;
    if (const zan_CRunSet* selected = source->GetSelection())
        cases.SetFromRunSet(*source, *selected);
    // Possible after deselecting the last selected bin; there is nothing to drag then.
    if (cases.GetCount() == 0)
        return;
    // Read before tracking starts, because the command needs the values from before the move.
    std::vector<double> before = zo_CDragDotCommand::ReadValues(cases, reference);
    const bool swapped = IsSwapped();
    const double along = swapped ? iPoint.v : iPoint.h;
    zo_CCellLinearAxisView& axis = *GetValueAxisView();
    // Handed to the tracker and read again for the command once Track has returned.
    double shift = 0.0;
    // The drag is measured from the value under the press, not from the edge or centre of the bar.
    zo_CDragSelectionTracker tracker(*this, axis, *source, -1, cases, reference, axis.PixelToValue(0, along),
                                     swapped, shift);
    if (tracker.Track(iEvent))
        (new zo_CDragDotCommand(GetCommandOwner(), *source, cases, reference, shift, std::move(before)))
            ->Post(true);
}

void zo_CDistPlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* /*iCaseSource*/, bool iExtend) {
    if (!HasData())
        return;
    // Clearing must come before the loop, which only adds cases; an extending drag keeps what was
    // selected.
    if (!iExtend)
        GetDistPlot()->DeselectAllCases();
    // The rectangle is compared with the bars in this view's own pixels, using the same placement
    // as the drawing.
    SelectADistBarFunc select(iRect, *GetDistPlot(), *GetValueAxisView(), *GetCountAxisView(), IsSwapped());
    GetDistPlot()->DoToEachBin(select);
}
