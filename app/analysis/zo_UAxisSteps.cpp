// Round steps for axes and bins.
#include "zo_UAxisSteps.h"

#include <cmath>

// Rounds a size down to 1, 2 or 5 times a power of ten, and finds bounds half a step off the
// multiples around a value.
double zo_NiceStep(double iX) {
    if (iX == 0.0)
        return 1.0;
    const double logarithm = std::log10(iX);
    const double exponent = std::floor(logarithm);
    const double power = std::pow(10.0, exponent);
    // For 370 the exponent is 2, the power 100, the mantissa 3.7, the factor 2 and the step 200.
    const double mantissa = std::pow(10.0, logarithm - exponent);
    const double factor = mantissa < 2.0 ? 1.0 : (mantissa < 5.0 ? 2.0 : 5.0);
    const double step = power * factor;
    constexpr double kSmallest = 2.220446049250313e-16;
    return step < kSmallest ? kSmallest : step;
}

double zo_HalfStepBelow(double iX, double iStep) {
    if (iStep == 0.0)
        return iX - 1.0;
    return iStep * (std::floor(iX / iStep) - 0.5);
}

double zo_HalfStepAbove(double iX, double iStep) {
    if (iStep == 0.0)
        return iX + 1.0;
    // For x 7 and step 2 this gives 9, and zo_HalfStepBelow gives 5.
    return iStep * (std::floor(iX / iStep) + 1.5);
}
