// The plot view of the binned plot kinds: one bar per bin of every cell, selected shares in red.
#pragma once

#include "zo_CPlotFormulaViews.h"
#include "zo_CPlotView.h"

#include <cstdint>
#include <memory>

class zan_CCursor;
class zan_CTracker;
class zo_CCellLinearAxisView;
class zo_CDistributionPlot;

/**
 * Draws, for every cell of a histogram or Ntigram and every bin of the cell, a bar of the bin's height on
 * the plot's scale with the selected share in red at its outer end, and a separator at every cell's zero
 * line. Hit-tests bars, their edges and their red parts, drags bin boundaries (one undo step per drag),
 * selects a bar's cases and drags them, and selects the bars a marquee meets. Keeps no bin data: every
 * pass asks the plot. The subclasses supply the boundary tracker and their texts.
 */
class zo_CDistPlotView : public zo_CPlotView {
public:
    zo_CDistPlotView();
    ~zo_CDistPlotView() override;

    [[nodiscard]] const zo_CPlotFormulaViews& GetFormulaViews() const { return mFormulaViews; }

    /// Also listens to the plot's 'WNwa', 'WNwr', 'GVva', 'GVvr' and 'GVnc'.
    void SetPlot(zo_CPlot* iPlot) override;
    void SetPrimaryAxisView(zo_CAxisView* iView) override { mPrimaryAxisView = iView; }
    /// The count axis view; its axis keeps its lower bound at zero.
    void SetSecondaryAxisView(zo_CAxisView* iView) override;
    [[nodiscard]] zo_CAxisView* GetPrimaryAxisView() const override { return mPrimaryAxisView; }
    [[nodiscard]] zo_CAxisView* GetSecondaryAxisView() const override { return mSecondaryAxisView; }

    /// The plot coordinates under the point (local) in the status bar.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;
    /// One text view per formula of the plot, in the layout view.
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    /// A formula view of this plot picks its entry (kind 4, its index); any other view picks none.
    void WidgetSelected(zan_CView* iView) override;
    /// 'WNwa' and 'WNwr' add and remove formula views; 'Dspv', 'PWch' and 'PWvc' are passed on as 'PWch'
    /// then 'GRne'; then the base's handling.
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// Adds the cases of every non-empty bar that the rectangle (local) meets; never removes.
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// The base's Control cursors; else over an edge the double arrow and the edge's value, over a bar the
    /// hand and the bar's text, elsewhere the arrow and the plot coordinates. Always handled.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// Keeps what AdjustCursor showed.
    bool ShowStatusText(const zan_SPoint& /*iPoint*/) override { return true; }

    // Hit tests, the point in local coordinates; cell and bin are -1 when nothing is hit.
    bool IsInBar(const zan_SPoint& iPoint, std::int32_t& oCell, std::int32_t& oBin);
    /// Edge 1 the bin's lower edge, 2 its upper edge, 0 none.
    bool IsInBarFrame(const zan_SPoint& iPoint, std::int32_t& oCell, std::int32_t& oEdge, std::int32_t& oBin);
    bool IsInBarSelection(const zan_SPoint& iPoint);

    /// The edge's value in the status bar.
    void ShowBoundStatus(std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge);
    /// "<lower> <= <attribute> < <upper>: <n> cases" (the kind's items) in the status bar.
    void ShowBarStatus(std::int32_t iCell, std::int32_t iBin);
    /// The bar's status text, as ShowBarStatus shows it.
    void MakeBarStatusText(std::int32_t iCell, std::int32_t iBin, zan_CString& oText);

    /// The tracker that drags one bin boundary.
    [[nodiscard]] virtual std::unique_ptr<zan_CTracker> MakeBoundTracker(zo_CCellLinearAxisView& iAxisView,
                                                                         std::int32_t iCell,
                                                                         std::int32_t iEdge,
                                                                         std::int32_t iBin) = 0;
    /// Items of string list 1474 for one case (or none) and for more.
    virtual void GetBarStatusTextItems(std::int32_t& oSingular, std::int32_t& oPlural) const = 0;
    /// Items of string list 704 for a boundary drag's undo and redo.
    virtual void GetBoundDragUndoItems(std::int32_t& oUndo, std::int32_t& oRedo) const = 0;

    [[nodiscard]] zo_CDistributionPlot* GetDistPlot() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetValueAxisView() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetCountAxisView() const;
    /// A plot with data and both numeric axis views.
    [[nodiscard]] bool HasData() const;
    [[nodiscard]] zan_CCursor* GetBoundCursor(bool iSwapped) const {
        return iSwapped ? mSwappedBoundCursor.get() : mBoundCursor.get();
    }

protected:
    void DrawBars(zan_CGraphicsContext& ioContext);
    void DragBinBoundary(const zan_CMouseEvent& iEvent, std::int32_t iCell, std::int32_t iEdge,
                         std::int32_t iBin);
    void ClickBar(const zan_CMouseEvent& iEvent, std::int32_t iCell, std::int32_t iBin,
                  const zan_SPoint& iPoint);
    bool TryZoomClick(const zan_CMouseEvent& iEvent);

private:
    void MakeCursors();

    zo_CAxisView* mPrimaryAxisView = nullptr;
    zo_CAxisView* mSecondaryAxisView = nullptr;
    std::unique_ptr<zan_CCursor> mBoundCursor;
    std::unique_ptr<zan_CCursor> mSwappedBoundCursor;
    zo_CPlotFormulaViews mFormulaViews;
};
