// The view of a line scatter plot: the scatter view over segments joining each legend group's points.
#pragma once

#include "zo_CScatterView.h"

#include "app/graphs/model/lines/zo_CLineChainFunc.h"

#include "framework/graphics/zan_SFillStyle.h"

class zan_CGraphicsContext;

/**
 * The view of a line scatter plot ('plls'): the segments from each point to the next one of its legend
 * group in case order, one pixel wide and black, under everything the scatter view draws. A case without a
 * finite pair is skipped without breaking its chain; groups never join.
 */
class zo_CLineScatterView : public zo_CScatterView {
public:
    /// Draws the segments of the chains it is handed.
    class CDrawLineBetweenPointsFunc : public zo_CLineChainFunc {
    public:
        CDrawLineBetweenPointsFunc(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& iHorizontal,
                                   zo_CCellLinearAxisView& iVertical, std::int32_t iGroupCount,
                                   const zan_SFillStyle& iFill);

    protected:
        void MapToPixels(double iX, double iY, double& oH, double& oV) const override;
        void DrawSegment(double iFromH, double iFromV, double iToH, double iToV) override;

    private:
        zan_CGraphicsContext& mContext;
        zo_CCellLinearAxisView& mHorizontal;
        zo_CCellLinearAxisView& mVertical;
        zan_SFillStyle mFill;
    };

    zo_CLineScatterView() = default;

    /// The chains, then the scatter view's points, lines and squares; nothing while the plot is not ready.
    void Draw(zan_CCanvas& ioCanvas) override;
};
