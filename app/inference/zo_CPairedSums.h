// The paired sums of a kind's two numeric slots, for the regression, slope and correlation kinds.
#pragma once

#include "app/analysis/zo_UAnalysis.h"

#include <vector>

class zo_CStatTest;

/**
 * The count, sums, squared deviations and cross products of the pairs of slot 0 (x) and slot 1 (y) over
 * the kind's node, a pair kept when neither value is NaN (empty, text or an error). Both columns packed:
 * read straight from them, twice; only when some pair is dropped are the kept ones gathered into buffers
 * kept for the next computation. Otherwise the kind's bivariate engine's sums.
 */
class zo_CPairedSums {
public:
    void Compute(zo_CStatTest& ioKind, zo_UAnalysis::CBivariateSums& oSums);

private:
    bool PrivFromPacked(zo_CStatTest& ioKind, zo_UAnalysis::CBivariateSums& oSums);

    std::vector<double> mX;
    std::vector<double> mY;
};
