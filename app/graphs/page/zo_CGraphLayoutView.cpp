/*
 * Stacks a graph's views, legend and text widgets in one view and keeps them in step with the
 * graph model. CreateSubViews makes the graph views and the legend area; Initialize then connects
 * to the plot views, collects their widgets and lays everything out, and runs again whenever the
 * main graph view reports that its views were rebuilt. Notifications from layout, graph, plot
 * views and widgets all arrive in ReceiveNotification, which adopts or drops widgets, rebuilds the
 * menu or lays out again. The widget list and the selected widget must change together, since the
 * selection points into the list.
 */
#include "zo_CGraphLayoutView.h"

#include "app/formula_editor/zo_CExpressionView.h"
#include "app/formula_editor/zo_CGrEditFormulaHandler.h"
#include "app/graphs/model/plots/zo_CChangePlotFunctionCmd.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphControlText.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CInquiryCreator.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/zo_CWidgetNotification.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/plots/zo_CPlotFormulaViews.h"
#include "app/graphs/views/plots/zo_CPlotView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CLegendView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/views/zan_CSelectableView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "platform/zan_win_CWnd.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <algorithm>
#include <vector>

namespace {
// Left offset of the widgets and the legend area. Relayout takes the same amount off their width,
// so the right edge stays on the view's own: in a width of 400 they start at 3 and are 397 wide.
constexpr double kWidgetIndent = 3.0;

/** A one-line text's own preferred height, a formula's own (a line at least); others keep their height. */
double PreferredHeight(const zan_CView& iView) {
    zan_SPoint size;
    if (const auto* text = dynamic_cast<const zan_COneLineTextView*>(&iView)) {
        text->GetPreferredSize(size);
    } else if (dynamic_cast<const zo_CExpressionView*>(&iView) != nullptr) {
        // A formula's strip is as high as the formula in the text's size.
        iView.GetExtent(size);
        size.v = std::max(size.v, zo_CPlotFormulaViews::kLineHeight);
    } else {
        iView.GetSize(size);
    }
    return size.v;
}

/** Where a formula's text view goes among the widgets: before the next entry's of its list, else after
 *  the last of its list, else at the end. */
std::vector<zan_CView*>::iterator FormulaViewPlace(std::vector<zan_CView*>& ioViews,
                                                   const zo_CExpressionView& iView) {
    // Relies on the views of one list already standing in index order. With indexes 0 and 2
    // present, a view of index 1 first moves the place behind 0, then meets 2 and goes in front of
    // it. Views of other lists in between are skipped.
    auto place = ioViews.end();
    for (auto it = ioViews.begin(); it != ioViews.end(); ++it) {
        const auto* other = dynamic_cast<const zo_CExpressionView*>(*it);
        if (other == nullptr || other->GetOwner() != iView.GetOwner() ||
            other->GetListKey() != iView.GetListKey())
            continue;
        if (other->GetIndex() > iView.GetIndex())
            return it;
        place = it + 1;
    }
    return place;
}
} // namespace

zo_CGraphLayoutView::zo_CGraphLayoutView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         zo_CGraphLayout& ioLayout, zan_CMenu& ioGraphMenu)
    : zan_CSuperView(iSuperView, iBounds, 0), mLayout(&ioLayout), mGraphMenu(&ioGraphMenu) {
    // Only the model objects can be listened to here; the graph, plot and legend views do not
    // exist yet and are connected in CreateSubViews and Initialize.
    ListenTo(mLayout->GetGraph(), zo_kGraphMainPlotCode);
    ListenTo(mLayout, zo_kGraphResidualGoneCode);
    ListenTo(mLayout, zo_kGraphLayoutResidualChangedCode);
    ListenTo(mLayout, zo_kGraphLayoutClearSelectionCode);
}

zo_CGraphLayoutView::~zo_CGraphLayoutView() {
    // Registrations end first, so that nothing announced during the teardown reaches a
    // half-destroyed view.
    StopListeningToAllNotifiers();
    // The subview list deletes the widgets.
    mLayoutViews.clear();
    // The graph view is a subview: the subview list deletes it, not the handler list.
    if (mGraphView != nullptr)
        (void)DetachHandler(mGraphView);
}

zo_CGraph* zo_CGraphLayoutView::GetGraph() const {
    return mLayout->GetGraph();
}

zo_CGraph* zo_CGraphLayoutView::GetResidualGraph() const {
    return mLayout->GetResidualGraph();
}

zo_CGraphView* zo_CGraphLayoutView::PrivMakeGraphView(zo_CGraph& ioGraph, bool iResidual) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    auto* view = new zo_CGraphView(this, bounds, &ioGraph);
    if (iResidual)
        view->SetOmitTopLine(true);
    return view;
}

void zo_CGraphLayoutView::CreateSubViews() {
    // The main graph view marks that the subviews exist; a second call must not make another set.
    if (mGraphView != nullptr)
        return;
    if (zo_CGraph* residual = mLayout->GetResidualGraph())
        mResidualGraphView = PrivMakeGraphView(*residual, true);
    mGraphView = PrivMakeGraphView(*mLayout->GetGraph(), false);
    AttachHandler(mGraphView);
    // The formula commands from the start: a graph read from a document may not rebuild its views soon.
    PrivAttachFormulaHandler();
    // This code is what leads back to Initialize after a rebuild; without it the new plot views
    // would stay unconnected and their widgets uncollected.
    ListenTo(mGraphView, zo_kGraphViewsRebuiltCode);
    ListenTo(mLayout->GetGraph(), zo_kGraphPlotsRefreshedCode);
    mLegendWrapper = new zo_CLegendWrapperView(this, zan_SRect(0, 0, 0, 0));
    ListenTo(mLegendWrapper, zo_kLegendAreaChangedCode);
}

void zo_CGraphLayoutView::Initialize() {
    // Each plot view learns its layout and place; its redraw requests reach the graph's information text.
    if (mGraphView != nullptr) {
        std::int32_t index = 0;
        for (zo_CPlotView* view : mGraphView->GetPlotViews()) {
            view->SetLayout(mLayout, index++);
            // Initialize runs repeatedly, so a plot view that is already connected must not be
            // registered twice. The last of the four codes stands for all of them; a code added to
            // this group has to be registered under the same test.
            if (!view->IsRegistered(this, zo_kGraphNotifyEndCode)) {
                ListenTo(view, zo_kPlotChangedCode);
                ListenTo(view, zo_kWidgetAddedCode);
                ListenTo(view, zo_kWidgetRemovedCode);
                ListenTo(view, zo_kGraphNotifyEndCode);
            }
        }
    }
    // The widgets have to be collected before the Relayout at the end, which reads their heights
    // to find the room left for the graphs.
    PrivRebuildLayoutViews();
    if (mResidualGraphView != nullptr)
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxisWrapperView* wrapper = mResidualGraphView->GetAxisWrapper(axis))
                wrapper->SetDroppable(false);
    PrivAttachFormulaHandler();
    Relayout();
}

void zo_CGraphLayoutView::PrivAttachFormulaHandler() {
    // Both CreateSubViews and Initialize come here, the latter after each rebuild. The search of
    // the attached handlers keeps a second formula handler from answering the same commands.
    for (zan_MEventHandler* handler : GetAttachedHandlers())
        if (dynamic_cast<zo_CGrEditFormulaHandler*>(handler) != nullptr)
            return;
    AttachHandler(new zo_CGrEditFormulaHandler(*this));
}

void zo_CGraphLayoutView::PrivDeleteLayoutViews() {
    // The view is unregistered and taken out of the subviews while it still exists, then deleted.
    // Only selectable widgets were registered, so only they are unregistered.
    for (zan_CView* view : mLayoutViews) {
        if (auto* selectable = dynamic_cast<zan_CSelectableView*>(view))
            StopListeningToAll(selectable);
        RemoveSubView(view);
        delete view;
    }
    // Both the list and the selection now hold deleted pointers and must be emptied before
    // anything reads them.
    mLayoutViews.clear();
    mSelectedLayoutView = nullptr;
}

void zo_CGraphLayoutView::PrivRebuildLayoutViews() {
    // The old widgets go first because the plot views append to the same list. Plot order thus
    // becomes widget order, with the last plot's widgets lowest on the page.
    PrivDeleteLayoutViews();
    if (mGraphView != nullptr)
        for (zo_CPlotView* view : mGraphView->GetPlotViews())
            view->AddLayoutViews(this, mLayoutViews);
    // Legends leave the list before the loop below, so they get no mouse-down registration and
    // take no part in widget selection.
    PrivMoveLegendsToWrapper();
    for (zan_CView* view : mLayoutViews)
        if (auto* selectable = dynamic_cast<zan_CSelectableView*>(view))
            ListenTo(selectable, zan_kSelectableMouseDown);
}

void zo_CGraphLayoutView::PrivMoveLegendsToWrapper() {
    if (mLegendWrapper == nullptr)
        return;
    // The first legend offered is kept; a rebuild that offers none leaves no legend of an earlier plot.
    zo_CLegendView* kept = nullptr;
    std::vector<zan_CView*> others;
    // Splits the list: other widgets keep their order, the first legend is set aside, and any
    // further one is deleted here, since nothing would hold it afterwards.
    for (zan_CView* view : mLayoutViews) {
        auto* legend = dynamic_cast<zo_CLegendView*>(view);
        if (legend == nullptr) {
            others.push_back(view);
        } else if (kept == nullptr) {
            kept = legend;
        } else {
            RemoveSubView(legend);
            delete legend;
        }
    }
    mLayoutViews = std::move(others);
    // The new legend may be hidden in an area that keeps its frame: what the old one drew has to go.
    mLegendWrapper->Invalidate();
    // The previous legend is removed before the new one goes in, so the area holds at most one.
    mLegendWrapper->DeleteSubViews();
    if (kept != nullptr)
        mLegendWrapper->AddSubView(kept);
}

void zo_CGraphLayoutView::PrivAdoptLayoutView(zan_CView* iView) {
    // A widget can be announced when it is already listed; the search keeps it from being laid out
    // and registered twice.
    if (iView == nullptr || std::find(mLayoutViews.begin(), mLayoutViews.end(), iView) != mLayoutViews.end())
        return;
    // A formula's view put back in the middle of its list (an undone clear) takes its place again.
    if (const auto* formula = dynamic_cast<const zo_CExpressionView*>(iView))
        mLayoutViews.insert(FormulaViewPlace(mLayoutViews, *formula), iView);
    else
        mLayoutViews.push_back(iView);
    if (auto* selectable = dynamic_cast<zan_CSelectableView*>(iView))
        ListenTo(selectable, zan_kSelectableMouseDown);
    // A newly added widget becomes the selected one, which also deselects the rest and informs the
    // plot views.
    SelectLayoutView(iView);
}

void zo_CGraphLayoutView::PrivDeselectLayoutViews() {
    // Unlike SelectLayoutView with null, this does not call WidgetSelected on the plot views; it
    // changes only this view's selection and the widgets' own state.
    mSelectedLayoutView = nullptr;
    for (zan_CView* view : mLayoutViews)
        if (auto* selectable = dynamic_cast<zan_CSelectableView*>(view))
            selectable->SetSelected(false);
}

void zo_CGraphLayoutView::SelectLayoutView(zan_CView* iView) {
    // A view that is not selectable casts to null and so acts like a request to clear the
    // selection. The others are deselected before the chosen one is selected, and the plot views
    // hear of it last, when all states are settled.
    auto* chosen = dynamic_cast<zan_CSelectableView*>(iView);
    mSelectedLayoutView = chosen;
    for (zan_CView* view : mLayoutViews)
        if (auto* selectable = dynamic_cast<zan_CSelectableView*>(view);
            selectable != nullptr && selectable != chosen)
            selectable->SetSelected(false);
    if (chosen != nullptr)
        chosen->SetSelected(true);
    if (mGraphView != nullptr)
        for (zo_CPlotView* view : mGraphView->GetPlotViews())
            view->WidgetSelected(chosen);
}

zo_CExpressionView* zo_CGraphLayoutView::GetSelectedExpressionView() {
    // Null both when nothing is selected and when the selected widget is not a formula's view, so
    // a caller has to test the result.
    return dynamic_cast<zo_CExpressionView*>(mSelectedLayoutView);
}

void zo_CGraphLayoutView::VisibilityChanged(bool iShown) {
    if (iShown)
        Relayout();
}

void zo_CGraphLayoutView::RefreshTextSizes() {
    // Everything is measured in the new text size first; Relayout then uses the formulas' new
    // extents.
    for (zan_CView* view : mLayoutViews)
        if (auto* expression = dynamic_cast<zo_CExpressionView*>(view))
            expression->RecomputeSize();
    for (zo_CGraphView* graph : {mGraphView, mResidualGraphView})
        if (graph != nullptr)
            graph->RefreshTextSizes();
    Relayout();
    Invalidate();
}

bool zo_CGraphLayoutView::SubViewExtentChanged(zan_CView* iView) {
    // A widget still being made is not placed yet: adopting it lays it out.
    if (std::find(mLayoutViews.begin(), mLayoutViews.end(), iView) == mLayoutViews.end())
        return false;
    Relayout();
    Invalidate();
    return true;
}

void zo_CGraphLayoutView::Relayout() {
    // A size change or showing can ask for a layout before CreateSubViews; until the main graph
    // view exists there is nothing to place.
    if (mGraphView == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    // Height consumed so far, counted from the bottom edge. In a view 323 high with one widget of
    // height 20 it goes from 3 to 23, and the widget's top lies at 323 - 23 = 300.
    double used = kBottomMargin;
    // Walked backwards because the stack grows upwards: the last widget gets the lowest place. A
    // hidden widget takes no room.
    for (auto view = mLayoutViews.rbegin(); view != mLayoutViews.rend(); ++view) {
        if (!(*view)->IsShown())
            continue;
        const double height = PreferredHeight(**view);
        used += height;
        (*view)->SetOrigin(zan_SPoint(kWidgetIndent, size.v - used));
        (*view)->SetSize(zan_SPoint(size.h - kWidgetIndent, height));
    }
    if (mLegendWrapper != nullptr) {
        const bool shown = mLegendWrapper->LegendHasContent();
        mLegendWrapper->SetShown(shown);
        if (shown) {
            double height = mLegendWrapper->GetPreferredSize().v;
            // Keeps a long legend from squeezing out the graphs. With 323 high and 23 used, 300
            // are left, so a legend that wants 200 gets 150 and the graphs share the other 150.
            if (height > (size.v - used) / 2.0)
                height = (size.v - used) / 2.0;
            used += height;
            mLegendWrapper->SetOrigin(zan_SPoint(kWidgetIndent, size.v - used));
            mLegendWrapper->SetSize(zan_SPoint(size.h - kWidgetIndent, height));
        }
    }
    const double rest = size.v - used;
    if (mResidualGraphView != nullptr) {
        // Two thirds of the rest. Of 150 the main graph gets 100; the residual view starts at 100
        // and is half as high, 50. The main view's origin is not touched here, as it stays at the
        // top where it was made.
        const double main = rest * 2.0 * 0.3333333333333333;
        mResidualGraphView->SetOrigin(zan_SPoint(0.0, main));
        mResidualGraphView->SetSize(zan_SPoint(size.h, main * 0.5));
        mGraphView->SetSize(zan_SPoint(size.h, main));
    } else {
        mGraphView->SetSize(zan_SPoint(size.h, rest));
    }
}

void zo_CGraphLayoutView::SetPlotKindPopup(zan_CPopupMenuView* iPopup) {
    mPlotKindPopup = iPopup;
    // Filled at once, since the next rebuild that would refill it may be far off. Null simply
    // detaches the pop-up, as the fill then returns early.
    FillPlotKindPopup();
}

void zo_CGraphLayoutView::FillPlotKindPopup() {
    if (mPlotKindPopup == nullptr)
        return;
    // An item's id carries only its position among the kinds accepted at this moment: the third
    // one gets kFirstPopupItem + 2. When the accepted kinds change, old ids point to other kinds,
    // so the whole list is made again.
    mPlotKindPopup->RemoveAllItems();
    zo_CGraph& graph = *mLayout->GetGraph();
    std::vector<zo_CInquiryCreator*> creators;
    graph.GetAcceptingCreators(creators);
    for (std::size_t i = 0; i < creators.size(); ++i) {
        zan_CString name;
        creators[i]->GetName(name);
        mPlotKindPopup->AppendItem(name, kFirstPopupItem + static_cast<std::uint32_t>(i));
    }
    // The label is set apart from the items, from the plot in place, so it does not depend on that
    // plot's kind being among the accepted ones.
    zan_CString current;
    if (const zo_CPlot* plot = graph.GetPlot())
        zo_GetPlotKindName(plot->GetKind(), current);
    mPlotKindPopup->SetText(current);
}

void zo_CGraphLayoutView::BuildGraphMenu(bool iWithPlotItems) {
    if (mGraphMenu == nullptr)
        return;
    // The menu object is kept and refilled, so pointers to it stay good and repeated builds do not
    // double the items.
    mGraphMenu->RemoveAllItems();
    zan_CMenuItemInstaller installer;
    if (iWithPlotItems)
        mLayout->GetGraph()->InstallMenuItems(installer);
    else
        mLayout->GetGraph()->PrivInstallGraphItems(installer);
    installer.InstallInto(*mGraphMenu);
}

void zo_CGraphLayoutView::SetResidualGraph(zo_CGraph* iGraph) {
    // No listener has to be removed here: this view registers with the main graph view but not
    // with the residual one.
    if (mResidualGraphView != nullptr) {
        RemoveSubView(mResidualGraphView);
        delete mResidualGraphView;
        mResidualGraphView = nullptr;
    }
    if (iGraph != nullptr) {
        mResidualGraphView = PrivMakeGraphView(*iGraph, true);
        // A view made this late has to be completed here before its axis wrappers are asked for.
        // Initialize, which makes the residual axes refuse drops for a view from CreateSubViews,
        // is not run on this path, so the loop below repeats that step.
        mResidualGraphView->FinishCreate();
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxisWrapperView* wrapper = mResidualGraphView->GetAxisWrapper(axis))
                wrapper->SetDroppable(false);
    }
    Relayout();
    Invalidate();
}

void zo_CGraphLayoutView::RebuildPlotViews() {
    if (mGraphView != nullptr)
        mGraphView->RebuildViews();
    if (mResidualGraphView != nullptr)
        mResidualGraphView->RebuildViews();
}

void zo_CGraphLayoutView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SColor window = zan_GetSystemColors().GetWindowColor();
    const zan_SFillStyle fill(window, window, 3);
    zan_DrawRect(context, context.GetDrawableBounds(), 2, fill, zan_kDefaultPen);
}

void zo_CGraphLayoutView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    // Passed on as a single code, so a listener that shows the information text needs no knowledge
    // of the plots.
    case zo_kGraphNotifyEndCode:
    case zo_kGraphPlotsRefreshedCode:
        BroadcastCode(zo_kGraphDescriptionChangedCode);
        break;
    case zo_kGraphMainPlotCode:
        // The menu is rebuilt before the broadcast, so listeners that react to it find the new
        // plot's items already there.
        BuildFullGraphMenu();
        BroadcastCode(zo_kGraphLayoutViewMenuCode);
        break;
    case zo_kPlotChangedCode:
        Relayout();
        Invalidate();
        break;
    case zo_kWidgetAddedCode:
        if (auto* widget = dynamic_cast<zo_CWidgetNotification*>(&ioNotification))
            PrivAdoptLayoutView(static_cast<zan_CView*>(widget->GetWidget()));
        Relayout();
        break;
    case zo_kWidgetRemovedCode:
        // The widget is only forgotten here, neither removed from the subviews nor deleted. It
        // must still be alive when the notification arrives, because the cast below inspects the
        // object.
        if (auto* widget = dynamic_cast<zo_CWidgetNotification*>(&ioNotification)) {
            auto* view = static_cast<zan_CView*>(widget->GetWidget());
            if (auto* selectable = dynamic_cast<zan_CSelectableView*>(view))
                StopListeningToAll(selectable);
            std::erase(mLayoutViews, view);
            if (view == mSelectedLayoutView)
                mSelectedLayoutView = nullptr;
        }
        Relayout();
        break;
    case zan_kSelectableMouseDown:
        // The sender is known only as a notifier, whose address can differ from the view's under
        // multiple inheritance, so both sides are compared as notifiers. A widget that is not
        // selectable gives null and does not match.
        for (zan_CView* view : mLayoutViews)
            if (static_cast<zan_MNotifier*>(dynamic_cast<zan_CSelectableView*>(view)) ==
                ioNotification.GetSender())
                SelectLayoutView(view);
        break;
    case zo_kGraphViewsRebuiltCode:
        // The rebuilt graph view has new plot views, so connections, widgets and layout are made
        // again before the pop-up is refilled.
        Initialize();
        FillPlotKindPopup();
        break;
    case zo_kGraphResidualGoneCode:
        // Null is passed outright instead of asking the layout, so the view goes whatever the
        // layout still returns; the changed code below does read the layout's present graph.
        SetResidualGraph(nullptr);
        break;
    case zo_kGraphLayoutResidualChangedCode:
        SetResidualGraph(mLayout->GetResidualGraph());
        break;
    case zo_kGraphLayoutClearSelectionCode:
        PrivDeselectLayoutViews();
        break;
    default:
        break;
    }
}

void zo_CGraphLayoutView::FillControlText(zan_CControlText& ioText) {
    ioText.AppendStaticText(zan_CString("Information about this graph:"));
    if (mGraphView != nullptr)
        mGraphView->FillControlText(ioText);
    if (mResidualGraphView != nullptr)
        mResidualGraphView->FillControlText(ioText);
}

QWidget* zo_CGraphLayoutView::GetFormulaWindow() {
    return zan_win_CWnd::FromHandle(GetWindowHandle());
}

zo_MFormulaListOwner* zo_CGraphLayoutView::GetCurrentPlotListOwner(std::int32_t& oListKey) {
    zo_CGraph* graph = mLayout->GetGraph();
    // A negative index means that no plot waits for a formula: -1 gives key 0, the main plot,
    // while 2 gives key 2. The key is written even when no plot is found and null is returned.
    const std::int32_t waiting = graph->GetPlotWithNewFormulaIndex();
    oListKey = waiting >= 0 ? waiting : 0;
    return graph->GetPlotAt(static_cast<std::uint32_t>(oListKey)) != nullptr ? graph : nullptr;
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CGraphLayoutView::MakePlotFormulaCommand(zan_MCommandOwner* iOwner, zo_MFormulaListOwner* iListOwner,
                                            std::int32_t iListKey, std::int16_t iIndex,
                                            const zo_CFormula& iFormula, std::int32_t iCommandId) {
    // The command finds its plot again through the owner and key; without one the handler's own is used.
    if (mLayout->GetGraph() == nullptr || iListOwner != mLayout->GetGraph() ||
        mLayout->GetGraph()->GetPlotAt(static_cast<std::uint32_t>(iListKey)) == nullptr)
        return nullptr;
    // Reached only for a list of the main graph with a plot under the key; a list owned by the
    // residual graph has been turned away above.
    return std::make_unique<zo_CChangePlotFunctionCmd>(iOwner, iListOwner, iListKey, iIndex, iFormula,
                                                       iCommandId, mLayout);
}
