// The values of one numeric attribute against their normal scores.
#include "zo_CNormalQuantilePlot.h"

#include "app/analysis/zo_CPercentAnalysisEngine.h"

#include "framework/core/zan_CStringList.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Supplies normal scores from the percent engine that the base class hands out, for the score
// axis, the walk over points and the search for one. The mean and deviation come from the general
// engine interface instead. Without an engine the walk does nothing, the search gives -1 and the
// statistics stay missing.
void zo_CNormalQuantilePlot::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis == 1)
        zan_CStringList(1476).GetItem(9, oLabel);
    else
        zo_CCellPlot::GetAxisLabel(iAxis, oLabel);
}

void zo_CNormalQuantilePlot::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    if (iRole == 0) {
        zo_CCellPlot::GetValueRange(0, oLow, oHigh);
        return;
    }
    // Starts from an inverted range so that the first finite cell replaces both ends; cells
    // spanning -1.2 .. 1.2 and -0.8 .. 0.8 give -1.2 .. 1.2.
    oLow = std::numeric_limits<double>::max();
    oHigh = -std::numeric_limits<double>::max();
    zo_CPercentAnalysisEngine* engine = GetPercentEngine();
    if (!engine)
        return;
    // Cell 0 is asked even when the engine counts no cells.
    const std::int32_t cells = std::max(engine->GetCellCount(), 1);
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        double first = 0.0;
        double last = 0.0;
        engine->GetNormalScoreRange(cell, first, last);
        if (std::isfinite(first) && std::isfinite(last)) {
            oLow = std::min(oLow, first);
            oHigh = std::max(oHigh, last);
        }
    }
}

void zo_CNormalQuantilePlot::DoToEachNormalQuantilePoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) {
    if (zo_CPercentAnalysisEngine* engine = GetPercentEngine())
        engine->DoToEachNormalScorePoint(ioFunc);
}

std::int32_t zo_CNormalQuantilePlot::TestEachNormalQuantilePoint(
    zo_UAnalysis::CTestEachPairedValueFunc& ioTest) {
    zo_CPercentAnalysisEngine* engine = GetPercentEngine();
    return engine ? engine->FindNormalScorePoint(ioTest) : -1;
}

void zo_CNormalQuantilePlot::GetMeanAndStdDev(double& oMean, double& oStdDev) {
    // Both results are set before the engine is looked up, so the early return leaves them
    // defined.
    oMean = zo_UAnalysis::kMissing;
    oStdDev = zo_UAnalysis::kMissing;
    zo_CAnalysisEngine* engine = GetAnalysisEngine();
    if (!engine)
        return;
    zo_UAnalysis::CUnivariateSums sums;
    engine->ComputeAttributeStats(0, sums);
    oMean = sums.GetMean();
    oStdDev = sums.GetStdDev();
}
