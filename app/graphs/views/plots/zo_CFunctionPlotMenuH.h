// The Graph menu items of the function plot view: Movable Line, Plot Value and Plot Function.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zan_CView;
class zo_CFunctionPlot;
class zo_CGraphLayout;

/**
 * Enables the three items with their own texts; Movable Line is checked while the line shows. Plot Value
 * and Plot Function start a new plotted formula of their kind in the formula editor; Movable Line posts
 * the undoable show or hide of the line. Attaches itself to the view.
 */
class zo_CFunctionPlotMenuH : public zan_CMenuHandler {
public:
    zo_CFunctionPlotMenuH(zan_CView& ioView, zo_CGraphLayout& ioLayout, zo_CFunctionPlot& ioPlot);
    ~zo_CFunctionPlotMenuH() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

private:
    zan_CView* mView;
    zo_CGraphLayout* mLayout;
    zo_CFunctionPlot* mPlot;
};
