// How many significant digits a value needs to be placed within a pixel on an axis.
#pragma once

#include <cstdint>

class zo_CCellLinearAxisView;

/// 0 for a value that is not finite; otherwise the fewest digits from 2 up to 12 at which the value
/// rounded to them lies at most 1 pixel from the value on the axis (cell 0).
[[nodiscard]] std::int32_t zo_SignificantDigitsForAxis(double iValue, zo_CCellLinearAxisView& ioAxis);
