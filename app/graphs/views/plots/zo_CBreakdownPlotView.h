// The view of a breakdown plot: every case of each pair of categories as a symbol in its cell's grid.
#pragma once

#include "zo_CCellPlotView.h"

#include <cstdint>
#include <functional>

class zo_CBreakdownPlot;
class zo_CCellAxisView;

/**
 * Packs the cases of every cell (a category of the horizontal attribute by one of the vertical one) into
 * a near-square grid of symbols around the cell's centre, in case order: a first layer in the plain or
 * selected symbol, a second layer over it for the cases the first leaves, unselected ones in the overflow
 * symbol; more are not drawn. A press selects the case under it (Shift or Control toggles it), a double
 * click inspects, a marquee selects the cases whose places lie in it, over as many layers as a cell needs.
 */
class zo_CBreakdownPlotView : public zo_CCellPlotView {
public:
    /// The grid of one pass: how many symbols fit along each axis in a cell.
    class CCellGrid {
    public:
        CCellGrid(std::int32_t iMaxA, std::int32_t iMaxB, double iSymbolSize)
            : mMaxA(iMaxA), mMaxB(iMaxB), mSize(iSymbolSize) {}
        /// a across and b up for a layer of n cases.
        void ArrangeCases(std::int32_t iCount, std::int32_t& oA, std::int32_t& oB) const;
        /// Visits the places (u across, v up) of a layer of n cases in filling order; answers how many.
        std::int32_t PlaceLayer(std::int32_t iCount,
                                const std::function<void(std::int32_t, std::int32_t)>& iPlace) const;
        /// Places the layer of n cases around the cell centre (h, v): the top-left corner of each square.
        std::int32_t PlaceLayerAt(std::int32_t iCount, double iCentreH, double iCentreV,
                                  const std::function<void(const zan_SPoint&)>& iPlace) const;

        [[nodiscard]] std::int32_t GetMaxA() const { return mMaxA; }
        [[nodiscard]] std::int32_t GetMaxB() const { return mMaxB; }

    private:
        std::int32_t mMaxA;
        std::int32_t mMaxB;
        double mSize;
    };

    zo_CBreakdownPlotView() = default;

    [[nodiscard]] bool AcceptsLegendAttribute() const override { return false; }
    /// No legend and no other companion views.
    void AddLayoutViews(zan_CSuperView* /*iLayoutView*/, std::vector<zan_CView*>& /*ioViews*/) override {}
    void GraphChanged() override {}
    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// The case cursor over a case; elsewhere not handled.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// No text of its own.
    bool ShowStatusText(const zan_SPoint& /*iPoint*/) override { return false; }
    /// Adds the cases whose places lie in the rectangle (after clearing, unless extending); one change.
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    /// The case under the point (local) in the first two layers, -1 for none.
    bool HitCase(const zan_SPoint& iPoint, std::int32_t& oCase);
    [[nodiscard]] CCellGrid MakeGrid() const;

    [[nodiscard]] zo_CBreakdownPlot* GetBreakdownPlot() const;
    [[nodiscard]] zo_CCellAxisView* GetHorizontalAxisView() const;
    [[nodiscard]] zo_CCellAxisView* GetVerticalAxisView() const;
    [[nodiscard]] bool IsPlottable() const;
};
