// Tests of the axis models, the axis list and their stream forms.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/axes/zo_CAxisArchiver.h"
#include "app/graphs/model/axes/zo_CAxisList.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpace.h"
#include "app/graphs/model/axes/zo_CNullAxis.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_UAxisSteps.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace graph_test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts a space after each number, the last one included, so expected strings end in a space: "0 1
// 2 ".
std::string Order(const zo_CCellAxis& iAxis) {
    std::string text;
    for (std::int32_t category : iAxis.GetCellOrder())
        text += std::to_string(category) + " ";
    return text;
}

Bytes WriteList(const zo_CAxisList& iList) {
    return CaptureBytes([&](zan_CWriteStream& ioStream) { iList.Write(ioStream); });
}

// The check is an EXPECT, so a failed read is reported and the caller still goes on with whatever
// oList holds. Tests that need a certain count assert it themselves before they index the list.
void ReadList(const Bytes& iBytes, zo_CAxisList& oList) {
    EXPECT_EQ(ReadBytes(iBytes, [&](zan_CReadStream& ioStream) { oList.Read(ioStream); }), 0);
}

// Bundles a one-column collection with an engine grouped by that column. The members are destroyed
// in reverse order, so the engine goes before the collection it was given as its source; keep data
// declared first.
struct CEngineSetup {
    // Makes one case per name, so repeated names fall into one category: "a", "b", "c", "a", "b"
    // gives five cases and three categories.
    explicit CEngineSetup(const std::vector<std::string>& iNames)
        : data(static_cast<int32_t>(iNames.size())) {
        group = data.AddTexts("g", iNames);
        engine.SetSource(data.Get());
        engine.SetCategoryAttribute(group);
    }
    CTestCollection data;
    zo_CAttributeReference group;
    zo_CNominalAnalysisEngine engine{0};
};

} // namespace

TEST(NumericAxis, NiceStepsAndFits) {
    // The first three pairs give the largest 1, 2 or 5 times a power of ten that is not above the
    // input: 0.37 gives 0.2, 7 gives 5 and 23 gives 20. Zero has no such step and gives 1, and
    // 1e-20 is held at the machine epsilon of a double.
    const std::pair<double, double> steps[] = {
        {0.37, 0.2}, {7, 5}, {23, 20}, {0, 1}, {1e-20, 2.220446049250313e-16}};
    for (const auto& [x, step] : steps)
        EXPECT_EQ(zo_NiceStep(x), step) << x;

    // The numbers fit a step of about a fifth of the range, with half a step added beyond the
    // outer ticks. For 3.2 .. 47.9 the step is 5, the ticks run 0 .. 50 and the bounds become -2.5
    // .. 52.5; the widened range of 55 then shows a spacing of 10. For 0 .. 3 the step is 0.5, and
    // 3 lies on a tick, so the upper end goes on to 3.5 and then 3.75.
    struct Case {
        double lower, upper, shownLower, shownUpper, spacing;
    } const fits[] = {
        {3.2, 47.9, -2.5, 52.5, 10.0}, {5, 5, 5, 15, 2}, {kNaN, 3, 0, 10, 2}, {10, 2, 0, 10, 2},
        {0, 3, -0.25, 3.75, 0.5},
    };
    for (const Case& fit : fits) {
        SCOPED_TRACE(std::to_string(fit.lower) + " " + std::to_string(fit.upper));
        zo_CCellLinearAxis axis(0);
        axis.SetBounds(fit.lower, fit.upper);
        // Equal or default bounds keep their rounded requested bounds, which snap at 0 where close.
        if (fit.lower == 5 || std::isnan(fit.lower) || fit.lower > fit.upper) {
            EXPECT_LE(axis.GetLowerBound(), fit.shownLower);
            EXPECT_GE(axis.GetUpperBound(), fit.shownUpper);
        } else {
            EXPECT_EQ(axis.GetLowerBound(), fit.shownLower);
            EXPECT_EQ(axis.GetUpperBound(), fit.shownUpper);
            EXPECT_EQ(axis.GetTickSpacing(), fit.spacing);
        }
    }

    // Whole ticks raise the step for 0 .. 3 from 0.5 to 1. The upper end then goes to the next
    // tick, 4, and half a step of 0.5 on either side gives -0.5 .. 4.5.
    zo_CCellLinearAxis whole(0);
    whole.SetIntegerOnly(true);
    whole.SetBounds(0, 3);
    EXPECT_EQ(whole.GetTickSpacing(), 1.0);
    EXPECT_EQ(whole.GetLowerBound(), -0.5);
    EXPECT_EQ(whole.GetUpperBound(), 4.5);
}

TEST(NumericAxis, SnapsNearZeroAndSendsOnlyOnChange) {
    zo_CCellLinearAxis axis(0);
    CTrace trace(axis, {"AXch", "AXsc"});
    // The width of 22 stays the same through both shifts, and the margin of 1.1 is a twentieth of
    // it. At 0.3 the margin reaches past zero and the shown bound snaps; at 2 it ends at 0.9, so
    // the bound is shown as it is.
    axis.SetBoundsRounded(2, 20); // spacing 2, requested 1 .. 23
    axis.Shift(-0.7);             // requested 0.3 .. 22.3: margin 1.1 passes below zero
    EXPECT_EQ(axis.GetLowerBound(), 0.0);
    axis.Shift(1.7); // requested 2 .. 24: margin 1.1 stays above zero
    EXPECT_EQ(axis.GetLowerBound(), 2.0);
    // Drops the messages sent while the axis was set up, so that the joined text below holds just
    // what SetBounds sends.
    trace.mCodes.clear();
    axis.SetBounds(3.2, 47.9);
    EXPECT_EQ(trace.Joined(), "AXch AXsc");
    EXPECT_EQ(axis.GetTickSpacing(), 10.0);
    // Repeats the same bounds. The trace is not cleared in between, so an unchanged joined text
    // shows that the second call sent nothing.
    axis.SetBounds(3.2, 47.9);
    EXPECT_EQ(trace.Joined(), "AXch AXsc") << "nothing shown changed";
    EXPECT_EQ(axis.GetTickSpacing(), 10.0) << "the ticks shown stay";
}

// Near the largest double, about 1.8e308, a bound moved or scaled outwards overflows to infinity,
// and so does the width of a range from -kMax to kMax. The axis has to hold its bounds at kMax and
// still find a usable spacing.
TEST(NumericAxis, ShiftedOrZoomedAtTheLargestDoublesItsBoundsAndTicksStayFinite) {
    constexpr double kMax = std::numeric_limits<double>::max();
    zo_CCellLinearAxis axis(0);
    axis.SetBounds(0, 10);
    axis.SetUpperBound(kMax); // as a slider widened to a typed 1.7e308 is
    // Captures the axis by reference, so each call checks the state at that moment. The comparison
    // of the bounds also fails when they are equal, and the spacing has to be positive as well as
    // finite.
    const auto expectFinite = [&](const char* iStep) {
        EXPECT_TRUE(std::isfinite(axis.GetLowerBound())) << iStep;
        EXPECT_TRUE(std::isfinite(axis.GetUpperBound())) << iStep;
        EXPECT_LT(axis.GetLowerBound(), axis.GetUpperBound()) << iStep;
        EXPECT_TRUE(std::isfinite(axis.GetTickSpacing()) && axis.GetTickSpacing() > 0.0) << iStep;
    };
    expectFinite("widened");
    axis.Shift(-1e307);
    expectFinite("shifted down");
    EXPECT_EQ(axis.GetUpperBound(), kMax);

    // Written and read back, as an undo and redo of the shift do, it keeps its ticks.
    EnsureGraphRegistered();
    const Bytes bytes =
        CaptureBytes([&](zan_CWriteStream& ioStream) { zo_CAxisArchiver::Get().WriteAxis(ioStream, axis); });
    std::unique_ptr<zo_CAxis> read;
    ReadBytes(bytes, [&](zan_CReadStream& ioStream) { zo_CAxisArchiver::Get().ReadAxis(ioStream, read); });
    auto* linear = dynamic_cast<zo_CCellLinearAxis*>(read.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->GetUpperBound(), kMax);
    // The spacing has to come back exactly as it was, although the range is at the limit of what a
    // double can hold.
    EXPECT_EQ(linear->GetTickSpacing(), axis.GetTickSpacing());
    // Scaling by 40 about 0 takes a lower bound near -1e307 to about -4e308, beyond the range of a
    // double, so both ends are held at the largest finite values.
    axis.Dilate(0.0, 40.0);
    expectFinite("zoomed out");
    EXPECT_EQ(axis.GetLowerBound(), -kMax);
    EXPECT_EQ(axis.GetUpperBound(), kMax);
    // Shrinks the widest possible range: 1.8e308 times 1e-300 is about 1.8e8, which is below the
    // limit of 1e10 checked here.
    axis.Dilate(0.0, 1e-300);
    expectFinite("zoomed in");
    EXPECT_LT(axis.GetUpperBound(), 1e10);
}

TEST(NumericAxis, TypedBoundPastTheOtherMovesIt) {
    zo_CCellLinearAxis axis(0);
    axis.SetBounds(0, 35); // shows 0 .. 40 through the snap, requested -2.5 .. 42.5
    axis.SetBoundsRounded(0, 40);
    // Taken before the bound is typed, because this requested width is what the axis carries over
    // when the other bound has to move.
    const double width = axis.GetRequestedUpper() - axis.GetRequestedLower();
    // 50 lies past the shown upper bound, so the upper bound moves to 50 plus the old width
    // instead of leaving the range reversed. The requested bounds end up outside the shown ones on
    // both sides.
    axis.SetLowerBound(50);
    EXPECT_EQ(axis.GetLowerBound(), 50);
    EXPECT_EQ(axis.GetUpperBound(), 50 + width);
    EXPECT_LT(axis.GetRequestedLower(), 50);
    EXPECT_GT(axis.GetRequestedUpper(), 50 + width);

    // Dilated to a point, the typed bound still separates the two (a width of 10 is taken).
    zo_CCellLinearAxis point(0);
    point.SetBounds(0, 10);
    // A factor of 0 puts both bounds on 5 and leaves a width of 0. Carrying that width over would
    // place both bounds at -100 once the upper one is typed.
    point.Dilate(5, 0);
    point.SetUpperBound(-100);
    EXPECT_LT(point.GetLowerBound(), point.GetUpperBound());
}

TEST(NumericAxis, PinnedAtZeroAndTheZeroClick) {
    zo_CCellLinearAxis axis(0);
    axis.SetBounds(0, 3);
    axis.SetPinnedAtZero(true);
    EXPECT_EQ(axis.GetLowerBound(), 0.0);
    // While the axis is pinned a shift is ignored as a whole: the upper bound stays too, not just
    // the lower one.
    const double upper = axis.GetUpperBound();
    axis.Shift(5);
    EXPECT_EQ(axis.GetUpperBound(), upper);
    axis.SetBoundsRounded(0, 3);
    axis.Shift(0); // no change while pinned
    axis.SetPinnedAtZero(false);
    axis.SetBounds(0, 40);
    axis.SetPinnedAtZero(true);
    // Requested lower is -5 here; a pinned dilation keeps only an exact 0.
    zo_CCellLinearAxis exact(0);
    exact.SetBounds(1, 9);
    exact.SetBoundsRounded(1, 9);
    // Adding a number to its own negative gives exactly 0, which the pinned dilation below depends
    // on. The assertion stops the test if the requested bound is merely close to 0.
    exact.Shift(-exact.GetRequestedLower());
    ASSERT_EQ(exact.GetRequestedLower(), 0.0);
    exact.SetPinnedAtZero(true);
    const double before = exact.GetRequestedUpper();
    // Without the pin, scaling by 2 about 10 would take the lower bound from 0 to 10 + (0 - 10) *
    // 2 = -10. The pin holds it at 0 while the upper bound follows the usual formula.
    exact.Dilate(10, 2);
    EXPECT_EQ(exact.GetRequestedLower(), 0.0);
    EXPECT_EQ(exact.GetRequestedUpper(), 10 + (before - 10) * 2);

    zo_CCellLinearAxis drag(0);
    drag.SetBounds(10, 50);
    // The count is static and shared by all axes in the process, so the test compares against a
    // starting value instead of expecting a fixed number.
    const std::int32_t clicks = zo_CCellLinearAxis::GetZeroClickCount();
    drag.Shift(-drag.GetLowerBound() + 1.0); // lower moves to about 1: within the margin, snaps to 0
    EXPECT_EQ(drag.GetLowerBound(), 0.0);
    EXPECT_EQ(zo_CCellLinearAxis::GetZeroClickCount(), clicks + 1);
    // Takes the lower bound to about 1.5, still within the snapping margin of a range at least 40
    // wide. The shown bound was already 0, so the click is not counted again; the count goes up on
    // arriving at zero, not on staying there.
    drag.Shift(0.5);
    EXPECT_EQ(drag.GetLowerBound(), 0.0);
    EXPECT_EQ(zo_CCellLinearAxis::GetZeroClickCount(), clicks + 1) << "already at zero";
}

// On an unpinned axis a typed bound pushes the other one away. Here the pin wins: the lower bound
// stays at 0 and the typed value is kept as it is, even -5, which lies below the lower bound. Were
// the lower bound pushed down, setting the old upper bound back would not restore the axis.
TEST(NumericAxis, APinnedLowerBoundStaysAtZeroWhateverUpperBoundIsTypedAndUndone) {
    // A count axis as a bar chart of the counts 2, 2, 1 has it: whole ticks, pinned, shows 0 .. 3.5.
    const double typed[] = {0.0, -5.0, -1e308};
    for (const double upper : typed) {
        SCOPED_TRACE(upper);
        zo_CCellLinearAxis axis(0);
        axis.SetIntegerOnly(true);
        axis.SetPinnedAtZero(true);
        axis.SetBounds(0, 2);
        // Has to hold before the edits, or the later checks for 0 would say nothing about the pin.
        ASSERT_EQ(axis.GetLowerBound(), 0.0);
        const double shownUpper = axis.GetUpperBound();
        const double spacing = axis.GetTickSpacing();

        // The bound fields of the graph's description set the value; undoing the edit sets it back.
        axis.GetUpperValue().SetValue(upper);
        EXPECT_EQ(axis.GetLowerBound(), 0.0);
        EXPECT_EQ(axis.GetUpperBound(), upper);
        axis.GetUpperValue().SetValue(shownUpper);
        EXPECT_EQ(axis.GetLowerBound(), 0.0);
        EXPECT_EQ(axis.GetUpperBound(), shownUpper);
        EXPECT_EQ(axis.GetTickSpacing(), spacing);

        // Types the low bound again and goes straight to a good one without the undo between, so
        // nothing of the first entry may linger in the axis.
        axis.GetUpperValue().SetValue(upper);
        axis.GetUpperValue().SetValue(4.0);
        EXPECT_EQ(axis.GetLowerBound(), 0.0) << "a good upper bound typed after it";
        EXPECT_EQ(axis.GetUpperBound(), 4.0);
    }
}

// Two senders are traced: the label's value object sends NVvc and the axis sends AXlb. "Height" is
// sent once although it is set twice, and "Weight" is dropped while the label is locked.
// ResetOptions releases the lock, so the same text then gets through and adds the second AXlb.
TEST(Axis, LabelSendsOnlyForANewUnlockedText) {
    zo_CNullAxis axis(0);
    CTrace label(axis.GetLabelValue(), {"NVvc"});
    CTrace own(axis, {"AXlb"});
    axis.SetLabel(zan_CString("Height"));
    axis.SetLabel(zan_CString("Height"));
    axis.SetLabelLocked(true);
    axis.SetLabel(zan_CString("Weight"));
    EXPECT_EQ(label.Joined(), "NVvc");
    EXPECT_EQ(own.Joined(), "AXlb");
    axis.ResetOptions();
    axis.SetLabel(zan_CString("Weight"));
    EXPECT_EQ(own.Joined(), "AXlb AXlb");
}

TEST(CellAxis, OrderFollowsTheEngineAndSwaps) {
    // Without an engine the axis still has one cell, which stands for category 0. Code that walks
    // the cells therefore runs once instead of not at all.
    zo_CCellAxis bare(0);
    EXPECT_EQ(bare.GetCellCount(), 1);
    EXPECT_FALSE(bare.HasCategories());
    // Records the category of each visit, so the joined text shows both how many visits there were
    // and in which order.
    struct CCount : zo_UNominal::CDoToEachCategoryFunc {
        void operator()(int32_t iCategory, const zan_CString&, int32_t, int32_t) override {
            calls += "c" + std::to_string(iCategory);
        }
        std::string calls;
    } count;
    bare.ForEachCell(count);
    EXPECT_EQ(count.calls, "c0");

    CEngineSetup setup({"a", "b", "c", "a", "b"});
    zo_CCellAxis axis(0);
    axis.SetNominalEngine(&setup.engine, true);
    EXPECT_EQ(Order(axis), "0 1 2 ");
    // The last two cases repeated "a" and "b", and cases 0 to 2 keep those categories alive. The
    // change therefore adds two categories and removes none, and the new ones go to the end of the
    // cell order.
    setup.data->SetCaseValue(3, setup.group, Text("d"));
    setup.data->SetCaseValue(4, setup.group, Text("e"));
    (void)setup.engine.GetCategoryCount();
    EXPECT_EQ(Order(axis), "0 1 2 3 4 ");
    axis.SwapCells(0, 2);
    EXPECT_EQ(Order(axis), "2 1 0 3 4 ");
    EXPECT_EQ(axis.GetCategoryAtCell(0), 2);
    EXPECT_EQ(axis.GetCellOfCategory(2), 0);
    // A cell or category out of range gives 0. After the swap cell 0 holds category 2 and category
    // 0 sits in cell 2, so these zeros are a fixed answer and not a lookup of entry 0.
    EXPECT_EQ(axis.GetCategoryAtCell(9), 0);
    EXPECT_EQ(axis.GetCellOfCategory(9), 0);
    // Each category's cell follows every change of the order.
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(axis.GetCategoryAtCell(axis.GetCellOfCategory(k)), k) << k;
    // Applies to the order as already swapped: cells 1 and 4 exchange their categories, and
    // category 2 stays in cell 0.
    axis.SwapCells(1, 4);
    EXPECT_EQ(Order(axis), "2 4 0 3 1 ");
    EXPECT_EQ(axis.GetCellOfCategory(4), 1);
    EXPECT_EQ(axis.GetCellOfCategory(1), 4);
    EXPECT_EQ(axis.GetCellOfCategory(2), 0);
    zan_CString name;
    axis.GetAttributeName(name);
    EXPECT_EQ(name, zan_CString("g"));
}

TEST(AxisList, WritesTheFirstTwoThenPositionedOnesAndReadsThemBack) {
    EnsureGraphRegistered();
    zo_CAxisList list;
    auto* numeric = new zo_CCellLinearAxis(0);
    numeric->SetBounds(1, 2);
    // Passing true hands the raw pointer to the list, which deletes it later; the test must not.
    list.SetAxis(0, numeric, true);
    list.SetAxis(1, new zo_CCellAxis(1), true);
    list.SetAxis(4, new zo_CNullAxis(4), true);
    list.GetAxis(0)->SetLabel(zan_CString("x"));
    const Bytes bytes = WriteList(list);
    // After the record header (zero word, one level 'Axls' with its size): m = 2.
    ASSERT_GT(bytes.size(), 14u);
    EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.begin() + 14), (Bytes{0, 0, 0, 2}));

    zo_CAxisList back;
    ReadList(bytes, back);
    // The count is the highest filled position plus one. Positions 2 and 3 come back empty, since
    // just the axis at position 4 was written with its position.
    ASSERT_EQ(back.GetCount(), 5);
    EXPECT_EQ(back.GetAxis(0)->GetKind(), 4);
    EXPECT_EQ(back.GetAxis(1)->GetKind(), 3);
    EXPECT_FALSE(back.HasAxis(2));
    EXPECT_FALSE(back.HasAxis(3));
    EXPECT_EQ(back.GetAxis(4)->GetKind(), 0);
    EXPECT_EQ(back.GetAxis(4)->GetIndex(), 4);
    zan_CString label;
    back.GetAxis(0)->GetLabel(label);
    EXPECT_EQ(label, zan_CString("x"));
    // Comparing the bytes of a second write also covers the parts not checked one by one, such as
    // the bounds of the numeric axis.
    EXPECT_EQ(WriteList(back), bytes);

    // An empty position 0 under a filled 1 is written as a null axis.
    zo_CAxisList gap;
    gap.SetAxis(1, new zo_CCellAxis(1), true);
    zo_CAxisList gapBack;
    ReadList(WriteList(gap), gapBack);
    ASSERT_EQ(gapBack.GetCount(), 2);
    EXPECT_EQ(gapBack.GetAxis(0)->GetKind(), 0);
    EXPECT_EQ(gapBack.GetAxis(1)->GetKind(), 3);
}

TEST(AxisList, TakeFromDeletesOnlyUnreusedOwnedAxes) {
    zo_CAxisList old;
    auto* kept = new zo_CCellLinearAxis(0);
    auto* dropped = new zo_CCellAxis(1);
    old.SetAxis(0, kept, true);
    old.SetAxis(1, dropped, true);
    // Both axes are watched for their dying message, because once TakeFrom has run the dropped
    // pointer must not be used to find out what became of it.
    CTrace dying(*dropped, {});
    dying.ListenToDying(*dropped);
    CTrace survivor(*kept, {});
    survivor.ListenToDying(*kept);

    zo_CAxisList fresh;
    bool owned = false;
    EXPECT_EQ(fresh.FindFreeAxisOfKind(4, old, owned), nullptr);
    EXPECT_EQ(old.FindFreeAxisOfKind(4, fresh, owned), kept);
    EXPECT_TRUE(owned);
    fresh.SetAxis(0, new zo_CNullAxis(0), true);
    // From here both lists hold the kept axis as owned. TakeFrom has to settle this, leaving old
    // as its one owner; otherwise the destructors of both lists would delete it.
    fresh.SetAxis(1, kept, true);
    old.TakeFrom(fresh);
    EXPECT_EQ(dying.mCodes.size(), 1u);
    EXPECT_TRUE(survivor.mCodes.empty());
    // The kept axis has moved from position 0 to position 1, so an axis is recognised by its
    // pointer and not by its position.
    EXPECT_EQ(old.GetAxis(1), kept);
    EXPECT_TRUE(old.IsOwned(1));
    EXPECT_FALSE(fresh.IsOwned(1));
}

// The axis lives on the stack, so a space that deleted it would break the test. It is used again
// after the space and its copy are gone. Setting position 3 alone gives a count of 4, with null
// pointers below it.
TEST(CoordinateSpace, HoldsAxesWithoutOwningThem) {
    zo_CCellLinearAxis axis(0);
    {
        zo_CCoordinateSpace space;
        space.SetAxis(3, &axis);
        EXPECT_EQ(space.GetCount(), 4);
        EXPECT_EQ(space.GetAxis(0), nullptr);
        EXPECT_EQ(space.GetAxis(3), &axis);
        zo_CCoordinateSpace copy(space);
        EXPECT_EQ(copy.GetCount(), 4);
        EXPECT_EQ(copy.GetAxis(1), nullptr);
        EXPECT_EQ(copy.GetAxis(3), &axis);
    }
    axis.SetBounds(0, 3);
    EXPECT_EQ(axis.GetUpperBound(), 3.75);
}

TEST(AxisArchive, NumericAxisRecordGoldenAndUnknownTags) {
    EnsureGraphRegistered();
    zo_CCellLinearAxis axis(1);
    axis.SetBounds(0, 3);
    const Bytes bytes =
        CaptureBytes([&](zan_CWriteStream& ioStream) { zo_CAxisArchiver::Get().WriteAxis(ioStream, axis); });
    // Tag 'axcl'; zero word and three levels; 'AXIS' of 14, 'axcd' of 4, 'axcl' of 47.
    const Bytes head = {'a', 'x', 'c', 'l', 0,   0, 0, 3,   'A', 'X', 'I', 'S', 0,
                        14,  'a', 'x', 'c', 'd', 0, 4, 'a', 'x', 'c', 'l', 0,   47};
    // The head is 26 bytes: 4 for the tag, 4 for the zero word and level count, and 6 for each of
    // the three level entries. With the bodies of 14, 4 and 47 the record has 91 bytes.
    ASSERT_EQ(bytes.size(), head.size() + 14 + 4 + 47);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    // 'axcl' body: -0.25, 3.75, 0.5 as doubles, two false flags, requested -0.25 and 3.75, 0, empty text.
    const Bytes body = {0xBF, 0xD0, 0,    0,    0, 0, 0, 0, 0x40, 0x0E, 0,    0,    0, 0, 0, 0,
                        0x3F, 0xE0, 0,    0,    0, 0, 0, 0, 0,    0,    0xBF, 0xD0, 0, 0, 0, 0,
                        0,    0,    0x40, 0x0E, 0, 0, 0, 0, 0,    0,    0,    0,    0, 0, 0};
    EXPECT_EQ(Bytes(bytes.end() - 47, bytes.end()), body);

    // The same record under 'zzzz' reads as a null axis and leaves the stream after it.
    Bytes unknown = bytes;
    // Changes just the leading tag and leaves the three level entries alone. The index of 1 still
    // comes through, so the null axis takes over the common part of the record.
    unknown[0] = unknown[1] = unknown[2] = unknown[3] = 'z';
    std::unique_ptr<zo_CAxis> read;
    EXPECT_EQ(ReadBytes(unknown,
                        [&](zan_CReadStream& ioStream) { zo_CAxisArchiver::Get().ReadAxis(ioStream, read); }),
              0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKind(), 0);
    EXPECT_EQ(read->GetIndex(), 1);
}

TEST(AxisArchive, AnAxisNotYetFittedWritesWhatReadingMakesOfItSoItSavesAgainToTheSameBytes) {
    EnsureGraphRegistered();
    const auto write = [](const zo_CAxis& iAxis) {
        return CaptureBytes(
            [&](zan_CWriteStream& ioStream) { zo_CAxisArchiver::Get().WriteAxis(ioStream, iAxis); });
    };
    // A new axis holds 0.0 everywhere: it is written as 0 .. 10 with reading's spacing.
    zo_CCellLinearAxis fresh(0);
    const Bytes first = write(fresh);
    std::unique_ptr<zo_CAxis> read;
    ReadBytes(first, [&](zan_CReadStream& ioStream) { zo_CAxisArchiver::Get().ReadAxis(ioStream, read); });
    auto* linear = dynamic_cast<zo_CCellLinearAxis*>(read.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->GetLowerBound(), 0.0);
    EXPECT_EQ(linear->GetUpperBound(), 10.0);
    // The second write starts from an axis that really holds 0 .. 10, the first from one that
    // holds 0 .. 0. Equal bytes mean that the default is put in while writing, and not first by
    // the reader.
    EXPECT_EQ(write(*linear), first);
    EXPECT_EQ(fresh.GetUpperBound(), 0.0) << "writing changes nothing of the axis";
}

TEST(AxisArchive, MalformedRecords) {
    EnsureGraphRegistered();
    zo_CCellLinearAxis axis(0);
    axis.SetBounds(0, 3);
    Bytes good =
        CaptureBytes([&](zan_CWriteStream& ioStream) { zo_CAxisArchiver::Get().WriteAxis(ioStream, axis); });
    const auto readAxis = [](const Bytes& iBytes) {
        std::unique_ptr<zo_CAxis> read;
        ReadBytes(iBytes,
                  [&](zan_CReadStream& ioStream) { zo_CAxisArchiver::Get().ReadAxis(ioStream, read); });
        return read;
    };
    // Reversed bounds and a zero spacing read as 0 .. 10 with a spacing recomputed.
    Bytes reversed = good;
    // The body of the last level is the final 47 bytes, with the lower bound at offset 0, the
    // upper at 8 and the spacing at 16. The copies below exchange the two bounds, giving 3.75 ..
    // -0.25, and the fill clears the spacing.
    const size_t axcl = good.size() - 47;
    std::copy(good.begin() + static_cast<std::ptrdiff_t>(axcl),
              good.begin() + static_cast<std::ptrdiff_t>(axcl + 8),
              reversed.begin() + static_cast<std::ptrdiff_t>(axcl + 8));
    std::copy(good.begin() + static_cast<std::ptrdiff_t>(axcl + 8),
              good.begin() + static_cast<std::ptrdiff_t>(axcl + 16),
              reversed.begin() + static_cast<std::ptrdiff_t>(axcl));
    std::fill(reversed.begin() + static_cast<std::ptrdiff_t>(axcl + 16),
              reversed.begin() + static_cast<std::ptrdiff_t>(axcl + 24), 0);
    auto read = readAxis(reversed);
    auto* linear = dynamic_cast<zo_CCellLinearAxis*>(read.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->GetLowerBound(), 0.0);
    EXPECT_EQ(linear->GetUpperBound(), 10.0);
    EXPECT_EQ(linear->GetTickSpacing(), 2.0);

    // A cell order count beyond the bytes, and an order that is no permutation.
    zo_CCellAxis cells(0);
    CEngineSetup setup({"a", "b", "c"});
    cells.SetNominalEngine(&setup.engine, true);
    Bytes order =
        CaptureBytes([&](zan_CWriteStream& ioStream) { zo_CAxisArchiver::Get().WriteAxis(ioStream, cells); });
    // The record ends with a four-byte count and three four-byte entries, 16 bytes in total, so
    // this is the high byte of the count.
    const size_t count = order.size() - 16;
    Bytes huge = order;
    // Turns the count of 3 into 0x7F000003, over two billion entries. The reader has to refuse it
    // with a format error, not try to hold that many.
    huge[count] = 0x7F;
    EXPECT_THROW(readAxis(huge), zan_XFormatError);
    Bytes repeated = order;
    // A count that does not fit the bytes is an error, but an order that names category 0 twice is
    // replaced by the plain order and the axis stays usable.
    repeated[order.size() - 1] = 0; // 0 1 0
    auto identity = readAxis(repeated);
    EXPECT_EQ(Order(dynamic_cast<zo_CCellAxis&>(*identity)), "0 1 2 ");

    // 'Axls' with m of 3, a count k past the bytes, and positions 1, 16 and repeated.
    zo_CAxisList list;
    list.SetAxis(0, new zo_CNullAxis(0), true);
    list.SetAxis(3, new zo_CNullAxis(3), true);
    const Bytes listBytes = WriteList(list);
    const auto expectFormatError = [](const Bytes& iBytes) {
        zo_CAxisList damaged;
        EXPECT_THROW(ReadBytes(iBytes, [&](zan_CReadStream& ioStream) { damaged.Read(ioStream); }),
                     zan_XFormatError);
    };
    Bytes badM = listBytes;
    // Byte 13 is the low byte of m, which follows the 10-byte header; a list is written with m = 2
    // and another value is refused.
    badM[13] = 3;
    expectFormatError(badM);
    const size_t kAt = 10 + 4 + 1 + 4 + 30; // header, m, flag, tag, null axis record
    // Checks the offset of 49 before bytes are changed by it. If the layout shifted, the edits
    // below would damage some other field and might still raise the expected error for the wrong
    // reason.
    ASSERT_EQ(listBytes[kAt + 3], 1);
    Bytes badK = listBytes;
    badK[kAt + 3] = 9;
    expectFormatError(badK);
    // Byte kAt + 7 is the low byte of the first position after the count. Position 1 belongs to
    // the first two axes, which are stored ahead of this part, and 16 is refused as well, while
    // the 3 written here reads back.
    for (uint8_t position : {uint8_t{1}, uint8_t{16}}) {
        Bytes badP = listBytes;
        badP[kAt + 7] = position;
        expectFormatError(badP);
    }

    // Truncated and bit-flipped records: a format error or a usable list.
    for (size_t cut = 0; cut < listBytes.size(); ++cut) {
        zo_CAxisList damaged;
        const Bytes shorter(listBytes.begin(), listBytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(ReadBytes(shorter, [&](zan_CReadStream& ioStream) { damaged.Read(ioStream); }),
                     zan_XFormatError);
    }
    // Flips one bit at a time over the whole record. Some flips still give a readable list, so
    // success is allowed, and the kinds are then read to touch each axis present. An exception of
    // another type leaves the test body and fails it.
    for (size_t bit = 0; bit < listBytes.size() * 8; ++bit) {
        Bytes flipped = listBytes;
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        zo_CAxisList damaged;
        try {
            ReadBytes(flipped, [&](zan_CReadStream& ioStream) { damaged.Read(ioStream); });
            for (std::int32_t i = 0; i < damaged.GetCount(); ++i)
                if (damaged.HasAxis(i))
                    (void)damaged.GetAxis(i)->GetKind();
        } catch (const zan_XFormatError&) {
        } catch (const std::underflow_error&) { // a level read past its size
        }
    }
}
