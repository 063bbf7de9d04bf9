// The box plot of one numeric attribute per cell.
#include "zo_CBoxPlot.h"

#include "app/analysis/zo_CPercentAnalysisEngine.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "zo_UPlotKinds.h"

#include <algorithm>
#include <cmath>

namespace {
// Works out a box plot's geometry from a percent engine and maps each box part to the cases behind
// it. Quartiles give the box, the quartile distance times this factor gives the fences, and the
// engine's adjacent values give the whisker ends. Selecting, testing and toggling parts 1 to 4 go
// through PrivPartRange, which turns a part into a value interval, while an outlier is handled by
// its case index. Nothing is cached here, so percentiles are requested from the engine on each
// call.
constexpr double kFenceFactor = 1.5;
}

// Wraps another functor and forwards a value only beyond a fence. With quartiles 10 and 20 the
// fences are -5 and 35, so 35 is held back and 36 is passed on.
void zo_CBoxPlot::DoToOutlierPointFunc::operator()(double iValue, std::int32_t iCell, std::int32_t iLegend,
                                                   std::int32_t iCase, bool iSelected) {
    if (iValue < mLowerFence || iValue > mUpperFence)
        mInnerFunc(iValue, iCell, iLegend, iCase, iSelected);
}

// The base test has to come first, because the second operand dereferences the engine.
bool zo_CBoxPlot::IsReadyToPlot() const {
    return zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() > 0;
}

std::uint32_t zo_CBoxPlot::GetOverlayKind() const {
    return zo_kDescPlotKind;
}

zo_CPercentAnalysisEngine* zo_CBoxPlot::PrivEngine() const {
    return dynamic_cast<zo_CPercentAnalysisEngine*>(GetAnalysisEngine());
}

double zo_CBoxPlot::GetPercentile(std::int32_t iCell, double iFraction) {
    zo_CPercentAnalysisEngine* engine = PrivEngine();
    return engine ? engine->GetPercentile(iCell, iFraction) : zo_UAnalysis::kMissing;
}

double zo_CBoxPlot::GetUpperWhiskerEnd(std::int32_t iCell) {
    const double q1 = GetPercentile(iCell, 0.25);
    const double q3 = GetPercentile(iCell, 0.75);
    // Also covers a missing percent engine: GetPercentile then returns kMissing, so the unchecked
    // PrivEngine() call below relies on kMissing being non-finite.
    if (!std::isfinite(q1) || !std::isfinite(q3))
        return zo_UAnalysis::kMissing;
    const double end = PrivEngine()->GetUpperAdjacentValue(iCell, q3 + (q3 - q1) * kFenceFactor);
    // With quartiles 10 and 20 the limit is 20 + 10 * 1.5 = 35. If the adjacent value is 33 the
    // whisker ends there; if it is 20 or less there is no whisker to draw.
    return end > q3 ? end : zo_UAnalysis::kMissing;
}

double zo_CBoxPlot::GetLowerWhiskerEnd(std::int32_t iCell) {
    const double q1 = GetPercentile(iCell, 0.25);
    const double q3 = GetPercentile(iCell, 0.75);
    if (!std::isfinite(q1) || !std::isfinite(q3))
        return zo_UAnalysis::kMissing;
    const double end = PrivEngine()->GetLowerAdjacentValue(iCell, q1 - (q3 - q1) * kFenceFactor);
    return end < q1 ? end : zo_UAnalysis::kMissing;
}

// True means that the part is one of the four with a range, not that the range has finite bounds:
// a whisker that does not exist leaves kMissing in one of them. Neighbouring parts share a bound,
// so with quartiles 10, 15 and 20 a case at 15 belongs to both halves.
bool zo_CBoxPlot::PrivPartRange(std::int32_t iCell, std::int32_t iPart, double& oLow, double& oHigh) {
    switch (iPart) {
    case kLowerHalf:
        oLow = GetPercentile(iCell, 0.25);
        oHigh = GetPercentile(iCell, 0.5);
        return true;
    case kUpperHalf:
        oLow = GetPercentile(iCell, 0.5);
        oHigh = GetPercentile(iCell, 0.75);
        return true;
    case kLowerWhisker:
        oLow = GetLowerWhiskerEnd(iCell);
        oHigh = GetPercentile(iCell, 0.25);
        return true;
    case kUpperWhisker:
        oLow = GetPercentile(iCell, 0.75);
        oHigh = GetUpperWhiskerEnd(iCell);
        return true;
    default:
        return false;
    }
}

std::vector<std::int32_t> zo_CBoxPlot::PrivCasesInRange(std::int32_t iCell, double iLow, double iHigh) {
    std::vector<std::int32_t> cases;
    // The engine is not tested here, so callers must have done that first. A cell the engine does
    // not have gives an empty list.
    const zo_CPercentAnalysisEngine::CCell* cell = PrivEngine()->GetCell(iCell);
    if (!cell)
        return cases;
    for (const zo_CPercentAnalysisEngine::CValue& value : cell->mValues) {
        if (iLow <= value.mValue && value.mValue <= iHigh)
            cases.push_back(value.mCaseIndex);
    }
    return cases;
}

void zo_CBoxPlot::SelectBoxPart(std::int32_t iCell, std::int32_t iPart, std::int32_t iCase) {
    zo_CPercentAnalysisEngine* engine = PrivEngine();
    if (!engine)
        return;
    double low = 0.0;
    double high = 0.0;
    // The range form ignores iCase. An outlier has no range, so its case index is checked against
    // the source before use.
    if (PrivPartRange(iCell, iPart, low, high))
        engine->SelectValueRange(iCell, low, high);
    else if (iPart == kOutlier && GetSource() && iCase >= 0 && iCase < GetSource()->GetCaseCount())
        GetSource()->SetCasesSelected(iCase, true, 1);
}

bool zo_CBoxPlot::IsBoxPartSelected(std::int32_t iCell, std::int32_t iPart, std::int32_t iCase) {
    zo_CPercentAnalysisEngine* engine = PrivEngine();
    if (!engine)
        return false;
    double low = 0.0;
    double high = 0.0;
    if (PrivPartRange(iCell, iPart, low, high)) {
        const std::vector<std::int32_t> cases = PrivCasesInRange(iCell, low, high);
        zo_CCaseDataNode* source = GetSource();
        // The test for an empty list is needed because all_of is true for no elements, which would
        // report a part without cases as selected.
        return source && !cases.empty() && std::all_of(cases.begin(), cases.end(), [source](std::int32_t i) {
                   return source->IsCaseSelected(i);
               });
    }
    return iPart == kOutlier && GetSource() && iCase >= 0 && iCase < GetSource()->GetCaseCount() &&
           GetSource()->IsCaseSelected(iCase);
}

void zo_CBoxPlot::ToggleBoxPart(std::int32_t iCell, std::int32_t iPart, std::int32_t iCase) {
    zo_CPercentAnalysisEngine* engine = PrivEngine();
    if (!engine)
        return;
    double low = 0.0;
    double high = 0.0;
    if (PrivPartRange(iCell, iPart, low, high)) {
        // The engine's toggle keeps the cases on the bounds, which a neighbouring part shares; a part
        // selected as a whole loses them all.
        if (!IsBoxPartSelected(iCell, iPart, iCase)) {
            engine->ToggleValueRange(iCell, low, high);
            return;
        }
        // No null test is needed here: IsBoxPartSelected returned true, which requires a source.
        zo_CCaseDataNode* source = GetSource();
        const zan_CRunSet* current = source->GetSelection();
        // The removals are made on a copy that is handed back once, so the source receives one new
        // selection instead of one change per case.
        zan_CRunSet selection = current ? *current : zan_CRunSet();
        for (const std::int32_t i : PrivCasesInRange(iCell, low, high))
            selection.Remove(i);
        source->SetSelection(selection);
    } else if (iPart == kOutlier && GetSource() && iCase >= 0 && iCase < GetSource()->GetCaseCount())
        GetSource()->SetCasesSelected(iCase, !GetSource()->IsCaseSelected(iCase), 1);
}

void zo_CBoxPlot::DoToEachOutlier(std::int32_t iCell, zo_UAnalysis::CDoToEachValueFunc& ioFunc) {
    zo_CPercentAnalysisEngine* engine = PrivEngine();
    if (!engine)
        return;
    const double q1 = GetPercentile(iCell, 0.25);
    const double q3 = GetPercentile(iCell, 0.75);
    const double d = (q3 - q1) * kFenceFactor;
    // The filter refers to ioFunc and lives on the stack, so it serves only for the walk below.
    DoToOutlierPointFunc outliers(ioFunc, q1 - d, q3 + d);
    engine->DoToEachValueInCell(iCell, outliers);
}

std::int32_t zo_CBoxPlot::FindOutlier(std::int32_t iCell, zo_UAnalysis::CTestEachValueFunc& ioTest) {
    zo_CPercentAnalysisEngine* engine = PrivEngine();
    if (!engine)
        return -1;
    // Starts from the whisker ends instead of the fences. Where a whisker is missing the box edge
    // replaces it: with quartiles 10 and 20 and no value above 20 up to 35, high becomes 20 and a
    // value of 40 is still found.
    double low = GetLowerWhiskerEnd(iCell);
    if (!std::isfinite(low))
        low = GetPercentile(iCell, 0.25);
    double high = GetUpperWhiskerEnd(iCell);
    if (!std::isfinite(high))
        high = GetPercentile(iCell, 0.75);
    return engine->FindValueOutside(iCell, low, high, ioTest);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CBoxPlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CPercentAnalysisEngine>(GetDocumentKey());
}

// Must accept what CreateAnalysisEngine makes and agree with the cast in PrivEngine; engines
// derived from the percent engine pass too.
bool zo_CBoxPlot::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    return dynamic_cast<const zo_CPercentAnalysisEngine*>(&iEngine) != nullptr;
}
