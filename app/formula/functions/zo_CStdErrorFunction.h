// stdError aggregate.
#pragma once

#include "zo_CBufferedFunction.h"

/** stdError: the standard error of the mean, the sample standard deviation over the root of n. */
class zo_CStdErrorFunction : public zo_CBufferedFunction {
public:
    zo_CStdErrorFunction() : zo_CBufferedFunction(true, 1, 2) {}

    [[nodiscard]] double ComputeFromValues(std::vector<double>& ioValues) override;
    [[nodiscard]] bool IsComputedFromSums() const override { return true; }
    [[nodiscard]] double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) const override {
        return iSums.GetStdError();
    }
};
