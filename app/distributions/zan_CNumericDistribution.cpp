// zan_CNumericDistribution.cpp - a distribution over doubles with a location and a scale.
#include "zan_CNumericDistribution.h"

#include "zan_CRandomGenerator.h"

bool zan_CNumericDistribution::IsInRange(double iX) const {
    return GetMinimum() <= iX && iX <= GetMaximum();
}

double zan_CNumericDistribution::Random() const {
    return Quantile(zan_GetRandomGenerator().NextUniformDouble());
}

void zan_CNumericDistribution::Rescale(double iFactor, double iFixedPoint) {
    mScale *= iFactor;
    mLocation = iFixedPoint + iFactor * (mLocation - iFixedPoint);
}
