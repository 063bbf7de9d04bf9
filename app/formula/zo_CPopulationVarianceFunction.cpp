// popVariance aggregate.
#include "zo_CPopulationVarianceFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the values to univariate sums and takes the variance from those: 1 and 3 give SS 2 over
// n 2, so 1.
double zo_CPopulationVarianceFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return zo_UFunctionLibrary::ComputeUnivariateSums(ioValues).GetPopulationVariance();
}
