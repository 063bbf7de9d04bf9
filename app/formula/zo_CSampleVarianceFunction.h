// variance and sampleVariance aggregate.
#pragma once

#include "zo_CSpreadFunction.h"

/** variance and sampleVariance: the sample variance SS / (n - 1). */
class zo_CSampleVarianceFunction : public zo_CSpreadFunction {
public:
    zo_CSampleVarianceFunction() : zo_CSpreadFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) override;
};
