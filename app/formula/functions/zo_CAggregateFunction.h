// Base of the built-in functions that summarise the cases of a collection.
#pragma once

#include "zo_CFormulaFunction.h"

class zo_CCaseRange;

/**
 * An aggregate: called once with unevaluated argument sub-programs, it runs them case by case over
 * its range. EvaluateAggregate builds the range (with the filter rule), runs Accumulate (Begin, AddCase
 * per case in ascending order, End) and returns a copy of the running result mResult.
 */
class zo_CAggregateFunction : public zo_CFormulaFunction {
public:
    zo_CAggregateFunction(bool iIsSummary, int32_t iMinArgCount, int32_t iMaxArgCount);

    [[nodiscard]] zo_CAttributeValue EvaluateAggregate(const zo_SAggregateContext& iContext) override;

    virtual void Accumulate(const zo_CCaseRange& iRange);
    virtual void Begin(const zo_CCaseRange& iRange);
    virtual void AddCase(const zo_CCaseRange& iRange, int32_t iCase);
    virtual void End();

protected:
    zo_CAttributeValue mResult;
};
