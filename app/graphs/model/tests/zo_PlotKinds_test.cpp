// Tests of the plot and axis kind lookups and factories.
#include "framework/ui/views/zan_CView.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
// Checks the lookups that turn a kind code into a name, a view or a creator, and the status text
// of a plot point. The factory returned by zo_GetPlotViewFactory is the one zo_CreatePlotView
// draws on, so a class registered in a test takes effect there and has to be cleared again
// afterwards. PercentileView and its subclass let the factory test tell an exact class match from
// an inherited one.
class PercentileView : public zan_CView {
public:
    PercentileView() : zan_CView(nullptr, zan_SRect(0, 0, 10, 10), zan_FourCC("test")) {}
};
class NormalQuantileView : public PercentileView {};

// Not derived from any creator class: the lookups take it as it is, so they must be templates
// working through these accessors. Accepts ignores the placement, so the stored flag alone
// decides.
struct Creator {
    zan_CString name;
    std::uint32_t kind;
    bool accepts;
    [[nodiscard]] const zan_CString& GetName() const { return name; }
    [[nodiscard]] std::uint32_t GetKind() const { return kind; }
    [[nodiscard]] bool Accepts(int /*placement*/) const { return accepts; }
};

std::string Name(std::uint32_t iKind) {
    zan_CString text;
    zo_GetPlotKindName(iKind, text);
    return text.ToStdString();
}
} // namespace

TEST(PlotKinds, NamesComeFromTheListAndUnknownCodesAreEmptyPlots) {
    EXPECT_EQ(Name(zo_kNullPlotKind), "Empty Plot");
    EXPECT_EQ(Name(zan_FourCC("zzzz")), "Empty Plot");
    EXPECT_EQ(Name(zo_kOrderedDotPlotKind), "Line Plot");
    EXPECT_EQ(Name(zo_kBarChartKind), "Bar Chart");
    EXPECT_EQ(Name(zo_kFunctionPlotKind), "Function Plot");
}

TEST(PlotKinds, FactoriesMakeTheRegisteredClassAndTestTheExactClass) {
    auto& factory = zo_GetPlotViewFactory();
    // Emptied first so that the null result below holds whatever was registered earlier in the
    // process.
    factory.Clear();
    EXPECT_EQ(zo_CreatePlotView(zo_kPercentilePlotKind), nullptr);
    factory.Register<PercentileView>(zo_kPercentilePlotKind);
    factory.Register<NormalQuantileView>(zo_kNormalQuantilePlotKind);
    auto view = zo_CreatePlotView(zo_kNormalQuantilePlotKind);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(zo_IsPlotViewOfKind(view.get(), zo_kNormalQuantilePlotKind));
    EXPECT_FALSE(zo_IsPlotViewOfKind(view.get(), zo_kPercentilePlotKind)); // a subclass does not count
    EXPECT_FALSE(zo_IsPlotViewOfKind(view.get(), zo_kDotPlotKind));
    EXPECT_FALSE(zo_IsPlotViewOfKind(nullptr, zo_kNormalQuantilePlotKind));
    EXPECT_EQ(zo_CreateAxisView(zo_kNullAxisViewKind), nullptr);
    factory.Clear();
}

TEST(PlotKinds, PointStatusTextsKeepTheirSignificantZeros) {
    const double kNaN = std::nan("");
    const double kInf = std::numeric_limits<double>::infinity();
    // Fractions show five significant digits with zeros kept, so 0.4536 gives 0.45360, while whole
    // values such as 3e9 show no decimals. The number of decimals is fixed before rounding, which
    // is why 1e-12 ends in six digits. A NaN or infinite y is dropped with its comma, an infinite
    // x becomes NAN, and an empty label keeps the space after it.
    struct Case {
        const char* label;
        double x;
        double y;
        const char* text;
    } const kCases[] = {
        {"Ann", 2.5, kNaN, "Ann (2.5000)"},
        {"Ann", 2.5, kInf, "Ann (2.5000)"}, // an infinite second value is left out
        {"0.3", 0.3, 0.5, "0.3 (0.30000, 0.50000)"},
        {"1.25", 1.25, 2.0, "1.25 (1.2500, 2)"},
        {"", 0.4536, 1.748, " (0.45360, 1.7480)"},
        {"", -657.9, 0.0061811, " (-657.90, 0.0061811)"},
        // 1e-12 is stored just below itself and rounds up to 100000e-17
        {"", 1e-12, kNaN, " (0.00000000000100000)"},
        {"", 0.0625, kNaN, " (0.062500)"},
        {"", -2.0, 3e9, " (-2, 3000000000)"},
        {"", kInf, kNaN, " (NAN)"},
    };
    for (const Case& c : kCases) {
        zan_CString text;
        zo_FormatPlotPointStatus(zan_CString(c.label), c.x, c.y, text);
        EXPECT_EQ(text.ToStdString(), c.text) << c.x << ", " << c.y;
    }
}

TEST(PlotKinds, CreatorLookups) {
    std::vector<Creator*> empty;
    std::vector<Creator*> accepting;
    EXPECT_EQ(zo_FindDefaultCreator(empty, 0), nullptr);
    EXPECT_EQ(zo_FindCreatorByKind(empty, zo_kDotPlotKind), nullptr);
    zo_CollectAcceptingCreators(empty, 0, accepting);
    EXPECT_TRUE(accepting.empty());

    Creator dot{zan_CString("Dot Plot"), zo_kDotPlotKind, false};
    Creator scatter{zan_CString("Scatter Plot"), zo_kScatterPlotKind, true};
    Creator box{zan_CString("Box Plot"), zo_kBoxPlotKind, true};
    std::vector<Creator*> registry{&dot, &scatter, &box};
    // The default is the first creator that accepts: dot comes earlier in the list but refuses.
    EXPECT_EQ(zo_FindDefaultCreator(registry, 0), &scatter);
    zo_CollectAcceptingCreators(registry, 0, accepting);
    EXPECT_EQ(accepting, (std::vector<Creator*>{&scatter, &box}));
    EXPECT_EQ(zo_FindCreatorByName(registry, zan_CString("Box Plot")), &box);
    EXPECT_EQ(zo_FindCreatorByName(registry, zan_CString("box plot")), nullptr);
    // The lookup by kind does not ask for acceptance, so it finds dot although dot refuses.
    EXPECT_EQ(zo_FindCreatorByKind(registry, zo_kDotPlotKind), &dot);
}
