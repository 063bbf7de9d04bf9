// Base of the aggregates computed from the list of numbers in range.
#pragma once

#include "zo_CAggregateFunction.h"
#include "zo_UFunctionLibrary.h"

#include <vector>

/**
 * Gathers the numbers of argument 0 over the range in case order (missing values skipped; an error or a non-
 * number ends the run with that error or the type error) and computes the result from the whole list with
 * ComputeFromValues.
 */
class zo_CBufferedFunction : public zo_CAggregateFunction {
public:
    zo_CBufferedFunction(bool iIsSummary, int32_t iMinArgCount, int32_t iMaxArgCount)
        : zo_CAggregateFunction(iIsSummary, iMinArgCount, iMaxArgCount) {}

    void Accumulate(const zo_CCaseRange& iRange) override;
    /** The statistic of n ≥ 1 numbers; may reorder them. The base gives the evaluation error. */
    [[nodiscard]] virtual double ComputeFromValues(std::vector<double>& ioValues);
    /** Whether the statistic depends on the list through its sums only (then ComputeFromSums gives it). */
    [[nodiscard]] virtual bool IsComputedFromSums() const { return false; }
    /** The statistic from the sums of the list; the base gives the evaluation error. */
    [[nodiscard]] virtual double ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& iSums) const;

protected:
    /** The numbers of the list added in order from 0.0: the sum kept from gathering them when it is this
     * list. */
    [[nodiscard]] double SumInOrder(const std::vector<double>& iValues) const;
    /** The sums of the list, its sum taken from gathering when it is this list. */
    [[nodiscard]] zo_UFunctionLibrary::SUnivariateSums ComputeSums(const std::vector<double>& iValues) const;

    /** A parameter of the running computation (the percentile's proportion). */
    zo_CAttributeValue mParameter;

private:
    /**
     * For a statistic of the sums over every case of a plain column of finite numbers: the result from the
     * numbers where they are kept, with the sums of the list they make. False, with nothing set, otherwise.
     */
    bool PrivComputeInPlace(const zo_CCaseRange& iRange, zo_CSummaryResultCache& ioCache, int32_t iColumn);

    // The list handed to ComputeFromValues, as gathered, and the sum of its numbers added in order.
    const double* mSummedData = nullptr;
    size_t mSummedCount = 0;
    double mSummedTotal = 0.0;
};
