// variance and sampleVariance aggregate.
#include "zo_CSampleVarianceFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the gathered numbers to univariate sums and reads the sample variance from them.
double zo_CSampleVarianceFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return ComputeSums(ioValues).GetVariance();
}
