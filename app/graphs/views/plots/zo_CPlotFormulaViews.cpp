// The text views of a plot's plotted values and functions, kept in formula order.
#include "zo_CPlotFormulaViews.h"

#include "zo_CPlotSpec.h"
#include "zo_CPlotView.h"

#include "app/graphs/views/axes/zo_CAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/zo_CWidgetNotification.h"

#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CEquationView.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <algorithm>
#include <limits>

namespace {

// The string list and the item in it that supply a function's name when the plot has no title for
// its vertical axis; see PrivFunctionName.
constexpr std::int32_t kAxisLabelList = 1476;
constexpr std::int32_t kFunctionNameItem = 11;

} // namespace

// Needs mLayoutView, which Build sets, and gives null while the plot, its layout or the graph is
// missing. The new view belongs to the layout view, and the caller has to put the pointer into
// mViews itself.
zo_CExpressionView* zo_CPlotFormulaViews::PrivMake(zo_CPlotView& ioPlotView, std::int16_t iIndex) {
    zo_CPlot* plot = ioPlotView.GetPlot();
    zo_CGraphLayout* layout = ioPlotView.GetLayout();
    if (mLayoutView == nullptr || plot == nullptr || layout == nullptr || layout->GetGraph() == nullptr)
        return nullptr;
    zo_CGraph* graph = layout->GetGraph();
    // The layout view places its widgets; this is only a starting size.
    const zan_SRect frame(0.0, 0.0, 300.0, kLineHeight);
    zo_CExpressionView* view = nullptr;
    // The entry's kind fixes the class of its view. Later steps tell the two apart by
    // dynamic_cast: names go to equation views, results to calculated-value views.
    if (plot->GetFormulaKind(iIndex) == zo_kPlottedValueKey) {
        view = new zo_CCalculatedValueView(mLayoutView, frame, graph, ioPlotView.GetPlotIndex(), iIndex, 0);
    } else {
        view = new zo_CEquationView(mLayoutView, frame, graph, ioPlotView.GetPlotIndex(), iIndex,
                                    PrivFunctionName(ioPlotView, *plot), 0, true, true);
    }
    view->SetColor(zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(iIndex)));
    // Without this the list would keep a dangling pointer when the layout view destroys the view;
    // the plot view passes the notice on to Forget.
    ioPlotView.ListenTo(static_cast<zan_MNotifier*>(view), zan_kNotifierDyingCode);
    return view;
}

zan_CString zo_CPlotFormulaViews::PrivFunctionName(zo_CPlotView& ioPlotView, const zo_CPlot& iPlot) {
    // The vertical attribute's name, "y" without one: the plot's name for its vertical axis, not a label
    // locked on the axis (a test's "Probability Density").
    zan_CString name;
    // Without a secondary axis view the title is not asked for, so the name stays empty and the
    // fallback below applies.
    if (ioPlotView.GetSecondaryAxisView() != nullptr)
        iPlot.GetAxisTitle(1, name);
    if (name.IsEmpty())
        zan_CStringList(kAxisLabelList).GetItem(kFunctionNameItem, name);
    return name;
}

// A view's place in the list is its entry's index, so this must follow every insertion or removal
// made for an entry. When entry 1 of three goes, the view of entry 2 becomes number 1 and takes
// colour 1.
void zo_CPlotFormulaViews::PrivRenumber() {
    for (std::size_t i = 0; i < mViews.size(); ++i) {
        mViews[i]->SetIndex(static_cast<std::int16_t>(i));
        mViews[i]->SetColor(zo_CPlotSpec::GetPlotSpec().GetColor(static_cast<std::uint32_t>(i)));
    }
}

void zo_CPlotFormulaViews::Build(zo_CPlotView& ioPlotView, zan_CSuperView* iLayoutView,
                                 std::vector<zan_CView*>& ioViews) {
    // Drops the pointers without deleting the views, which belong to the layout view.
    mViews.clear();
    mLayoutView = iLayoutView;
    zo_CPlot* plot = ioPlotView.GetPlot();
    if (plot == nullptr)
        return;
    // Stops at the first view that cannot be made. Skipping it instead would shift the later views
    // away from their entries' indexes.
    for (std::int16_t i = 0; i < plot->CountFormulas(); ++i) {
        zo_CExpressionView* view = PrivMake(ioPlotView, i);
        if (view == nullptr)
            return;
        mViews.push_back(view);
        ioViews.push_back(view);
    }
    PrivRenumber();
}

bool zo_CPlotFormulaViews::HandleNotification(zo_CPlotView& ioPlotView,
                                              const zan_CNotification& iNotification) {
    const std::uint32_t code = iNotification.GetCode();
    // The views lie outside the plot view: a change of the names or results their formulas read redraws them.
    if (code == zo_kGlobalAddedCode || code == zo_kGlobalRemovedCode || code == zo_kGlobalRenamedCode ||
        code == zo_kNamespaceDataChanged || code == zo_kPlotChangedCode ||
        code == zo_kPlotValuesChangedCode) {
        InvalidateAll();
        return false;
    }
    // Calculated-value views show no attribute name, so the cast passes over them.
    if (code == zo_kAttributeNameChanged) {
        if (const zo_CPlot* plot = ioPlotView.GetPlot())
            for (zo_CExpressionView* view : mViews)
                if (auto* equation = dynamic_cast<zo_CEquationView*>(view))
                    equation->SetName(PrivFunctionName(ioPlotView, *plot));
        return false;
    }
    if (code != zo_kWidgetAddedCode && code != zo_kWidgetRemovedCode)
        return false;
    const auto* widget = dynamic_cast<const zo_CWidgetNotification*>(&iNotification);
    // A relayed notification names its view; only the plot's own are acted on.
    if (widget == nullptr || widget->GetWidget() != nullptr)
        return true;
    const std::int16_t index = widget->GetIndex();
    if (code == zo_kWidgetAddedCode) {
        // An index past the end appends and a negative one inserts at the front: with three views,
        // 9 becomes 3 and -1 becomes 0.
        const auto at = static_cast<std::size_t>(std::clamp<std::int32_t>(index, 0, Count()));
        zo_CExpressionView* view = PrivMake(ioPlotView, static_cast<std::int16_t>(at));
        if (view == nullptr)
            return true;
        // The view is in the list and renumbered before the relay goes out, so a listener that
        // calls IndexOf or GetView finds the new state.
        mViews.insert(mViews.begin() + static_cast<std::ptrdiff_t>(at), view);
        PrivRenumber();
        zo_CWidgetNotification relay(zo_kWidgetAddedCode, static_cast<zan_CView*>(view),
                                     static_cast<std::int16_t>(at));
        ioPlotView.Notify(relay);
        return true;
    }
    if (index < 0 || index >= Count())
        return true;
    // The pointer is taken out before the erase, as the view is still needed for the relay and the
    // deletion.
    zo_CExpressionView* view = mViews[static_cast<std::size_t>(index)];
    mViews.erase(mViews.begin() + index);
    PrivRenumber();
    // Carries the index the view had before the removal. The view is still alive here, so
    // listeners can drop their pointers to it; deleting it first would hand them a dead one.
    zo_CWidgetNotification relay(zo_kWidgetRemovedCode, static_cast<zan_CView*>(view), index);
    ioPlotView.Notify(relay);
    // Listening ends before the deletion, so the view's own end is not reported for an entry
    // already taken out. It also leaves its superview first, which would otherwise keep a pointer
    // to it.
    ioPlotView.StopListeningToAll(static_cast<zan_MNotifier*>(view));
    if (zan_CSuperView* super = view->GetSuperView())
        super->RemoveSubView(view);
    delete view;
    return true;
}

std::int32_t zo_CPlotFormulaViews::IndexOf(const zan_CView* iView) const {
    for (std::size_t i = 0; i < mViews.size(); ++i)
        if (static_cast<const zan_CView*>(mViews[i]) == iView)
            return static_cast<std::int32_t>(i);
    return -1;
}

// An index outside the list gives null, which UpdatePlottedValue relies on when no view exists for
// the entry.
zo_CExpressionView* zo_CPlotFormulaViews::GetView(std::int32_t iIndex) const {
    return iIndex >= 0 && iIndex < Count() ? mViews[static_cast<std::size_t>(iIndex)] : nullptr;
}

// Erases just the pointer, since the view is already being destroyed by its owner. The loop is
// left at once because the erase makes the iterator invalid.
bool zo_CPlotFormulaViews::Forget(const zan_MNotifier* iEnding) {
    for (auto it = mViews.begin(); it != mViews.end(); ++it)
        if (static_cast<const zan_MNotifier*>(*it) == iEnding) {
            mViews.erase(it);
            return true;
        }
    return false;
}

void zo_CPlotFormulaViews::InvalidateAll() const {
    for (zo_CExpressionView* view : mViews)
        view->Invalidate();
}

// Works without a view too: the value is still computed and returned, and showing it is an extra
// step.
double zo_CPlotFormulaViews::UpdatePlottedValue(zo_CPlot& ioPlot, std::int16_t iIndex) const {
    zo_CFormula* formula = ioPlot.GetFormula(iIndex);
    if (formula == nullptr || formula->IsEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // A value has no free variable: a name nothing resolves is unbound, also one bound as the free
    // variable before.
    if (auto* space = dynamic_cast<zo_CFunctionNamespace*>(formula->GetNamespace());
        space != nullptr && space->GetUseDummyBinding()) {
        // Switching the flag off does not undo bindings already made, so the identifiers are bound
        // again. Both are skipped when the flag is off, which spares the rebinding on later
        // updates.
        space->SetUseDummyBinding(false);
        (void)space->RebindIdentifiers();
    }
    // Must come before the evaluation, which could otherwise return a result cached from earlier
    // data.
    formula->InvalidateCachedResults();
    const double value = formula->EvaluateAsDouble(-1);
    if (auto* view = dynamic_cast<zo_CCalculatedValueView*>(GetView(iIndex)))
        view->SetValue(value);
    return value;
}
