// Base of the built-in functions that summarise the cases of a collection.
#include "zo_CAggregateFunction.h"

#include "app/formula/evaluation/zo_CCaseRange.h"

// Drives an aggregate over a case range, with subclasses supplying the steps as virtual hooks that
// share mResult. A subclass either fills in the hooks or replaces Accumulate whole, as the
// pair-based aggregate does.
zo_CAggregateFunction::zo_CAggregateFunction(bool iIsSummary, int32_t iMinArgCount, int32_t iMaxArgCount)
    : zo_CFormulaFunction(true, iIsSummary, iMinArgCount, iMaxArgCount)
{
}

zo_CAttributeValue zo_CAggregateFunction::EvaluateAggregate(const zo_SAggregateContext& iContext)
{
    zo_CCaseRange range;
    range.Build(iContext, GetMaxArgCount());
    Accumulate(range);
    return mResult;
}

void zo_CAggregateFunction::Accumulate(const zo_CCaseRange& iRange)
{
    // Begin and End run even when the range has no cases, so either can set the result for an
    // empty range.
    Begin(iRange);
    const int32_t count = iRange.GetCount();
    for (int32_t i = 0; i < count; ++i)
        AddCase(iRange, iRange.GetCase(i));
    End();
}

void zo_CAggregateFunction::Begin(const zo_CCaseRange& /*iRange*/) {}
void zo_CAggregateFunction::AddCase(const zo_CCaseRange& /*iRange*/, int32_t /*iCase*/) {}
void zo_CAggregateFunction::End() {}
