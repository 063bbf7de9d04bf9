// Tests of colours and the spectrum colour.
#include "framework/graphics/zan_SColor.h"
#include "framework/graphics/zan_USpectrum.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Red sits in the low byte: components 0x12, 0x34, 0x56 pack to 0x00563412, so a value written as
// hex reads blue, green, red.
TEST(zan_SColor, LayoutEqualityAndBrightness) {
    const zan_SColor c(0x12, 0x34, 0x56);
    EXPECT_EQ(c.GetValue(), 0x00563412u);
    EXPECT_EQ(zan_SColor(0xFF563412u), c); // the high byte is not compared
    EXPECT_FALSE(zan_SColor(0x12, 0x34, 0x57) == c);
    EXPECT_DOUBLE_EQ(zan_kWhiteColor.GetBrightness(), 1.0);
    // The components do not count equally: pure red alone reaches 0.24 of the brightness that
    // white brings to 1.0.
    EXPECT_DOUBLE_EQ(zan_SColor(255, 0, 0).GetBrightness(), 0.24);
    EXPECT_DOUBLE_EQ(zan_kBlackColor.GetBrightness(), 0.0);
}

TEST(zan_SpectrumColor, KnownColoursAndDarkness) {
    struct Case {
        double t;
        zan_SColor expected;
    };
    const Case cases[] = {{0.0, {110, 0, 165}}, {0.5, {85, 246, 0}}, {1.0, {255, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        zan_SColor color;
        zan_SpectrumColor(c.t, 1.0, color);
        EXPECT_EQ(color.GetValue(), c.expected.GetValue());
        zan_SpectrumColor(c.t, 7.0, color); // brightness clamps to 1
        EXPECT_EQ(color.GetValue(), c.expected.GetValue());
    }
    // NaN fails every ordered comparison, so a clamp must be arranged to send it to black along
    // with zero and negative brightness.
    const double darkness[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    // A step of 0.125 is exact in binary, so the loop really reaches t = 1.0 and tests nine
    // positions.
    for (double t = 0.0; t <= 1.0; t += 0.125) {
        for (double brightness : darkness) {
            zan_SColor color(1, 2, 3);
            zan_SpectrumColor(t, brightness, color);
            EXPECT_EQ(color, zan_kBlackColor) << t;
        }
    }
    zan_SColor far;
    zan_SpectrumColor(1e300, 1.0, far); // out of range: defined, no undefined conversion
    zan_SpectrumColor(std::numeric_limits<double>::quiet_NaN(), 1.0, far);
    EXPECT_EQ(far, zan_kWhiteColor);
}

} // namespace
