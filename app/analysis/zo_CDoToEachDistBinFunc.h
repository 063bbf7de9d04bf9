// The visitor of a distribution engine's bins.
#pragma once

#include <cstdint>

/** Called once per bin: (cell, bin, lower edge, upper edge, scaled count, scaled selected count). */
class zo_CDoToEachDistBinFunc {
public:
    virtual ~zo_CDoToEachDistBinFunc() = default;
    virtual void operator()(int32_t iCell, int32_t iBin, double iLower, double iUpper, double iCount,
                            double iSelectedCount) = 0;
};
