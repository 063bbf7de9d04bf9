// zo_CQuantileRank: the rank among n sorted values of the value at a proportion.
#include "zo_CQuantileRank.h"

#include <cmath>

double zo_CQuantileRank::GetRank(double iProportion) const {
    if (iProportion <= 0.0)
        return 1.0;
    if (iProportion >= 1.0)
        return static_cast<double>(mCount);
    const double x = iProportion * mScale + mRankOffset;
    double whole = 0.0;
    if (std::modf(x, &whole) == 0.5)
        return x;
    return std::round(x);
}
