// popStdDev aggregate.
#pragma once

#include "zo_CSpreadFunction.h"

/** popStdDev: the population standard deviation. */
class zo_CPopulationStdDevFunction : public zo_CSpreadFunction {
public:
    zo_CPopulationStdDevFunction() : zo_CSpreadFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    // The inherited Accumulate calls this only when at least one number was gathered; with none it
    // sets an evaluation error instead.
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) override;
};
