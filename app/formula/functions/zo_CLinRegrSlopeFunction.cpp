// linRegrSlope aggregate.
#include "zo_CLinRegrSlopeFunction.h"

#include "zo_UFunctionLibrary.h"

// Gets the slope from the sums ComputeBivariateSums builds over both vectors, so no fitting is
// done here.
double zo_CLinRegrSlopeFunction::ComputeFromPairs(const std::vector<double>& iX,
                                                  const std::vector<double>& iY) {
    const zo_UFunctionLibrary::SBivariateSums sums = zo_UFunctionLibrary::ComputeBivariateSums(iX, iY);
    return sums.GetSlope();
}
