// The rank aggregate.
#include "zo_CGroupRankFunction.h"

#include <algorithm>

// Gives tied entries the average of the ranks they span. The list must be sorted ascending by
// mValue: in 3, 5, 5, 9 either 5 gets (2 + 3) * 0.5 = 2.5.
double zo_CGroupRankFunction::RankAt(const std::vector<SEntry>& iSorted, int32_t iPosition) {
    const double value = iSorted[static_cast<size_t>(iPosition)].mValue;
    const auto [low, high] =
        std::equal_range(iSorted.begin(), iSorted.end(), SEntry{0, value},
                         [](const SEntry& iA, const SEntry& iB) { return iA.mValue < iB.mValue; });
    return static_cast<double>((low - iSorted.begin()) + 1 + (high - iSorted.begin())) * 0.5;
}
