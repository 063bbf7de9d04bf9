// Tests of the plot-kind registry and the creators' acceptance tests.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CAxisArchiver.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/plots/zo_CPlotCreator.h"
#include "app/graphs/model/plots/zo_UPlotCreators.h"

#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <gtest/gtest.h>

#include <string>

using namespace graph_test;

namespace {

// Joins the names in the order the list came in, so a comparison with the result checks order as
// well as membership. The separator is added only once a name is there, and an empty list gives an
// empty string.
std::string Offered(const zo_CAttributePlacement& iPlacement) {
    std::vector<zo_CInquiryCreator*> accepting;
    zo_ListAcceptingCreators(iPlacement, accepting);
    std::string names;
    zan_CString name;
    for (zo_CInquiryCreator* creator : accepting) {
        creator->GetName(name);
        names += (names.empty() ? "" : ", ") + std::string(name.View());
    }
    return names;
}

// A creator of a made-up kind that accepts everything, for registry order.
class CAnyCreator : public zo_CPlotCreator {
public:
    CAnyCreator(std::int32_t iPriority, std::uint32_t iKind) : zo_CPlotCreator(iPriority), mKind(iKind) {}
    // The registry tests read just the kind, the priority order and the acceptance, so no plot is
    // made here.
    std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t) const override { return nullptr; }
    std::uint32_t GetKind() const override { return mKind; }
    bool Accepts(const zo_CAttributePlacement&) const override { return true; }

private:
    std::uint32_t mKind;
};

// Puts a space after each code, the last one too, which is why the expected strings end in a
// space.
std::string Kinds(const zo_SCreatorRegistry& iRegistry) {
    std::string kinds;
    for (const zo_CInquiryCreator* creator : iRegistry.mCreators)
        kinds += CodeText(creator->GetKind()) + " ";
    return kinds;
}

} // namespace

TEST(PlotCreators, KindsOfferedFollowTheAxesNeverTheLegend) {
    EnsureGraphRegistered();
    CTestCollection data(1);
    const zo_CAttributeReference a = data.AddNumbers("a", {1});
    const zo_CAttributeReference b = data.AddNumbers("b", {2});
    const zo_CAttributeReference c = data.AddNumbers("c", {3});
    struct Case {
        int h, v; // -1 none, 0 categorical, 1 numeric
        std::string offered;
    } const cases[] = {
        {-1, -1, "Empty Plot, Function Plot"},
        {0, -1, "Bar Chart, Ribbon Chart"},
        {-1, 1, "Dot Plot, Line Plot, Histogram, Ntigram, Box Plot, Percentile Plot, Normal Quantile Plot"},
        {0, 0, "Breakdown Plot"},
        {1, 1, "Scatter Plot, Line Scatter Plot"},
        {1, 0, "Dot Plot, Line Plot, Histogram, Ntigram, Box Plot, Percentile Plot, Normal Quantile Plot"},
    };
    for (const Case& entry : cases) {
        // Repeats each axis placement with no legend, a categorical one and a numeric one. The
        // expected list stays the same, so a creator that began to look at the legend would fail
        // here.
        for (int legend = -1; legend <= 1; ++legend) {
            SCOPED_TRACE(std::to_string(entry.h) + " " + std::to_string(entry.v) + " " +
                         std::to_string(legend));
            zo_CAttributePlacement placement;
            // At -1 the place is left empty; otherwise the last argument tells whether the
            // attribute is treated as numeric, so 0 passes false and 1 passes true.
            if (entry.h >= 0)
                placement.PlaceAttribute(0, a, entry.h == 1);
            if (entry.v >= 0)
                placement.PlaceAttribute(1, b, entry.v == 1);
            if (legend >= 0)
                placement.PlaceAttribute(2, c, legend == 1);
            EXPECT_EQ(Offered(placement), entry.offered);
        }
    }
}

TEST(PlotCreators, LookupsByNameAndKind) {
    EnsureGraphRegistered();
    zo_CInquiryCreator* desc = zo_FindCreatorByName(zan_CString("Descriptive Statistics Plot"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->GetKind(), zo_kDescPlotKind);
    // A creator can be registered and found by name yet refuse a placement. This one refuses the
    // empty placement, in line with the two names offered for it in the test above.
    EXPECT_FALSE(desc->Accepts(zo_CAttributePlacement()));
    // The lookup by name minds upper and lower case: the same words with capitals name a
    // registered creator, as the end of this test shows.
    EXPECT_EQ(zo_FindCreatorByName(zan_CString("scatter plot")), nullptr);
    // The code for no kind must give null both through the program's lookup and through the search
    // of the registry itself.
    EXPECT_EQ(zo_FindCreatorOfKind(zo_kNoPlotKind), nullptr);
    EXPECT_EQ(zo_CInquiryCreator::FindByKind(zo_CInquiryCreator::GetCreators(), zo_kNoPlotKind), nullptr);
    zo_CInquiryCreator* scatter = zo_FindCreatorOfKind(zo_kScatterPlotKind);
    ASSERT_NE(scatter, nullptr);
    zan_CString name;
    scatter->GetName(name);
    EXPECT_EQ(name, zan_CString("Scatter Plot"));
}

TEST(PlotCreators, ProgramRegistryIsSortedByPriorityKeepingRegistrationOrder) {
    EnsureGraphRegistered();
    zo_SCreatorRegistry& registry = zo_CInquiryCreator::GetSortedCreators(zo_CInquiryCreator::GetCreators());
    // Creators of equal priority stand in the order they were registered, so moving a registration
    // can change this string even when no priority changes.
    EXPECT_EQ(Kinds(registry), "plbc plbd plnl plsc pldt plod plls plrb plfn plhs plnt plbx plpr plnq plds ");
}

TEST(PlotCreators, LocalRegistryOrderAndLateRegistration) {
    zo_SCreatorRegistry registry;
    // An empty registry can be sorted, and its default creator is null.
    EXPECT_EQ(zo_FindDefaultCreator(zo_CInquiryCreator::GetSortedCreators(registry).mCreators,
                                    zo_CAttributePlacement()),
              nullptr);
    // The priorities come in as 2, 1, 1. Sorting puts the lower number first and keeps the two
    // equal ones as registered, which gives B1, C1, A2.
    zo_CInquiryCreator::RegisterCreator(registry, std::make_unique<CAnyCreator>(2, zan_FourCC("kdA2")));
    zo_CInquiryCreator::RegisterCreator(registry, std::make_unique<CAnyCreator>(1, zan_FourCC("kdB1")));
    zo_CInquiryCreator::RegisterCreator(registry, std::make_unique<CAnyCreator>(1, zan_FourCC("kdC1")));
    EXPECT_EQ(Kinds(zo_CInquiryCreator::GetSortedCreators(registry)), "kdB1 kdC1 kdA2 ");
    zo_CInquiryCreator::RegisterCreator(registry, std::make_unique<CAnyCreator>(0, zan_FourCC("kdD0")));
    // Registering after a sort clears the flag, so the next call of GetSortedCreators has to sort
    // again before the order can be relied on.
    EXPECT_FALSE(registry.mSorted);
    EXPECT_EQ(Kinds(zo_CInquiryCreator::GetSortedCreators(registry)), "kdD0 kdB1 kdC1 kdA2 ");
    // Every creator here accepts everything, so the default is simply the first in the list. The
    // list is read directly, which works because the line above has just sorted it.
    EXPECT_EQ(zo_FindDefaultCreator(registry.mCreators, zo_CAttributePlacement())->GetKind(),
              zan_FourCC("kdD0"));
}

TEST(PlotCreators, EveryCreatorMakesItsKindWithAnEngineAndTheArchiverKnowsIt) {
    EnsureGraphRegistered();
    const zo_SCreatorRegistry& registry = zo_CInquiryCreator::GetSortedCreators(zo_CInquiryCreator::GetCreators());
    // A newly registered creator changes this count and also the string of codes in the sorting
    // test.
    ASSERT_EQ(registry.mCreators.size(), 15u);
    for (const zo_CInquiryCreator* creator : registry.mCreators) {
        SCOPED_TRACE(CodeText(creator->GetKind()));
        std::unique_ptr<zo_CInquiry> made = creator->CreatePlot(0x3501);
        // CreatePlot hands over a zo_CInquiry, so the cast is needed to reach what a plot adds.
        // The plot stays owned by the unique_ptr, and this pointer is good for one pass of the
        // loop.
        auto* plot = dynamic_cast<zo_CPlot*>(made.get());
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetKind(), creator->GetKind());
        // The kind's code is also the plot's archive ID, and the archiver is asked for that same
        // code two lines below. The three must agree for a plot to be written and read back as its
        // own kind.
        EXPECT_EQ(plot->GetArchiveID(), creator->GetKind());
        EXPECT_NE(plot->GetAnalysisEngine(), nullptr);
        EXPECT_TRUE(zo_CPlotArchiver::Instance().IsRegistered(creator->GetKind()));
        zan_CString kindName;
        zan_CString creatorName;
        // The name reached through the kind and the name the creator gives are fetched separately,
        // and a rename has to reach both.
        zo_GetPlotKindName(plot->GetKind(), kindName);
        creator->GetName(creatorName);
        EXPECT_EQ(kindName, creatorName);
    }
    for (const char* axis : {"axnl", "axcd", "axcl", "axpr"})
        EXPECT_TRUE(zo_CAxisArchiver::Get().IsRegistered(Code(axis))) << axis;
}
