// popStdDev aggregate.
#include "zo_CPopulationStdDevFunction.h"

#include "zo_UFunctionLibrary.h"

// Both routes end in GetPopulationStdDev; a list of values is first reduced to the same kind of
// sums that ComputeFromSums receives.
double zo_CPopulationStdDevFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return zo_UFunctionLibrary::ComputeUnivariateSums(ioValues).GetPopulationStdDev();
}

double zo_CPopulationStdDevFunction::ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) {
    return iSums.GetPopulationStdDev();
}
