// Tests of the icon animation: frame timing, flights across a window surface and the stream of launches.
#include "framework/graphics/zan_CIconAnimationTask.h"
#include "framework/graphics/zan_CIconStreamController.h"

#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ends drawing before it reads any pixel, as the tests here also do before their own reads. The
// tests never fill their windows, so white is both the starting state and the sign that everything
// drawn was taken away again.
bool IsWhite(zan_win_CImageSurface& ioSurface) {
    ioSurface.EndDrawing();
    for (int y = 0; y < ioSurface.GetHeight(); ++y) {
        for (int x = 0; x < ioSurface.GetWidth(); ++x) {
            if (ioSurface.GetPixel(x, y) != 0x00FFFFFFu) {
                return false;
            }
        }
    }
    return true;
}

TEST(AnimationController, LaterFramesWaitForTwentyMilliseconds) {
    zan_CAnimationController controller;
    std::int64_t now = 1000;
    std::vector<std::int64_t> sleeps;
    // The fake sleep moves the fake clock on by the time asked for, so a wait is seen to pass
    // without the test really waiting.
    controller.SetClock([&] { return now; },
                        [&](std::int64_t iMs) {
                            sleeps.push_back(iMs);
                            now += iMs;
                        });
    controller.RunTasks();
    EXPECT_TRUE(sleeps.empty());
    now += 5;
    controller.RunTasks();
    // Of the 20 ms between frames 5 have passed, so 15 are slept. The later gap of 30 needs no
    // sleep.
    EXPECT_EQ(sleeps, (std::vector<std::int64_t>{15}));
    now += 30;
    controller.RunTasks();
    EXPECT_EQ(sleeps.size(), 1U);
    controller.Reset();
    // After a reset the next frame counts as a first one and does not wait, although no time has
    // passed.
    controller.RunTasks();
    EXPECT_EQ(sleeps.size(), 1U);
}

TEST(IconAnimation, AFlightMovesTheIconAndLeavesTheWindowAsItWas) {
    zan_win_CImageSurface window(120, 60);
    const zan_CIcon icon = zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), 128, 1);
    zan_CIconAnimationTask flight(window, {10, 30}, {110, 30}, 4, icon);
    // Halfway through 4 steps: 10 + (110 - 10) * 2 / 4 = 60.
    EXPECT_EQ(flight.GetPositionAt(2).h, 60);
    flight.Step();
    window.EndDrawing();
    EXPECT_NE(window.GetPixel(35, 30), 0x00FFFFFFu);
    flight.Step();
    window.EndDrawing();
    // Positions are 25 apart and the icon is 16 pixels wide, so white at 35 means the first
    // picture was removed, not covered by the second.
    EXPECT_EQ(window.GetPixel(35, 30), 0x00FFFFFFu);
    EXPECT_NE(window.GetPixel(60, 30), 0x00FFFFFFu);
    flight.Step();
    flight.Step();
    // Four steps reach the end point with the flight still pending. A fifth step finishes it and
    // clears the icon.
    EXPECT_TRUE(flight.IsPending());
    flight.Step();
    EXPECT_FALSE(flight.IsPending());
    EXPECT_TRUE(IsWhite(window));
}

TEST(IconStream, LaunchesEveryIntervalAndLandsEveryFlight) {
    // Declared before the stream that keeps its address, so it is destroyed after it.
    zan_win_CImageSurface window(200, 40);
    zan_CIconStreamController stream;
    stream.SetClock([] { return std::int64_t(0); }, [](std::int64_t) {});
    stream.SetIcon(zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), 128, 1));
    stream.SetWindow(&window);
    stream.SetFrom({10, 20});
    stream.SetTo({190, 20});
    stream.RunTasks();
    EXPECT_EQ(stream.GetCount(), 1);
    // The first call launched one flight. Within 16 more calls the second starts while the first
    // is still in the air.
    for (int frame = 0; frame < 16; ++frame) {
        stream.RunTasks();
    }
    EXPECT_EQ(stream.GetCount(), 2);
    stream.RunUntilEmpty();
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_TRUE(IsWhite(window));
    // Once run empty, the stream launches nothing more until it is reset.
    stream.RunTasks();
    EXPECT_TRUE(stream.IsEmpty());
    stream.Reset();
    stream.RunTasks();
    EXPECT_EQ(stream.GetCount(), 1);
    stream.RunUntilEmpty();
}

} // namespace
