// popVariance aggregate.
#include "zo_CPopulationVarianceFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the gathered numbers to univariate sums and reads the population variance from them.
double zo_CPopulationVarianceFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return ComputeSums(ioValues).GetPopulationVariance();
}
