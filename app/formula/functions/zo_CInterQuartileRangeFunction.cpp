// The iqr aggregate.
#include "zo_CInterQuartileRangeFunction.h"

#include "zo_UFunctionLibrary.h"

// Takes both quantiles from the one buffer and subtracts; a single number returns before either is
// computed.
double zo_CInterQuartileRangeFunction::ComputeFromValues(std::vector<double>& ioValues) {
    if (ioValues.size() == 1)
        return 0.0;
    const double q3 = zo_QuantileOfSorted(ioValues, 0.75);
    return q3 - zo_QuantileOfSorted(ioValues, 0.25);
}
