// The base of the plot views that show each case of a numeric attribute as one symbol.
#pragma once

#include "zo_CCellPlotView.h"

#include "app/analysis/zo_UAnalysis.h"

#include <memory>

class zan_CRunSet;
class zo_CCellAxisView;
class zo_CCellLinearAxisView;
class zo_CCellPlot;

/**
 * Draws the cases of a dot plot in two passes (unselected, then selected on top), finds the case under a
 * point, selects a pressed case, shows the case's value in the status bar and selects the cases inside a
 * marquee with one selection change. Where each symbol goes is the kind's, through three function objects
 * made for one pass each, which place every case alike.
 */
class zo_CDotPlotView : public zo_CCellPlotView {
public:
    /// Draws the symbols of one pass; Finish draws what the pass gathered.
    class CPlotFunc : public zo_UAnalysis::CDoToEachValueFunc {
    public:
        virtual void Finish() {}
    };

    zo_CDotPlotView() = default;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// Adds the cases whose marks lie in the rectangle to the selection (or to none, unless extending) and
    /// sets the selection once.
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    /// The first case, in case order, whose symbol box holds the point (local coordinates); its value.
    bool FindCaseAtPoint(const zan_SPoint& iPoint, double& oValue, double& oSecond, std::int32_t& oCase);

    /// Pass 0 draws the unselected cases, pass 1 the selected ones; the drew flag is set when a symbol
    /// is drawn.
    [[nodiscard]] virtual std::unique_ptr<CPlotFunc> MakePlotAPointFunc(zan_CGraphicsContext& ioContext,
                                                                        bool iPass, bool* oDrew) = 0;
    [[nodiscard]] virtual std::unique_ptr<zo_UAnalysis::CTestEachValueFunc>
    MakeIsInPointTestFunc(const zan_SPoint& iPoint, double* oValue, double* oSecond) = 0;
    /// Adds to the run set every case whose mark lies inside the rectangle.
    [[nodiscard]] virtual std::unique_ptr<zo_UAnalysis::CDoToEachValueFunc>
    MakeSelectAPointFunc(const zan_SRect& iRect, zan_CRunSet& ioHits) = 0;

    [[nodiscard]] zo_CCellPlot* GetCellPlot() const;
    [[nodiscard]] bool IsPlottable() const;
    /// The primary axis view when numeric, else none.
    [[nodiscard]] zo_CCellLinearAxisView* GetValueAxisView() const;
    [[nodiscard]] zo_CCellAxisView* GetCellAxisView() const;
    /// Whether the values run along the vertical axis.
    [[nodiscard]] bool IsValueAxisVertical() const;

protected:
    void DrawPasses(zan_CGraphicsContext& ioContext);
};
