// Tests of the proportional axis: its percentage bounds, its split engine and its stream form.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/axes/zo_CAxisArchiver.h"
#include "app/graphs/model/axes/zo_CProportionalAxis.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace graph_test;

namespace {

/** A proportional axis whose requested bounds a test can set. */
class CTestAxis : public zo_CProportionalAxis {
public:
    using zo_CCellLinearAxis::StoreRequestedBounds;
};

/** Counts the axis's 'AXch'. */
struct CChanges : zan_MReceiver {
    // Listening starts here, so changes made to the axis before the counter is built are not
    // counted.
    explicit CChanges(zo_CAxis& ioAxis) { ListenTo(ioAxis, zo_kAxisChangedCode); }
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    std::int32_t mCount = 0;
};

// A nominal engine that splits cases by a text attribute, with one case for each given name. The
// collection is declared before the engine and so is destroyed after it, which keeps the engine's
// source alive for as long as the engine exists.
struct CNamesSplit {
    explicit CNamesSplit(const std::vector<std::string>& iNames) : data(static_cast<int32_t>(iNames.size())) {
        group = data.AddTexts("g", iNames);
        engine.SetSource(data.Get());
        engine.SetCategoryAttribute(group);
    }
    CTestCollection data;
    zo_CAttributeReference group;
    zo_CNominalAnalysisEngine engine{0};
};

} // namespace

TEST(ProportionalAxis, DataFromNoneToAllFitsZeroTo105) {
    CTestAxis axis;
    CChanges changes(axis);
    axis.SetBounds(0.0, 100.0);
    EXPECT_DOUBLE_EQ(axis.GetLowerBound(), 0.0);
    EXPECT_DOUBLE_EQ(axis.GetUpperBound(), 105.0);
    // SetBounds announces the change itself, unlike ApplyRequestedBounds in the next test, which
    // leaves that to its caller.
    EXPECT_EQ(changes.mCount, 1);
    axis.SetBounds(0.0, 100.0);
    EXPECT_EQ(changes.mCount, 1) << "unchanged bounds send nothing";

    // Reversed or NaN data give the whole range, equal data ten more.
    const struct {
        double low;
        double high;
        double lower;
        double upper;
    } cases[] = {{50.0, 10.0, 0.0, 105.0}, {NAN, 20.0, 0.0, 105.0}, {40.0, 40.0, 39.0, 53.0}};
    // The equal data 40 and 40 first become 40 to 50, and the fit then adds 1 below and 3 above,
    // giving 39 to 53.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        axis.SetBounds(c.low, c.high);
        EXPECT_DOUBLE_EQ(axis.GetLowerBound(), c.lower);
        EXPECT_DOUBLE_EQ(axis.GetUpperBound(), c.upper);
    }
}

TEST(ProportionalAxis, RequestedBoundsAreHeldWithinThePercentages) {
    // Each row breaks one rule: 300 is cut to 105, -50 is raised to 0, and pinning at zero
    // overrides the requested 20. The reversed pair 250 and 80 is put in order as well as limited,
    // and its upper end comes out at 100, not at 105.
    const struct {
        double low;
        double high;
        bool pinned;
        double lower;
        double upper;
    } cases[] = {{10.0, 300.0, false, 10.0, 105.0},
                 {-50.0, 60.0, false, 0.0, 60.0},
                 {250.0, 80.0, false, 80.0, 100.0},
                 {20.0, 80.0, true, 0.0, 80.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " " << c.high);
        CTestAxis axis;
        if (c.pinned)
            axis.SetPinnedAtZero(true);
        // This records the request without moving the axis, which is why ApplyRequestedBounds
        // still has something to change below.
        axis.StoreRequestedBounds(c.low, c.high);
        CChanges changes(axis);
        EXPECT_TRUE(axis.ApplyRequestedBounds());
        EXPECT_DOUBLE_EQ(axis.GetLowerBound(), c.lower);
        EXPECT_DOUBLE_EQ(axis.GetUpperBound(), c.upper);
        EXPECT_DOUBLE_EQ(axis.GetRequestedLower(), c.lower) << "stored back as requested";
        EXPECT_DOUBLE_EQ(axis.GetRequestedUpper(), c.upper);
        EXPECT_EQ(changes.mCount, 0) << "the caller announces the change";
        // The corrected values were stored back as the request, so request and bounds now agree
        // and there is nothing left to apply.
        EXPECT_FALSE(axis.ApplyRequestedBounds()) << "a second time changes nothing";
    }
    // A drag's dilation stays inside too.
    CTestAxis axis;
    axis.SetBounds(0.0, 100.0);
    // Growing 0 to 105 threefold about 0 would put the upper bound at 315, so the limit has to act
    // here too.
    axis.Dilate(0.0, 3.0);
    EXPECT_DOUBLE_EQ(axis.GetUpperBound(), 105.0);
}

TEST(ProportionalAxis, TheSplitEngineGivesCategoriesWithoutDividingTheAxis) {
    // Held by pointer so that the engine can be destroyed below while the axis lives on.
    auto split = std::make_unique<CNamesSplit>(std::vector<std::string>{"a", "b", "a", "c"});
    CTestAxis axis;
    EXPECT_EQ(axis.GetTotalCount(), 0);
    axis.SetNominalEngine(&split->engine, true);
    EXPECT_EQ(axis.GetSplitEngine(), &split->engine);
    EXPECT_EQ(axis.GetCellCount(), 1) << "one scale";
    EXPECT_EQ(axis.GetTotalCount(), 4);
    struct CNames : zo_UNominal::CDoToEachCategoryFunc {
        void operator()(int32_t, const zan_CString& iName, int32_t iCount, int32_t) override {
            text += iName.ToStdString() + std::to_string(iCount) + " ";
        }
        std::string text;
    } names;
    // The order a, b, c is both the order of first appearance and the alphabetical one, so this
    // text does not tell the two apart.
    axis.DoToEachCategory(names);
    EXPECT_EQ(names.text, "a2 b1 c1 ");
    axis.SetNominalEngine(&split->engine, false);
    EXPECT_TRUE(split->engine.IsRegistered(&axis, zo_CNominalAnalysisEngine::kCategoriesChanged));
    // The axis does not own the engine. When the engine goes, the axis must drop its pointer, or
    // the calls below would read a deleted object; without an engine it reports no cases and
    // visits no categories.
    split.reset();
    EXPECT_EQ(axis.GetSplitEngine(), nullptr);
    EXPECT_EQ(axis.GetTotalCount(), 0);
    CNames none;
    axis.DoToEachCategory(none);
    EXPECT_EQ(none.text, "");
}

TEST(ProportionalAxis, ItsLevelIsEmptyAndReadingRestoresTheNumericAxis) {
    EnsureGraphRegistered();
    zo_CProportionalAxis axis(1);
    axis.SetBounds(0.0, 100.0);
    const Bytes bytes =
        CaptureBytes([&](zan_CWriteStream& ioStream) { zo_CAxisArchiver::Get().WriteAxis(ioStream, axis); });
    // Tag 'axpr', four levels; the last, 'axpr', of size 0 ends the header.
    const Bytes tail = {'a', 'x', 'p', 'r', 0, 0};
    // The comparison below copies the first eight bytes, so the stream must hold more than that.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{'a', 'x', 'p', 'r', 0, 0, 0, 4}));
    // The search skips the leading tag because that tag is followed by the count bytes 0, 0, 0, 4
    // and would match the tail pattern by itself, so the check would pass without an empty level.
    const auto at = std::search(bytes.begin() + 4, bytes.end(), tail.begin(), tail.end());
    EXPECT_NE(at, bytes.end());
    std::unique_ptr<zo_CAxis> read;
    EXPECT_EQ(ReadBytes(bytes,
                        [&](zan_CReadStream& ioStream) { zo_CAxisArchiver::Get().ReadAxis(ioStream, read); }),
              0);
    auto* back = dynamic_cast<zo_CProportionalAxis*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetKind(), 5);
    // The 'axpr' level is empty, so the bounds have to come from the levels written before it.
    EXPECT_DOUBLE_EQ(back->GetLowerBound(), 0.0);
    EXPECT_DOUBLE_EQ(back->GetUpperBound(), 105.0);
    EXPECT_EQ(back->GetSplitEngine(), nullptr);
}
