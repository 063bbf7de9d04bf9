// The base of plots that show one numeric attribute's values per cell of a categorical one.
#include "zo_CCellPlot.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CCellAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/formula/zo_CFormula.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Links a plot to its cell analysis engine: it picks the axis kinds, fits axes to the value range,
// walks or searches cells and values, and names formula placeholders. Requests cast the current
// engine to the type they need and fall back to doing nothing, 0 or -1 when it does not fit. Role
// 0 is the numeric attribute's role, which ScaleAxisToData maps to an axis before it asks the
// virtual GetValueRange for bounds.
zo_CCellAnalysisEngine* CellEngine(zo_CAnalysisEngine* iEngine) {
    return dynamic_cast<zo_CCellAnalysisEngine*>(iEngine);
}
} // namespace

zo_CFormula* zo_CCellPlot::GetEditFormula(std::int16_t iIndex) {
    zo_CFormula* formula = zo_CPlot::GetEditFormula(iIndex);
    // Runs on each fetch, so the copy gets the current attribute name; a null formula is passed
    // over there.
    FillPlaceholders(formula);
    return formula;
}

zo_CFormula* zo_CCellPlot::GetKeyedEditFormula(std::uint32_t iKey, std::int16_t iIndex, bool iCreate) {
    zo_CFormula* formula = zo_CPlot::GetKeyedEditFormula(iKey, iIndex, iCreate);
    FillPlaceholders(formula);
    return formula;
}

void zo_CCellPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                           zo_CCoordinateSpaceDescrip& oDescrip) const {
    // Only a single numeric attribute on axis 1 makes that axis numeric. Anything else, an empty
    // placement included, gives the numeric kind to the first axis.
    const bool numericUp = iPlacement.HasAttribute(1) == 1 && iPlacement.IsNumeric(1);
    oDescrip.AddAxisKind(numericUp ? 3 : 4);
    oDescrip.AddAxisKind(numericUp ? 4 : 3);
}

zo_CNominalAnalysisEngine* zo_CCellPlot::GetLegendEngine() const {
    const zo_CAnalysisEngine* engine = GetAnalysisEngine();
    return engine ? engine->GetLegendEngine() : nullptr;
}

void zo_CCellPlot::ScaleAxisToData(std::int32_t iAxis) {
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    if (!space || iAxis < 0 || iAxis >= space->GetCount() || !space->GetAxis(iAxis))
        return;
    std::int32_t role = iAxis;
    // Swapping exchanges only the first two axes: axis 1 then shows role 0 and axis 0 shows role
    // 1, while higher axes keep their own number.
    if (IsRoleSwapped() && (iAxis == 0 || iAxis == 1))
        role = 1 - iAxis;
    // Given values up front because GetValueRange may return without writing to them.
    double low = 0.0;
    double high = 0.0;
    GetValueRange(role, low, high);
    space->GetAxis(iAxis)->SetBounds(low, high);
}

void zo_CCellPlot::DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& ioFunc) {
    if (auto* engine = dynamic_cast<zo_CUnivariateAE*>(GetAnalysisEngine()))
        engine->DoToEachValue(ioFunc);
}

void zo_CCellPlot::DoToEachCell(zo_UNominal::CDoToEachCategoryFunc& ioFunc) {
    if (zo_CCellAnalysisEngine* engine = CellEngine(GetAnalysisEngine()))
        engine->DoToEachCell(ioFunc);
}

std::int32_t zo_CCellPlot::FindCell(zo_UNominal::CTestCategoryFunc& ioTest) {
    zo_CCellAnalysisEngine* engine = CellEngine(GetAnalysisEngine());
    return engine ? engine->FindCell(ioTest) : -1;
}

std::int32_t zo_CCellPlot::FindValue(zo_UAnalysis::CTestEachValueFunc& ioTest) {
    zo_CCellAnalysisEngine* engine = CellEngine(GetAnalysisEngine());
    zo_CCaseDataNode* source = GetSource();
    // The reference for role 0 is read from the engine below, so an engine that is not ready ends
    // the search here.
    if (!engine || !source || !engine->IsReady())
        return -1;
    zo_CAttributeReference reference;
    engine->GetRoleAttributeRef(0, reference);
    // Values are fetched in blocks, which bounds the buffer whatever the case count. With 5000
    // cases the first pass reads 4096 and the second the remaining 904, starting at case 4096.
    constexpr std::int32_t kBlock = 4096;
    std::vector<double> values(kBlock);
    const std::int32_t count = source->GetCaseCount();
    for (std::int32_t first = 0; first < count; first += kBlock) {
        const std::int32_t n = std::min(kBlock, count - first);
        source->GetCaseDoubles(first, n, reference, values.data());
        for (std::int32_t i = 0; i < n; ++i) {
            const double value = values[static_cast<std::size_t>(i)];
            const std::int32_t at = first + i;
            if (!std::isfinite(value))
                continue;
            const std::int32_t cell = engine->GetCellOfCase(at);
            // A negative cell means the case belongs to none, and the test is not called for it.
            // The first accepted case ends the search, so later blocks are never read.
            if (cell >= 0 && ioTest(value, cell, at, source->IsCaseSelected(at)))
                return at;
        }
    }
    return -1;
}

void zo_CCellPlot::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    if (iRole != 0 || !GetAnalysisEngine())
        return;
    // GetRange requires this output, but the plot has no use for it.
    bool allWhole = false;
    GetAnalysisEngine()->GetRange(0, oLow, oHigh, allWhole);
}

std::int32_t zo_CCellPlot::CountCells() const {
    const zo_CCellAnalysisEngine* engine = CellEngine(GetAnalysisEngine());
    // The count is 0 while the engine has no cell axis engine, whatever its own cell count says.
    return engine && engine->GetCellAxisEngine() ? engine->GetCellCount() : 0;
}

void zo_CCellPlot::GetNumericAttributeName(zan_CString& oName) const {
    oName.Clear();
    if (zo_CCellAnalysisEngine* engine = CellEngine(GetAnalysisEngine()))
        engine->GetOtherAttributeName(oName);
}

void zo_CCellPlot::FillPlaceholders(zo_CFormula* ioFormula) const {
    if (!ioFormula)
        return;
    zan_CString name;
    GetNumericAttributeName(name);
    // Without a name the placeholders stay empty, so a later call can still fill them once an
    // attribute is there.
    if (!name.IsEmpty())
        ioFormula->FillPlaceholders(name);
}
