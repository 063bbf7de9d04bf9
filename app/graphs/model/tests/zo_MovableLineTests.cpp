// Tests of the movable line: its changes, placement and record.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/lines/zo_MMovableLineOwner.h"

#include <gtest/gtest.h>

#include <limits>

using namespace graph_test;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets both bounds, so an axis reused between cases keeps nothing of its former range.
void Show(zo_CCellLinearAxis& ioAxis, double iLower, double iUpper) {
    ioAxis.AssignLowerBound(iLower);
    ioAxis.AssignUpperBound(iUpper);
}
} // namespace

TEST(MovableLine, ChangesBroadcastOnlyWhenSomethingChanged) {
    zo_CMovableLine line;
    CTrace trace(line, {"MLCh"});
    zo_CCellLinearAxis x(0), y(1);
    EXPECT_TRUE(line.NeedsPlacement(x, y));
    // A new line already has slope 1 and intercept 0, so this call changes nothing and sends
    // nothing.
    line.SetLine(1.0, 0.0);
    EXPECT_EQ(trace.mCodes.size(), 0u);
    line.SetLine(kNaN, 0.0);
    line.SetLine(kNaN, 0.0);
    EXPECT_EQ(trace.mCodes.size(), 2u) << "a NaN is never equal";
    line.SetLine(1.0, 4.0);
    // Locking forces the intercept from 4 to 0 and counts as one change, not two.
    line.SetInterceptLocked(true);
    double slope = 0, intercept = 0;
    line.GetLine(slope, intercept);
    EXPECT_EQ(intercept, 0.0);
    // While locked, the new slope is taken but the intercept 7 is discarded.
    line.SetLine(3.0, 7.0);
    line.GetLine(slope, intercept);
    EXPECT_EQ(slope, 3.0);
    EXPECT_EQ(intercept, 0.0);
    line.SetInterceptLocked(false);
    // Two NaN calls, SetLine(1, 4), the lock, SetLine(3, 7) and the unlock make six.
    EXPECT_EQ(trace.mCodes.size(), 6u);
    // The line starts hidden, so this is silent; only the two toggles add to the count.
    line.SetShown(false);
    line.ToggleShown();
    line.ToggleShown();
    EXPECT_EQ(trace.mCodes.size(), 8u);
}

// The diagonal runs from the lower bounds to the upper ones. In the second case the slope is (30 -
// 10) / (5 - 1) = 5 and the intercept 10 - 5 * 1 = 5.
TEST(MovableLine, PlacementOnTheDiagonalAndInsideTest) {
    zo_CCellLinearAxis x(0), y(1);
    struct Case {
        double xlo, xhi, ylo, yhi, slope, intercept;
    } const cases[] = {{0, 10, 0, 20, 2, 0}, {1, 5, 10, 30, 5, 5}};
    for (const Case& entry : cases) {
        zo_CMovableLine line;
        Show(x, entry.xlo, entry.xhi);
        Show(y, entry.ylo, entry.yhi);
        line.PlaceOnDiagonal(x, y);
        double slope = 0, intercept = 0;
        line.GetLine(slope, intercept);
        EXPECT_EQ(slope, entry.slope);
        EXPECT_EQ(intercept, entry.intercept);
        EXPECT_TRUE(line.NeedsPlacement(x, y)) << "the diagonal only touches corners";
    }
    // Arguments are slope, intercept, then the x and y ranges. A level line at 5 crosses the
    // interior, while one at 10 only runs along the top edge and does not count.
    EXPECT_TRUE(zo_IsLineInPlot(0, 5, 0, 10, 0, 10));
    EXPECT_FALSE(zo_IsLineInPlot(0, 10, 0, 10, 0, 10));
    EXPECT_FALSE(zo_IsLineInPlot(-1, 0, 0, 10, 0, 10)) << "through a corner only";
}

TEST(MovableLine, RecordIsOneLevelOfNineteenBytesAndReadsSilently) {
    zo_CMovableLine line;
    line.SetLine(2.0, -1.0);
    line.SetShown(true);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& ioStream) { line.Write(ioStream); });
    // Ten header bytes end in the length 19. In the payload, the doubles are big-endian: 0x40 and
    // seven zeros are 2.0, and 0xBF, 0xF0 and six zeros are -1.0.
    const Bytes expected = {0, 0, 0, 1, 'M',  'v',  'L', 'n', 0, 19, 1, 0x40, 0, 0, 0,
                            0, 0, 0, 0, 0xBF, 0xF0, 0,   0,   0, 0,  0, 0,    0, 0};
    EXPECT_EQ(bytes, expected);
    zo_CMovableLine back;
    // Attached before the read, so a broadcast made while reading would be caught.
    CTrace trace(back, {"MLCh"});
    ReadBytes(bytes, [&](zan_CReadStream& ioStream) { back.Read(ioStream); });
    EXPECT_TRUE(trace.mCodes.empty());
    EXPECT_TRUE(back.IsShown());
    zo_CCellLinearAxis x(0), y(1);
    Show(x, 0, 10);
    Show(y, 0, 10);
    // The restored line y = 2x - 1 passes through (1, 1), inside both ranges, so it may stay where
    // it is.
    EXPECT_FALSE(back.NeedsPlacement(x, y));
}

TEST(MovableLine, OwnerHearsItsLine) {
    // Counts every notification whatever its code. It is declared before the owner, so it outlives
    // the owner that refers to it.
    struct CPlot : zan_MReceiver {
        void ReceiveNotification(zan_CNotification&) override { ++heard; }
        int heard = 0;
    } plot;
    zo_MMovableLineOwner owner(plot);
    owner.ToggleMovableLine();
    owner.ToggleInterceptLock();
    // One notification per toggle: the lock counts even though a new line's intercept is already
    // 0.
    EXPECT_EQ(plot.heard, 2);
    EXPECT_TRUE(owner.IsMovableLineShown());
    EXPECT_TRUE(owner.IsInterceptLocked());
}
