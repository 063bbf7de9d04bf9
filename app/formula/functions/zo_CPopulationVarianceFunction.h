// popVariance aggregate.
#pragma once

#include "zo_CBufferedFunction.h"

/** popVariance: the population variance SS / n. */
class zo_CPopulationVarianceFunction : public zo_CBufferedFunction {
public:
    zo_CPopulationVarianceFunction() : zo_CBufferedFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    // True promises that ComputeFromSums gives the same result as ComputeFromValues. Both read
    // GetPopulationVariance, so a change to one must be made in the other.
    [[nodiscard]] bool IsComputedFromSums() const override { return true; }
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) const override {
        return iSums.GetPopulationVariance();
    }
};
