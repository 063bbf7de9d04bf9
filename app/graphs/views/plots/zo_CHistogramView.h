// The view of a histogram: the binned view with its count axis following the scale, its Scale menu and
// its control text.
#pragma once

#include "zo_CDistPlotView.h"

class zo_CHistogram;
class zo_CHistogramMenuH;

/**
 * Keeps the count axis's label, whole-number ticks and bounds in step with the histogram's scale (count,
 * density or relative frequency), serves the Graph menu's Scale submenu, describes the bin width and start
 * as editable numbers in the graph's text, and gives the binned view its edge tracker and its texts for
 * half-open bins and histogram drags.
 */
class zo_CHistogramView : public zo_CDistPlotView {
public:
    zo_CHistogramView() = default;
    ~zo_CHistogramView() override;

    /// Also listens to the plot for 'HSsc'.
    void SetPlot(zo_CPlot* iPlot) override;
    /// The base's, then the count axis follows the scale.
    void SetSecondaryAxisView(zo_CAxisView* iView) override;
    /// The base's, then a Scale menu handler for the plot, in place of an earlier one.
    void SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) override;
    /// "\r\nHistogram: Bin width: <width> starting at: <start>", both editable, then the two axes' texts.
    void MakeControlText(zan_CControlText& ioText) override;
    /// 'HSsc': the count axis takes the scale's label, ticks and bounds, then 'PWch' and 'GRne'.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::unique_ptr<zan_CTracker> MakeBoundTracker(zo_CCellLinearAxisView& iAxisView,
                                                                 std::int32_t iCell, std::int32_t iEdge,
                                                                 std::int32_t iBin) override;
    void GetBarStatusTextItems(std::int32_t& oSingular, std::int32_t& oPlural) const override {
        oSingular = 6;
        oPlural = 7;
    }
    void GetBoundDragUndoItems(std::int32_t& oUndo, std::int32_t& oRedo) const override {
        oUndo = 24;
        oRedo = 25;
    }

    /// Whole-number ticks exactly on the count scale, and the scale's label.
    void UpdateCountAxis();
    [[nodiscard]] zo_CHistogram* GetHistogram() const;
    [[nodiscard]] zo_CHistogramMenuH* GetMenuHandler() const { return mMenuHandler; }

private:
    zo_CHistogramMenuH* mMenuHandler = nullptr;
};
