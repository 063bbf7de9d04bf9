// Q3 aggregate.
#include "zo_CQ3Function.h"

#include "zo_UFunctionLibrary.h"

// Hands the gathered numbers to the shared quantile routine at 0.75; no sort happens here.
double zo_CQ3Function::ComputeFromValues(std::vector<double>& ioValues) {
    return zo_QuantileOfSorted(ioValues, 0.75);
}
