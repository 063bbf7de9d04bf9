// The uniqueRank aggregate.
#include "zo_CUniqueRankFunction.h"

double zo_CUniqueRankFunction::RankAt(int32_t iPosition, int32_t /*iTiesFirst*/, int32_t /*iTiesEnd*/) {
    return iPosition + 1.0;
}
