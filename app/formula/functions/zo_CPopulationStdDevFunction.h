// popStdDev aggregate.
#pragma once

#include "zo_CBufferedFunction.h"

/** popStdDev: the population standard deviation. */
class zo_CPopulationStdDevFunction : public zo_CBufferedFunction {
public:
    zo_CPopulationStdDevFunction() : zo_CBufferedFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    // Goes with ComputeFromSums: the result needs only the sums, not the values themselves.
    [[nodiscard]] bool IsComputedFromSums() const override { return true; }
    // Must agree with ComputeFromValues, hence the same final step on the sums.
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) const override {
        return iSums.GetPopulationStdDev();
    }
};
