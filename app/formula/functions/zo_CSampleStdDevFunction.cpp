// stdDev, sampleStdDev and s aggregate.
#include "zo_CSampleStdDevFunction.h"

#include "zo_UFunctionLibrary.h"

double zo_CSampleStdDevFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return ComputeSums(ioValues).GetStdDev();
}
