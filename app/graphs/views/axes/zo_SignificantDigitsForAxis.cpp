// How many significant digits a value needs to be placed within a pixel on an axis.
#include "zo_SignificantDigitsForAxis.h"

#include "zo_CCellLinearAxisView.h"

#include <cmath>

namespace {

double RoundToDigits(double iValue, std::int32_t iDigits) {
    if (iValue == 0.0)
        return 0.0;
    const double exponent = std::floor(std::log10(std::fabs(iValue)));
    const double scale = std::pow(10.0, static_cast<double>(iDigits - 1) - exponent);
    const double rounded = std::round(iValue * scale) / scale;
    return std::isfinite(rounded) ? rounded : iValue;
}

} // namespace

std::int32_t zo_SignificantDigitsForAxis(double iValue, zo_CCellLinearAxisView& ioAxis) {
    if (!std::isfinite(iValue))
        return 0;
    const double pixel = ioAxis.ValueToPixel(0, iValue);
    std::int32_t digits = 2;
    while (digits < 12 && std::fabs(ioAxis.ValueToPixel(0, RoundToDigits(iValue, digits)) - pixel) > 1.0)
        ++digits;
    return digits;
}
