// Collects the values of the first two cells of a split engine.
#pragma once

#include "app/analysis/zo_UAnalysis.h"

#include <vector>

/**
 * Keeps the values of cell 0 and cell 1, in visiting order, and makes the running statistics of each
 * (count, sum and the corrected two-pass sum of squared deviations). Values of other cells are ignored.
 */
class zo_CComputeGroupStatsFunc : public zo_UAnalysis::CDoToEachValueFunc {
public:
    zo_CComputeGroupStatsFunc() = default;

    void operator()(double iValue, int32_t iCell, int32_t iLegend, int32_t iCase, bool iSelected) override;
    /** Count, sum and squared deviations of each cell's values; a cell without values gets count 0. */
    void GetGroupSums(zo_UAnalysis::CUnivariateSums& oSums1, zo_UAnalysis::CUnivariateSums& oSums2) const;

    [[nodiscard]] const std::vector<double>& GetValues1() const { return mValues1; }
    [[nodiscard]] const std::vector<double>& GetValues2() const { return mValues2; }

private:
    std::vector<double> mValues1;
    std::vector<double> mValues2;
};
