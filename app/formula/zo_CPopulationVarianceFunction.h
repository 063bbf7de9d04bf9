// popVariance aggregate.
#pragma once

#include "zo_CSpreadFunction.h"

/** popVariance: the population variance SS / n. */
class zo_CPopulationVarianceFunction : public zo_CSpreadFunction {
public:
    zo_CPopulationVarianceFunction() : zo_CSpreadFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) override;
};
