// Base of every built-in function of the formula language.
#include "zo_CFormulaFunction.h"

#include "zo_SAggregateContext.h"

#include "app/data/zo_ErrorValues.h"

// Stands between callers and the built-in functions: Call and CallAggregate test the argument
// count against the limits fixed at construction, and only an accepted count goes on to the
// virtual Evaluate or EvaluateAggregate. An override entered this way can read its arguments up to
// the minimum count without checking. A rejected count comes back as an error number inside the
// value.
zo_CFormulaFunction::zo_CFormulaFunction(bool iIsAggregate, bool iIsSummary, int32_t iMinArgCount,
                                         int32_t iMaxArgCount)
    : mIsAggregate(iIsAggregate), mIsSummary(iIsSummary), mMinArgCount(iMinArgCount), mMaxArgCount(iMaxArgCount)
{
}

zo_CAttributeValue zo_CFormulaFunction::Call(const zo_CAttributeValue* iArguments, int32_t iCount)
{
    if (!PrivAccepts(iCount)) {
        zo_CAttributeValue error;
        error.SetDouble(zo_ArgCountErrorValue());
        return error;
    }
    return Evaluate(iArguments, iCount);
}

// A function that overrides only EvaluateAggregate answers a plain Call with this empty value.
zo_CAttributeValue zo_CFormulaFunction::Evaluate(const zo_CAttributeValue* /*iArguments*/, int32_t /*iCount*/)
{
    return {};
}

zo_CAttributeValue zo_CFormulaFunction::CallAggregate(const zo_SAggregateContext& iContext)
{
    if (!PrivAccepts(iContext.mArgCount)) {
        zo_CAttributeValue error;
        error.SetDouble(zo_ArgCountErrorValue());
        return error;
    }
    return EvaluateAggregate(iContext);
}

zo_CAttributeValue zo_CFormulaFunction::EvaluateAggregate(const zo_SAggregateContext& /*iContext*/) { return {}; }
