// The test of a distribution engine's bins.
#pragma once

#include <cstdint>

/** Asked of each bin: (cell, bin, lower edge, upper edge, scaled count, scaled selected count); true stops.
 */
class zo_CTestDistBinFunc {
public:
    virtual ~zo_CTestDistBinFunc() = default;
    virtual bool operator()(int32_t iCell, int32_t iBin, double iLower, double iUpper, double iCount,
                            double iSelectedCount) = 0;
};
