// Tests of the straight-line helpers: clipping, hit tests by thirds, crossing, digits and equation texts.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_ULineGeometry.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"

#include "framework/core/zan_CString.h"
#include "framework/ui/text/zan_COneLineTextView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace views_test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Numeric axes [x0, x1] over iWidth pixels and [y0, y1] over iHeight pixels (v grows downwards).
struct CLineAxes {
    CLineAxes(double iX0, double iX1, double iY0, double iY1, double iWidth = 100.0, double iHeight = 100.0) {
        EnsureViewsRegistered();
        for (auto* axis : {&mX, &mY}) {
            axis->SetUpperBound(1.0e12);
            axis->SetAnimationFactor(1.0, false);
        }
        mX.SetLowerBound(iX0);
        mX.SetUpperBound(iX1);
        mY.SetLowerBound(iY0);
        mY.SetUpperBound(iY1);
        mXView.SetUp(&mRoot, nullptr, 0, &mX, 1);
        mXView.SetPixelRange(0.0, iWidth);
        mYView.SetUp(&mRoot, nullptr, 1, &mY, 0);
        mYView.SetPixelRange(iHeight, 0.0);
    }
    ~CLineAxes() {
        mRoot.RemoveSubView(&mXView);
        mRoot.RemoveSubView(&mYView);
    }
    /// The pixel of a value pair.
    zan_SPoint At(double iX, double iY) { return zan_SPoint(mXView.CellToPixel(iX), mYView.CellToPixel(iY)); }

    CRootView mRoot{zan_SRect(0, 0, 20000, 20000), nullptr};
    zo_CCellLinearAxis mX;
    zo_CCellLinearAxis mY;
    zo_CCellLinearAxisView mXView;
    zo_CCellLinearAxisView mYView;
};

} // namespace

TEST(LineGeometry, ClippingKeepsTheSegmentInsideTheAxesWithTheLowerXFirst) {
    CLineAxes axes(0.0, 10.0, 0.0, 10.0);
    const struct {
        double slope, intercept;
        double x1, y1, x2, y2;
    } cases[] = {
        {0.0, 4.0, 0.0, 4.0, 10.0, 4.0},   // horizontal: the full width
        {2.0, 0.0, 0.0, 0.0, 5.0, 10.0},   // steep: from the bottom edge to the top
        {-2.0, 10.0, 0.0, 10.0, 5.0, 0.0}, // falling: end 1 still has the smaller x
        {0.5, -1.0, 2.0, 0.0, 10.0, 4.0},  // shallow, entering through the bottom edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y = " << c.slope << "x + " << c.intercept);
        zan_SPoint p1;
        zan_SPoint p2;
        zo_ClipLineToAxes(c.slope, c.intercept, axes.mXView, axes.mYView, p1, p2);
        const zan_SPoint e1 = axes.At(c.x1, c.y1);
        const zan_SPoint e2 = axes.At(c.x2, c.y2);
        EXPECT_NEAR(p1.h, e1.h, 1e-9);
        EXPECT_NEAR(p1.v, e1.v, 1e-9);
        EXPECT_NEAR(p2.h, e2.h, 1e-9);
        EXPECT_NEAR(p2.v, e2.v, 1e-9);
    }
}

TEST(LineGeometry, AHitWithinThreePixelsNamesTheThirdAndThePivotIsTheFarEnd) {
    CLineAxes axes(0.0, 10.0, 0.0, 10.0);
    const double v = axes.mYView.CellToPixel(5.0);
    const struct {
        zan_SPoint point;
        std::int32_t part;
        double pivotX;
    } cases[] = {
        {zan_SPoint(10.0, v + 2.0), 1, 10.0}, // first third: turns about the right end
        {zan_SPoint(50.0, v - 2.0), 2, 0.0},  // middle: the left end
        {zan_SPoint(90.0, v + 2.0), 3, 0.0},  // last third: the left end
        {zan_SPoint(50.0, v + 3.0), 0, 0.0},  // exactly 3 pixels off is off the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.point.h << ", " << c.point.v);
        double pivotX = -1.0;
        double pivotY = -1.0;
        EXPECT_EQ(zo_HitTestLine(c.point, 0.0, 5.0, axes.mXView, axes.mYView, pivotX, pivotY), c.part);
        if (c.part != 0) {
            EXPECT_NEAR(pivotX, c.pivotX, 0.1);
            EXPECT_NEAR(pivotY, 5.0, 0.1);
        }
    }
    // A line vertical on the screen is measured along v; a NaN line is never hit and writes nothing.
    double pivotX = -1.0;
    double pivotY = -1.0;
    const zan_SPoint low = axes.At(5.0, 1.0);
    EXPECT_EQ(zo_HitTestLine(zan_SPoint(low.h + 2.0, low.v), 1.0e300, -5.0e300, axes.mXView, axes.mYView,
                             pivotX, pivotY),
              1);
    pivotX = -1.0;
    EXPECT_EQ(zo_HitTestLine(zan_SPoint(50.0, v), kNaN, 5.0, axes.mXView, axes.mYView, pivotX, pivotY), 0);
    EXPECT_EQ(pivotX, -1.0);
}

TEST(LineGeometry, OnlyLinesPassingStrictlyInsideTheAxesCrossThem) {
    CLineAxes axes(0.0, 10.0, 0.0, 10.0);
    const struct {
        double intercept;
        bool crosses;
    } cases[] = {{1.0, true}, {100.0, false}, {10.0, false}, {0.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y = x + " << c.intercept);
        EXPECT_EQ(zo_LineCrossesAxes(1.0, c.intercept, axes.mX, axes.mY), c.crosses);
    }
}

TEST(LineGeometry, DigitsGrowUntilRoundingMovesTheLineAtMostAPixelWithinTwoToTwelve) {
    CLineAxes coarse(0.0, 10.0, 0.0, 10.0);
    std::int16_t slopeDigits = -1;
    std::int16_t interceptDigits = -1;
    zo_FindLineDigits(1.0, 0.0, coarse.mXView, coarse.mYView, slopeDigits, interceptDigits);
    EXPECT_EQ(slopeDigits, 3) << "never fewer than 3";
    EXPECT_EQ(interceptDigits, 2) << "never fewer than 2";
    zo_FindLineDigits(kNaN, 0.0, coarse.mXView, coarse.mYView, slopeDigits, interceptDigits);
    EXPECT_EQ(slopeDigits, 0);
    EXPECT_EQ(interceptDigits, 0);

    // 1000 pixels per unit vertically: 1.23 would move the line 4.6 pixels, 1.235 less than one.
    CLineAxes fine(0.0, 10.0, 0.0, 10.0, 100.0, 10000.0);
    zo_FindLineDigits(0.0, 1.23456, fine.mXView, fine.mYView, slopeDigits, interceptDigits);
    EXPECT_EQ(interceptDigits, 4);
    EXPECT_EQ(slopeDigits, 3);

    EXPECT_EQ(zo_FindValueDigits(3.14159, coarse.mXView), 2);
    EXPECT_EQ(zo_FindValueDigits(kNaN, coarse.mXView), 0);
    CLineAxes narrow(1.2345678901, 1.2345678902, 0.0, 1.0, 10000.0);
    EXPECT_EQ(zo_FindValueDigits(1.23456789015678, narrow.mXView), 12) << "no count pins it: the largest";
}

TEST(LineGeometry, EquationTextsWriteTheSignedTermsAndNanForMissingCoefficients) {
    // Numbers keep the decimals their significant digits need (3 for a slope, 2 for an intercept here).
    const struct {
        double slope, intercept;
        const char* text;
    } cases[] = {
        {0.0, -3.0, "y = -3.0"},
        {2.0, 0.0, "y = 2.00x"},
        {-1.5, -2.0, "y = -1.50x - 2.0"},
        {0.523184, 3.14159, "y = 0.523x + 3.1"},
        {kNaN, kNaN, "y = NANxNAN"},
        {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), "y = NANx - NAN"},
    };
    for (const auto& c : cases) {
        zan_CString text("old");
        zo_MakeLineEquationText(c.slope, c.intercept, nullptr, nullptr, text);
        EXPECT_EQ(text.ToStdString(), c.text);
    }
    // With views the names are the axes' labels and the digits the axes'.
    CLineAxes fine(0.0, 10.0, 0.0, 10.0, 100.0, 10000.0);
    fine.mX.SetLabel(zan_CString("Height"));
    fine.mY.SetLabel(zan_CString("Weight"));
    zan_CString text;
    zo_MakeLineEquationText(0.0, 1.23456, &fine.mXView, &fine.mYView, text);
    EXPECT_EQ(text.ToStdString(), "Weight = 1.235");
}

TEST(LineGeometry, TheEquationViewSizesItselfToItsTextAndKeepsItsPlace) {
    CRootView root(zan_SRect(0, 0, 300, 200), nullptr);
    zan_COneLineTextView* view = zo_MakeEquationTextView(root, zan_kBlackOnWhiteFill);
    ASSERT_EQ(view->GetSuperView(), &root);
    EXPECT_EQ(view->GetBinding(), 0x35);
    EXPECT_TRUE(view->IsAutoSize());
    view->SetText(zan_CString("y = 2x + 1"));
    zan_SPoint size;
    view->GetSize(size);
    EXPECT_GT(size.h, 20.0);
}
