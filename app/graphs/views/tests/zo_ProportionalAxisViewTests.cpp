// Tests of the proportional axis view: split labels, their turning, the thickness and the sentence.
#include "ViewsTestSupport.h"

#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CProportionalAxisView.h"

#include "app/graphs/model/axes/zo_CProportionalAxis.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingRealNugget.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace views_test;

namespace {

/** A proportional axis 0 .. 105 split by a categorical attribute, and its view in a root view. */
struct CSplitAxis {
    // Makes one case for each name, so a category's share follows from how often its name is
    // repeated. The engine gets its source and category attribute before it is handed to the axis,
    // and the view is set up last, on an axis that already has its bounds and label.
    CSplitAxis(const std::vector<std::string>& iNames, std::int32_t iOrientation)
        : mData(static_cast<std::int32_t>(iNames.size())) {
        EnsureViewsRegistered();
        mG = mData.AddTexts("g", iNames);
        mEngine.SetSource(mData.Get());
        mEngine.SetCategoryAttribute(mG);
        mAxis.SetNominalEngine(&mEngine, true);
        mAxis.SetBounds(0.0, 100.0);
        mAxis.SetAnimationFactor(1.0, false);
        mAxis.SetLabel(zan_CString("share"));
        mView = std::make_unique<zo_CProportionalAxisView>();
        mView->SetUp(&mRoot, nullptr, 0, &mAxis, iOrientation);
        if (iOrientation == zo_kHorizontalAxis) {
            mView->SetFrame(zan_SRect(0, 0, 400, 60));
            mView->SetPixelRange(0.0, 400.0);
        } else {
            mView->SetFrame(zan_SRect(0, 0, 80, 400));
            // The range runs backwards because pixel rows grow downwards while values on a
            // vertical axis grow upwards.
            mView->SetPixelRange(400.0, 0.0);
        }
    }
    /** The split labels' points and the drawer, as the view's drawing places them. */
    zo_CProportionalAxisView::DrawOneSplitLabel Labels(zan_win_CImageSurface& ioSurface) {
        zan_CBitmapCanvas canvas(nullptr, ioSurface);
        zan_CViewContext context(canvas, *mView);
        // The 30.0 is the labels' position across the axis: it comes back as the vertical
        // coordinate on a horizontal axis and as the horizontal one on a vertical axis. The total
        // count is what turns a category's count into its share.
        zo_CProportionalAxisView::DrawOneSplitLabel draw(context, *mView, 30.0, mAxis.GetTotalCount());
        mAxis.DoToEachCategory(draw);
        return draw;
    }
    CRootView mRoot{zan_SRect(0, 0, 600, 600), nullptr};
    CTestCollection mData;
    zo_CAttributeReference mG;
    zo_CNominalAnalysisEngine mEngine{0};
    zo_CProportionalAxis mAxis;
    // Declared last so that it is destroyed first, while the axis and the root view it was set up
    // with still exist. For the same reason the engine stands before the axis that is given its
    // address.
    std::unique_ptr<zo_CProportionalAxisView> mView;
};

// Spells out counts as one name for each case, in the given order: {"a", 2}, {"b", 1} becomes a,
// a, b.
std::vector<std::string> Counts(const std::vector<std::pair<std::string, int>>& iCounts) {
    std::vector<std::string> names;
    for (const auto& [name, count] : iCounts)
        names.insert(names.end(), static_cast<std::size_t>(count), name);
    return names;
}

} // namespace

TEST(ProportionalAxisView, SplitLabelsSitAtTheMiddleOfEachShare) {
    for (const std::int32_t orientation : {zo_kHorizontalAxis, zo_kVerticalAxis}) {
        SCOPED_TRACE(orientation);
        CSplitAxis axis(Counts({{"a", 2}, {"b", 2}, {"c", 6}}), orientation);
        zan_win_CImageSurface surface(600, 600);
        const auto draw = axis.Labels(surface);
        ASSERT_EQ(draw.GetPoints().size(), 3u);
        // Of ten cases a holds 2, b holds 2 and c holds 6. Their shares run from 0 to 20, 20 to 40
        // and 40 to 100 percent, with the middles at 10, 30 and 70.
        const double percents[] = {10.0, 30.0, 70.0};
        for (std::size_t i = 0; i < 3; ++i) {
            const double p = axis.mView->ValueToPixel(0, percents[i]);
            const zan_SPoint expected = orientation == zo_kHorizontalAxis
                                            ? zan_SPoint(p + axis.mView->GetLowPixel(), 30.0)
                                            : zan_SPoint(30.0, p + axis.mView->GetHighPixel());
            EXPECT_EQ(draw.GetPoints()[i], expected) << i;
        }
        // Short names do not overlap: along a horizontal axis unturned, along a vertical one turned up.
        zan_SPoint extent;
        // False says that the names need not turn because of an overlap; the extent is filled in
        // all the same.
        EXPECT_FALSE(axis.mView->GetSplitLabelExtent(extent));
        EXPECT_EQ(extent, zan_SPoint(20.0, 20.0)) << "at least 20 by 20";
        EXPECT_EQ(draw.GetRotation().mKind,
                  orientation == zo_kHorizontalAxis ? zan_kRotateNone : zan_kRotateUp);
        EXPECT_EQ(draw.GetAlignment().GetVerticalKind(),
                  orientation == zo_kHorizontalAxis ? zan_kTextTop : zan_kTextBottom);
    }
}

TEST(ProportionalAxisView, OverlappingNamesTurnAcrossTheAxisAndWidenIt) {
    const std::string longName = "a rather long category name";
    // Each name has a single case, so each share is a third of the 400 pixels, about 133. The
    // names are wider than that and would run into each other unless they are turned.
    CSplitAxis axis(Counts({{longName + " 1", 1}, {longName + " 2", 1}, {longName + " 3", 1}}),
                    zo_kHorizontalAxis);
    zan_SPoint extent;
    ASSERT_TRUE(axis.mView->GetSplitLabelExtent(extent));
    const zan_STextStyle& plain = zan_GetDefaultTextStyles().GetPlainStyle();
    // The expected width is measured at run time in the style the labels use, so the test does not
    // depend on the font's metrics on the machine.
    double widest = 0.0;
    for (const char* suffix : {" 1", " 2", " 3"})
        widest = std::max(widest, zan_MeasureTextOnScreen(zan_CString((longName + suffix).c_str()), plain).h);
    EXPECT_DOUBLE_EQ(extent.h, widest);
    zan_win_CImageSurface surface(600, 600);
    const auto draw = axis.Labels(surface);
    EXPECT_EQ(draw.GetRotation().mKind, zan_kRotateUp);
    EXPECT_EQ(draw.GetAlignment().GetVerticalKind(), zan_kTextMiddle);

    // The thickness: 7, the widest numeric label with its "%", and the turned names' width.
    zan_SPoint labels;
    zo_FindMaxTickLabelExtent(axis.mAxis.GetLowerBound(), axis.mAxis.GetUpperBound(),
                              axis.mAxis.GetTickSpacing(), labels);
    const double percent = zan_MeasureTextOnScreen(zan_CString("%"), zo_GetAxisLabelStyle()).h;
    EXPECT_DOUBLE_EQ(axis.mView->GetThickness(), 7.0 + labels.h + percent + widest);

    // Without the split engine nothing is measured or drawn.
    axis.mAxis.SetNominalEngine(nullptr, false);
    // The width is one pixel more than the frame's 400, so this is a real change of size before
    // the extent is asked for again without the engine.
    axis.mView->SetSize(zan_SPoint(401.0, 60.0));
    EXPECT_FALSE(axis.mView->GetSplitLabelExtent(extent));
    EXPECT_TRUE(axis.Labels(surface).GetPoints().empty());
}

TEST(ProportionalAxisView, TheSentenceGivesTheBoundsInPercent) {
    CSplitAxis axis(Counts({{"a", 1}, {"b", 1}}), zo_kHorizontalAxis);
    // Builds the control text afresh on each call, so it reflects the axis as it is at that
    // moment. It returns the whole sentence and the number of real-number nuggets, which are the
    // fields a user can edit; nuggets of other types fail the cast and add nothing.
    const auto sentence = [&] {
        zan_CControlText text;
        axis.mView->MakeControlText(text);
        zan_CString all;
        text.GetText(all);
        std::int32_t fields = 0;
        for (std::int32_t i = 0; i < text.GetNuggetCount(); ++i)
            fields += dynamic_cast<zan_CNotifyingRealNugget*>(text.NuggetAt(i)) != nullptr ? 1 : 0;
        return std::make_pair(all.ToStdString(), fields);
    };
    const auto [open, openFields] = sentence();
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // that the sentence begins with this text.
    EXPECT_EQ(open.rfind("\r\n  The share axis is horizontal  from ", 0), 0u) << open;
    EXPECT_NE(open.find("% to "), std::string::npos) << open;
    EXPECT_EQ(open.back(), '%');
    EXPECT_EQ(openFields, 2);
    // Pinning turns the lower bound from an editable field into the fixed text 0%, which leaves
    // the upper bound as the one field.
    axis.mAxis.SetPinnedAtZero(true);
    const auto [pinned, pinnedFields] = sentence();
    EXPECT_NE(pinned.find(" from 0% to "), std::string::npos) << pinned;
    EXPECT_EQ(pinnedFields, 1) << "only the upper bound is a field";
    EXPECT_DOUBLE_EQ(axis.mAxis.GetLowerBound(), 0.0);
}

TEST(ProportionalAxisView, TheGraphMakesItForTheProportionalAxisAndItsLabelsEndInPercent) {
    EnsureViewsRegistered();
    std::unique_ptr<zan_CView> made = zo_CreateAxisView(zo_kProportionalAxisViewKind);
    EXPECT_NE(dynamic_cast<zo_CProportionalAxisView*>(made.get()), nullptr);
    CSplitAxis axis(Counts({{"a", 1}, {"b", 1}}), zo_kHorizontalAxis);
    zan_CString suffix;
    axis.mView->GetSuffix(suffix);
    EXPECT_EQ(suffix, zan_CString("%"));
    auto surface = Render(*axis.mView, 400, 60);
    // Counting starts at row 5, so ink in the topmost rows alone cannot satisfy the check.
    EXPECT_GT(CountPixels(*surface, 0, 5, 400, 60), 0) << "labels and names drawn";
}

TEST(ProportionalAxisView, ARibbonChartsShareAxisIsSplitByItsCategories) {
    CGraphDocument d(6);
    d.Graph().PlaceAttribute(d.mG, 0, -1);
    d.Graph().SetPlotKindByName(zan_CString("Ribbon Chart"));
    zo_CGraphView& view = d.MakeView();
    zo_CProportionalAxis* axis = nullptr;
    zo_CProportionalAxisView* shares = nullptr;
    // The test does not assume which of the two placements the ribbon chart gives to the shares,
    // so it looks at both and recognises the axis by the type of its view.
    for (std::int32_t placement : {0, 1})
        if (zo_CAxisWrapperView* wrapper = view.GetAxisWrapper(placement))
            if (auto* found = dynamic_cast<zo_CProportionalAxisView*>(wrapper->GetAxisView())) {
                shares = found;
                axis = found->GetProportionalAxis();
            }
    ASSERT_NE(shares, nullptr) << "the ribbon chart's share axis has the proportional view";
    ASSERT_NE(axis, nullptr);
    ASSERT_NE(axis->GetSplitEngine(), nullptr);
    // The split must come from the attribute placed on the graph: six cases in three categories,
    // with the total taken over the cases and not over the categories.
    EXPECT_EQ(axis->GetSplitEngine()->GetCategoryCount(), 3);
    EXPECT_EQ(axis->GetTotalCount(), 6);
    EXPECT_EQ(axis->GetCellCount(), 1) << "one percentage scale";
    EXPECT_LE(axis->GetUpperBound(), 105.0);
    EXPECT_GE(axis->GetLowerBound(), 0.0);
}
