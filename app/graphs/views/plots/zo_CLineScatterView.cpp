// The view of a line scatter plot: the scatter view over segments joining each legend group's points.
#include "zo_CLineScatterView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/plots/zo_CLineScatterPlot.h"

#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

// Draws the joined segments of a line scatter plot beneath the scatter view's own drawing. Draw
// hands a chain functor to the plot, which feeds it the plotted points; the functor supplies the
// mapping from axis values to pixels and the drawing of one segment, while its base class keeps
// the chains for the given number of groups. It holds references to the context and both axis
// views, so it must not outlive the Draw call that made it.
zo_CLineScatterView::CDrawLineBetweenPointsFunc::CDrawLineBetweenPointsFunc(
    zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& iHorizontal, zo_CCellLinearAxisView& iVertical,
    std::int32_t iGroupCount, const zan_SFillStyle& iFill)
    : zo_CLineChainFunc(iGroupCount), mContext(ioContext), mHorizontal(iHorizontal), mVertical(iVertical),
      mFill(iFill) {}

void zo_CLineScatterView::CDrawLineBetweenPointsFunc::MapToPixels(double iX, double iY, double& oH,
                                                                  double& oV) const {
    oH = mHorizontal.CellToPixel(iX);
    oV = mVertical.CellToPixel(iY);
}

void zo_CLineScatterView::CDrawLineBetweenPointsFunc::DrawSegment(double iFromH, double iFromV, double iToH,
                                                                  double iToV) {
    zan_DrawLine(mContext, zan_SPoint(iFromH, iFromV), zan_SPoint(iToH, iToV), 2, mFill, zan_kDefaultPen);
}

void zo_CLineScatterView::Draw(zan_CCanvas& ioCanvas) {
    auto* plot = dynamic_cast<zo_CLineScatterPlot*>(GetPlot());
    // Both axis views are dereferenced below, so this relies on IsPlottable being true only when
    // they exist.
    if (plot == nullptr || !IsPlottable())
        return;
    zan_CViewContext context(ioCanvas, *this);
    {
        CDrawLineBetweenPointsFunc chains(context, *GetXAxisView(), *GetYAxisView(), plot->CountGroups(),
                                          zan_kBlackOnWhiteFill);
        plot->DoToEachPlottedPoint(chains);
    }
    // Comes after the chains so that the points cover the segment ends.
    DrawPlot(context);
}
