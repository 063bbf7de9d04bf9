// The base of the plot creators with the acceptance tests they share.
#include "zo_CPlotCreator.h"

#include "app/graphs/model/zo_CAttributePlacement.h"

#include "zo_UPlotKinds.h"

void zo_CPlotCreator::GetName(zan_CString& oName) const {
    zo_GetPlotKindName(GetKind(), oName);
}

bool zo_CPlotCreator::AcceptsOneNumericAttribute(const zo_CAttributePlacement& iPlacement) {
    // The two results are added as counts, so a sum of 1 means one filled axis, and h then tells
    // which axis to test.
    const int h = iPlacement.HasAttribute(0);
    const int v = iPlacement.HasAttribute(1);
    if (h + v == 1)
        return iPlacement.IsNumeric(h == 1 ? 0 : 1);
    // With both axes filled, exactly one must be numeric: numeric on 0 and not on 1 compares true
    // with false and passes, while two numeric attributes compare equal and are refused.
    return h + v == 2 && iPlacement.IsNumeric(0) != iPlacement.IsNumeric(1);
}

bool zo_CPlotCreator::AcceptsNoAttributes(const zo_CAttributePlacement& iPlacement) {
    return iPlacement.HasAttribute(0) + iPlacement.HasAttribute(1) == 0;
}

bool zo_CPlotCreator::AcceptsOneCategorical(const zo_CAttributePlacement& iPlacement) {
    const int h = iPlacement.HasAttribute(0);
    // The sum is tested first, so the categorical test is reached only with one filled axis, and h
    // picks that axis.
    return h + iPlacement.HasAttribute(1) == 1 && iPlacement.IsCategorical(h == 1 ? 0 : 1);
}

bool zo_CPlotCreator::AcceptsTwoCategorical(const zo_CAttributePlacement& iPlacement) {
    return iPlacement.HasAttribute(0) + iPlacement.HasAttribute(1) == 2 && iPlacement.IsCategorical(0) &&
           iPlacement.IsCategorical(1);
}

bool zo_CPlotCreator::AcceptsTwoNumeric(const zo_CAttributePlacement& iPlacement) {
    return iPlacement.HasAttribute(0) + iPlacement.HasAttribute(1) == 2 && iPlacement.IsNumeric(0) &&
           iPlacement.IsNumeric(1);
}
