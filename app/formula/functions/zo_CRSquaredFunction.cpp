// rSquared aggregate.
#include "zo_CRSquaredFunction.h"

#include "zo_UFunctionLibrary.h"

// Squares the correlation of the paired numbers, so its sign is lost: -0.5 and 0.5 both give 0.25.
double zo_CRSquaredFunction::ComputeFromPairs(const std::vector<double>& iX, const std::vector<double>& iY) {
    const zo_UFunctionLibrary::SBivariateSums sums = zo_UFunctionLibrary::ComputeBivariateSums(iX, iY);
    return sums.GetCorrelation() * sums.GetCorrelation();
}
