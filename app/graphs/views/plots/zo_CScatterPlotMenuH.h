// The Graph menu items a scatter plot view adds: fitted lines, squares, the residual plot, plotted formulas.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

#include <cstdint>

class zan_CComponentFrame;
class zan_CView;
class zo_CGraphLayout;
class zo_CPlot;
class zo_CScatterPlot;

/**
 * Names nothing of its own: the items keep their first texts and show the plot's state with check marks.
 * Least-Squares Line, Median-Median Line, Show Squares and Lock Intercept at Zero post a
 * zo_CScatterMenuCommand with the corners of the axes' bounds; Movable Line a zo_CMovableLineCommand;
 * Make Residual Plot a zo_CMakeResidualPlotCommand that removes the residual plot when it already shows
 * the chosen line; Plot Value and Plot Function start a new plotted formula. Attaches itself to the view.
 */
class zo_CScatterPlotMenuH : public zan_CMenuHandler {
public:
    /** Attaches the handler to the view's handlers; when that fails the handler is gone and it throws. */
    zo_CScatterPlotMenuH(zan_CView& ioView, zan_CComponentFrame* iFrame, zo_CGraphLayout& iLayout,
                         zo_CScatterPlot& iPlot);
    ~zo_CScatterPlotMenuH() override;

    /** Always true, also without the update flag. */
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    /** Deselects the layout's widgets, points the plot at a new entry of the kind of 41219 ('pval') or
     *  41230 ('pfun') and sends Edit Formula (39032) to the frame's window. */
    static void StartPlottedFormula(zo_CGraphLayout& ioLayout, zo_CPlot& ioPlot, const zan_CComponentFrame* iFrame,
                                    std::uint32_t iCommand);

private:
    zan_CComponentFrame* mFrame;
    zo_CScatterPlot* mPlot;
    zo_CGraphLayout* mLayout;
};
