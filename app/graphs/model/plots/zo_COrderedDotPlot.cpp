// The line plot: the values of one numeric attribute against their case index.
#include "zo_COrderedDotPlot.h"

#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CAnalysisEngine.h"

#include "framework/core/zan_CStringList.h"

// Sets a numeric attribute's values against a case index, with both axes of kind 4. The value axis
// keeps the dot plot's range, while the index axis is sized by counting finite values.
void zo_COrderedDotPlot::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis == 1)
        zan_CStringList(1476).GetItem(12, oLabel);
    else
        zo_CDotPlot::GetAxisLabel(iAxis, oLabel);
}

void zo_COrderedDotPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                                 zo_CCoordinateSpaceDescrip& oDescrip) const {
    oDescrip.AddAxisKind(4);
    oDescrip.AddAxisKind(4);
}

void zo_COrderedDotPlot::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    if (iRole == 0) {
        zo_CDotPlot::GetValueRange(0, oLow, oHigh);
        return;
    }
    // Twelve finite values give 1 .. 12; with none, or no engine, the range is inverted, 1 .. 0.
    oLow = 1.0;
    zo_CAnalysisEngine* engine = GetAnalysisEngine();
    oHigh = engine ? static_cast<double>(engine->GetFiniteValueCount(0)) : 0.0;
}
