// Base of the per-case rank aggregates.
#include "zo_CRankFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

#include <algorithm>
#include <cmath>

// Gathers a (case, number) entry for each number in range, sorts the entries, asks RankAt for the
// rank of each one and then stores a result for every case. One call therefore fills the results
// of all cases, and mResult ends as the result of the context's case.
void zo_CRankFunction::Accumulate(const zo_CCaseRange& iRange) {
    std::vector<SEntry> entries;
    entries.reserve(static_cast<size_t>(iRange.GetCount()));
    zo_UFunctionLibrary::ForEachArgumentValue(
        iRange, 0,
        [&entries](int32_t iCase, const zo_CAttributeValue& iValue) {
            double x = 0.0;
            // A value that does not read as a number gets no entry, so its case ends as missing.
            if (zo_UFunctionLibrary::GetNumber(iValue, x))
                entries.push_back({iCase, x});
            return true;
        },
        mResult);
    // The entries came in case order: equal values stay in it, as a stable sort by value keeps them.
    std::sort(entries.begin(), entries.end(), [](const SEntry& iA, const SEntry& iB) {
        return iA.mValue < iB.mValue || (iA.mValue == iB.mValue && iA.mCase < iB.mCase);
    });
    const int32_t caseCount = zo_UFunctionLibrary::GetCaseCount(iRange);
    // Sized by the case count and not by the entries, because it is indexed by case number. NaN
    // stands for a case without a rank.
    std::vector<double> ranks(static_cast<size_t>(caseCount), std::nan(""));
    const auto count = static_cast<int32_t>(entries.size());
    // Each pass takes one run of equal values. Sorted values 3, 5, 5, 8 give the runs [0, 1), [1,
    // 3) and [3, 4); both fives are ranked with first 1 and end 3, so a subclass can treat them as
    // tied.
    for (int32_t first = 0; first < count;) {
        int32_t end = first + 1;
        while (end < count &&
               entries[static_cast<size_t>(end)].mValue == entries[static_cast<size_t>(first)].mValue)
            ++end;
        for (int32_t k = first; k < end; ++k)
            ranks[static_cast<size_t>(entries[static_cast<size_t>(k)].mCase)] = RankAt(k, first, end);
        first = end;
    }
    // Stored in case order, so that the store appends.
    const int32_t current = iRange.GetContext().mCase;
    zo_CAttributeValue value;
    // The gathering was handed mResult too, so it is emptied before the context's case fills it.
    mResult.Clear();
    for (int32_t i = 0; i < caseCount; ++i) {
        const double rank = ranks[static_cast<size_t>(i)];
        if (std::isnan(rank))
            value.Clear();
        else
            value.SetDouble(rank);
        iRange.SetValue(i, value);
        if (i == current)
            mResult = value;
    }
}

double zo_CRankFunction::RankAt(int32_t /*iPosition*/, int32_t /*iTiesFirst*/, int32_t /*iTiesEnd*/) {
    return zo_EvaluationErrorValue();
}
