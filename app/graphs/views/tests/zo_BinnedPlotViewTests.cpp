// Tests of the binned plot views: bars and red shares, hit tests, status texts, clicks and marquees, the
// histogram's scale, menu and control text, and the edge trackers of histograms and Ntigrams.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CHistogramMenuH.h"
#include "app/graphs/views/plots/zo_CHistogramView.h"
#include "app/graphs/views/plots/zo_CNtigramView.h"
#include "app/graphs/views/trackers/zo_CDistBoundTracker.h"
#include "app/graphs/views/trackers/zo_CNtigramBoundTracker.h"

#include "app/graphs/model/axes/zo_CDragAxisCommand.h"
#include "app/graphs/model/axes/zo_CRescaleAxesCommand.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CNtigram.h"

#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/analysis/zo_CNtigramAnalysisEngine.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula_editor/zo_CEquationView.h"
#include "app/formula_editor/zo_CExpressionView.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/text/zan_CTextNugget.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "platform/zan_win_CWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace views_test;

namespace {

// Only pure red counts. A pixel blended with a frame or the background is not red here, which is
// one reason why the tests allow a pixel or two in the heights they compare.
bool IsRed(std::uint32_t iPixel) {
    return iPixel == 0x000000FFu; // pixels read as 0x00BBGGRR
}

/** A graph of u on the horizontal axis shown as the kind, in a 400 × 300 view; u holds the values. */
struct CBinnedGraph : CGraphDocument {
    // There is one case for each value, so a case number is also an index into iValues. Slot 0
    // puts u on the horizontal axis and slot 1 on the vertical one. The kind has to be one whose
    // view is a zo_CDistPlotView, since the cast result is used at once. The factors are set to 1
    // before the view is made, so that positions are final from the first drawing.
    CBinnedGraph(const std::vector<double>& iValues, const char* iKind, std::int32_t iSlot = 0)
        : CGraphDocument(static_cast<std::int32_t>(iValues.size())) {
        for (std::size_t i = 0; i < iValues.size(); ++i)
            People().SetCaseValue(static_cast<std::int32_t>(i), mU, Num(iValues[i]));
        Graph().PlaceAttribute(mU, iSlot, -1);
        Graph().SetPlotKindByName(zan_CString(iKind));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxis* model = Graph().GetAxis(axis))
                model->SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
        mPlotView = dynamic_cast<zo_CDistPlotView*>(mView->GetPlotViews().at(0));
        mPlotView->SetLayout(&mGraph->GetGraphContent()->GetLayout(), 0);
    }
    /** Bins of width 10 from 0 on a 0 .. 40 value axis and a 0 .. 10 count axis. */
    void UseTens() {
        // This is for histograms only, as an Ntigram's engine is of another type. Bins are
        // numbered from the first one that holds data: although the start is 0, bin 0 of kTens is
        // [10, 20), bin 1 is the empty [20, 30) and bin 2 is [30, 40).
        auto* engine = dynamic_cast<zo_CFreqDistAnalysisEngine*>(mPlotView->GetPlot()->GetAnalysisEngine());
        engine->SetBinWidth(10.0);
        engine->SetBinStart(0.0);
        mPlotView->GetValueAxisView()->GetLinearAxis()->SetBounds(0.0, 40.0);
        mPlotView->GetCountAxisView()->GetLinearAxis()->SetBounds(0.0, 10.0);
    }
    // X and Y follow the axes, not the screen. With u on the vertical axis, X gives a vertical
    // pixel and Y a horizontal one. Both are local to the plot view, so Origin has to be added for
    // a place in the rendered image.
    double X(double iValue) const { return mPlotView->GetValueAxisView()->ValueToPixel(0, iValue); }
    double Y(double iHeight) const { return mPlotView->GetCountAxisView()->ValueToPixel(0, iHeight); }
    zan_SPoint Origin() const {
        zan_SPoint origin;
        mPlotView->GetOriginInWindow(origin);
        return origin;
    }
    // The given cases replace the selection and are not added to it, so an empty list clears it.
    void Select(std::initializer_list<std::int32_t> iCases) {
        zan_CRunSet selection;
        for (const std::int32_t c : iCases)
            selection.Add(c);
        People().SetSelection(selection);
    }
    // The point is local to the plot view, as X and Y give it, and is moved by the view's origin
    // because mouse events carry window coordinates. The result tells whether the view handled the
    // press.
    bool PressAt(const zan_SPoint& iLocal, std::uintptr_t iKeys = 0) {
        zan_CMouseEvent press = Press(zan_SPoint(Origin().h + iLocal.h, Origin().v + iLocal.v), iKeys);
        return mPlotView->DoMouseDown(press);
    }
    std::string BarText(std::int32_t iBin) {
        zan_CString text;
        mPlotView->MakeBarStatusText(0, iBin, text);
        return text.ToStdString();
    }
    zo_CDistPlotView* mPlotView = nullptr;
};

// Three values in [10, 20) (bin 0), none in [20, 30), one in [30, 40).
const std::vector<double> kTens = {12.0, 15.0, 18.0, 35.0};

/** The status bar's last text, installed for the test's life. */
class CRecordingBar : public zan_CStatusBar {
public:
    void SetText(zan_HWND /*iWindow*/, const char* iText) override { mText = iText; }
    std::string mText;
};

// The bar is installed for as long as the guard lives. The destructor leaves no bar installed, so
// a text set later does not reach this one. Put the guard in a block of its own around the calls
// to be observed.
struct CStatusBarGuard {
    CStatusBarGuard() : mBar(new CRecordingBar) { zan_SetStatusBar(mBar); }
    ~CStatusBarGuard() { zan_SetStatusBar(nullptr); }
    CRecordingBar* mBar;
};

// The event is built the way a chosen menu item reports itself: a command message with the item's
// number in wParam.
zan_CMenuEvent MenuCommand(std::uint16_t iCommand) {
    zan_win_SMessage message;
    message.message = zan_win_UMessages::kCommand;
    message.wParam = iCommand;
    return zan_CMenuEvent(0, message, nullptr);
}

} // namespace

// The test reads single pixel columns through the middle of a bar, where the number of red pixels
// equals the height of the red part. With one of three cases selected, the red part runs from
// height 2 to 3, at the outer end and not at the base.
TEST(BinnedPlotView, BarsShowTheirSelectedShareInRedAtLeastTwoPixelsLong) {
    CBinnedGraph d(kTens, "Histogram");
    ASSERT_NE(dynamic_cast<zo_CHistogramView*>(d.mPlotView), nullptr);
    ASSERT_TRUE(d.mPlotView->HasData());
    d.UseTens();
    const zan_SPoint o = d.Origin();
    // X is local to the plot view, while the image covers the whole graph view, so the origin is
    // added before the position is cut to a whole column.
    const auto column = [&](double iValue) { return static_cast<std::int32_t>(o.h + d.X(iValue)); };
    const auto redIn = [&](zan_win_CImageSurface& ioImage, double iValue) {
        return CountPixels(ioImage, column(iValue), 0, column(iValue) + 1, 300, IsRed);
    };
    const double base = d.Y(0.0);
    const double top3 = d.Y(3.0);
    const double top1 = d.Y(1.0);
    // The tolerances below are 2 pixels. A bar of three cases more than 60 pixels high has a third
    // of over 20, which such a tolerance cannot hide.
    ASSERT_GT(base - top3, 60.0) << "a count axis of enough pixels";

    // Nothing selected: no red; the empty bin [20, 30) draws nothing.
    auto plain = Render(*d.mView, 400, 300);
    EXPECT_EQ(redIn(*plain, 15.0), 0);
    // The rows run from just below the top of the plot to just above the base line, so neither
    // border of the plot counts as part of a bar.
    EXPECT_EQ(CountPixels(*plain, column(25.0), static_cast<std::int32_t>(o.v) + 1, column(25.0) + 1,
                          static_cast<std::int32_t>(o.v + base) - 1),
              0)
        << "an empty bin has no bar and no frame";
    EXPECT_GT(CountPixels(*plain, column(15.0), static_cast<std::int32_t>(o.v + top3), column(15.0) + 1,
                          static_cast<std::int32_t>(o.v + top3) + 1),
              0)
        << "the bar's top edge";

    // One of three selected: a third of the bar, at its outer end.
    d.Select({0});
    auto third = Render(*d.mView, 400, 300);
    const double expected = (base - top3) / 3.0;
    EXPECT_NEAR(redIn(*third, 15.0), expected, 2.0);
    // Two probes tell which end is red. A red part of the right length that grew from the base
    // would pass the count above but fail here.
    EXPECT_TRUE(IsRed(third->GetPixel(column(15.0), static_cast<std::int32_t>(o.v + top3) + 2)));
    EXPECT_FALSE(IsRed(third->GetPixel(column(15.0), static_cast<std::int32_t>(o.v + base) - 2)));

    // All of a bar selected: red from its outer end down to its base.
    d.Select({3});
    // Case 3 is the value 35, alone in its bin. The whole bar of height 1 is selected, so the red
    // should reach from its top to the base.
    auto whole = Render(*d.mView, 400, 300);
    EXPECT_NEAR(redIn(*whole, 35.0), base - top1, 2.0);

    // A share shorter than 2 pixels still shows 2 red pixels.
    d.mPlotView->GetCountAxisView()->GetLinearAxis()->SetBounds(0.0, 150.0);
    ASSERT_LT((d.Y(0.0) - d.Y(3.0)) / 3.0, 2.0);
    d.Select({0});
    auto tiny = Render(*d.mView, 400, 300);
    EXPECT_GE(redIn(*tiny, 15.0), 2);
    EXPECT_LE(redIn(*tiny, 15.0), 3);
}

// Edge 1 is the lower edge of a bar, 2 the upper one, and 0 means none. A band reaches 2 pixels to
// either side of the drawn line. The upper edge of bin 0 is drawn at x20 + 1, so x20 + 3 still
// hits it and x20 + 4 does not.
TEST(BinnedPlotView, EdgesBarsAndRedPartsAreFoundWithinTheirBands) {
    CBinnedGraph d(kTens, "Histogram");
    d.UseTens();
    d.Select({0});
    const double mid = d.Y(0.5);
    const double x10 = d.X(10.0);
    const double x20 = d.X(20.0);
    const double x30 = d.X(30.0);
    const struct {
        double h;
        std::int32_t edge;
        std::int32_t bin;
    } edges[] = {
        {x10 - 2.0, 1, 0},
        {x10 + 2.0, 1, 0},
        {x10 + 3.0, 0, -1},
        {x10 - 3.0, 0, -1},
        // The upper edge is drawn one pixel right of its value; the empty bin after it has no bands.
        {x20, 2, 0},
        {x20 + 3.0, 2, 0},
        {x20 + 4.0, 0, -1},
        {x30 - 2.0, 1, 2},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(testing::Message() << "h " << e.h - x10);
        // The starting values of -1 differ from the expected edge 0, so a miss passes only if the
        // call really writes the edge.
        std::int32_t cell = -1;
        std::int32_t edge = -1;
        std::int32_t bin = -1;
        EXPECT_EQ(d.mPlotView->IsInBarFrame(zan_SPoint(e.h, mid), cell, edge, bin), e.edge != 0);
        EXPECT_EQ(edge, e.edge);
        EXPECT_EQ(bin, e.bin);
    }
    std::int32_t cell = -1;
    std::int32_t bin = -1;
    EXPECT_TRUE(d.mPlotView->IsInBar(zan_SPoint(d.X(15.0), mid), cell, bin));
    EXPECT_EQ(bin, 0);
    // Moving the mouse: over an edge its value, over a bar the bar's text, elsewhere the coordinates.
    {
        CStatusBarGuard status;
        // AdjustCursor takes a point in root coordinates, hence the conversion. It has to return
        // true over an edge, over a bar and over empty ground alike, with a different text for
        // each.
        const auto hover = [&](double iH, double iV) {
            zan_SPoint root(iH, iV);
            d.mPlotView->LocalToRoot(root);
            EXPECT_TRUE(d.mPlotView->AdjustCursor(root));
            return status.mBar->mText;
        };
        EXPECT_EQ(hover(x10 + 1.0, mid), " (10)");
        EXPECT_EQ(hover(d.X(15.0), mid), "10 <= u < 20: 3 cases");
        // At 25 the bin is empty, and the height of 5 lies above every bar, so the coordinates are
        // shown. Only the beginning of the text is compared, since a pixel does not map back to
        // exactly 25.
        EXPECT_EQ(hover(d.X(25.0), d.Y(5.0)).rfind(" (25", 0), 0u);
    }
    EXPECT_FALSE(d.mPlotView->IsInBar(zan_SPoint(d.X(25.0), d.Y(0.0) - 1.0), cell, bin)) << "empty bin";
    EXPECT_FALSE(d.mPlotView->IsInBar(zan_SPoint(d.X(15.0), d.Y(3.0) - 3.0), cell, bin)) << "above the bar";
    // The red third of bin 1 runs from height 2 to 3.
    EXPECT_TRUE(d.mPlotView->IsInBarSelection(zan_SPoint(d.X(15.0), d.Y(2.5))));
    EXPECT_FALSE(d.mPlotView->IsInBarSelection(zan_SPoint(d.X(15.0), d.Y(1.5))));
    EXPECT_FALSE(d.mPlotView->IsInBarSelection(zan_SPoint(d.X(35.0), d.Y(0.5)))) << "nothing selected there";
}

TEST(BinnedPlotView, OnTheVerticalAxisBarsGrowRightWithTheirRedPartAtTheRightEnd) {
    // Slot 1 puts u on the vertical axis, which makes the view swap the roles of the two
    // directions. The hit tests have to find the same bins and edges with the coordinates
    // exchanged.
    CBinnedGraph d(kTens, "Histogram", 1);
    ASSERT_NE(d.mPlotView, nullptr);
    ASSERT_TRUE(d.mPlotView->IsSwapped());
    d.UseTens();
    d.Select({0});
    // Bins lie along v, heights along h.
    const double v15 = d.X(15.0);
    const double h1 = d.Y(1.0);
    std::int32_t cell = -1;
    std::int32_t edge = 0;
    std::int32_t bin = -1;
    // The point is built from a height as h and a value as v, the other way round from the
    // horizontal case. Two pixels past the value 10 still lies in the band of the lower edge.
    EXPECT_TRUE(d.mPlotView->IsInBarFrame(zan_SPoint(h1, d.X(10.0) + 2.0), cell, edge, bin));
    EXPECT_EQ(edge, 1);
    EXPECT_TRUE(d.mPlotView->IsInBar(zan_SPoint(h1, v15), cell, bin));
    EXPECT_EQ(bin, 0);
    EXPECT_TRUE(d.mPlotView->IsInBarSelection(zan_SPoint(d.Y(2.5), v15)));
    EXPECT_FALSE(d.mPlotView->IsInBarSelection(zan_SPoint(d.Y(1.5), v15)));
    auto image = Render(*d.mView, 400, 300);
    const zan_SPoint o = d.Origin();
    // Pixels are read along one row through the middle of the bar. The red third lies between
    // heights 2 and 3, here at the right end.
    const auto at = [&](double iH) {
        return image->GetPixel(static_cast<std::int32_t>(o.h + iH), static_cast<std::int32_t>(o.v + v15));
    };
    EXPECT_TRUE(IsRed(at(d.Y(2.5))));
    EXPECT_FALSE(IsRed(at(d.Y(1.5))));
}

// A bar's height is worked out by dividing by its width, so a width of 0 gives infinity. Drawn as
// a bar, it would leave a line at the value 4 up to the top of the plot, and the test looks for
// that line above the real bar that starts at the same value.
TEST(BinnedPlotView, AnNtigramBinOfZeroWidthDrawsNothing) {
    // Edges 4, 4, 4, 5.5, 7: two bins of zero width at 4, whose height is infinite, then two real bars.
    CBinnedGraph d({4.0, 4.0, 4.0, 7.0}, "Ntigram");
    ASSERT_NE(dynamic_cast<zo_CNtigramView*>(d.mPlotView), nullptr);
    d.mPlotView->GetValueAxisView()->GetLinearAxis()->SetBounds(0.0, 10.0);
    d.mPlotView->GetCountAxisView()->GetLinearAxis()->SetBounds(0.0, 2.0);
    auto image = Render(*d.mView, 400, 300);
    const zan_SPoint o = d.Origin();
    // Dark pixels are counted in the one column at the value. Two rows are taken off at each end,
    // so that a horizontal line at either height, such as a bar's top, does not count.
    const auto darkIn = [&](double iValue, double iLow, double iHigh) {
        const auto h = static_cast<std::int32_t>(o.h + d.X(iValue));
        return CountPixels(*image, h, static_cast<std::int32_t>(o.v + d.Y(iHigh)) + 2, h + 1,
                           static_cast<std::int32_t>(o.v + d.Y(iLow)) - 2);
    };
    // One case over a width of 1.5 gives about 0.67. That height divides the column: below it the
    // left edge of the real bar must show, above it nothing may.
    const double bar = 1.0 / 1.5;
    ASSERT_GT(darkIn(4.0, 0.0, bar), 0) << "the left edge of the bar from 4 to 5.5";
    EXPECT_EQ(darkIn(4.0, bar, 2.0), 0) << "nothing above that bar";
}

// The test lets the plot send its notice directly and listens to the view. The order matters as
// well as the two codes: listeners hear of the changed plot area before they are asked to redraw.
TEST(BinnedPlotView, APlotValueChangeIsPassedOnAsAPlotAreaChangeThenARedraw) {
    CBinnedGraph d(kTens, "Histogram");
    CTrace trace(*d.mPlotView, {"PWch", "GRne"});
    d.mPlotView->GetPlot()->BroadcastCode(zan_FourCC("PWvc"));
    EXPECT_EQ(trace.Joined(), "PWch GRne");
}

TEST(BinnedPlotView, StatusTextsNameTheBinAndTakeTheSingularForOneCase) {
    {
        CBinnedGraph d(kTens, "Histogram");
        d.UseTens();
        EXPECT_EQ(d.BarText(0), "10 <= u < 20: 3 cases");
        EXPECT_EQ(d.BarText(2), "30 <= u < 40: 1 case");
        // The plural is used from two cases on, so an empty bin reads 0 case.
        EXPECT_EQ(d.BarText(1), "20 <= u < 30: 0 case");
    }
    {
        CBinnedGraph d({1.0, 2.0, 3.0, 4.0}, "Ntigram");
        ASSERT_NE(dynamic_cast<zo_CNtigramView*>(d.mPlotView), nullptr);
        auto* engine = dynamic_cast<zo_CNtigramAnalysisEngine*>(d.mPlotView->GetPlot()->GetAnalysisEngine());
        engine->SetBinCount(0, 1);
        // A single bin covers all the data and includes its upper end, so both signs are <=. A
        // histogram's bin leaves its upper end out and shows < there.
        EXPECT_EQ(d.BarText(0), "1 <= u <= 4: 4 cases");
        engine->SetBinCount(0, 4);
        // Four bins for four cases hold one case each. Only the last 8 characters are compared,
        // which is the length of the expected ending, so the test does not depend on how the edges
        // are written.
        EXPECT_EQ(d.BarText(0).substr(d.BarText(0).size() - 8), ": 1 case");
        zan_CString label;
        d.mPlotView->GetCountAxisView()->GetAxis()->GetLabel(label);
        EXPECT_EQ(label.ToStdString(), "Density");
    }
}

// Each step starts from the selection the step before has left, so their order cannot be changed
// freely. The three points are computed once, for the axes that UseTens sets.
TEST(BinnedPlotView, ClicksAndMarqueesSelectWholeBars) {
    CBinnedGraph d(kTens, "Histogram");
    d.UseTens();
    const zan_SPoint body(d.X(15.0), d.Y(1.0));
    const zan_SPoint red(d.X(15.0), d.Y(2.5));
    const zan_SPoint other(d.X(35.0), d.Y(0.5));
    // A plain click replaces the selection with the bar's cases.
    d.Select({3});
    ASSERT_TRUE(d.PressAt(body));
    EXPECT_EQ(d.People().GetSelectedCount(), 3);
    EXPECT_FALSE(d.People().IsCaseSelected(3));
    // A Shift click on another bar adds its cases; on a red part it removes that bar's.
    ASSERT_TRUE(d.PressAt(other, zan_kModShift));
    EXPECT_EQ(d.People().GetSelectedCount(), 4);
    // After the first click all of bin 0 is selected, so this point is on red. Taking away cases
    // 0, 1 and 2 leaves only case 3.
    ASSERT_TRUE(d.PressAt(red, zan_kModShift));
    EXPECT_EQ(d.People().GetSelectedCount(), 1);
    EXPECT_TRUE(d.People().IsCaseSelected(3));
    // A Control click zooms instead of selecting, even on a bar.
    const double upper = d.mPlotView->GetValueAxisView()->GetUpperBound();
    ASSERT_TRUE(d.PressAt(body, zan_kModControl));
    EXPECT_EQ(d.People().GetSelectedCount(), 1);
    EXPECT_LT(d.mPlotView->GetValueAxisView()->GetUpperBound(), upper);
    // The zoom moved the axes, and the stored points would no longer lie on their bars. Undo
    // brings back the bounds they were computed for.
    d.History().Undo();
    // A plain click on a red part keeps the selection.
    d.Select({0});
    ASSERT_TRUE(d.PressAt(red));
    EXPECT_EQ(d.People().GetSelectedCount(), 1);
    EXPECT_TRUE(d.People().IsCaseSelected(0));
    // A marquee touching part of a bar selects all its cases; an empty bin selects nothing.
    d.Select({});
    d.mPlotView->SelectInRect(zan_SRect(d.X(2.0), d.Y(0.5) - 1.0, d.X(11.0), d.Y(0.5)), &d.People(), false);
    EXPECT_EQ(d.People().GetSelectedCount(), 3);
    // The rectangle lies within [20, 30), where there are no cases. The three cases selected just
    // before must go, as the marquee replaces the selection even when it finds nothing.
    d.mPlotView->SelectInRect(zan_SRect(d.X(21.0), d.Y(0.5) - 1.0, d.X(29.0), d.Y(0.5)), &d.People(), false);
    EXPECT_EQ(d.People().GetSelectedCount(), 0) << "a marquee over an empty bin only clears";
}

// Changing the scale changes three things on the count axis together: its label, whether its ticks
// are held to whole numbers, and its upper bound. One Undo has to put all three back.
TEST(HistogramView, DensityChangesTheCountAxisAndUndoesAsOneStep) {
    CBinnedGraph d(kTens, "Histogram");
    d.UseTens();
    auto& view = dynamic_cast<zo_CHistogramView&>(*d.mPlotView);
    zo_CHistogramMenuH* handler = view.GetMenuHandler();
    ASSERT_NE(handler, nullptr);
    zo_CCellLinearAxis& counts = *view.GetCountAxisView()->GetLinearAxis();
    const auto label = [&] {
        zan_CString text;
        counts.GetLabel(text);
        return text.ToStdString();
    };
    EXPECT_EQ(label(), "Count");
    EXPECT_TRUE(counts.IsIntegerOnly());

    const std::string before = d.UndoText();
    // 41235 is the count scale, which is already in use. The handler returns false for it and
    // leaves the history alone, so choosing the current scale costs no undo step.
    zan_CMenuEvent same = MenuCommand(41235);
    EXPECT_FALSE(handler->DoMenuCommand(same)) << "the checked item posts nothing";
    EXPECT_EQ(d.UndoText(), before);

    zan_CMenuEvent density = MenuCommand(41237);
    EXPECT_TRUE(handler->DoMenuCommand(density));
    EXPECT_EQ(d.UndoText(), "Undo Show Density Scale");
    EXPECT_EQ(label(), "Density");
    EXPECT_FALSE(counts.IsIntegerOnly());
    // Three of four cases in a bin 10 wide: a density of 0.075 fits under the upper bound.
    EXPECT_LT(counts.GetUpperBound(), 1.0);
    // The highest bar has density 3 / (4 × 10) = 0.075. An upper bound left over from counts would
    // be at least 3 and squash the bars flat, so the axis has to be fitted again.
    EXPECT_GE(counts.GetUpperBound(), 0.075);

    d.History().Undo();
    EXPECT_EQ(label(), "Count");
    EXPECT_TRUE(counts.IsIntegerOnly());
    // After Undo the bars are counts again, and the highest of them, 3, has to fit below the
    // restored bound.
    EXPECT_GE(counts.GetUpperBound(), 3.0);

    zan_CMenuEvent relative = MenuCommand(41236);
    EXPECT_TRUE(handler->DoMenuCommand(relative));
    EXPECT_EQ(label(), "Relative Frequency");
    // 41234 is not one of the scale commands. Returning false tells the caller that the command
    // was not handled here.
    zan_CMenuEvent stranger = MenuCommand(41234);
    EXPECT_FALSE(handler->DoMenuCommand(stranger));
}

// The text is made once and its fields stay open. Typing into the first editable field changes the
// width of the bins, and an unusable width makes the engine choose one itself. The open fields
// have to show that choice.
TEST(HistogramView, ControlTextEditsTheBinsAndReplacesAnUnusableWidth) {
    CBinnedGraph d(kTens, "Histogram");
    d.UseTens();
    zan_CControlText text;
    d.mPlotView->MakeControlText(text);
    std::vector<zan_CTextNugget*> numbers;
    std::string joined;
    for (std::int32_t i = 0; i < text.GetNuggetCount(); ++i) {
        zan_CTextNugget* nugget = text.NuggetAt(i);
        joined += nugget->PeekText().ToStdString();
        if (nugget->IsEditable())
            numbers.push_back(nugget);
    }
    // Finding the text at position 0 with rfind is a test for how the text begins; what follows
    // the width is free.
    EXPECT_EQ(joined.rfind("\r\nHistogram: Bin width: 10", 0), 0u) << joined;
    EXPECT_NE(joined.find(" starting at: "), std::string::npos);
    ASSERT_GE(numbers.size(), 2u) << "the width and the start, then the axes' bounds";
    auto* engine = dynamic_cast<zo_CFreqDistAnalysisEngine*>(d.mPlotView->GetPlot()->GetAnalysisEngine());
    numbers[0]->SetText(zan_CString("5"));
    numbers[0]->UpdateValueFromText();
    EXPECT_DOUBLE_EQ(engine->GetBinWidth(), 5.0);
    // Zero, negative, not a number, and too narrow for the data (thousands of bins).
    for (const char* typed : {"0", "-3", "abc", "0.001"}) {
        SCOPED_TRACE(typed);
        numbers[0]->SetText(zan_CString(typed));
        numbers[0]->UpdateValueFromText();
        // The open fields show the replacement before anything reads the width or remakes the text.
        const double shownWidth = zan_TextToRealValue(numbers[0]->PeekText());
        const double shownStart = zan_TextToRealValue(numbers[1]->PeekText());
        EXPECT_GT(engine->GetBinWidth(), 0.0) << "replaced by a width worked out from the data";
        EXPECT_DOUBLE_EQ(shownWidth, engine->GetBinWidth());
        EXPECT_DOUBLE_EQ(shownStart, engine->GetBinStart());
        // A text made afresh is checked too, so the replacement is known to come from the engine
        // and not only from the open field. The nugget at index 2 is the width.
        zan_CControlText again;
        d.mPlotView->MakeControlText(again);
        EXPECT_NE(again.NuggetAt(2)->PeekText().ToStdString(), typed);
    }
}

TEST(HistogramView, ControlTextFollowsTheBinsTheEngineChoosesItself) {
    // A rescale fits the bins to the data again; the recount after a data edit realigns their start. The
    // open fields show the bins in use without the text being made again.
    const struct {
        const char* what;
        std::vector<double> values;
        std::int32_t editedCase;
        double edited;
        bool rescale;
        double width;
        double start;
    } cases[] = {
        {"rescaled after the largest value grew", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 100.0, true, 5.0, 0.0},
        {"drawn after the smallest value fell", {5.0, 6.0}, 0, -3.0, false, 1.0, -3.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBinnedGraph d(c.values, "Histogram");
        auto* engine = dynamic_cast<zo_CFreqDistAnalysisEngine*>(d.mPlotView->GetPlot()->GetAnalysisEngine());
        ASSERT_NE(engine, nullptr);
        zan_CControlText text;
        d.mPlotView->MakeControlText(text);
        std::vector<zan_CTextNugget*> numbers;
        for (std::int32_t i = 0; i < text.GetNuggetCount(); ++i)
            if (text.NuggetAt(i)->IsEditable())
                numbers.push_back(text.NuggetAt(i));
        ASSERT_GE(numbers.size(), 2u) << "the width and the start, then the axes' bounds";
        (void)Render(*d.mView, 400, 300);
        // The bins must not already be the expected ones. Otherwise the checks after the edit
        // would pass even if nothing had changed.
        ASSERT_FALSE(engine->GetBinWidth() == c.width && engine->GetBinStart() == c.start);

        d.People().SetCaseValue(c.editedCase, d.mU, Num(c.edited));
        if (c.rescale)
            d.Graph().RescaleAxes();
        (void)Render(*d.mView, 400, 300);
        EXPECT_DOUBLE_EQ(engine->GetBinWidth(), c.width);
        EXPECT_DOUBLE_EQ(engine->GetBinStart(), c.start);
        EXPECT_DOUBLE_EQ(zan_TextToRealValue(numbers[0]->PeekText()), c.width);
        EXPECT_DOUBLE_EQ(zan_TextToRealValue(numbers[1]->PeekText()), c.start);
    }
}

TEST(HistogramView, ControlTextFollowsTheAxesThatUndoAndRedoPutBack) {
    // Undo and redo give an axis back a streamed state; the open fields bound to its bounds show it.
    CBinnedGraph d({3, 1, 4, 1.5, 5, 9, 2, 6}, "Histogram");
    zo_CCellLinearAxis& values = *d.mPlotView->GetValueAxisView()->GetLinearAxis();
    zo_CCellLinearAxis& counts = *d.mPlotView->GetCountAxisView()->GetLinearAxis();
    // Both axes moved away from the data, as by hand.
    values.SetBounds(-20.0, 50.0);
    counts.SetBounds(0.0, 40.0);
    zan_CControlText text;
    d.mPlotView->MakeControlText(text);
    // Each field is paired with the bound it edits, found by comparing addresses. This allows two
    // lists to be compared: what the fields show and what the axes hold. The lower bound of the
    // count axis is one of the four searched for but has no field, so three pairs remain.
    std::vector<std::pair<zan_CNotifyingRealNugget*, zan_LNotifyingValue<double>*>> fields;
    for (std::int32_t i = 0; i < text.GetNuggetCount(); ++i) {
        auto* field = dynamic_cast<zan_CNotifyingRealNugget*>(text.NuggetAt(i));
        if (field == nullptr)
            continue;
        for (zan_LNotifyingValue<double>* bound : {&values.GetLowerValue(), &values.GetUpperValue(),
                                                   &counts.GetLowerValue(), &counts.GetUpperValue()})
            if (field->GetBoundValue() == bound)
                fields.emplace_back(field, bound);
    }
    ASSERT_EQ(fields.size(), 3u) << "both bounds of the value axis, the upper one of the count axis";
    const auto shown = [&] {
        std::vector<double> numbers;
        for (const auto& [field, bound] : fields)
            numbers.push_back(zan_TextToRealValue(field->PeekText()));
        return numbers;
    };
    const auto held = [&] {
        std::vector<double> numbers;
        for (const auto& [field, bound] : fields)
            numbers.push_back(bound->GetValue());
        return numbers;
    };
    const std::vector<double> moved = held();

    // Both lists are checked against the same numbers. If only the first matched, the axes would
    // have been put back while the fields still showed old bounds.
    const auto check = [&](const char* iWhat, const std::vector<double>& iExpected) {
        SCOPED_TRACE(iWhat);
        (void)Render(*d.mView, 400, 300);
        EXPECT_EQ(held(), iExpected);
        EXPECT_EQ(shown(), iExpected);
    };
    ASSERT_TRUE((new zo_CRescaleAxesCommand(d.mGraph, d.mGraph->GetGraphContent()->GetLayout()))->Post(true));
    const std::vector<double> rescaled = held();
    // The rescale has to change a bound on either axis, or undoing it would show nothing. Index 0
    // is on the value axis and index 2 on the count axis.
    ASSERT_NE(rescaled[0], moved[0]);
    ASSERT_NE(rescaled[2], moved[2]);
    d.History().Undo();
    check("rescale undone", moved);
    d.History().Redo();
    check("rescale redone", rescaled);

    // The command is made before the bounds change and posted after, so it can hold the state to
    // which Undo returns. Made after SetBounds, it would know only the new bounds.
    auto* drag = new zo_CDragAxisCommand(d.mGraph, d.Graph(), 1, typeid(static_cast<const zo_CAxis&>(counts)),
                                         704, 10, 11);
    counts.SetBounds(0.0, 100.0);
    ASSERT_TRUE(drag->Post(true));
    const std::vector<double> dragged = held();
    d.History().Undo();
    check("drag undone", rescaled);
    d.History().Redo();
    check("drag redone", dragged);
}

TEST(BinnedPlotView, EdgeTrackersMoveTheSameEdgeOrChangeTheBinCountByOnePerMove) {
    {
        CBinnedGraph d(kTens, "Histogram");
        d.UseTens();
        auto& plot = dynamic_cast<zo_CDistributionPlot&>(*d.mPlotView->GetPlot());
        // This tracker is for the upper edge of bin 0. The points passed to OnContinue are the
        // start of the drag, the place before this move and the place after it.
        zo_CDistBoundTracker tracker(*d.mPlotView, *d.mPlotView->GetValueAxisView(), plot, 0, 0, 2, false);
        zan_SPoint kept;
        const zan_SPoint start(d.X(20.0), d.Y(1.0));
        std::int32_t cell = -1;
        std::int32_t edge = 0;
        std::int32_t bin = -1;
        ASSERT_TRUE(d.mPlotView->IsInBarFrame(start, cell, edge, bin));
        ASSERT_EQ(edge, 2);
        ASSERT_EQ(bin, 0);
        // The upper edge of [10, 20) dragged to 30: every bin 20 wide, the lower edge stays at 10.
        tracker.OnContinue(kept, start, start, zan_SPoint(d.X(30.0), 50.0));
        // The tracker is asked for its bin after the move, so the check does not rely on the
        // number having stayed 0. The tolerance of 0.2 is at most about two pixels on an axis of
        // 40 units.
        EXPECT_NEAR(plot.GetBinEdge(0, tracker.GetBin(), 1), 10.0, 0.2);
        EXPECT_NEAR(plot.GetBinEdge(0, tracker.GetBin(), 2), 30.0, 0.2);
        const double width =
            plot.GetBinEdge(0, tracker.GetBin(), 2) - plot.GetBinEdge(0, tracker.GetBin(), 1);
        // No move along the axis changes nothing.
        tracker.OnContinue(kept, start, zan_SPoint(d.X(30.0), 50.0), zan_SPoint(d.X(30.0), 50.0));
        EXPECT_DOUBLE_EQ(plot.GetBinEdge(0, tracker.GetBin(), 2) - plot.GetBinEdge(0, tracker.GetBin(), 1),
                         width);
    }
    {
        CBinnedGraph d({1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, "Ntigram");
        auto& plot = dynamic_cast<zo_CNtigram&>(*d.mPlotView->GetPlot());
        auto* engine = plot.GetNtigramEngine();
        engine->SetBinCount(0, 2);
        zo_CNtigramBoundTracker lower(*d.mPlotView, *d.mPlotView->GetValueAxisView(), plot, 0, 1, 0, false);
        zan_SPoint kept;
        // Only the direction of a move counts, not its length: 1 pixel right and 39 pixels right
        // each add one bin, and 1 pixel left removes one. The last move changes only the height of
        // the pointer, from 50 to 60, and leaves the count alone.
        const struct {
            double from;
            double to;
            std::int32_t bins;
        } moves[] = {{100.0, 101.0, 3}, {101.0, 140.0, 4}, {140.0, 139.0, 3}, {139.0, 139.0, 3}};
        for (const auto& m : moves) {
            lower.OnContinue(kept, zan_SPoint(100.0, 50.0), zan_SPoint(m.from, 50.0), zan_SPoint(m.to, 60.0));
            EXPECT_EQ(engine->GetBinCount(0), m.bins) << m.from << " to " << m.to;
        }
        // Dragging an upper edge outward makes the bin wider, so there are fewer bins; for a lower
        // edge the same direction means more. An edge code that is neither 1 nor 2 gives no step.
        EXPECT_EQ(zo_CNtigramBoundTracker::GetStep(2, 100.0, 101.0), -1) << "an upper edge the other way";
        EXPECT_EQ(zo_CNtigramBoundTracker::GetStep(2, 101.0, 100.0), 1);
        EXPECT_EQ(zo_CNtigramBoundTracker::GetStep(3, 101.0, 100.0), 0);
        // Held between one bin and one case per bin.
        engine->SetBinCount(0, 6);
        lower.OnContinue(kept, zan_SPoint(100.0, 50.0), zan_SPoint(100.0, 50.0), zan_SPoint(110.0, 50.0));
        EXPECT_EQ(engine->GetBinCount(0), 6);
        engine->SetBinCount(0, 1);
        lower.OnContinue(kept, zan_SPoint(100.0, 50.0), zan_SPoint(110.0, 50.0), zan_SPoint(100.0, 50.0));
        EXPECT_EQ(engine->GetBinCount(0), 1);
    }
}

TEST(HistogramView, APlottedFunctionAddedOrRemovedLaterGetsOrLosesItsTextView) {
    CBinnedGraph d(kTens, "Histogram");
    std::vector<zan_CView*> widgets;
    // The call comes while there is no plotted function and so adds no views. It still matters,
    // since the view of a function added later has to find its way into this root.
    d.mPlotView->AddLayoutViews(d.mRoot.get(), widgets);
    EXPECT_TRUE(widgets.empty());
    CTrace trace(*d.mPlotView, {"WNwa", "WNwr"});
    zo_CPlot& plot = *d.mPlotView->GetPlot();
    // The kind tells the plot what to create when it is asked for a formula to edit, so it is set
    // just before and put back to 0 just after. Left set, it would affect the next such request as
    // well.
    plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
    std::int16_t index = -1;
    zo_CFormula* formula = plot.GetFormulaForEditing(index);
    plot.SetNewFormulaKind(0);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(trace.Joined(), "WNwa") << "the new entry's view is relayed to the layout";
    ASSERT_EQ(d.mPlotView->GetFormulaViews().Count(), 1);
    zan_CView* view = d.mPlotView->GetFormulaViews().GetView(0);
    EXPECT_EQ(view->GetSuperView(), d.mRoot.get());
    // An empty formula removes the entry instead of leaving a blank one, and the text view goes
    // with it.
    plot.SetFormula(index, zo_CFormula(), true);
    EXPECT_EQ(trace.Joined(), "WNwa WNwr");
    EXPECT_EQ(d.mPlotView->GetFormulaViews().Count(), 0);
}

TEST(HistogramView, APlottedFunctionsTextIsRedrawnWhenTheSliderItNamesIsRenamedRemovedOrAddedAgain) {
    // The text view lies below the graph, outside the plot: only a redraw of its own shows the change.
    CGraphDocument d(4);
    const std::uint32_t key = d.mGraph->GetReference().GetDocumentKey();
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(key);
    zo_CGlobalValue slider(zan_CString("V1"), Num(5.0));
    // The slider is a local object that is entered in the document's scope. It has to be in place
    // before the formula is typed below, so that the name V1 is found.
    scope.AddGlobal(slider);
    {
        // The inner block ends the window and its views before the scope is destroyed at the end
        // of the test.
        d.Graph().PlaceAttribute(d.mU, 0, -1);
        d.Graph().SetPlotKindByName(zan_CString("Histogram"));
        zan_win_CWnd window;
        // The window is 40 pixels taller than the graph view. The text is placed at 310, in the
        // strip below the graph.
        window.resize(400, 340);
        CWindowedRoot root(window.GetHandle(), zan_SRect(0, 0, 400, 340), d.mGraph);
        auto* graphView = new zo_CGraphView(&root, zan_SRect(0, 0, 400, 300), &d.Graph());
        root.FinishCreate();
        auto* plotView = dynamic_cast<zo_CHistogramView*>(graphView->GetPlotViews().at(0));
        ASSERT_NE(plotView, nullptr);
        plotView->SetLayout(&d.mGraph->GetGraphContent()->GetLayout(), 0);
        std::vector<zan_CView*> widgets;
        plotView->AddLayoutViews(&root, widgets);
        zo_CPlot& plot = *plotView->GetPlot();
        plot.SetNewFormulaKind(zo_kPlottedFunctionKey);
        std::int16_t index = -1;
        zo_CFormula* formula = plot.GetFormulaForEditing(index);
        plot.SetNewFormulaKind(0);
        ASSERT_NE(formula, nullptr);
        formula->SetFromKeystrokes(zan_CString("V1+t/5"));
        auto* equation = dynamic_cast<zo_CEquationView*>(plotView->GetFormulaViews().GetView(index));
        ASSERT_NE(equation, nullptr);
        equation->SetOrigin(zan_SPoint(0.0, 310.0));
        zan_SRect frame;
        equation->GetFrameInWindow(frame);
        zan_SRect plotFrame;
        plotView->GetFrameInWindow(plotFrame);
        // The plot must end above the text. Otherwise a redraw of the plot alone could touch the
        // text's frame, and the test would pass without the text being redrawn.
        ASSERT_LE(plotFrame.bottom, frame.top);
        const QRect shown(static_cast<int>(frame.left), static_cast<int>(frame.top),
                          static_cast<int>(frame.Width()), static_cast<int>(frame.Height()));
        // The cases build on each other: the slider is renamed to k, then taken out, then put back
        // under that name. Only while it is out is the name unknown, so only the second case
        // expects the error text.
        const struct {
            const char* change;
            std::function<void()> make;
            bool error;
        } cases[] = {
            {"renamed", [&] { slider.SetName(zan_CString("k")); }, false},
            {"removed", [&] { scope.RemoveGlobal(slider); }, true},
            {"added again", [&] { scope.AddGlobal(slider); }, false},
        };
        for (const auto& c : cases) {
            // Everything is painted first, so that no area is waiting to be redrawn. What is
            // invalid after the change then comes from the change alone.
            window.UpdateNow();
            ASSERT_TRUE(window.GetInvalidRegion().isEmpty()) << c.change;
            c.make();
            EXPECT_TRUE(window.GetInvalidRegion().intersects(shown)) << c.change;
            EXPECT_EQ(equation->GetSuffixText().ToStdString().find("#Name not recognized#") !=
                          std::string::npos,
                      c.error)
                << c.change;
        }
        EXPECT_EQ(formula->GetText().ToStdString().find("V1"), std::string::npos)
            << "the text follows the rename";
    }
    // The last case has put the slider back, so it is taken out again before the scope is
    // destroyed.
    scope.RemoveGlobal(slider);
    zo_CGlobalValueScope::DestroyForDocument(key);
}
