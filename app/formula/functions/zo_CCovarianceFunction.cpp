// covariance aggregate.
#include "zo_CCovarianceFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the paired values to their bivariate sums in a shared helper and reads the covariance
// from those.
double zo_CCovarianceFunction::ComputeFromPairs(const std::vector<double>& iX,
                                                const std::vector<double>& iY) {
    const zo_UFunctionLibrary::SBivariateSums sums = zo_UFunctionLibrary::ComputeBivariateSums(iX, iY);
    return sums.GetCovariance();
}
