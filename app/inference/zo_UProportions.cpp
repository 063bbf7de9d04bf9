// Counting one category for the proportion kinds, and the intervals they share.
#include "zo_UProportions.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/distributions/zan_USpecialFunctions.h"

#include <cmath>
#include <limits>

bool zo_UProportions::CountCategory(zo_CNominalAnalysisEngine& ioEngine, int32_t iCategory, double& oN,
                                    double& oK, zan_CString& oName) {
    const int32_t categories = ioEngine.GetCategoryCount();
    if (categories <= 0)
        return false;
    oN = ioEngine.GetTotalCount();
    if (iCategory < 0 || iCategory >= categories) {
        oK = 0.0;
        return false;
    }
    oK = ioEngine.GetCellCaseCount(iCategory);
    ioEngine.GetCategoryName(iCategory, oName);
    return true;
}

void zo_UProportions::CountSample(zo_CNominalAnalysisEngine* ioEngine, const zo_COperand& iIndex,
                                  zo_COperand& ioCategory, zo_COperand& ioCount,
                                  zo_COperand& ioCountInCategory) {
    double n = 0.0;
    double k = 0.0;
    zan_CString name;
    if (ioEngine != nullptr && CountCategory(*ioEngine, iIndex.GetValue().GetInteger(), n, k, name))
        ioCategory.SetTextValue(name);
    ioCountInCategory.SetDoubleValue(k);
    ioCount.SetDoubleValue(n);
}

bool zo_UProportions::UsesNormalInterval(double iN, double iP) {
    return iN * iP >= 5 && iN * (1 - iP) >= 5;
}

void zo_UProportions::ProportionInterval(double iK, double iN, double iConfidence, double& oLower,
                                         double& oUpper) {
    const double p = iK / iN;
    const double tail = (1 - iConfidence) * 0.5;
    if (UsesNormalInterval(iN, p)) {
        const double sd = std::sqrt((1 - p) * p / iN);
        const double inf = std::numeric_limits<double>::infinity();
        const double z = tail <= 0 ? inf : tail >= 0.5 ? 0.0 : -zan_Ndtri(tail);
        oLower = p - z * sd;
        oUpper = p + z * sd;
        return;
    }
    // All or none in the category: one end is fixed and the other takes the whole of 1 - c. Otherwise
    // both ends are where k or fewer successes have probability 1 - tail and tail.
    if (iK >= iN) {
        oLower = 1 - zan_Bdtri(0, iN, 2 * tail);
        oUpper = 1.0;
    } else if (iK <= 0) {
        oLower = 0.0;
        oUpper = zan_Bdtri(0, iN, 2 * tail);
    } else {
        oLower = zan_Bdtri(iK, iN, 1 - tail);
        oUpper = zan_Bdtri(iK, iN, tail);
    }
}
