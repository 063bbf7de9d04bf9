// Base of the aggregates over pairs of numbers from two arguments.
#include "zo_CBivariateFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

#include <cmath>

namespace {

// Reduces two arguments to paired lists of numbers and hands them to a virtual statistic. Each
// argument is first gathered over the range into a compact column, then the two columns are walked
// in step by position. Errors are only recorded while gathering and are judged in the walk, so the
// earliest case decides and not the first column.
enum class EKind : uint8_t { kNumber, kMissing, kError, kOther };

// One argument's values over the range, compactly: the double (the error value itself for an error) and
// its kind.
struct SColumn {
    std::vector<double> mNumbers;
    std::vector<EKind> mKinds;
};

// Both callbacks add one entry and return true whatever the value, so an error does not cut a
// column short and position i means the same case in both columns.
template <typename... TState>
SColumn GatherColumn(const zo_CCaseRange& iRange, int32_t iArgument, TState&... ioState) {
    SColumn column;
    column.mNumbers.reserve(static_cast<size_t>(iRange.GetCount()));
    column.mKinds.reserve(static_cast<size_t>(iRange.GetCount()));
    zo_UFunctionLibrary::ForEachArgumentNumber(
        iRange, iArgument,
        [&column](int32_t, double iNumber) {
            column.mNumbers.push_back(iNumber);
            column.mKinds.push_back(EKind::kNumber);
            return true;
        },
        [&column](int32_t, const zo_CAttributeValue& iValue) {
            EKind kind = EKind::kOther;
            // A value without a number keeps 0.0 as a filler, so that both vectors grow together;
            // Accumulate reads the number only for kNumber and kError.
            double x = 0.0;
            if (iValue.IsEmpty())
                kind = EKind::kMissing;
            else if (iValue.IsNumber())
                kind = std::isnan(x = iValue.GetDouble()) ? EKind::kError : EKind::kNumber;
            column.mNumbers.push_back(x);
            column.mKinds.push_back(kind);
            return true;
        },
        ioState...);
    return column;
}

} // namespace

void zo_CBivariateFunction::Accumulate(const zo_CCaseRange& iRange) {
    const SColumn x = GatherColumn(iRange, 0, mResult);
    const SColumn y = GatherColumn(iRange, 1, mResult);
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(x.mNumbers.size());
    ys.reserve(x.mNumbers.size());
    for (size_t i = 0; i < x.mKinds.size(); ++i) {
        const EKind xKind = x.mKinds[i];
        // The second value counts only where the first is a number.
        const EKind yKind = xKind == EKind::kNumber ? y.mKinds[i] : EKind::kMissing;
        if (xKind == EKind::kNumber && yKind == EKind::kNumber) {
            xs.push_back(x.mNumbers[i]);
            ys.push_back(y.mNumbers[i]);
            continue;
        }
        if (xKind == EKind::kError) {
            mResult.SetDouble(x.mNumbers[i]);
            return;
        }
        // With x = 1, 2, error and y = 5, error, 7, the error of y in the second case ends the run
        // before the error of x in the third is seen.
        if (yKind == EKind::kError) {
            mResult.SetDouble(y.mNumbers[i]);
            return;
        }
        if (xKind == EKind::kMissing || yKind == EKind::kMissing)
            continue;
        mResult.SetDouble(zo_TypeErrorValue());
        return;
    }
    // Past this test both lists have the same length, at least one, so ComputeFromPairs may divide
    // by the count.
    if (xs.empty())
        mResult.SetDouble(zo_EvaluationErrorValue());
    else
        mResult.SetDouble(ComputeFromPairs(xs, ys));
}

double zo_CBivariateFunction::ComputeFromPairs(const std::vector<double>& /*iX*/,
                                               const std::vector<double>& /*iY*/) {
    return zo_EvaluationErrorValue();
}
