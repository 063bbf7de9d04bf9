// median aggregate.
#include "zo_CMedianFunction.h"

#include "zo_UFunctionLibrary.h"

// Leaves all the work on the buffer to zo_QuantileOfSorted.
double zo_CMedianFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return zo_QuantileOfSorted(ioValues, 0.5);
}
