// zan_USpectrum: the colour of a fraction along the visible spectrum.
#include "zan_USpectrum.h"

#include "zan_UGeometry.h"

// Maps the fraction linearly onto a wavelength, picks red, green and blue from piecewise curves
// over it, then scales all three by one factor and truncates them to bytes. Fraction 0 gives 4000,
// fraction 1 gives 6700.
void zan_SpectrumColor(double iFraction, double iBrightness, zan_SColor& oColor) noexcept {
    double brightness = iBrightness;
    // Negated so that NaN, which fails every comparison, lands here too.
    if (!(brightness > 0.0)) {
        brightness = 0.0;
    } else if (brightness >= 1.0) {
        brightness = 1.0;
    }
    const double w = 2700.0 * iFraction + 4000.0;
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    if (3800.0 < w && w < 4400.0) {
        red = (4400.0 - w) / 600.0;
        green = 0.0;
        blue = 1.0;
    } else if (w < 5100.0) {
        const double g = (5100.0 - w) / 700.0;
        const double b = (w - 4400.0) / 700.0;
        red = 0.0;
        green = 1.0 - g * g;
        blue = 1.0 - b * b;
    } else if (w < 6450.0) {
        const double r = (6450.0 - w) / 1350.0;
        const double g = (w - 5100.0) / 1350.0;
        red = 1.0 - r * r;
        green = 1.0 - g * g;
        blue = 0.0;
    } else if (w < 7800.0) {
        red = 1.0;
        green = 0.0;
        blue = 0.0;
    }
    // Fades the ends of the range: at w = 4000 the factor is 200 * 0.7 * 0.0025 + 0.3 = 0.65, and
    // it reaches 1 at 4200.
    double f = 1.0;
    if (w > 7000.0) {
        f = (7800.0 - w) * 0.7 * 0.00125 + 0.3;
    } else if (w < 4200.0) {
        f = (w - 3800.0) * 0.7 * 0.0025 + 0.3;
    }
    const double k = 255.0 * f * brightness;
    oColor = zan_SColor(zan_TruncToInt32(red * k) & 0xFF, zan_TruncToInt32(green * k) & 0xFF,
                        zan_TruncToInt32(blue * k) & 0xFF);
}
