// The view of a scatter plot: points, fitted lines, squares, the movable line and their texts.
#pragma once

#include "zo_CPlotFormulaViews.h"
#include "zo_CPlotView.h"

#include "framework/graphics/zan_SFillStyle.h"

#include <cstdint>
#include <memory>

class zan_COneLineTextView;
class zo_CCellLinearAxisView;
class zo_CMovableLineAdornment;
class zo_CScatterPlot;
class zo_CScatterPlotMenuH;

/**
 * The view of a scatter plot ('plsc'): one symbol per case with finite x and y (colour-coded squares of
 * twice the radius with a numeric legend), unselected cases first; the least-squares, movable and
 * median-median lines with their squares over them; presses select or toggle a case and drag the selected
 * points (one "Undo Drag"), a press elsewhere goes to the movable line or starts a marquee. Makes one text
 * view per fitted line for the graph layout view, which owns them; the view forgets a text view when it
 * goes. Keeps each line's squares as the pixels they cover while the data, the line, the axes, the view's
 * bounds and the device stay, so that a repaint draws them again without a pass over the cases, and
 * writes the squares of all lines at once, each pixel in the colour of the last squares over it.
 */
class zo_CScatterView : public zo_CPlotView {
public:
    /// Line kinds a selected widget stands for.
    static constexpr std::int32_t kNoElement = 0;
    static constexpr std::int32_t kMovableLineElement = 1;
    static constexpr std::int32_t kLeastSquaresElement = 2;
    static constexpr std::int32_t kMedianMedianElement = 3;

    zo_CScatterView();
    ~zo_CScatterView() override;

    /// The base's codes, and the plot's 'WNwa', 'WNwr', 'GVva' and 'GVnc'.
    void SetPlot(zo_CPlot* iPlot) override;
    void SetPrimaryAxisView(zo_CAxisView* iView) override;
    void SetSecondaryAxisView(zo_CAxisView* iView) override;
    [[nodiscard]] zo_CAxisView* GetPrimaryAxisView() const override;
    [[nodiscard]] zo_CAxisView* GetSecondaryAxisView() const override;
    [[nodiscard]] bool AcceptsLegendAttribute() const override { return true; }
    /// The base's, then the scatter Graph menu's handler (in place of an earlier one) and a new movable
    /// line adornment.
    void SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) override;
    /// The least-squares, movable-line and median-median text views, filled in, one text view per plotted
    /// value or function; then the point legend of a categorical legend attribute or the colour legend of a
    /// numeric one.
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    /// Tells the plot which line (or plotted formula) a selected text view stands for.
    void WidgetSelected(zan_CView* iView) override;
    void GraphChanged() override { UpdateAdornments(); }
    /// The line texts' digits follow the axes' pixel scale, which changes with the plot's size.
    void SizeChanged(const zan_SPoint& /*iOldSize*/) override { UpdateLineTexts(); }
    /// 'PWch', 'PWvc' and 'NSdc' refresh the texts and send 'PWch' then 'GRne'; a text view's end forgets it.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void Draw(zan_CCanvas& ioCanvas) override;
    /// Origin lines, points, then the lines over them; the line scatter view calls it after its own lines.
    virtual void DrawPlot(zan_CGraphicsContext& ioContext);

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// The cursor handling sets the status text; answers true.
    bool ShowStatusText(const zan_SPoint& /*iPoint*/) override { return true; }
    /// The values at the local point, with an empty label.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;
    /// Adds every unselected case whose point lies in the rectangle (edges included) to the selection.
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    /// The first case, in the engine's order, whose point's hit box holds the local point; its values.
    bool FindCaseAtPoint(const zan_SPoint& iPoint, double& oX, double& oY, std::int32_t& oCase);
    /// Half the symbol size, truncated; doubled with a numeric legend.
    [[nodiscard]] double GetPointRadius() const;
    /// Brings the three line texts up to date.
    void UpdateAdornments();
    void UpdateLineTexts();
    /// Hides the view when not shown or SStot is not finite; else the equation, "; r^2 = " (2 digits) and
    /// the sum of squares on a second line (4 digits).
    void SetLineText(zan_COneLineTextView* iView, bool iShow, bool iWithSquares, bool iWithR2, double iSlope,
                     double iIntercept, double iSSTot);

    [[nodiscard]] zo_CScatterPlot* GetScatterPlot() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetXAxisView() const { return mPrimaryAxisView; }
    [[nodiscard]] zo_CCellLinearAxisView* GetYAxisView() const { return mSecondaryAxisView; }
    [[nodiscard]] zo_CMovableLineAdornment* GetMovableLineAdornment() const { return mMovableLine.get(); }
    [[nodiscard]] const zo_CPlotFormulaViews& GetFormulaViews() const { return mFormulaViews; }
    [[nodiscard]] zo_CScatterPlotMenuH* GetMenuHandler() const { return mMenuHandler; }
    [[nodiscard]] zan_COneLineTextView* GetLeastSquaresTextView() const { return mLeastSquaresText; }
    [[nodiscard]] zan_COneLineTextView* GetMovableLineTextView() const { return mMovableLineText; }
    [[nodiscard]] zan_COneLineTextView* GetMedianMedianTextView() const { return mMedianMedianText; }
    /// The legend view made with the text views while it stands, else none.
    [[nodiscard]] zan_CView* GetLegendView() const { return mLegendAlive.expired() ? nullptr : mLegendView; }
    /// Whether the plot has something to show and both axis views are numeric.
    [[nodiscard]] bool IsPlottable() const;

    [[nodiscard]] static zan_SFillStyle GetLineFill(std::int32_t iElement);

protected:
    /// Both passes of points; whether any point was drawn.
    bool PlotPoints(zan_CGraphicsContext& ioContext);
    void DrawLeastSquaresLine(zan_CGraphicsContext& ioContext);
    void DrawMovableLine(zan_CGraphicsContext& ioContext);
    void DrawMedianMedianLine(zan_CGraphicsContext& ioContext);
    /// Each plotted value as a line at its value of the x axis, each plotted function as its curve, in the
    /// formula's colour.
    void DrawPlottedFormulas(zan_CGraphicsContext& ioContext);
    /// One square per case with the side of its residual from the line of the element (movable,
    /// least-squares or median-median).
    void DrawSquares(zan_CGraphicsContext& ioContext, std::int32_t iElement, double iSlope, double iIntercept,
                     const zan_SFillStyle& iFill);

private:
    /// The line texts' shown states and texts, for the plot's lines.
    void PrivSetLineTexts(zo_CScatterPlot& ioPlot);
    /// The element's squares about the line kept as the pixels they cover, made again (oMade) where what
    /// they depend on changed or afresh is asked; null where they cannot be kept.
    struct SKeptSquares;
    SKeptSquares* PrivKeptSquares(zan_CGraphicsContext& ioContext, std::int32_t iElement, double iSlope,
                                  double iIntercept, const zan_SFillStyle& iFill, bool iAfresh, bool& oMade);
    /// The shown lines and their kept squares, all squares written at once (in turn where the device
    /// cannot); false (nothing drawn) where the squares are hidden or cannot all be kept.
    bool PrivDrawLinesOverKeptSquares(zan_CGraphicsContext& ioContext, bool iDrewPoints);
    zan_COneLineTextView* PrivMakeTextView(zan_CSuperView& ioLayoutView, std::int32_t iElement,
                                           std::vector<zan_CView*>& ioViews);
    void PrivMakeLegendView(zan_CSuperView& ioLayoutView, std::vector<zan_CView*>& ioViews);

    zo_CCellLinearAxisView* mPrimaryAxisView = nullptr;
    zo_CCellLinearAxisView* mSecondaryAxisView = nullptr;
    zo_CAxisView* mPrimaryAxis = nullptr;
    zo_CAxisView* mSecondaryAxis = nullptr;
    std::unique_ptr<zo_CMovableLineAdornment> mMovableLine;
    zan_COneLineTextView* mLeastSquaresText = nullptr;
    zan_COneLineTextView* mMovableLineText = nullptr;
    zan_COneLineTextView* mMedianMedianText = nullptr;
    zo_CScatterPlotMenuH* mMenuHandler = nullptr;
    zan_CView* mLegendView = nullptr;
    std::weak_ptr<void> mLegendAlive;
    zo_CPlotFormulaViews mFormulaViews;
    /// Each line's squares (movable, least-squares, median-median) as drawn last.
    std::unique_ptr<SKeptSquares> mKeptSquares[3];
    struct SKeptLayers;
    /// The kept squares of the lines shown last, one over the other.
    std::unique_ptr<SKeptLayers> mKeptLayers;
};
