// Tests of the normal quantile plot view: points at their scores, the reference line, its equation, clicks.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CNormalQuantilePlotView.h"

#include "app/graphs/model/plots/zo_CNormalQuantilePlot.h"

#include "framework/ui/text/zan_COneLineTextView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace views_test;

namespace {

/** u = 1, 2, ... as a normal quantile plot in a 400 × 300 view, its equation view made under the root. */
struct CQuantileGraph : CGraphDocument {
    // The attribute and the plot kind are set before MakeView, so the view is built for the
    // finished graph. If the first plot view is of another class, mPlotView stays null and
    // mWidgets stays empty, which the destructor tolerates.
    explicit CQuantileGraph(std::int32_t iCases) : CGraphDocument(iCases) {
        Graph().PlaceAttribute(mU, 0, -1);
        Graph().SetPlotKindByName(zan_CString("Normal Quantile Plot"));
        // dynamic_cast gives null both for a missing axis and for one of another class, so such
        // positions are skipped.
        for (std::int32_t position : {0, 1})
            if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(Graph().GetAxis(position)))
                axis->SetAnimationFactor(1.0, false);
        MakeView(400.0, 300.0);
        mPlotView = dynamic_cast<zo_CNormalQuantilePlotView*>(mView->GetPlotViews().at(0));
        if (mPlotView == nullptr)
            return;
        mPlotView->AddLayoutViews(mRoot.get(), mWidgets);
        // Moved to v = 1000, the widgets lie below the 400 × 300 area the tests render, so their
        // pixels cannot enter the grey counts.
        for (zan_CView* widget : mWidgets)
            widget->SetOrigin(zan_SPoint(0.0, 1000.0));
    }
    // Each widget leaves the root before it is deleted. The root is a base class member and
    // therefore still alive here.
    ~CQuantileGraph() {
        for (zan_CView* widget : mWidgets) {
            mRoot->RemoveSubView(widget);
            delete widget;
        }
    }
    // Takes the value across and the score up, so it fits only a plot whose value axis is
    // horizontal. The result is in the plot view's own coordinates; callers that need root
    // coordinates pass it through LocalToRoot.
    [[nodiscard]] zan_SPoint Local(double iValue, double iScore) const {
        return zan_SPoint(mPlotView->GetValueAxisView()->ValueToPixel(0, iValue),
                          mPlotView->GetScoreAxisView()->ValueToPixel(0, iScore));
    }
    [[nodiscard]] std::string Equation() const {
        return mPlotView->GetEquationView()->GetTextShape().GetText().ToStdString();
    }
    zo_CNormalQuantilePlotView* mPlotView = nullptr;
    // Owned by the fixture. A test that deletes the widgets itself must also clear the vector, or
    // the destructor would delete them a second time.
    std::vector<zan_CView*> mWidgets;
};

} // namespace

TEST(NormalQuantilePlotView, OneToFourLieAtTheirScoresOnTheLineThroughTheMean) {
    CQuantileGraph d(4);
    ASSERT_NE(d.mPlotView, nullptr);
    auto& plot = *d.mPlotView->GetNormalQuantilePlot();
    double mean = 0.0;
    double sd = 0.0;
    // The squared deviations 2.25 + 0.25 + 0.25 + 2.25 add up to 5, and sqrt(5 / 3) = 1.2910: the
    // divisor is n - 1, since n would give 1.1180.
    plot.GetMeanAndStdDev(mean, sd);
    EXPECT_DOUBLE_EQ(mean, 2.5);
    EXPECT_NEAR(sd, 1.2910, 1e-4);
    // Standard normal quantiles of 0.125, 0.375, 0.625 and 0.875, that is of (i + 0.5) / 4.
    const double scores[] = {-1.1503, -0.3186, 0.3186, 1.1503};
    for (std::int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        double value = 0.0;
        double score = 0.0;
        EXPECT_EQ(d.mPlotView->FindPointAt(d.Local(1.0 + i, scores[i]), value, score), i);
        EXPECT_EQ(value, 1.0 + i);
        EXPECT_NEAR(score, scores[i], 1e-4);
    }
    // score = 0.7746 value - 1.9365, with the digits the axes allow.
    const std::string equation = d.Equation();
    // The slope is 1 / 1.2910 and the intercept -2.5 / 1.2910. Both checks stop after the leading
    // digits, so 0.775 and 0.7746 pass alike; rfind from position 0 tests the start of the text
    // only.
    EXPECT_EQ(equation.rfind("Normal Quantile = 0.77", 0), 0u) << equation;
    EXPECT_NE(equation.find("u - 1.9"), std::string::npos) << equation;

    // The grey line passes through (2.5, 0).
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    zan_SPoint at = d.Local(2.5, 0.0);
    d.mPlotView->LocalToRoot(at);
    // The small box around the point allows for the cut to whole pixels; one pixel of exactly this
    // grey is enough.
    EXPECT_GT(CountPixels(*image, static_cast<int>(at.h) - 1, static_cast<int>(at.v) - 1,
                          static_cast<int>(at.h) + 2, static_cast<int>(at.v) + 2,
                          [](std::uint32_t p) { return p == 0x00808080u; }),
              0);
}

TEST(NormalQuantilePlotView, OneCaseHasNoLineAndItsEquationReadsNan) {
    CQuantileGraph d(1);
    ASSERT_NE(d.mPlotView, nullptr);
    double value = 0.0;
    // Starts at -1 so that the 0 expected below must have been written by the call. A single case
    // sits at the quantile of 0.5, which is 0.
    double score = -1.0;
    // The 0 here is the index of the only case, not a miss.
    EXPECT_EQ(d.mPlotView->FindPointAt(d.Local(1.0, 0.0), value, score), 0);
    EXPECT_EQ(score, 0.0);
    EXPECT_EQ(d.Equation(), "Normal Quantile = NANuNAN");
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    zan_SPoint corner(0.0, 0.0);
    d.mPlotView->LocalToRoot(corner);
    zan_SPoint size;
    d.mPlotView->GetSize(size);
    EXPECT_EQ(CountPixels(*image, static_cast<int>(corner.h), static_cast<int>(corner.v),
                          static_cast<int>(corner.h + size.h) - 1, static_cast<int>(corner.v + size.v),
                          [](std::uint32_t p) { return p == 0x00808080u; }),
              0)
        << "no grey line in the plot";
}

TEST(NormalQuantilePlotView, ClicksSelectAMarqueeAddsAndRebuildingKeepsOneEquation) {
    CQuantileGraph d(4);
    zo_CNormalQuantilePlotView& view = *d.mPlotView;
    zan_SPoint second = d.Local(2.0, -0.3186);
    // The press is given in root coordinates, while SelectInRect below takes the plot view's own.
    view.LocalToRoot(second);
    zan_CMouseEvent press = Press(second);
    EXPECT_TRUE(view.DoMouseDown(press));
    EXPECT_TRUE(d.People().IsCaseSelected(1));
    EXPECT_EQ(d.People().GetSelectedCount(), 1);
    const zan_SPoint a = d.Local(2.5, 2.0);
    const zan_SPoint b = d.Local(4.5, -2.0);
    // The rectangle spans values 2.5 to 4.5 and so holds cases 2 and 3. Case 1, at value 2, lies
    // outside and counts only because the earlier selection is kept: 1 + 2 = 3.
    view.SelectInRect(zan_SRect(a.h, a.v, b.h, b.v), &d.People(), true);
    EXPECT_EQ(d.People().GetSelectedCount(), 3);
    EXPECT_FALSE(d.People().IsCaseSelected(0));

    // The layout view deletes its widgets before asking again: one equation view, the new one, after the
    // cell plot's own widgets.
    for (zan_CView* widget : d.mWidgets) {
        d.mRoot->RemoveSubView(widget);
        delete widget;
    }
    // The pointers are dead by now; left in place, they would be cast in the counting loop and
    // deleted again by the destructor.
    d.mWidgets.clear();
    // The plot view must have dropped its pointer once the equation view was gone.
    EXPECT_EQ(view.GetEquationView(), nullptr);
    view.AddLayoutViews(d.mRoot.get(), d.mWidgets);
    std::int32_t equations = 0;
    for (zan_CView* widget : d.mWidgets)
        equations += dynamic_cast<zan_COneLineTextView*>(widget) != nullptr ? 1 : 0;
    EXPECT_EQ(equations, 1);
    ASSERT_FALSE(d.mWidgets.empty());
    EXPECT_EQ(d.mWidgets.back(), view.GetEquationView());
    EXPECT_FALSE(view.GetEquationView()->IsSelectable());
}

TEST(NormalQuantilePlotView, OnTheVerticalAxisThePointsAndTheLineAreMirrored) {
    // Built without the fixture, which always places the attribute at position 0. AddLayoutViews
    // is not called, so there are no widgets to delete.
    CGraphDocument d(4);
    d.Graph().PlaceAttribute(d.mU, 1, -1);
    d.Graph().SetPlotKindByName(zan_CString("Normal Quantile Plot"));
    for (std::int32_t position : {0, 1})
        if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(d.Graph().GetAxis(position)))
            axis->SetAnimationFactor(1.0, false);
    d.MakeView(400.0, 300.0);
    auto* view = dynamic_cast<zo_CNormalQuantilePlotView*>(d.mView->GetPlotViews().at(0));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsSwapped());
    zo_CCellLinearAxisView& values = *view->GetValueAxisView();
    zo_CCellLinearAxisView& scores = *view->GetScoreAxisView();
    ASSERT_EQ(values.GetOrientation(), zo_kVerticalAxis);
    // Value 4 at score 1.1503: the score across, the value up.
    const zan_SPoint at(scores.ValueToPixel(0, 1.1503), values.ValueToPixel(0, 4.0));
    double value = 0.0;
    double score = 0.0;
    EXPECT_EQ(view->FindPointAt(at, value, score), 3);
    EXPECT_EQ(value, 4.0);
    // The grey line passes through (score 0, value 2.5).
    const std::unique_ptr<zan_win_CImageSurface> image = Render(*d.mRoot, 400, 300);
    // The score axis gives h and the value axis v, the reverse of Local.
    zan_SPoint mean(scores.ValueToPixel(0, 0.0), values.ValueToPixel(0, 2.5));
    view->LocalToRoot(mean);
    EXPECT_GT(CountPixels(*image, static_cast<int>(mean.h) - 1, static_cast<int>(mean.v) - 1,
                          static_cast<int>(mean.h) + 2, static_cast<int>(mean.v) + 2,
                          [](std::uint32_t p) { return p == 0x00808080u; }),
              0);
}
