// The base of the plot views whose area is divided into cells by categories.
#pragma once

#include "zo_CPlotView.h"

#include <memory>

class zo_CCaseDataNode;
class zo_CNominalLegendView;

/**
 * A plot view over cells, one per category of the attribute on the secondary axis: keeps the primary
 * axis view (the plot's first attribute) and the secondary one, accepts a legend attribute, shows the
 * value under the mouse, zooms the primary axis on Control presses and selects a pressed case. Adds a
 * point legend to the graph's layout, shown while the plot has legend categories.
 */
class zo_CCellPlotView : public zo_CPlotView {
public:
    zo_CCellPlotView() = default;

    void SetPrimaryAxisView(zo_CAxisView* iView) override { mPrimaryAxisView = iView; }
    void SetSecondaryAxisView(zo_CAxisView* iView) override { mSecondaryAxisView = iView; }
    [[nodiscard]] zo_CAxisView* GetPrimaryAxisView() const override { return mPrimaryAxisView; }
    [[nodiscard]] zo_CAxisView* GetSecondaryAxisView() const override { return mSecondaryAxisView; }
    [[nodiscard]] bool AcceptsLegendAttribute() const override { return true; }
    /// The kind's legend (MakeLegendView) of the plot's legend engine, shown while the plot has legend
    /// categories.
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    /// Shows or hides the legend with the plot's legend categories.
    void GraphChanged() override;
    /// A new legend in the layout view: a point legend here.
    [[nodiscard]] virtual zo_CNominalLegendView* MakeLegendView(zan_CSuperView* iLayoutView);
    /// The legend this view last added, while the layout view keeps it; else null.
    [[nodiscard]] zo_CNominalLegendView* GetLegendView() const;
    /// The value (or category) under the point on the primary axis, in the status bar.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// Control and Control-Shift presses inside the view zoom the primary axis.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

    /// A press on a case's mark: a double click without extending inspects; extending toggles the case;
    /// otherwise an unselected case becomes the only selected one ('GRne' from the primary axis view) and
    /// a selected one keeps the selection. One selection change at most. Then, on a numeric primary axis,
    /// the selected cases' values follow the drag along it, one "Undo Drag" when they moved.
    void ClickCase(zo_CCaseDataNode& ioSource, const zan_SPoint& iMark, std::int32_t iCase, bool iExtend,
                   const zan_CMouseEvent& iEvent);

protected:
    /// On a numeric primary axis the selected cases' values follow the drag from the press at the mark (the
    /// pressed case, or -1 for none); one "Undo Drag" when they moved.
    void DragSelectedValues(zo_CCaseDataNode& ioSource, const zan_SPoint& iMark, std::int32_t iCase,
                            const zan_CMouseEvent& iEvent);

private:
    zo_CAxisView* mPrimaryAxisView = nullptr;
    zo_CAxisView* mSecondaryAxisView = nullptr;
    zo_CNominalLegendView* mLegendView = nullptr; // owned by the layout view
    std::weak_ptr<void> mLegendAlive;
};
