// zan_CLatticeDistribution.h - the base of the distributions on evenly spaced values.
#pragma once

#include "zan_CNumericDistribution.h"

#include <cmath>

/// The behaviour shared by lattice distributions: the possible values are mLocation + k * mScale for
/// whole k from 0 (k = 0 at the minimum); Density is the probability of a value, and the snapping
/// operations and quantile variants step along the lattice. The quantile convention of every family:
/// Q(p) is the smallest possible value whose cumulative probability reaches p, except that when p is
/// exactly the cumulative probability of a possible value, Q(p) is the midpoint between that value and
/// the next.
class zan_CLatticeDistribution : public zan_CNumericDistribution {
public:
    using zan_CNumericDistribution::zan_CNumericDistribution;

    /// floor((x - mLocation) / mScale), as a double, corrected so that ValueAt of the index is the
    /// largest lattice point <= x.
    [[nodiscard]] double IndexOf(double iX) const;
    /// k * mScale + mLocation.
    [[nodiscard]] double ValueAt(double iK) const { return iK * mScale + mLocation; }

    [[nodiscard]] bool IsContinuous() const override { return false; }
    [[nodiscard]] double CumulativeBelowMax() const override;
    [[nodiscard]] double GetMinimum() const override { return mLocation; }
    [[nodiscard]] bool IsPossibleValue(double iX) const override;
    [[nodiscard]] double ValueBelow(double iX) const override;
    [[nodiscard]] double FloorValue(double iX) const override;
    [[nodiscard]] double CeilingValue(double iX) const override;
    [[nodiscard]] double ValueAbove(double iX) const override;
    [[nodiscard]] double NearestValue(double iX) const override;
    [[nodiscard]] double LowerQuantile(double iP) const override;
    [[nodiscard]] double CeilingQuantile(double iP) const override;
    [[nodiscard]] double UpperQuantile(double iP) const override;
    /// When the argument is a possible value v, the value above v; otherwise UpperQuantile.
    [[nodiscard]] double NextQuantile(double iP) const override;
    [[nodiscard]] double ClampedQuantile(double iP) const override;
    [[nodiscard]] bool IsQuantile(double iX, double iP) const override;
    [[nodiscard]] double GetSpacing() const override { return mScale; }
    /// The midpoint of CeilingQuantile and UpperQuantile when they differ.
    [[nodiscard]] double Quantile(double iP) const override;
    /// CeilingQuantile of a uniform draw in [0, 1).
    [[nodiscard]] double Random() const override;

protected:
    /// The quantile search of the families whose cumulative probability F(k) is a function of the index:
    /// the smallest k in [iFirst, iLast] with F(k) >= q, starting from the guess iStart, in a bounded
    /// number of steps (doubling out to a bracket, then bisection); iLast when none reaches q.
    template <typename F>
    [[nodiscard]] static double PrivSearchIndex(double iQ, double iFirst, double iLast, double iStart,
                                                F&& iCumulativeAt);
    /// The random draw by inversion walking from the mode: the smallest index k in [iLow, iHigh] whose
    /// cumulative probability exceeds the uniform draw u, given the probability and cumulative probability
    /// at the mode and the ratio iUp(k) = P(k + 1) / P(k). The walk is as long as the distance from the
    /// mode to the draw, so the families use it when their spread is moderate.
    template <typename U>
    [[nodiscard]] static double PrivWalkFromMode(double iU, double iMode, double iLow, double iHigh,
                                                 double iModeProbability, double iModeCumulative, U&& iUp);
    /// The value for index k when F(k - 1) < q <= F(k): the midpoint k + 0.5 when q equals F(k).
    [[nodiscard]] double PrivMidpointValue(double iK, double iQ, double iCumulativeAtK) const;
};

template <typename U>
double zan_CLatticeDistribution::PrivWalkFromMode(double iU, double iMode, double iLow, double iHigh,
                                                  double iModeProbability, double iModeCumulative, U&& iUp) {
    double k = iMode;
    double probability = iModeProbability;
    double cumulative = iModeCumulative;
    if (cumulative > iU) {
        while (k > iLow) {
            const double below = cumulative - probability;
            if (!(below > iU)) {
                break;
            }
            k -= 1.0;
            probability /= iUp(k);
            cumulative = below;
        }
    } else {
        while (k < iHigh && !(cumulative > iU)) {
            probability *= iUp(k);
            k += 1.0;
            cumulative += probability;
            if (probability == 0.0) {
                break;
            }
        }
    }
    return k;
}

template <typename F>
double zan_CLatticeDistribution::PrivSearchIndex(double iQ, double iFirst, double iLast, double iStart,
                                                 F&& iCumulativeAt) {
    double lo = iFirst - 1.0; // F(lo) < q (F below the first index counts as below q)
    double hi = iLast;        // the answer when no index reaches q
    double k = iStart < iFirst ? iFirst : (iStart > iLast ? iLast : iStart);
    // Bracket around the guess: hi with F(hi) >= q, lo with F(lo) < q.
    double step = 1.0;
    if (iCumulativeAt(k) >= iQ) {
        hi = k;
        for (int i = 0; i < 64 && hi > iFirst; ++i) {
            const double probe = hi - step < iFirst ? iFirst : hi - step;
            if (iCumulativeAt(probe) >= iQ) {
                hi = probe;
                step *= 2.0;
            } else {
                lo = probe;
                break;
            }
        }
    } else {
        lo = k;
        for (int i = 0; i < 64 && lo < iLast; ++i) {
            const double probe = lo + step > iLast ? iLast : lo + step;
            if (iCumulativeAt(probe) < iQ) {
                lo = probe;
                step *= 2.0;
            } else {
                hi = probe;
                break;
            }
        }
        if (lo >= iLast) {
            return iLast;
        }
    }
    for (int i = 0; i < 128 && hi - lo > 1.0; ++i) {
        const double mid = std::floor(lo + (hi - lo) / 2.0);
        if (iCumulativeAt(mid) >= iQ) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return hi;
}
