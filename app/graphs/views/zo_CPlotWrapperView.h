// The plot area of a graph view: it holds one plot view per plot.
#pragma once

#include "zo_CGraphDroppableView.h"

/**
 * The droppable plot area: its subviews are the plot views of the graph in plot order, each the size of
 * the area and attached to the area's handlers; a dropped attribute goes to the legend when the first plot
 * view accepts one. Owned by the graph view.
 */
class zo_CPlotWrapperView : public zo_CGraphDroppableView {
public:
    zo_CPlotWrapperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame);
    ~zo_CPlotWrapperView() override;

    /// Gives every plot view the same size.
    void SetSize(const zan_SPoint& iSize) override;
    void AddSubView(zan_CView* iView) override;
    void RemoveSubView(zan_CView* iView) override;
    /// Lets each plot view draw under the others first.
    void Draw(zan_CCanvas& ioCanvas) override;

    [[nodiscard]] std::int32_t GetPlacementSlot() const override { return 2; }
    [[nodiscard]] bool IsDropEnabled() override;

    [[nodiscard]] std::int32_t GetSubViewCount() const { return CountSubViews(); }
    [[nodiscard]] zan_CView* GetSubView(std::int32_t iIndex) const {
        return GetSubViews()[static_cast<std::size_t>(iIndex)];
    }
};
