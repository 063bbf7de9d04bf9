// stdDev, sampleStdDev and s aggregate.
#pragma once

#include "zo_CSpreadFunction.h"

/** stdDev, sampleStdDev and s: the sample standard deviation. */
class zo_CSampleStdDevFunction : public zo_CSpreadFunction {
public:
    zo_CSampleStdDevFunction() : zo_CSpreadFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) override;
};
