// Collects the values of the first two cells of a split engine.
#include "zo_CComputeGroupStatsFunc.h"

void zo_CComputeGroupStatsFunc::operator()(double iValue, int32_t iCell, int32_t /*iLegend*/,
                                           int32_t /*iCase*/, bool /*iSelected*/) {
    if (iCell == 0)
        mValues1.push_back(iValue);
    else if (iCell == 1)
        mValues2.push_back(iValue);
}

void zo_CComputeGroupStatsFunc::GetGroupSums(zo_UAnalysis::CUnivariateSums& oSums1,
                                             zo_UAnalysis::CUnivariateSums& oSums2) const {
    oSums1.Fill(mValues1.data(), static_cast<int64_t>(mValues1.size()));
    oSums2.Fill(mValues2.data(), static_cast<int64_t>(mValues2.size()));
}
