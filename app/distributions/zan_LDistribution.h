// zan_LDistribution.h - the interface of every probability distribution.
#pragma once

/// A probability distribution over values of type T: its kind, its support and how values snap onto it,
/// its summary values, density, cumulative probability, quantiles, random draw and changes of location
/// and scale. Users build one on the stack, ask it a few questions and drop it; distributions are not
/// streamed, shared or notifiers. Callers never pass NaN.
template <typename T> class zan_LDistribution {
public:
    virtual ~zan_LDistribution() = default;

    [[nodiscard]] virtual bool IsNumeric() const = 0;
    /// True when GetMode gives one well-defined mode.
    [[nodiscard]] virtual bool HasSingleMode() const = 0;
    [[nodiscard]] virtual bool IsContinuous() const = 0;
    /// The cumulative probability at the minimum.
    [[nodiscard]] virtual double CumulativeAtMin() const = 0;
    /// The cumulative probability just below the maximum.
    [[nodiscard]] virtual double CumulativeBelowMax() const = 0;
    [[nodiscard]] virtual T GetMinimum() const = 0;
    [[nodiscard]] virtual T GetMaximum() const = 0;
    /// min <= x <= max.
    [[nodiscard]] virtual bool IsInRange(T iX) const = 0;
    [[nodiscard]] virtual bool IsPossibleValue(T iX) const = 0;
    /// The largest possible value below x (-inf when there is none).
    [[nodiscard]] virtual T ValueBelow(T iX) const = 0;
    /// The largest possible value <= x (-inf when there is none).
    [[nodiscard]] virtual T FloorValue(T iX) const = 0;
    /// The smallest possible value >= x (+inf when there is none).
    [[nodiscard]] virtual T CeilingValue(T iX) const = 0;
    /// The smallest possible value above x (+inf when there is none).
    [[nodiscard]] virtual T ValueAbove(T iX) const = 0;
    /// The possible value nearest x, the lower one on a tie.
    [[nodiscard]] virtual T NearestValue(T iX) const = 0;
    [[nodiscard]] virtual T LowerQuantile(double iP) const = 0;
    [[nodiscard]] virtual T CeilingQuantile(double iP) const = 0;
    [[nodiscard]] virtual T UpperQuantile(double iP) const = 0;
    [[nodiscard]] virtual T NextQuantile(double iP) const = 0;
    /// The quantile of p snapped to the nearest possible value; min at p <= 0 and max at p >= 1.
    [[nodiscard]] virtual T ClampedQuantile(double iP) const = 0;
    /// True when x is a p-quantile.
    [[nodiscard]] virtual bool IsQuantile(T iX, double iP) const = 0;
    [[nodiscard]] virtual double GetMean() const = 0;
    [[nodiscard]] virtual T GetMedian() const { return Quantile(0.5); }
    /// The mode; NaN when there is no single mode.
    [[nodiscard]] virtual T GetMode() const = 0;
    [[nodiscard]] virtual double GetStandardDeviation() const = 0;
    [[nodiscard]] virtual double GetInterquartileRange() const { return Quantile(0.75) - Quantile(0.25); }
    /// The distance between neighbouring possible values; 0 for a continuous distribution.
    [[nodiscard]] virtual double GetSpacing() const { return 0.0; }
    /// The density at x (continuous) or the probability of the value x (lattice).
    [[nodiscard]] virtual double Density(T iX) const = 0;
    /// P(X <= x).
    [[nodiscard]] virtual double Cumulative(T iX) const = 0;
    [[nodiscard]] virtual T Quantile(double iP) const = 0;
    /// One draw from the program's random generator.
    [[nodiscard]] virtual T Random() const = 0;
    virtual void Shift(T iDistance) = 0;
    /// Applies x -> b + a (x - b) to the distribution.
    virtual void Rescale(double iFactor, T iFixedPoint) = 0;
    /// Widens the spread a times about the family's own center.
    virtual void ScaleSpread(double iFactor) = 0;
    /// The quantile before it is snapped onto the possible values.
    [[nodiscard]] virtual T RawQuantile(double iP) const = 0;
};
