// The text views of a plot's plotted values and functions, kept in formula order.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <vector>

class zan_CNotification;
class zan_MNotifier;
class zan_CSuperView;
class zan_CView;
class zo_CExpressionView;
class zo_CPlot;
class zo_CPlotView;

/**
 * One text view per formula entry of a plot view's plot: a calculated-value view for a plotted value
 * ('pval'), an equation view "y = …" for a plotted function, in the entry's palette colour; the layout
 * view places them among its widgets. The layout view owns the views; this list only points at them,
 * and the plot view listens to each view's end so that it can forget it.
 */
class zo_CPlotFormulaViews {
public:
    static constexpr double kLineHeight = 18.0;

    /// Makes a view for every entry of the plot in the layout view and appends each to the widget list.
    void Build(zo_CPlotView& ioPlotView, zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews);
    /// 'WNwa' makes the view of the entry added at the notification's index and relays it through the
    /// plot view; 'WNwr' relays the removed entry's view and deletes it. True for those two codes. A
    /// renamed attribute ('Tanc') gives the functions' views the vertical attribute's name as it is now;
    /// a global value added, removed or renamed, or a change of the namespace's data or the plot's values,
    /// redraws every view. Those are left to the plot view too (false).
    bool HandleNotification(zo_CPlotView& ioPlotView, const zan_CNotification& iNotification);
    /// The entry index the view shows, or -1.
    [[nodiscard]] std::int32_t IndexOf(const zan_CView* iView) const;
    [[nodiscard]] zo_CExpressionView* GetView(std::int32_t iIndex) const;
    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(mViews.size()); }
    void InvalidateAll() const;
    /// A plotted value's formula evaluated afresh (its summaries recomputed), shown in its calculated-value
    /// view; NaN for a missing or empty formula.
    double UpdatePlottedValue(zo_CPlot& ioPlot, std::int16_t iIndex) const;
    /// Drops the view that is ending; false when the sender is none of the list's.
    bool Forget(const zan_MNotifier* iEnding);

private:
    zo_CExpressionView* PrivMake(zo_CPlotView& ioPlotView, std::int16_t iIndex);
    /// The name a function's view shows before " = ".
    static zan_CString PrivFunctionName(zo_CPlotView& ioPlotView, const zo_CPlot& iPlot);
    void PrivRenumber();

    zan_CSuperView* mLayoutView = nullptr;
    std::vector<zo_CExpressionView*> mViews;
};
