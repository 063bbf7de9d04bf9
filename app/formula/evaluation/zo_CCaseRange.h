// The cases an aggregate call runs over, and its per-case result store.
#pragma once

#include "app/formula/functions/zo_SAggregateContext.h"

#include <cstdint>
#include <vector>

class zo_CAttributeValue;

/**
 * Built from an aggregate context: a copy of the context and, when the call has as many arguments as
 * the function's maximum, the ascending list of cases for which the last (filter) argument is the
 * boolean true; the argument count then no longer counts the filter. Without a list the range is all
 * cases of the namespace.
 */
class zo_CCaseRange {
public:
    zo_CCaseRange() = default;

    void Build(const zo_SAggregateContext& iContext, int32_t iMaxArgCount);

    [[nodiscard]] const zo_SAggregateContext& GetContext() const { return mContext; }
    [[nodiscard]] int32_t GetArgCount() const { return mContext.mArgCount; }
    [[nodiscard]] bool HasList() const { return mHasList; }
    /** The number of cases in the range. */
    [[nodiscard]] int32_t GetCount() const { return mHasList ? static_cast<int32_t>(mCases.size()) : mCaseCount; }
    /** The i-th case of the range. */
    [[nodiscard]] int32_t GetCase(int32_t iIndex) const { return mHasList ? mCases[iIndex] : iIndex; }

    /** The number of per-case values stored in the call's cache slot. */
    [[nodiscard]] int32_t GetValueCount() const;
    [[nodiscard]] bool GetValue(int32_t iCase, zo_CAttributeValue& oValue) const;
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) const;
    /** SetValue of plain doubles for cases iFirstCase ... iFirstCase + iCount - 1. */
    void SetNumbers(int32_t iFirstCase, int32_t iCount, const double* iNumbers) const;
    /**
     * Room in the store for the numbers of cases iFirstCase ... iFirstCase + iCount - 1, or null; the cases
     * written there are stored with CommitNumbers, before anything else is stored.
     */
    [[nodiscard]] double* ClaimNumbers(int32_t iFirstCase, int32_t iCount) const;
    void CommitNumbers(int32_t iFirstCase, int32_t iCount) const;

private:
    zo_SAggregateContext mContext;
    bool mHasList = false;
    int32_t mCaseCount = 0;
    std::vector<int32_t> mCases;
};

/** Runs argument iArgument of the range's call for the case; never throws (failures are error values). */
void zo_EvaluateCaseArgument(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iCase, zo_CAttributeValue& oValue);
/**
 * The same for the cases iFirstCase .. iFirstCase + iCount - 1 at once (numeric arguments run over the
 * whole block); the values are those of one zo_EvaluateCaseArgument per case.
 */
void zo_EvaluateCaseArgumentBlock(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iFirstCase, int32_t iCount,
                                  zo_CAttributeValue* oValues);
