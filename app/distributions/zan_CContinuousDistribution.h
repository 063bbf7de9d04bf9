// zan_CContinuousDistribution.h - the base of the continuous families.
#pragma once

#include "zan_CNumericDistribution.h"

/// The behaviour shared by continuous distributions: every value in range is possible, the snapping
/// operations are the identity inside the range, and the quantile variants differ only at the ends.
class zan_CContinuousDistribution : public zan_CNumericDistribution {
public:
    using zan_CNumericDistribution::zan_CNumericDistribution;

    [[nodiscard]] bool IsContinuous() const override { return true; }
    [[nodiscard]] double CumulativeAtMin() const override { return 0.0; }
    [[nodiscard]] double CumulativeBelowMax() const override { return 1.0; }
    [[nodiscard]] bool IsPossibleValue(double iX) const override { return IsInRange(iX); }
    [[nodiscard]] double ValueBelow(double iX) const override;
    [[nodiscard]] double FloorValue(double iX) const override;
    [[nodiscard]] double CeilingValue(double iX) const override;
    [[nodiscard]] double ValueAbove(double iX) const override;
    [[nodiscard]] double NearestValue(double iX) const override;
    [[nodiscard]] double LowerQuantile(double iP) const override;
    [[nodiscard]] double CeilingQuantile(double iP) const override;
    [[nodiscard]] double UpperQuantile(double iP) const override;
    [[nodiscard]] double NextQuantile(double iP) const override;
    [[nodiscard]] double ClampedQuantile(double iP) const override;
    /// True when x is in range and F(x) equals p within 1e-9.
    [[nodiscard]] bool IsQuantile(double iX, double iP) const override;
};
