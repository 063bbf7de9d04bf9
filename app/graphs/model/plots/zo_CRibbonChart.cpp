// The ribbon chart: one categorical attribute as bands along a proportional axis.
#include "zo_CRibbonChart.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"

void zo_CRibbonChart::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    // The qualified call passes over zo_CBarChart and ends in the virtual GetAttributeName, with
    // the axis number serving as the role.
    zo_CPlot::GetAxisLabel(iAxis, oLabel);
}

void zo_CRibbonChart::SetCategoryEngine(std::int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) {
    zo_CBarChart::SetCategoryEngine(iPosition, iEngine);
    if (iPosition != 0 && iPosition != 1)
        return;
    // Swapped roles exchange positions 0 and 1, so position 0 then has role 1 and is the one that
    // passes the test below.
    const std::int32_t role = IsRoleSwapped() ? 1 - iPosition : iPosition;
    zo_CCoordinateSpace* space = GetCoordinateSpace();
    // The engine goes to the axis only if a space exists, reaches this position and has an axis
    // there; otherwise only the base class has received it.
    if (role == 1 && space && iPosition < space->GetCount() && space->GetAxis(iPosition))
        space->GetAxis(iPosition)->SetNominalEngine(iEngine, true);
}

void zo_CRibbonChart::DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                              zo_CCoordinateSpaceDescrip& oDescrip) const {
    // The order of the two calls decides which position gets which kind: an attribute on axis 0
    // gives 5 then 3, anything else gives 3 then 5.
    const bool horizontal = iPlacement.HasAttribute(0) == 1;
    oDescrip.AddAxisKind(horizontal ? 5 : 3);
    oDescrip.AddAxisKind(horizontal ? 3 : 5);
}

void zo_CRibbonChart::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    // For other roles both outputs keep the values the caller put in them.
    if (iRole == 1) {
        oLow = 0.0;
        oHigh = 100.0;
    }
}

void zo_CRibbonChart::DoToEachRow(zo_UBreakdown::zo_CDoToRowFunc& ioFunc) {
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
        engine->DoToEachRow(ioFunc);
}

bool zo_CRibbonChart::FindRow(zo_UBreakdown::zo_CTestRowFunc& ioTest) {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    // Without a breakdown engine no row is tested and the answer is false.
    return engine && engine->TestEachRow(ioTest);
}
