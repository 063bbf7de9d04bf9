// The uniqueRank aggregate.
#include "zo_CUniqueRankFunction.h"

double zo_CUniqueRankFunction::RankAt(const std::vector<SEntry>& /*iSorted*/, int32_t iPosition) {
    return iPosition + 1.0;
}
