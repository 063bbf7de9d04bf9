// variance and sampleVariance aggregate.
#pragma once

#include "zo_CBufferedFunction.h"

/** variance and sampleVariance: the sample variance SS / (n - 1). */
class zo_CSampleVarianceFunction : public zo_CBufferedFunction {
public:
    zo_CSampleVarianceFunction() : zo_CBufferedFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] bool IsComputedFromSums() const override { return true; }
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) const override {
        return iSums.GetVariance();
    }
};
