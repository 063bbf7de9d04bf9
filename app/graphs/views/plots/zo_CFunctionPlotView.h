// The view of the function plot: plotted functions, values and the zero lines on two numeric axes.
#pragma once

#include "zo_CPlotFormulaViews.h"
#include "zo_CPlotView.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_COneLineTextView;
class zan_MNotifier;
class zo_CCaseDataNode;
class zo_CCellLinearAxisView;
class zo_CFormula;
class zo_CFunctionPlot;
class zo_CFunctionPlotMenuH;
class zo_CMovableLineAdornment;

/**
 * The view of 'plfn': the lines x = 0 and y = 0, then every formula entry in order, a plotted value as a
 * horizontal line and a plotted function as its curve with its shading, last the movable line. Control-
 * clicks zoom both axes, other presses go to the movable line; the status bar shows the x and y under the
 * mouse. Keeps the line's equation and a text view per entry among the layout's widgets and serves the
 * Graph menu's Movable Line, Plot Value and Plot Function.
 */
class zo_CFunctionPlotView : public zo_CPlotView {
public:
    zo_CFunctionPlotView();
    ~zo_CFunctionPlotView() override;

    /// The base's, then 'WNwa', 'WNwr', 'GVva', 'GVvr', 'GVnc' and 'Dspv' of the plot.
    void SetPlot(zo_CPlot* iPlot) override;
    /// The horizontal axis view, labelled with the plot's axis 0 label.
    void SetPrimaryAxisView(zo_CAxisView* iView) override;
    /// The vertical axis view, labelled with the plot's axis 1 label.
    void SetSecondaryAxisView(zo_CAxisView* iView) override;
    [[nodiscard]] zo_CAxisView* GetPrimaryAxisView() const override;
    [[nodiscard]] zo_CAxisView* GetSecondaryAxisView() const override;
    [[nodiscard]] zo_CCellLinearAxisView* GetHorizontalAxisView() const { return mHorizontal; }
    [[nodiscard]] zo_CCellLinearAxisView* GetVerticalAxisView() const { return mVertical; }
    /// The base's, then the Graph menu handler and the movable line, in place of those made before.
    void SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) override;
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    /// Tells the plot what was picked: an entry's text view kind 4 with its index, else kind 0.
    void WidgetSelected(zan_CView* iView) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void Draw(zan_CCanvas& ioCanvas) override;
    /// Control and Control-Shift presses zoom both axes; others go to the movable line.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// The zoom cursors with Control, the movable line's over it, else the arrow; always handled.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// x and y under the point.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;

    [[nodiscard]] zo_CFunctionPlot* GetFunctionPlot() const;
    [[nodiscard]] const zo_CPlotFormulaViews& GetFormulaViews() const { return mFormulaViews; }
    [[nodiscard]] zo_CFunctionPlotMenuH* GetMenuHandler() const { return mMenuHandler; }
    [[nodiscard]] zan_COneLineTextView* GetEquationView() const { return mLineText; }
    /// The movable line's equation, hidden while the line is.
    void UpdateEquationText();

private:
    /// Plotted function iIndex, its summaries kept from the last drawing while they stand.
    void PrivDrawFunction(zan_CGraphicsContext& ioContext, zo_CPlot& ioPlot, std::int16_t iIndex);
    /// Listens to the changes of the plot's case source and its collection's thing, which the formulas'
    /// summaries read; a new source forgets the kept summaries.
    void PrivHearData();
    void PrivDrawContents(zan_CGraphicsContext& ioContext);

    zo_CCellLinearAxisView* mHorizontal = nullptr;
    zo_CCellLinearAxisView* mVertical = nullptr;
    zo_CPlotFormulaViews mFormulaViews;
    zo_CFunctionPlotMenuH* mMenuHandler = nullptr;
    std::unique_ptr<zo_CMovableLineAdornment> mMovableLine;
    zan_COneLineTextView* mLineText = nullptr; // owned by the layout view
    /// What the last drawing of a plotted function's curve left in its formula's summary cache: the
    /// formula, its namespace's generation and count of cleared caches, and the horizontal axis's bounds
    /// (the curve's first sample, where summaries of the free variable are taken). One per formula index;
    /// a formula index without one computes its summaries afresh. Any change the view hears forgets them.
    struct SKeptSummaries {
        const zo_CFormula* mFormula = nullptr;
        std::uint64_t mGeneration = 0;
        std::uint64_t mClears = 0;
        double mLow = 0.0;
        double mHigh = 0.0;
    };
    std::vector<SKeptSummaries> mKeptSummaries;
    std::uint64_t mHeardChanges = 0;
    zo_CCaseDataNode* mHeardSource = nullptr;
    zan_MNotifier* mHeardThing = nullptr;
};
