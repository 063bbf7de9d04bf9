// linRegrIntercept aggregate.
#include "zo_CLinRegrInterceptFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the paired numbers to one set of bivariate sums and reads the intercept from it.
double zo_CLinRegrInterceptFunction::ComputeFromPairs(const std::vector<double>& iX,
                                                      const std::vector<double>& iY) {
    const zo_UFunctionLibrary::SBivariateSums sums = zo_UFunctionLibrary::ComputeBivariateSums(iX, iY);
    return sums.GetIntercept();
}
