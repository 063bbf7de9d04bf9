// zan_CLatticeDistribution.cpp - the base of the distributions on evenly spaced values.
#include "zan_CLatticeDistribution.h"

#include "zan_CRandomGenerator.h"

#include <cmath>

// Moves between values and lattice indexes, and builds the snapping operations and quantile
// variants on that. Each derived family supplies its maximum, cumulative probability and raw
// quantile; the raw quantile may fall between lattice points and is snapped down, up or to the
// nearest here. Division by mScale can round across a lattice point, so computed indexes are
// checked against ValueAt before use.
double zan_CLatticeDistribution::IndexOf(double iX) const {
    double k = std::floor((iX - mLocation) / mScale);
    // The division may land a hair below a lattice point that ValueAt reproduces exactly.
    if (ValueAt(k + 1.0) <= iX) {
        k += 1.0;
    } else if (ValueAt(k) > iX) {
        // Covers the opposite rounding, where the quotient reaches a whole number although x is
        // still below that lattice point.
        k -= 1.0;
    }
    return k;
}

double zan_CLatticeDistribution::CumulativeBelowMax() const {
    const double below = ValueBelow(GetMaximum());
    // An unbounded maximum has no finite value below it, so the limit 1 is returned.
    if (!std::isfinite(below)) {
        return 1.0;
    }
    return Cumulative(below);
}

bool zan_CLatticeDistribution::IsPossibleValue(double iX) const {
    return IsInRange(iX) && FloorValue(iX) == iX;
}

double zan_CLatticeDistribution::ValueBelow(double iX) const {
    const double max = GetMaximum();
    if (iX > max || iX == HUGE_VAL) {
        return max;
    }
    if (iX <= GetMinimum()) {
        return -HUGE_VAL;
    }
    const double k = IndexOf(iX);
    const double value = ValueAt(k);
    // The result must be strictly below x: with location 0 and scale 2, 7 gives 6, but 6 gives 4.
    return value < iX ? value : ValueAt(k - 1.0);
}

double zan_CLatticeDistribution::FloorValue(double iX) const {
    const double max = GetMaximum();
    if (iX >= max) {
        return max;
    }
    if (iX < GetMinimum() || iX == -HUGE_VAL) {
        return -HUGE_VAL;
    }
    return ValueAt(IndexOf(iX));
}

double zan_CLatticeDistribution::CeilingValue(double iX) const {
    if (iX <= GetMinimum()) {
        return GetMinimum();
    }
    if (iX > GetMaximum() || iX == HUGE_VAL) {
        return HUGE_VAL;
    }
    double k = std::ceil((iX - mLocation) / mScale);
    // Mirrors the correction in IndexOf: step down if the previous point already reaches x, or up
    // if this one falls short.
    if (ValueAt(k - 1.0) >= iX) {
        k -= 1.0;
    } else if (ValueAt(k) < iX) {
        k += 1.0;
    }
    return ValueAt(k);
}

double zan_CLatticeDistribution::ValueAbove(double iX) const {
    if (iX < GetMinimum() || iX == -HUGE_VAL) {
        return GetMinimum();
    }
    if (iX >= GetMaximum()) {
        return HUGE_VAL;
    }
    const double c = CeilingValue(iX);
    // CeilingValue returns x itself when x is on the lattice, so one more step is needed for a
    // strictly greater value.
    return c > iX ? c : c + mScale;
}

double zan_CLatticeDistribution::NearestValue(double iX) const {
    if (iX <= GetMinimum()) {
        return GetMinimum();
    }
    if (iX >= GetMaximum()) {
        return GetMaximum();
    }
    const double below = FloorValue(iX);
    const double above = CeilingValue(iX);
    // The strict comparison sends ties down: on whole numbers, 2.5 gives 2.
    return above - iX < iX - below ? above : below;
}

double zan_CLatticeDistribution::LowerQuantile(double iP) const {
    if (iP <= CumulativeAtMin()) {
        return GetMinimum();
    }
    if (iP > 1.0) {
        return GetMaximum();
    }
    if (iP < 1.0) {
        return ValueBelow(RawQuantile(iP));
    }
    // Reached at p exactly 1, which steps one value below the maximum, while p above 1 gives the
    // maximum itself.
    return ValueBelow(GetMaximum());
}

double zan_CLatticeDistribution::CeilingQuantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return CeilingValue(RawQuantile(iP));
}

double zan_CLatticeDistribution::UpperQuantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return ValueAbove(RawQuantile(iP));
}

double zan_CLatticeDistribution::NextQuantile(double iP) const {
    if (IsPossibleValue(iP)) {
        return ValueAbove(iP);
    }
    return UpperQuantile(iP);
}

double zan_CLatticeDistribution::ClampedQuantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    const double r = RawQuantile(iP);
    const double below = FloorValue(r);
    const double above = CeilingValue(r);
    // Ties go down as in NearestValue, so a raw quantile halfway between two values yields the
    // lower one.
    return above - r < r - below ? above : below;
}

bool zan_CLatticeDistribution::IsQuantile(double iX, double iP) const {
    if (iP <= 0.0) {
        return iX <= GetMinimum();
    }
    if (iP >= 1.0) {
        return iX >= GetMaximum();
    }
    if (iP < CumulativeAtMin()) {
        return iX == GetMinimum();
    }
    if (iP > CumulativeBelowMax()) {
        return iX == GetMaximum();
    }
    // When p equals F at a lattice value, that value, the next one and the points between them
    // pass. With F(0) = 0.5, F(1) = 0.75 and F(2) = 0.875, p = 0.75 accepts 1, 1.5 and 2.
    return IsInRange(iX) && Cumulative(ValueBelow(iX)) <= iP && iP <= Cumulative(iX);
}

double zan_CLatticeDistribution::Quantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    const double a = CeilingQuantile(iP);
    const double b = UpperQuantile(iP);
    // The two differ when the raw quantile is itself a lattice point: raw 1 on whole numbers gives
    // 1 and 2, hence 1.5, while raw 1.3 gives 2 for both.
    return a < b ? (a + b) / 2.0 : a;
}

double zan_CLatticeDistribution::Random() const {
    // CeilingQuantile keeps the draw on the lattice, where Quantile could return a midpoint.
    return CeilingQuantile(zan_GetRandomGenerator().NextUniformDouble());
}

// Expects iK to be the index already found for iQ. The equality is exact, so iCumulativeAtK must
// be the same computed value that iQ is meant to match.
double zan_CLatticeDistribution::PrivMidpointValue(double iK, double iQ, double iCumulativeAtK) const {
    return ValueAt(iQ == iCumulativeAtK ? iK + 0.5 : iK);
}
