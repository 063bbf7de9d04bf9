// Zooming a numeric axis about a value in animated steps.
#include "zo_UAxisZoom.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"

#include "platform/zan_UWindowHelpers.h"

#include <cmath>

// Scales an axis's bounds about a centre value, once or in ten small steps with a pass over the
// windows after each. A step that is refused or changes nothing ends the run, and the axis keeps
// the bounds of the last good step.
bool zo_DilateAxisBounds(zo_CCellLinearAxis& ioAxis, double iCentre, double iFactor) {
    const double lower = ioAxis.GetLowerBound();
    const double upper = ioAxis.GetUpperBound();
    if (!std::isfinite(iCentre) || !std::isfinite(iFactor))
        return false;
    // With bounds 0 to 10, centre 4 and factor 0.5, a pinned axis becomes 0 to 7, an unpinned one
    // 2 to 7.
    double newLower = ioAxis.IsPinnedAtZero() && lower == 0.0 ? 0.0 : iCentre + iFactor * (lower - iCentre);
    double newUpper = iCentre + iFactor * (upper - iCentre);
    if (!std::isfinite(newLower) || !std::isfinite(newUpper) || !(newLower < newUpper))
        return false;
    if (newLower == lower && newUpper == upper)
        return false;
    // Widening moves the lower bound first, narrowing the upper one, so the bounds never cross.
    if (newLower < lower) {
        ioAxis.SetLowerBound(newLower);
        ioAxis.SetUpperBound(newUpper);
    } else {
        ioAxis.SetUpperBound(newUpper);
        ioAxis.SetLowerBound(newLower);
    }
    return true;
}

void zo_ZoomAxisInSteps(zo_CCellLinearAxis& ioAxis, double iCentre, double iFactor) {
    // Ten steps multiply back to the whole factor: 2 gives about 1.072 a step.
    const double step = std::pow(iFactor, 0.1);
    for (int i = 0; i < 10; ++i) {
        if (!zo_DilateAxisBounds(ioAxis, iCentre, step))
            break;
        zan_EnumAllWindows();
    }
}
