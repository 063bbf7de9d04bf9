// zan_USpectrum: the colour of a fraction along the visible spectrum.
#pragma once

#include "zan_SColor.h"

/// The colour of fraction t along the visible spectrum (t = 0 violet at 4000 Å, t = 1 red at 6700 Å),
/// scaled by the brightness clamped to 0..1 (NaN counts as 0).
void zan_SpectrumColor(double iFraction, double iBrightness, zan_SColor& oColor) noexcept;
