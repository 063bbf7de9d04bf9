// The model of a hypothesis test.
#include "zo_CStatTestModel.h"

#include "zo_CStatKindRegistry.h"

#include "zo_CStatTestNode.h"

#include "app/formula/zo_CFormula.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"

namespace {

constexpr int32_t kPlotKindList = 1472;
constexpr int32_t kFunctionPlotItem = 15;

// The plotted function's properties and the operands that steer them.
struct SShadeBinding {
    uint32_t mKey;
    int32_t mNameItem;
};
constexpr SShadeBinding kShadeBindings[] = {{zan_FourCC("vlwr"), 27},
                                            {zan_FourCC("vupr"), 28},
                                            {zan_FourCC("bsbl"), 29},
                                            {zan_FourCC("bsav"), 30}};

} // namespace

zo_CStatTestModel::zo_CStatTestModel(uint32_t iContext) : zo_CStatModel(iContext)
{
    SetKind(MakeEmptyKind());
}

zo_CStatTestModel::~zo_CStatTestModel() = default;

std::unique_ptr<zo_CStatTest> zo_CStatTestModel::MakeEmptyKind() const
{
    return zo_CStatKindRegistry::Get().MakeKind(0, false, GetContext());
}

bool zo_CStatTestModel::SetKindByName(const zan_CString& iName)
{
    zan_CString current;
    zan_CStringList(GetKindList()).GetItem(GetKind()->GetKindIndex(), current);
    if (current == iName)
        return false;
    std::unique_ptr<zo_CStatTest> kind = zo_CStatKindRegistry::Get().MakeTestByName(iName, GetContext());
    if (!kind)
        return false;
    SetKind(std::move(kind));
    UpdateGraph();
    RevalidateSlots();
    return true;
}

void zo_CStatTestModel::PrivBindPlot(zo_CPlot& ioPlot, zo_CFormula& ioFunction, const zan_CString& iDensity)
{
    zo_CStatTestNode& node = *GetNode();
    zo_CStatTest::BindPlotFormula(&ioPlot, ioFunction, iDensity, node);
    for (const SShadeBinding& binding : kShadeBindings) {
        zan_CString name;
        zan_CStringList(zo_CStatTest::kNameList).GetItem(binding.mNameItem, name);
        if (zo_CFormula* formula = ioPlot.GetKeyedFormula(binding.mKey, 0, true))
            zo_CStatTest::BindPlotFormula(&ioPlot, *formula, name, node);
    }
    GetKind()->ListenToFormulas(ioPlot);
}

void zo_CStatTestModel::PrivSetAxes(zo_CGraph& ioGraph, bool iBounds)
{
    double lower = 0;
    double upper = 0;
    zan_CString label;
    for (int32_t axis = 0; axis < 2; ++axis) {
        if (axis == 0)
            GetKind()->GetXAxisDefaults(lower, upper, label);
        else
            GetKind()->GetYAxisDefaults(lower, upper, label);
        if (zo_CAxis* shown = ioGraph.GetAxis(axis)) {
            if (iBounds)
                shown->SetBounds(lower, upper);
            // The function plot's view labels its axes "x" and "y" whenever it is given them; the
            // test's labels stay, on the page and in what the document saves.
            shown->SetLabelLocked(false);
            shown->SetLabel(label);
            shown->SetLabelLocked(true);
            // The label was announced while unlocked, when the graph shows the plot's own; now it shows this.
            shown->BroadcastCode(zo_kAxisLabelCode);
        }
    }
}

void zo_CStatTestModel::ReattachGraphLayout(zo_CGraphLayout* iLayout)
{
    zo_CStatModel::ReattachGraphLayout(iLayout);
    if (iLayout == nullptr)
        return;
    PrivRebindDensity(*iLayout);
    PrivRelabel(*iLayout);
}

void zo_CStatTestModel::PrivRebindDensity(zo_CGraphLayout& ioLayout)
{
    // A plot read or restored makes its formulas' namespaces over the source it has then, before or without
    // this test's operands, and a restore of the test replaces its kind and the operands they saw: the
    // density and its shading see the kind's operands again, their formulas as they stand.
    zo_CGraph* graph = ioLayout.GetGraph();
    zo_CFunctionPlot* plot = graph != nullptr ? PrivDensityPlot(*graph) : nullptr;
    if (plot == nullptr || GetNode() == nullptr || GetKind() == nullptr)
        return;
    if (zo_CFormula* function = plot->GetFormula(0))
        zo_CStatTest::RebindPlotFormula(plot, *function, *GetNode());
    for (const SShadeBinding& binding : kShadeBindings)
        if (zo_CFormula* formula = plot->GetKeyedFormula(binding.mKey, 0, false))
            zo_CStatTest::RebindPlotFormula(plot, *formula, *GetNode());
    GetKind()->ListenToFormulas(*plot);
}

void zo_CStatTestModel::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (ioNotification.GetCode() != zo_kGraphStateRestoredCode) {
        zo_CStatModel::ReceiveNotification(ioNotification);
        return;
    }
    zo_CGraphLayout* layout = GetGraphLayout();
    if (layout == nullptr || ioNotification.GetSender() != layout)
        return;
    // A graph restored without a source (the redo of the test's deletion) outlived the test: it keeps the
    // labels it was restored with.
    const zo_CGraphContent* graph = GetGraphContent();
    if (graph == nullptr || !graph->GetSourceRef().IsEmpty()) {
        PrivRebindDensity(*layout);
        PrivRelabel(*layout);
    }
}

void zo_CStatTestModel::PrivFollowRestores(zo_CGraphLayout& ioLayout)
{
    if (!IsListeningTo(&ioLayout, zo_kGraphStateRestoredCode))
        ListenTo(&ioLayout, zo_kGraphStateRestoredCode);
}

void zo_CStatTestModel::PrivRelabel(zo_CGraphLayout& ioLayout)
{
    PrivFollowRestores(ioLayout);
    zo_CGraph* graph = ioLayout.GetGraph();
    if (graph == nullptr || GetKind() == nullptr)
        return;
    zan_CString density;
    GetKind()->GetDensityFormula(density);
    if (!density.IsEmpty() && PrivDensityPlot(*graph) != nullptr) {
        PrivSetAxes(*graph, false);
        graph->KeepAxes(true);
    }
}

zo_CFunctionPlot* zo_CStatTestModel::PrivDensityPlot(zo_CGraph& ioGraph)
{
    auto* plot = dynamic_cast<zo_CFunctionPlot*>(ioGraph.GetPlot());
    if (plot == nullptr || plot->CountFormulas() == 0 || plot->GetFormulaKind(0) != zo_kPlottedFunctionKey)
        return nullptr;
    return plot;
}

void zo_CStatTestModel::AttachGraphLayout(zo_CGraphLayout* iLayout)
{
    zo_CStatModel::AttachGraphLayout(iLayout);
    zo_CGraph* graph = iLayout != nullptr ? iLayout->GetGraph() : nullptr;
    if (graph == nullptr || GetNode() == nullptr)
        return;
    zan_CString density;
    GetKind()->GetDensityFormula(density);
    if (density.IsEmpty()) {
        GetKind()->AddDistributionPlots(graph, GetNode());
        return;
    }
    zan_CString plotKind;
    zan_CStringList(kPlotKindList).GetItem(kFunctionPlotItem, plotKind);
    graph->SetPlotKindByName(plotKind);
    zo_CPlot* plot = graph->GetPlot();
    if (plot == nullptr)
        return;
    plot->SetNewFormulaKind(zo_kPlottedFunctionKey);
    int16_t index = 0;
    zo_CFormula* function = plot->GetFormulaForEditing(index);
    plot->SetNewFormulaKind(0);
    if (function == nullptr)
        return;
    PrivBindPlot(*plot, *function, density);
    // The function's view was made for the empty formula: it measures the density now.
    plot->BroadcastCode(zo_kFormulaChangedCode);
    PrivSetAxes(*graph, true);
    // The test's axes, and those the user gives, stay while the collection's attributes come and go.
    graph->KeepAxes(true);
    PrivFollowRestores(*iLayout);
}

void zo_CStatTestModel::UpdateGraph()
{
    zo_CGraphLayout* layout = GetGraphLayout();
    zo_CGraph* graph = layout != nullptr ? layout->GetGraph() : nullptr;
    if (graph == nullptr || GetNode() == nullptr)
        return;
    zan_CString density;
    GetKind()->GetDensityFormula(density);
    if (density.IsEmpty()) {
        GetKind()->AddDistributionPlots(graph, GetNode());
        return;
    }
    zo_CFunctionPlot* plot = PrivDensityPlot(*graph);
    if (plot == nullptr)
        return;
    zo_CFormula* function = plot->GetFormula(0);
    if (function == nullptr)
        return;
    PrivBindPlot(*plot, *function, density);
    plot->BroadcastCode(zo_kFormulaChangedCode);
    PrivSetAxes(*graph, true);
}
