// Q1 aggregate.
#include "zo_CQ1Function.h"

#include "zo_UFunctionLibrary.h"

// Hands the gathered numbers to the shared quantile routine at 0.25; no sort happens here.
double zo_CQ1Function::ComputeFromValues(std::vector<double>& ioValues) {
    return zo_QuantileOfSorted(ioValues, 0.25);
}
