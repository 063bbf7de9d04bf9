// Zooming a numeric axis about a value in animated steps.
#pragma once

class zo_CCellLinearAxis;

/// Scales the shown bounds about the centre by the factor in ten equal steps (factor^0.1 each), every
/// window painted between steps. A lower bound held at zero stays; bounds that stop being finite or
/// distinct end the steps.
void zo_ZoomAxisInSteps(zo_CCellLinearAxis& ioAxis, double iCentre, double iFactor);
/// One step: each bound b becomes centre + factor × (b − centre); false when nothing changed.
bool zo_DilateAxisBounds(zo_CCellLinearAxis& ioAxis, double iCentre, double iFactor);
