// zo_CQuantileRank: the rank among n sorted values of the value at a proportion.
#pragma once

#include <cstdint>

/// Turns a proportion p into a rank among n sorted values, counting from 1: p * n rounded up, or a half
/// rank (k + 0.5, the k-th and the next value) when p * n is whole. p <= 0 gives 1, p >= 1 gives n.
class zo_CQuantileRank {
public:
    explicit zo_CQuantileRank(std::int32_t iCount) : mCount(iCount), mScale(static_cast<double>(iCount)) {}

    [[nodiscard]] double GetRank(double iProportion) const;

private:
    std::int32_t mCount;
    double mRankOffset = 0.5;
    double mScale;
};
