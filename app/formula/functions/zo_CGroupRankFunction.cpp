// The rank aggregate.
#include "zo_CGroupRankFunction.h"

#include <algorithm>

double zo_CGroupRankFunction::RankAt(int32_t /*iPosition*/, int32_t iTiesFirst, int32_t iTiesEnd) {
    // The mean of the 1-based positions of the equal values.
    return static_cast<double>(iTiesFirst + 1 + iTiesEnd) * 0.5;
}
