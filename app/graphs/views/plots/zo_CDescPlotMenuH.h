// The Graph menu items a descriptive statistics plot view adds.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zan_CComponentFrame;
class zan_CView;
class zo_CDescPlot;
class zo_CGraphLayout;

/**
 * Serves the graph's overlay plot (plot 1): Plot Value, Plot Function (only over two numeric axes), the
 * movable value and the squares. Swaps each toggle's text with the state and sets no check marks.
 * Attaches itself to the view.
 */
class zo_CDescPlotMenuH : public zan_CMenuHandler {
public:
    zo_CDescPlotMenuH(zan_CView& ioView, zan_CComponentFrame* iFrame, zo_CGraphLayout& iLayout);
    ~zo_CDescPlotMenuH() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    /** Plot 1 of the layout's graph when it is a descriptive statistics plot. */
    [[nodiscard]] zo_CDescPlot* GetPlot() const;

private:
    zan_CComponentFrame* mFrame;
    zo_CGraphLayout* mLayout;
};
