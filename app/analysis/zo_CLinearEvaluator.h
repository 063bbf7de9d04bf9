// The evaluator of a line.
#pragma once

#include "zo_CEvaluator.h"

/** slope * x + intercept. */
class zo_CLinearEvaluator : public zo_CEvaluator {
public:
    zo_CLinearEvaluator(double iSlope, double iIntercept) : mSlope(iSlope), mIntercept(iIntercept) {}
    [[nodiscard]] double Evaluate(double iX) override { return mSlope * iX + mIntercept; }

private:
    double mSlope;
    double mIntercept;
};
