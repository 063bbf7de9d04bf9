// Round steps for axes and bins.
#pragma once

/** A round step near x: a power of ten times 1, 2 or 5; 1 for 0; never below the double epsilon. */
[[nodiscard]] double zo_NiceStep(double iX);
/** Half a step below the multiple of the step at or below x; x - 1 for a zero step. */
[[nodiscard]] double zo_HalfStepBelow(double iX, double iStep);
/** A step and a half above the multiple of the step at or below x; x + 1 for a zero step. */
[[nodiscard]] double zo_HalfStepAbove(double iX, double iStep);
