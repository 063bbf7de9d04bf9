// stdError aggregate.
#pragma once

#include "zo_CSpreadFunction.h"

/** stdError: the standard error of the mean, the sample standard deviation over the root of n. */
class zo_CStdErrorFunction : public zo_CSpreadFunction {
public:
    zo_CStdErrorFunction() : zo_CSpreadFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) override;
};
