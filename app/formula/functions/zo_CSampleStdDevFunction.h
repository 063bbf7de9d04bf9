// stdDev, sampleStdDev and s aggregate.
#pragma once

#include "zo_CBufferedFunction.h"

/** stdDev, sampleStdDev and s: the sample standard deviation. */
class zo_CSampleStdDevFunction : public zo_CBufferedFunction {
public:
    zo_CSampleStdDevFunction() : zo_CBufferedFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] bool IsComputedFromSums() const override { return true; }
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) const override {
        return iSums.GetStdDev();
    }
};
