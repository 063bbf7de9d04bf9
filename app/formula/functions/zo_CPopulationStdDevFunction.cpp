// popStdDev aggregate.
#include "zo_CPopulationStdDevFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the buffer with ComputeSums, then ends in the same GetPopulationStdDev as
// ComputeFromSums.
double zo_CPopulationStdDevFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return ComputeSums(ioValues).GetPopulationStdDev();
}
