// The view of one graph: two axis strips and the plot area.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/text/zan_MMakesControlText.h"
#include "zo_GraphViewsCodes.h"

#include <cstdint>
#include <vector>

class zo_CAxisView;
class zo_CAxisWrapperView;
class zo_CGraph;
class zo_CPlot;
class zo_CPlotView;
class zo_CPlotWrapperView;

/**
 * The spine of a graph on the page: the vertical axis strip (placement 1) at the left, the horizontal one
 * (placement 0) at the bottom and the plot area between them, laid out from the strips' thicknesses. Makes
 * one axis view per axis and one plot view per plot, hands every plot view both axis views, and keeps
 * them current with the graph, its axes and its engines; changes inside a notification bracket redraw
 * once, at its end. The graph model is not owned; the graph layout view owns this view.
 */
class zo_CGraphView : public zan_CSuperView,
                      public zan_MReceiver,
                      public zan_MNotifier,
                      public zan_MMakesControlText {
public:
    zo_CGraphView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_CGraph* iGraph);
    zo_CGraphView(const zo_CGraphView&) = delete;
    zo_CGraphView& operator=(const zo_CGraphView&) = delete;
    ~zo_CGraphView() override;

    [[nodiscard]] zo_CGraph* GetGraph() const { return mGraph; }
    /// The horizontal strip for 0, the vertical one for 1, none otherwise.
    [[nodiscard]] zo_CAxisWrapperView* GetAxisWrapper(std::int32_t iPlacement) const;
    [[nodiscard]] zo_CPlotWrapperView* GetPlotWrapper() const { return mPlotWrapper; }
    /// The plot views in plot order.
    [[nodiscard]] std::vector<zo_CPlotView*> GetPlotViews() const;
    /// Makes or keeps the plot and axis views for the graph's plots and axes, lays out, sends 'GVpc'.
    void RebuildViews();
    void PassWidgetToPlotViews(zan_CView* iView);
    void SetOmitTopLine(bool iOmit) { mOmitTopLine = iOmit; }
    [[nodiscard]] bool GetOmitTopLine() const { return mOmitTopLine; }
    /// At most three passes until the strips' thicknesses settle; each strip at most half the view.
    void LayoutSubViews();
    /// After a change of the text size: the strips' labels take the new size and the strips are measured
    /// and laid out again (tick labels are measured in the current size).
    void RefreshTextSizes();
    /// How many passes the last layout made.
    [[nodiscard]] std::int32_t GetLastLayoutPasses() const { return mLastLayoutPasses; }
    /// How often the plot views were refreshed for data, selection or axis changes.
    [[nodiscard]] std::int32_t GetRefreshCount() const { return mRefreshCount; }

    void CreateSubViews() override;
    void Initialize() override { LayoutSubViews(); }
    void SizeChanged(const zan_SPoint& /*iOldSize*/) override { LayoutSubViews(); }
    void SuperViewResized(const zan_SPoint&, const zan_SPoint&) override {}
    void Draw(zan_CCanvas& ioCanvas) override;
    [[nodiscard]] bool WantsTarget() const override { return IsVisible(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void FillControlText(zan_CControlText& ioText) override;

    void MakePlotView(std::int32_t iIndex, zo_CPlot& ioPlot);
    void AttachAxisView(std::int32_t iIndex, zo_CAxisView* iAxisView);

private:
    void PrivMakeViews();
    void PrivAxisScaleChanged();
    void PrivUpdateAxisLabels();
    void PrivRefreshPlotViews();

    zo_CGraph* mGraph;
    zo_CPlotWrapperView* mPlotWrapper = nullptr;
    zo_CAxisWrapperView* mHorizontalAxisWrapper = nullptr;
    zo_CAxisWrapperView* mVerticalAxisWrapper = nullptr;
    bool mOmitTopLine = false;
    std::int32_t mLastLayoutPasses = 0;
    std::int32_t mRefreshCount = 0;
};
