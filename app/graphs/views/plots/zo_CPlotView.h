// The base of the views that draw one plot of a graph.
#pragma once

#include "zo_MStatusBarUpdater.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/text/zan_MMakesControlText.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CControlText;
#include "framework/graphics/zan_CCursor.h"
class zan_CGraphicsContext;
class zan_CKeyEvent;
class zo_CAxisView;
class zo_CCaseDataNode;
class zo_CCellLinearAxisView;
class zo_CGraphLayout;
class zo_CPlot;
class zo_MAxisOwner;

/**
 * The view of one plot: listens to its plot model (not owned; the view deletes itself when the plot
 * dies) and redraws on its changes, draws the plot area's right-hand border, runs the selection marquee
 * on a background press (one bracketed selection), shows the zoom cursors while Control is held and
 * describes the plot in the graph's text. Made by the plot-view factory from the plot's kind; owned by
 * the graph's plot area.
 */
class zo_CPlotView : public zan_CView,
                     public zan_MReceiver,
                     public zan_MNotifier,
                     public zan_MMakesControlText,
                     public zo_MStatusBarUpdater {
public:
    zo_CPlotView();
    zo_CPlotView(const zo_CPlotView&) = delete;
    zo_CPlotView& operator=(const zo_CPlotView&) = delete;
    ~zo_CPlotView() override;

    /// The plot area draws each plot view's underlay before any plot view; nothing in the base.
    virtual void DrawUnderlay(zan_CCanvas& /*ioCanvas*/) {}
    /// Listens to the plot's 'PLch', 'PWch', 'PWvc', 'NSdc' and end, leaving a previous plot.
    virtual void SetPlot(zo_CPlot* iPlot);
    virtual void Init(zan_CSuperView* iSuperView, zo_CPlot* iPlot, const zan_SPoint& iOrigin,
                      const zan_SPoint& iSize, zo_MAxisOwner* iAxisOwner);
    virtual void SetPrimaryAxisView(zo_CAxisView* iView) = 0;
    virtual void SetSecondaryAxisView(zo_CAxisView* iView) = 0;
    [[nodiscard]] virtual zo_CAxisView* GetPrimaryAxisView() const { return nullptr; }
    [[nodiscard]] virtual zo_CAxisView* GetSecondaryAxisView() const { return nullptr; }
    /// The plot's kind name; "Generic Plot" without a plot.
    virtual void GetKindName(zan_CString& oName) const;
    virtual void WidgetSelected(zan_CView* /*iView*/) {}
    /// True when the plot's first attribute lies on the vertical axis.
    [[nodiscard]] virtual bool IsSwapped() const;
    [[nodiscard]] virtual bool AcceptsLegendAttribute() const { return false; }
    virtual void SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex);
    /// Makes the view's widgets (legends, equation texts, plotted-value views) as subviews of the layout
    /// view and appends them to its list, which then owns them; nothing in the base.
    virtual void AddLayoutViews(zan_CSuperView* /*iLayoutView*/, std::vector<zan_CView*>& /*ioViews*/) {}
    virtual void GraphChanged() {}
    /// A line break, the kind name and a colon, then the axis views' sentences.
    virtual void MakeControlText(zan_CControlText& ioText);
    void UpdateStatusBar(const zan_SPoint& /*iPoint*/) override {}
    /// The plot's end deletes the view; every other code redraws it.
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    virtual void DrawEmptyPlot(zan_CGraphicsContext& /*ioContext*/) {}
    /// A background press: a marquee selects what it covers, in one bracket on the case source; a click
    /// without Shift or Control clears the selection.
    virtual void DragSelect(const zan_CMouseEvent& iEvent, zo_CCaseDataNode* iCaseSource);
    /// Before a click replaces the selection: a source that filters its collection's cases deselects the
    /// cases it hides too, which a selection set through it keeps.
    static void DeselectWhatItHides(zo_CCaseDataNode& ioSource);
    /// Selects the marks in the rectangle (local coordinates); nothing in the base.
    virtual void SelectInRect(const zan_SRect& /*iRect*/, zo_CCaseDataNode* /*iCaseSource*/,
                              bool /*iExtend*/) {}

    void FillControlText(zan_CControlText& ioText) override { MakeControlText(ioText); }
    /// The border line along the right edge.
    void Draw(zan_CCanvas& ioCanvas) override;
    /// Clips what the view and its kind draw to the view's bounds.
    bool DrawIfVisible(zan_CCanvas& ioCanvas) override;
    /// The shrink cursor with Shift and Control, the dilate cursor with Control alone.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    bool DoKeyDown(zan_CKeyEvent& iEvent) override { return HandleModifierKey(iEvent); }
    bool DoKeyUp(zan_CKeyEvent& iEvent) override { return HandleModifierKey(iEvent); }
    void SuperViewResized(const zan_SPoint&, const zan_SPoint&) override {}

    /// 3 for Control with Shift, 2 for Control alone, else 0.
    [[nodiscard]] static std::int32_t GetZoomMode(const zan_CMouseEvent& iEvent);
    /// The status text of a case's value (and a second one when finite).
    void ShowValueInStatusBar(std::int32_t iCase, double iValue, double iSecond) const;
    /// Grey lines at 0 on both numeric axes, in every pair of cells.
    void DrawZeroLines(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& iHorizontal,
                       zo_CCellLinearAxisView& iVertical) const;

    [[nodiscard]] zo_CPlot* GetPlot() const { return mPlot; }
    [[nodiscard]] zo_CGraphLayout* GetLayout() const { return mLayout; }
    [[nodiscard]] std::int32_t GetPlotIndex() const { return mPlotIndex; }
    [[nodiscard]] zo_MAxisOwner* GetAxisOwner() const { return mAxisOwner; }
    [[nodiscard]] zan_CCursor* GetCursor() const { return mCursor.get(); }

protected:
    bool HandleModifierKey(const zan_CKeyEvent& iEvent);

private:
    zo_CGraphLayout* mLayout = nullptr;
    zo_CPlot* mPlot = nullptr;
    std::int32_t mPlotIndex = 0;
    std::unique_ptr<zan_CCursor> mCursor;
    zo_MAxisOwner* mAxisOwner = nullptr;
};
