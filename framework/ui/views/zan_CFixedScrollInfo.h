// zan_CFixedScrollInfo: a scroll info whose line step is one fixed amount.
#pragma once

#include "zan_CScrollInfo.h"

/// The same line step in both directions.
class zan_CFixedScrollInfo : public zan_CScrollInfo {
public:
    zan_CFixedScrollInfo(std::int32_t iOrientation, double iLineStep)
        : zan_CScrollInfo(iOrientation), mLineStep(iLineStep) {}
    [[nodiscard]] double GetLineStep(std::int32_t) const override { return mLineStep; }

private:
    double mLineStep;
};
