// The plot of a graph without attributes.
#include "zo_CNullPlot.h"

#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CAnalysisEngine.h"

#include "framework/core/zan_CStringList.h"

// Labels the horizontal axis from the string table, describes two axes of kind 0 whatever the
// placement, and runs on a plain zo_CAnalysisEngine.
void zo_CNullPlot::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis == 0)
        zan_CStringList(1476).GetItem(0, oLabel);
    else
        zo_CPlot::GetAxisLabel(iAxis, oLabel);
}

void zo_CNullPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                           zo_CCoordinateSpaceDescrip& oDescrip) const {
    // One call adds one axis, so the same kind is added twice to describe both.
    oDescrip.AddAxisKind(0);
    oDescrip.AddAxisKind(0);
}

std::unique_ptr<zo_CAnalysisEngine> zo_CNullPlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CAnalysisEngine>(GetDocumentKey());
}
