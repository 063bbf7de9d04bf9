// The content of a graph frame: the graph views, laid out, with the plot-kind pop-up and the Graph menu.
#pragma once

#include "app/formula_editor/zo_MGraphFormulaHost.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/text/zan_MMakesControlText.h"
#include "app/graphs/model/zo_GraphsCodes.h"
#include "zo_GraphPageCodes.h"

#include <cstdint>
#include <vector>

class zan_CMenu;
class zan_CPopupMenuView;
class zo_CGraph;
class zo_CGraphLayout;
class zo_CGraphView;
class zo_CLegendWrapperView;

/**
 * Fills its frame under the title bar, from the bottom up: a margin of 3, the widgets (last lowest), the
 * legend area while its legend has content (at most half the height left), then the main graph's view
 * and, while the layout holds a residual graph, the residual graph's view under it (two thirds and one
 * third of the rest). A legend that a plot view offers goes into the legend area. Refills the plot-kind
 * pop-up (item i, command 41316 + i, the i-th accepting kind) whenever the graph views are rebuilt, and the
 * frame's Graph menu: the graph's five items, or, full, the five, a separator and every plot's items. Says
 * 'GMch' after the main plot was replaced and the menu rebuilt, and 'GLVC' when the graph's information text
 * must be made again. The main graph view is on its handler list, so the menus and keys offered to this view
 * (the frame's target) reach the plot views.
 */
class zo_CGraphLayoutView : public zan_CSuperView,
                            public zan_MReceiver,
                            public zan_MNotifier,
                            public zan_MMakesControlText,
                            public zo_MGraphFormulaHost {
public:
    static constexpr double kBottomMargin = 3.0;
    static constexpr std::uint32_t kFirstPopupItem = zo_kCmdFirstPlotKind;

    zo_CGraphLayoutView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CGraphLayout& ioLayout,
                        zan_CMenu& ioGraphMenu);
    zo_CGraphLayoutView(const zo_CGraphLayoutView&) = delete;
    zo_CGraphLayoutView& operator=(const zo_CGraphLayoutView&) = delete;
    ~zo_CGraphLayoutView() override;

    [[nodiscard]] zo_CGraph* GetGraph() const;
    [[nodiscard]] zo_CGraph* GetResidualGraph() const;
    [[nodiscard]] zo_CGraphLayout& GetLayout() const { return *mLayout; }
    [[nodiscard]] zo_CGraphView* GetGraphView() const { return mGraphView; }
    [[nodiscard]] zo_CGraphView* GetResidualGraphView() const { return mResidualGraphView; }
    [[nodiscard]] zan_CPopupMenuView* GetPlotKindPopup() const { return mPlotKindPopup; }
    [[nodiscard]] zo_CLegendWrapperView* GetLegendWrapper() const { return mLegendWrapper; }

    void SetPlotKindPopup(zan_CPopupMenuView* iPopup);
    void FillPlotKindPopup();
    /** Nothing without a Graph menu. */
    void BuildGraphMenu(bool iWithPlotItems);
    void SetGraphMenu(zan_CMenu* iMenu) noexcept { mGraphMenu = iMenu; }
    void BuildFullGraphMenu() { BuildGraphMenu(true); }
    void BuildBasicGraphMenu() { BuildGraphMenu(false); }
    /** Replaces the residual graph's view by one for the graph (none for null), built at once. */
    void SetResidualGraph(zo_CGraph* iGraph);
    void RebuildPlotViews();
    /** The widgets the plot views made or announced ('WNwa'), in order, legends left out; owned by this
     *  view. */
    [[nodiscard]] const std::vector<zan_CView*>& GetLayoutViews() const { return mLayoutViews; }
    /** Deselects the other widgets, selects this one and passes it to every plot view (null: none). */
    void SelectLayoutView(zan_CView* iView);
    void Relayout();
    /** Measures the formulas' strips and the graph views' axis strips again in the text's size (after a
        change of the preferences) and lays the widgets out again. */
    void RefreshTextSizes();

    [[nodiscard]] bool CanBecomeTarget() const override { return IsVisible(); }
    [[nodiscard]] bool HasSubViews() const override { return true; }
    void CreateSubViews() override;
    void Initialize() override;
    void SizeChanged(const zan_SPoint& /*iOldSize*/) override { Relayout(); }
    /** A widget whose content was measured again (a formula given or changed) takes its new height. */
    bool SubViewExtentChanged(zan_CView* iView) override;
    void VisibilityChanged(bool iShown) override;
    /** The window colour under the graph views. */
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** "Information about this graph:", then the main graph view's text and the residual graph view's. */
    void FillControlText(zan_CControlText& ioText) override;

    // What the graph's formula handler asks of its host.
    [[nodiscard]] QWidget* GetFormulaWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetFormulaCommandOwner() override { return GetCommandOwner(); }
    /** The selected widget when it is a formula's view (a plotted value, function or line equation). */
    [[nodiscard]] zo_CExpressionView* GetSelectedExpressionView() override;
    /** The main graph and the plot that waits for a new formula, else the main plot. */
    [[nodiscard]] zo_MFormulaListOwner* GetCurrentPlotListOwner(std::int32_t& oListKey) override;
    /// A plotted-formula change that gives a new entry its kind again at each do, undo and redo.
    [[nodiscard]] std::unique_ptr<zo_CChangeFormulaCommand>
    MakePlotFormulaCommand(zan_MCommandOwner* iOwner, zo_MFormulaListOwner* iListOwner, std::int32_t iListKey,
                           std::int16_t iIndex, const zo_CFormula& iFormula,
                           std::int32_t iCommandId) override;

private:
    /** Attaches the formula handler unless one is attached. */
    void PrivAttachFormulaHandler();
    zo_CGraphView* PrivMakeGraphView(zo_CGraph& ioGraph, bool iResidual);
    void PrivDeleteLayoutViews();
    void PrivRebuildLayoutViews();
    void PrivAdoptLayoutView(zan_CView* iView);
    void PrivMoveLegendsToWrapper();
    /** Every widget unselected, as when a plotted value or function is about to be entered ('fscl'). */
    void PrivDeselectLayoutViews();

    zo_CGraphLayout* mLayout;
    zo_CGraphView* mGraphView = nullptr;             // a subview, also an attached handler
    zo_CGraphView* mResidualGraphView = nullptr;     // a subview
    zo_CLegendWrapperView* mLegendWrapper = nullptr; // a subview
    zan_CPopupMenuView* mPlotKindPopup = nullptr;
    zan_CMenu* mGraphMenu;
    std::vector<zan_CView*> mLayoutViews;     // subviews, deleted with each rebuild
    zan_CView* mSelectedLayoutView = nullptr; // one of mLayoutViews, or none
};
