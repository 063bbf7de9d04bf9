// Base of every built-in function of the formula language.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>

struct zo_SAggregateContext;

/**
 * One singleton per built-in function: its aggregate and summary flags and the accepted argument
 * counts. Plain functions override Evaluate; aggregates override EvaluateAggregate. Call and
 * CallAggregate check the count and answer error 5 outside the range, without an exception.
 */
class zo_CFormulaFunction {
public:
    /** Caught by the evaluation entry points and turned into error 5; no built-in function raises it. */
    class XBadArgumentCount {};

    zo_CFormulaFunction(bool iIsAggregate, bool iIsSummary, int32_t iMinArgCount, int32_t iMaxArgCount);
    zo_CFormulaFunction(const zo_CFormulaFunction&) = delete;
    zo_CFormulaFunction& operator=(const zo_CFormulaFunction&) = delete;
    virtual ~zo_CFormulaFunction() = default;

    [[nodiscard]] virtual zo_CAttributeValue Call(const zo_CAttributeValue* iArguments, int32_t iCount);
    /** The computation; the base gives the empty value. */
    [[nodiscard]] virtual zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount);
    [[nodiscard]] virtual zo_CAttributeValue CallAggregate(const zo_SAggregateContext& iContext);
    /** The aggregate computation; the base gives the empty value. */
    [[nodiscard]] virtual zo_CAttributeValue EvaluateAggregate(const zo_SAggregateContext& iContext);

    [[nodiscard]] bool IsAggregate() const { return mIsAggregate; }
    [[nodiscard]] bool IsSummary() const { return mIsSummary; }
    [[nodiscard]] int32_t GetMinArgCount() const { return mMinArgCount; }
    [[nodiscard]] int32_t GetMaxArgCount() const { return mMaxArgCount; }

private:
    [[nodiscard]] bool PrivAccepts(int32_t iCount) const { return iCount >= mMinArgCount && iCount <= mMaxArgCount; }

    bool mIsAggregate;
    bool mIsSummary;
    int32_t mMinArgCount;
    int32_t mMaxArgCount;
};
