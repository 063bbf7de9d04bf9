// zan_CContinuousDistribution.cpp - the base of the continuous families.
#include "zan_CContinuousDistribution.h"

#include <cmath>

// Snaps values and resolves quantile variants for distributions without gaps, relying on the
// virtual GetMinimum, GetMaximum, Cumulative and Quantile of the concrete family. Inside the range
// a value comes back unchanged and a probability goes straight to Quantile. The variants differ in
// what they answer at or beyond the ends: the range limit itself, or an infinity meaning that no
// such value exists.
double zan_CContinuousDistribution::ValueBelow(double iX) const {
    if (iX > GetMaximum()) {
        return GetMaximum();
    }
    if (iX > GetMinimum()) {
        return iX;
    }
    return -HUGE_VAL;
}

double zan_CContinuousDistribution::FloorValue(double iX) const {
    if (iX < GetMinimum()) {
        return -HUGE_VAL;
    }
    return iX;
}

double zan_CContinuousDistribution::CeilingValue(double iX) const {
    if (iX > GetMaximum()) {
        return HUGE_VAL;
    }
    return iX;
}

double zan_CContinuousDistribution::ValueAbove(double iX) const {
    if (iX < GetMinimum()) {
        return GetMinimum();
    }
    if (iX >= GetMaximum()) {
        return HUGE_VAL;
    }
    return iX;
}

double zan_CContinuousDistribution::NearestValue(double iX) const {
    if (iX <= GetMinimum()) {
        return GetMinimum();
    }
    if (iX >= GetMaximum()) {
        return GetMaximum();
    }
    return iX;
}

double zan_CContinuousDistribution::LowerQuantile(double iP) const {
    if (iP <= 0.0) {
        return -HUGE_VAL;
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return Quantile(iP);
}

double zan_CContinuousDistribution::CeilingQuantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP == 1.0) {
        return GetMaximum();
    }
    if (iP > 1.0) {
        return HUGE_VAL;
    }
    return Quantile(iP);
}

// Probability 0 yields the minimum here, whereas LowerQuantile yields minus infinity for it; only
// a negative p does so here.
double zan_CContinuousDistribution::UpperQuantile(double iP) const {
    if (iP < 0.0) {
        return -HUGE_VAL;
    }
    if (iP <= CumulativeAtMin()) {
        return GetMinimum();
    }
    if (iP >= CumulativeBelowMax()) {
        return GetMaximum();
    }
    return Quantile(iP);
}

double zan_CContinuousDistribution::NextQuantile(double iP) const {
    if (iP < CumulativeAtMin()) {
        return GetMinimum();
    }
    if (iP == CumulativeAtMin()) {
        // With no gap between values, ValueAbove of a finite minimum is that minimum again, so p =
        // 0 still answers the lower limit.
        return ValueAbove(GetMinimum());
    }
    if (iP >= CumulativeBelowMax()) {
        return HUGE_VAL;
    }
    return Quantile(iP);
}

double zan_CContinuousDistribution::ClampedQuantile(double iP) const {
    if (iP <= 0.0) {
        return GetMinimum();
    }
    if (iP >= 1.0) {
        return GetMaximum();
    }
    return Quantile(iP);
}

// At p <= 0 or p >= 1 the whole stretch at or beyond the matching limit qualifies, so x may lie
// outside the range there. Between them the tolerance absorbs rounding in Cumulative.
bool zan_CContinuousDistribution::IsQuantile(double iX, double iP) const {
    if (iP <= 0.0) {
        return iX <= GetMinimum();
    }
    if (iP >= 1.0) {
        return iX >= GetMaximum();
    }
    return IsInRange(iX) && std::fabs(Cumulative(iX) - iP) <= 1e-9;
}
