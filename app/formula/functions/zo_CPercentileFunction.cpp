// The percentile aggregate.
#include "zo_CPercentileFunction.h"

#include "app/formula/evaluation/zo_RunFormula.h"
#include "zo_SAggregateContext.h"
#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Splits off the percentage and treats the remaining arguments as an ordinary buffered aggregate.
// EvaluateAggregate checks the percentage and leaves it in mParameter, Accumulate gathers the
// numbers, and ComputeFromValues takes the quantile at the matching rank, so mParameter must be
// set before Accumulate runs.
zo_CAttributeValue zo_CPercentileFunction::EvaluateAggregate(const zo_SAggregateContext& iContext) {
    // The values and the filter are the arguments after the percentage.
    zo_SAggregateContext values = iContext;
    // Only the copy moves on; iContext still points at the percentage, which is run below.
    ++values.mArguments;
    --values.mArgCount;
    zo_CCaseRange range;
    range.Build(values, GetMaxArgCount() - 1);
    if (range.GetCount() == 0) {
        mResult.SetDouble(zo_EvaluationErrorValue());
        return mResult;
    }
    // Both members are saved across the run of the percentage formula and put back, so nothing
    // that run writes to them survives.
    const zo_CAttributeValue result = mResult;
    const zo_CAttributeValue parameter = mParameter;
    const zo_CAttributeValue percentage =
        zo_RunFormula(iContext.mArguments[0], iContext.mNamespace->GetData(), iContext.mNamespace,
                      zo_UFunctionLibrary::GetFirst(range));
    mResult = result;
    mParameter = parameter;
    double p = 0.0;
    if (!zo_UFunctionLibrary::GetNumber(percentage, p)) {
        mResult.SetDouble(zo_EvaluationErrorValue());
        return mResult;
    }
    if (p < 0 || p > 100) {
        mResult.SetDouble(zo_DomainErrorValue());
        return mResult;
    }
    mParameter.SetDouble(p);
    Accumulate(range);
    return mResult;
}

double zo_CPercentileFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return zo_QuantileAtRank(ioValues, zo_UFunctionLibrary::GetPercentileRank(
                                           static_cast<int32_t>(ioValues.size()), mParameter.GetDouble()));
}
