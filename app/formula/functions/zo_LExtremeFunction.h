// The aggregates that keep the extreme number of their values (max, min).
#pragma once

#include "zo_CAggregateFunction.h"
#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

/**
 * f(x [, filter]): the number among the values that Beats()(candidate, kept) prefers to every other; every
 * other value is skipped; the evaluation error without numbers. Beats is a strict order on doubles.
 */
template <typename Beats> class zo_LExtremeFunction : public zo_CAggregateFunction {
public:
    zo_LExtremeFunction() : zo_CAggregateFunction(true, 1, 2) {}

    void Accumulate(const zo_CCaseRange& iRange) override {
        Begin(iRange);
        // The fold of PrivTake with the running extreme kept as a double until the end.
        bool any = false;
        double extreme = 0.0;
        const auto take = [&](double iNumber) {
            if (!any || Beats()(iNumber, extreme)) {
                extreme = iNumber;
                any = true;
            }
            return true;
        };
        zo_UFunctionLibrary::ForEachArgumentNumber(
            iRange, 0, [&](int32_t, double iNumber) { return take(iNumber); },
            [&](int32_t, const zo_CAttributeValue& iValue) {
                double x = 0.0;
                return !zo_UFunctionLibrary::GetNumber(iValue, x) || take(x);
            },
            mResult);
        if (any)
            mResult.SetDouble(extreme);
        End();
    }

    void Begin(const zo_CCaseRange& /*iRange*/) override { mResult.SetDouble(zo_EvaluationErrorValue()); }

    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override {
        zo_CAttributeValue value;
        zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult);
        PrivTake(value);
    }

private:
    void PrivTake(const zo_CAttributeValue& iValue) {
        double x = 0.0;
        if (!zo_UFunctionLibrary::GetNumber(iValue, x))
            return;
        double current = 0.0;
        if (!zo_UFunctionLibrary::GetNumber(mResult, current) || Beats()(x, current))
            mResult.SetDouble(x);
    }
};
