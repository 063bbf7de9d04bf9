// Tests of the axis drags: numeric rescaling and sliding, the repeat beyond the ends, category moves.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CAxisTracker.h"
#include "app/graphs/views/axes/zo_CCellAxisTracker.h"
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace views_test;

namespace {

// Drives the axis trackers by hand, without a window or a real mouse, and checks the axis after
// each step. CDragAxis joins a numeric axis, its view and a zo_CAxisTracker; its Begin and MoveTo
// pass points on as a mouse loop would, and CTrace records which messages the axis sends. Time
// comes from gNow, which the tests advance themselves and each new CDragAxis sets back to 1000.
// The category tests work on a real graph document and compare the order of the cells, and the
// last test sends a press through the view itself.
std::uint32_t gNow = 0;
// Handed to the tracker in place of real time, so the 20 ms repeat can be tested to the
// millisecond without waiting.
std::uint32_t TestClock() {
    return gNow;
}

/** A numeric axis 0 .. 10 shown horizontally over 400 pixels (or vertically, its high end at the top). */
struct CDragAxis {
    explicit CDragAxis(bool iHorizontal = true, bool iPinned = false) {
        EnsureViewsRegistered();
        // Fitted to 0 .. 10: the bounds shown are the requested ones, -1 .. 13. Pinned at zero afterwards,
        // as a count axis is, it shows 0 .. 13 and asks for -1 .. 15.
        mAxis.SetBounds(0.0, 10.0);
        // Comes before the bounds are read, so that mLower and mUpper are those the pinned axis
        // shows.
        mAxis.SetPinnedAtZero(iPinned);
        mLower = mAxis.GetLowerBound();
        mUpper = mAxis.GetUpperBound();
        mAxis.SetAnimationFactor(1.0, false);
        mView.SetUp(&mRoot, nullptr, 0, &mAxis, iHorizontal ? zo_kHorizontalAxis : zo_kVerticalAxis);
        mView.SetFrame(iHorizontal ? zan_SRect(0, 0, 400, 40) : zan_SRect(0, 0, 40, 400));
        // Vertical pixels grow downwards, so the low end of a vertical axis is at 400 and the high
        // end at 0.
        if (iHorizontal)
            mView.SetPixelRange(0.0, 400.0);
        else
            mView.SetPixelRange(400.0, 0.0);
        // Made after the pixel range is set, because the low and high pixels are read from the
        // view here and passed as plain values.
        mTracker = std::make_unique<zo_CAxisTracker>(mView, mAxis, iHorizontal, mView.GetLowPixel(),
                                                     mView.GetHighPixel(), nullptr, nullptr, nullptr);
        mTracker->SetClock(&TestClock);
        gNow = 1000;
    }
    // The view is a member, not a heap object given to the root, so it has to leave the root
    // before either is destroyed.
    ~CDragAxis() { mRoot.RemoveSubView(&mView); }
    // The tracker hands back the point to keep, and that point, not the one passed in, is the
    // start for later moves.
    void Begin(const zan_SPoint& iPoint) {
        zan_SPoint kept;
        mTracker->OnBegin(kept, iPoint);
        mStart = kept;
        mLast = kept;
    }
    // Calling this again with the same point stands for a mouse held still: only the clock can
    // then cause a change.
    void MoveTo(const zan_SPoint& iPoint) {
        zan_SPoint kept;
        mTracker->OnContinue(kept, mStart, mLast, iPoint);
        mLast = kept;
    }
    // For horizontal axes; it uses the bounds of the moment, so the same pixel gives another value
    // after a drag.
    [[nodiscard]] double ValueAt(double iH) { return mView.PixelToValue(0, iH); }

    // Members are destroyed in reverse order, so the tracker goes before the view and axis it was
    // built on. Keep mTracker below them.
    CRootView mRoot{zan_SRect(0, 0, 500, 500), nullptr};
    zo_CCellLinearAxis mAxis;
    // The bounds before any drag, which the tests compare against.
    double mLower = 0.0;
    double mUpper = 0.0;
    zo_CCellLinearAxisView mView;
    std::unique_ptr<zo_CAxisTracker> mTracker;
    zan_SPoint mStart;
    zan_SPoint mLast;
};

// One letter per cell for the category in it, A for category 0: "BAC" means category 1 is in the
// first cell.
std::string Order(const zo_CCellAxis& iAxis) {
    std::string text;
    for (std::int32_t cell = 0; cell < iAxis.GetCellCount(); ++cell)
        text += static_cast<char>('A' + iAxis.GetCategoryAtCell(cell));
    return text;
}

} // namespace

TEST(AxisTracker, APressAndReleaseWithoutAMoveChangesNothingAndReportsNoChange) {
    CDragAxis d;
    // Listening starts before the press, so that what OnBegin sends is caught as well.
    CTrace said(d.mAxis, {"AXsc", "GRne", "AXch"});
    d.Begin(zan_SPoint(40.0, 5.0));
    EXPECT_EQ(d.mTracker->GetMode(), 1);
    EXPECT_FALSE(d.mTracker->OnEnd(d.mStart, zan_SPoint(40.0, 5.0)));
    EXPECT_EQ(said.Joined(), "AXsc");
    EXPECT_DOUBLE_EQ(d.mAxis.GetLowerBound(), d.mLower);
    EXPECT_DOUBLE_EQ(d.mAxis.GetUpperBound(), d.mUpper);
}

TEST(AxisTracker, EachPartMovesItsEndOrTheRangeKeepingTheGrabbedValueUnderTheMouse) {
    // Presses at 40, 200 and 360 of 400 pixels fall in the low, middle and high part. On -1 .. 13,
    // pixel 360 holds 11.6; dragged to 380 with the lower bound fixed, the upper becomes -1 + 12.6
    // / 0.95, about 12.26.
    const struct {
        double press;
        double to;
        std::int32_t mode;
        bool lowerStays;
        bool upperStays;
    } cases[] = {{40.0, 20.0, 1, false, true},    // the low part, towards lower values
                 {40.0, 80.0, 1, false, true},    // the low part, towards higher values
                 {200.0, 240.0, 2, false, false}, // the middle slides
                 {360.0, 380.0, 3, true, false},  // the high part
                 {360.0, 300.0, 3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press << " to " << c.to);
        CDragAxis d;
        // Read before the drag, while the original bounds still hold.
        const double grabbed = d.ValueAt(c.press);
        d.Begin(zan_SPoint(c.press, 5.0));
        EXPECT_EQ(d.mTracker->GetMode(), c.mode);
        CTrace said(d.mAxis, {"GRne"});
        d.MoveTo(zan_SPoint(c.to, 5.0));
        EXPECT_EQ(said.Joined(), "GRne");
        EXPECT_NEAR(d.ValueAt(c.to), grabbed, 1e-9) << "the grabbed value follows the mouse";
        // Compared exactly, not nearly: the end that stays must not be touched at all.
        EXPECT_EQ(d.mAxis.GetLowerBound() == d.mLower, c.lowerStays);
        EXPECT_EQ(d.mAxis.GetUpperBound() == d.mUpper, c.upperStays);
        EXPECT_TRUE(d.mTracker->OnEnd(d.mStart, zan_SPoint(c.to, 5.0)));
    }
}

TEST(AxisTracker, TheLowPartAtOrPastTheUpperBoundChangesNothingButStillRedraws) {
    CDragAxis d;
    d.Begin(zan_SPoint(40.0, 5.0));
    CTrace said(d.mAxis, {"GRne", "AXch"});
    // Pixel 400 belongs to the fixed upper bound 13, and no lower bound could bring the grabbed
    // 0.4 there.
    d.MoveTo(zan_SPoint(400.0, 5.0));
    EXPECT_EQ(said.Joined(), "GRne");
    EXPECT_DOUBLE_EQ(d.mAxis.GetLowerBound(), d.mLower);
    EXPECT_DOUBLE_EQ(d.mAxis.GetUpperBound(), d.mUpper);
}

TEST(AxisTracker, BeyondAnEighthOfTheRangeTheAxisGoesOnMovingEvery20Milliseconds) {
    CDragAxis d;
    d.Begin(zan_SPoint(360.0, 5.0));
    // 60 pixels beyond the high end is 0.15 of the range: past the margin of 0.125. Pulling the high end
    // outwards brings the upper bound in.
    d.MoveTo(zan_SPoint(460.0, 5.0));
    const double afterMove = d.mAxis.GetUpperBound();
    EXPECT_LT(afterMove, d.mUpper);
    // Begins after the first move, so it holds only what the repeats send.
    CTrace said(d.mAxis, {"GRne"});
    // The clock reads 1010 here, then 1020 and 1045: too early, exactly on time, and late.
    gNow += 10;
    d.MoveTo(zan_SPoint(460.0, 5.0));
    EXPECT_DOUBLE_EQ(d.mAxis.GetUpperBound(), afterMove) << "not before 20 ms";
    EXPECT_EQ(said.Joined(), "");
    gNow += 10;
    d.MoveTo(zan_SPoint(460.0, 5.0));
    const double afterRepeat = d.mAxis.GetUpperBound();
    EXPECT_LT(afterRepeat, afterMove) << "the held mouse pushes on";
    EXPECT_EQ(said.Joined(), "GRne");
    gNow += 25;
    d.MoveTo(zan_SPoint(460.0, 5.0));
    EXPECT_LT(d.mAxis.GetUpperBound(), afterRepeat);
    EXPECT_DOUBLE_EQ(d.mAxis.GetLowerBound(), d.mLower);

    // Held still inside the margin, nothing more happens after the first step.
    CDragAxis inside;
    // The new fixture has put the clock back to 1000, so d must not be dragged any further.
    inside.Begin(zan_SPoint(360.0, 5.0));
    // 20 pixels beyond the end is 0.05 of the range, within the margin of 0.125.
    inside.MoveTo(zan_SPoint(420.0, 5.0));
    const double first = inside.mAxis.GetUpperBound();
    CTrace quiet(inside.mAxis, {"GRne", "AXch"});
    for (int i = 0; i < 3; ++i) {
        // Longer than the 20 ms interval, so it is the margin and not the clock that prevents a
        // repeat.
        gNow += 30;
        inside.MoveTo(zan_SPoint(420.0, 5.0));
    }
    EXPECT_DOUBLE_EQ(inside.mAxis.GetUpperBound(), first);
    EXPECT_EQ(quiet.Joined(), "");
    // Ending where it began reports no change, though the axis moved meanwhile.
    EXPECT_FALSE(inside.mTracker->OnEnd(inside.mStart, zan_SPoint(360.0, 5.0)));
}

TEST(AxisTracker, AnAxisPinnedAtZeroMovesOnlyItsHighEnd) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        // Built unpinned and pinned afterwards; mUpper is 13 either way.
        CDragAxis d(horizontal);
        d.mAxis.SetPinnedAtZero(true);
        // A press in the low part, which an unpinned axis would move at its low end.
        const zan_SPoint press = horizontal ? zan_SPoint(40.0, 5.0) : zan_SPoint(5.0, 360.0);
        // Both directions go from 0.1 to 0.05 of the axis. The value there, 1.3 on 0 .. 13, needs
        // an upper bound of 26 to follow.
        const zan_SPoint to = horizontal ? zan_SPoint(20.0, 5.0) : zan_SPoint(5.0, 380.0);
        d.Begin(press);
        EXPECT_EQ(d.mTracker->GetMode(), 3);
        d.MoveTo(to);
        EXPECT_DOUBLE_EQ(d.mAxis.GetLowerBound(), 0.0);
        EXPECT_GT(d.mAxis.GetUpperBound(), d.mUpper);
    }
}

TEST(AxisTracker, AnAxisPinnedAtZeroKeepsTheGrabbedValueUnderTheMouse) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        CDragAxis d(horizontal, true);
        ASSERT_EQ(d.mLower, 0.0);
        // Were the two equal, the test could not tell a drag based on the shown bounds from one
        // based on the requested bounds.
        ASSERT_NE(d.mAxis.GetRequestedUpper(), d.mUpper) << "the fixture's pinned axis asks for more";
        // The value 5 dragged towards 0 to where 4 was, in a few moves, then back out beyond its start.
        const auto at = [&](double iValue) {
            const double pixel = d.mView.ValueToPixel(0, iValue);
            return horizontal ? zan_SPoint(pixel, 5.0) : zan_SPoint(5.0, pixel);
        };
        const auto valueAt = [&](const zan_SPoint& iPoint) {
            return horizontal ? d.ValueAt(iPoint.h) : d.mView.PixelToValue(0, iPoint.v);
        };
        // These pixels are fixed before the drag changes the scale.
        const zan_SPoint press = at(5.0);
        const zan_SPoint four = at(4.0);
        const zan_SPoint six = at(6.0);
        d.Begin(press);
        EXPECT_EQ(d.mTracker->GetMode(), 3);
        // The list is evaluated once, before the first move, so at(4.6) and at(4.2) also use the
        // original scale.
        for (const zan_SPoint& to : {at(4.6), at(4.2), four, six}) {
            gNow += 30;
            d.MoveTo(to);
            EXPECT_NEAR(valueAt(to), 5.0, 1e-9) << "the grabbed value follows the mouse";
            EXPECT_EQ(d.mAxis.GetLowerBound(), 0.0);
        }
        // The value 5 now sits where 6 was, at 6/13 of the axis, so the upper bound is 13 × 5 / 6,
        // about 10.83.
        EXPECT_NEAR(d.mAxis.GetUpperBound(), d.mUpper * 5.0 / 6.0, 1e-9);
    }
}

TEST(CellAxisTracker, TheGrabbedCategoryTravelsAndReturningRecordsNothing) {
    CGraphDocument d(3);
    d.Graph().PlaceAttribute(d.mG, 0, -1);
    auto* axis = dynamic_cast<zo_CCellAxis*>(d.Graph().GetAxis(0));
    ASSERT_NE(axis, nullptr);
    axis->SetAnimationFactor(1.0, false);
    CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
    auto view = std::make_unique<zo_CCellAxisView>();
    view->SetUp(&root, nullptr, 0, axis, zo_kHorizontalAxis);
    view->SetFrame(zan_SRect(0, 0, 300, 40));
    // Three cells of 100 pixels, with centres at 50, 150 and 250.
    view->SetPixelRange(0.0, 300.0);
    ASSERT_EQ(Order(*axis), "ABC");
    std::unique_ptr<zan_CTracker> made = view->MakeTracker(0.0, 300.0, zan_SPoint(50.0, 5.0));
    auto* tracker = dynamic_cast<zo_CCellAxisTracker*>(made.get());
    ASSERT_NE(tracker, nullptr);
    zan_SPoint start;
    tracker->OnBegin(start, zan_SPoint(50.0, 5.0));
    EXPECT_EQ(tracker->GetCategory(), 0);
    zan_SPoint last = start;
    CTrace said(*axis, {"AXch", "GRne"});
    // Captures tracker, start and last by reference, so it drives whichever tracker the variable
    // points to at the time.
    const auto move = [&](double iH) {
        zan_SPoint kept;
        tracker->OnContinue(kept, start, last, zan_SPoint(iH, 5.0));
        last = kept;
    };
    move(150.0);
    EXPECT_EQ(Order(*axis), "BAC");
    EXPECT_EQ(said.Joined(), "AXch GRne");
    move(250.0);
    EXPECT_EQ(Order(*axis), "BCA");
    // The grabbed category trades places with the one in the target cell: in BCA, A and B swap to
    // give ACB. Inserting A at the front would have given ABC.
    move(50.0);
    EXPECT_EQ(Order(*axis), "ACB") << "one jump back to cell 0";
    EXPECT_TRUE(tracker->OnEnd(start, zan_SPoint(50.0, 5.0))) << "A is in cell 0 again, but B and C changed";

    // Away and back: the order is as it was and no change is reported.
    std::unique_ptr<zan_CTracker> again = view->MakeTracker(0.0, 300.0, zan_SPoint(150.0, 5.0));
    auto* second = dynamic_cast<zo_CCellAxisTracker*>(again.get());
    // Grabs cell 1 of ACB, which is C.
    second->OnBegin(start, zan_SPoint(150.0, 5.0));
    last = start;
    tracker = second;
    move(250.0);
    EXPECT_EQ(Order(*axis), "ABC");
    move(150.0);
    EXPECT_EQ(Order(*axis), "ACB");
    // The result depends on the order of the categories: the first drag also ended where it began,
    // yet reported a change because B and C had swapped.
    EXPECT_FALSE(second->OnEnd(start, zan_SPoint(150.0, 5.0)));
    // The unique_ptr owns the view, so the root must let go of it first.
    root.RemoveSubView(view.get());
}

TEST(CellAxisTracker, OneCellMakesNoTrackerAndANumericScaleMakesTheAxisTracker) {
    CGraphDocument d(3);
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    auto* numeric = dynamic_cast<zo_CCellLinearAxis*>(d.Graph().GetAxis(0));
    ASSERT_NE(numeric, nullptr);
    CRootView root(zan_SRect(0, 0, 400, 400), nullptr);
    zo_CCellLinearAxisView view;
    view.SetUp(&root, nullptr, 0, numeric, zo_kHorizontalAxis);
    view.SetFrame(zan_SRect(0, 0, 300, 40));
    view.SetPixelRange(0.0, 300.0);
    std::unique_ptr<zan_CTracker> scale = view.MakeTracker(0.0, 300.0, zan_SPoint(50.0, 5.0));
    EXPECT_NE(dynamic_cast<zo_CAxisTracker*>(scale.get()), nullptr);
    zo_CCellAxis cells;
    zo_CCellAxisView single;
    single.SetUp(&root, nullptr, 1, &cells, zo_kHorizontalAxis);
    // With a single cell there is no other to trade places with.
    EXPECT_EQ(single.MakeTracker(0.0, 300.0, zan_SPoint(5.0, 5.0)), nullptr);
    root.RemoveSubView(&view);
    root.RemoveSubView(&single);
}

TEST(AxisTracker, APressOnTheScaleWithoutAMoveRecordsNoDragAxisStep) {
    CGraphDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    // Casting to a reference throws if the axis is not numeric, so no null check is needed.
    auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*d.Graph().GetAxis(0));
    axis.SetAnimationFactor(1.0, false);
    const double lower = axis.GetLowerBound();
    const double upper = axis.GetUpperBound();
    // The graph component is the command owner, so commands from this view tree go to it.
    CRootView root(zan_SRect(0, 0, 600, 600), d.mGraph);
    zo_CCellLinearAxisView view;
    view.SetUp(&root, &d.Graph(), 0, &axis, zo_kHorizontalAxis);
    view.SetFrame(zan_SRect(0, 0, 400, 40));
    view.SetPixelRange(0.0, 400.0);
    // Taken just before the press, so the check does not depend on what the setup may have
    // recorded.
    const std::string before = d.UndoText();
    zan_CMouseEvent press = Press(zan_SPoint(100.0, 5.0));
    // The view reports the press as handled even though nothing changes.
    EXPECT_TRUE(view.DoMouseDown(press));
    EXPECT_EQ(d.UndoText(), before) << "no undo step";
    EXPECT_DOUBLE_EQ(axis.GetLowerBound(), lower);
    EXPECT_DOUBLE_EQ(axis.GetUpperBound(), upper);
    root.RemoveSubView(&view);
}
