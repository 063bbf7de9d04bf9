// Where a new or a remembered inspector window goes.
#include "app/collections/inspector/zo_UInspectorPlacement.h"

#include <gtest/gtest.h>

#include <limits>

TEST(InspectorPlacement, TheFirstRuleThatFitsPlacesANewInspector) {
    const zan_SRect desktop(0, 0, 1280, 1000);
    struct SCase {
        const char* mWhat;
        zan_SPoint mPosition;
        zan_SPoint mSize;
        zan_SRect mExpected;
    };
    // The inspector is 255 by 245 in each row. Left: 400 - 255 = 145. Below: 100 + 150 + 20 = 270.
    // Right: 100 + 200 = 300, taken because below would end at 700 + 100 + 20 + 245 = 1065, past
    // 1000. In the fourth row even the left place fails, as 800 + 245 = 1045 is too low, so it
    // goes above at 800 - 245 = 555, though its right edge passes 1280.
    const SCase cases[] = {
        {"left, tops aligned", {400, 100}, {200, 150}, {145, 100, 400, 345}},
        {"too close to the left: 20 below", {100, 100}, {200, 150}, {100, 270, 355, 515}},
        {"no room left or below: right", {100, 700}, {200, 100}, {300, 700, 555, 945}},
        {"no room anywhere: above", {1100, 800}, {150, 150}, {1100, 555, 1355, 800}},
        {"above, but never under 20", {200, 200}, {900, 600}, {200, 20, 455, 265}},
        {"no frame", {0, 0}, {0, 0}, {0, 20, 255, 265}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        EXPECT_EQ(zo_CalcInspectorRect(c.mPosition, c.mSize, desktop), c.mExpected);
    }
}

TEST(InspectorPlacement, AnInspectorWidenedForItsTabsGrowsAwayFromItsFrameAndStaysOnTheDesktop) {
    const zan_SRect desktop(0, 0, 1280, 1000);
    struct SCase {
        const char* mWhat;
        zan_SRect mRect;
        double mExtra;
        double mFrameLeft;
        zan_SRect mExpected;
    };
    // A rectangle that ends at the frame's left edge keeps its right edge and grows left: 145 - 87
    // = 58. If that passes the desktop's edge, 40 - 87 = -47, it starts at 0 and keeps the full
    // width of 342, overlapping the frame. On the right, 1255 + 87 = 1342 is 62 too far, so both
    // edges move back by 62. Width wins over fitting: 1555 stays 1555.
    const SCase cases[] = {
        {"left of the frame: leftwards", {145, 100, 400, 345}, 87, 400, {58, 100, 400, 345}},
        {"left of a frame near the desktop's edge: as far left as the desktop",
         {40, 100, 295, 345},
         87,
         295,
         {0, 100, 342, 345}},
        {"below the frame: rightwards", {100, 270, 355, 515}, 87, 100, {100, 270, 442, 515}},
        {"right, near the desktop's right: back onto it",
         {1000, 100, 1255, 345},
         87,
         950,
         {938, 100, 1280, 345}},
        {"wider than the desktop: from its left", {100, 100, 355, 345}, 1300, 80, {0, 100, 1555, 345}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        EXPECT_EQ(zo_WidenInspectorRect(c.mRect, c.mExtra, c.mFrameLeft, desktop), c.mExpected);
    }
}

TEST(InspectorPlacement, ARememberedRectangleOffTheDesktopComesBackOntoIt) {
    const zan_SRect desktop(0, 0, 1280, 1000);
    struct SCase {
        zan_SRect mRect;
        zan_SRect mExpected;
    };
    // A rectangle that is brought back keeps its size and gets its corner at (20, 20): 20 + 255 =
    // 275 and 20 + 245 = 265.
    const SCase cases[] = {
        {{300, 0, 555, 245}, {20, 20, 275, 265}},        // the band above lies outside
        {{300, -50, 555, 195}, {20, 20, 275, 265}},      // above the desktop
        {{300, 10, 555, 255}, {300, 10, 555, 255}},      // 10 below the top: stays
        {{5000, 400, 5255, 645}, {20, 20, 275, 265}},    // far right
        {{-255, 400, 0, 645}, {20, 20, 275, 265}},       // touching the left edge only
    };
    for (const SCase& c : cases) {
        // Worked on as a copy, since the call changes its argument in place.
        zan_SRect rect = c.mRect;
        (void)zo_KeepRectOnDesktop(rect, desktop);
        EXPECT_EQ(rect, c.mExpected);
    }
    EXPECT_FALSE(zo_IsFiniteRect(zan_SRect(0, 0, std::numeric_limits<double>::infinity(), 1)));
    EXPECT_TRUE(zo_IsFiniteRect(zan_SRect(0, 0, 1, 1)));
}
