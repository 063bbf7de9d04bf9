// The grid of cell engines: order, shared formula changes, the relayed 'NSdc'.
#include "SummaryTestSupport.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/formula/zo_CFormula.h"
#include "app/summary_tables/zo_CBreakdownWorlds.h"

using namespace summary_test;

TEST(BreakdownWorlds, RowMajorEnginesSharedFormulasAndOneRelayPerNamespaceChange) {
    EnsureRegistered();
    CTestCollection data(3);
    zo_CBreakdownWorlds worlds(3, 2, 0);
    ASSERT_EQ(worlds.GetRowCount(), 3);
    ASSERT_EQ(worlds.GetColumnCount(), 2);
    std::set<const zo_CBreakdownAnalysisEngine*> distinct;
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 2; ++c) {
            distinct.insert(worlds.GetEngine(r, c));
            // Elements run along the rows: with two columns, the engine at row 2, column 1 is
            // element 2 * 2 + 1 = 5.
            EXPECT_EQ(worlds.GetElement(static_cast<size_t>(r * 2 + c)), worlds.GetEngine(r, c));
        }
    // Six different pointers show that no two cells share an engine.
    EXPECT_EQ(distinct.size(), 6u);

    worlds.SetSource(data.Get());
    EXPECT_EQ(worlds.GetSource(), data.Get());
    EXPECT_EQ(worlds.GetEngine(2, 1)->GetSource(), data.Get());

    zo_CFormula count;
    count.SetFromListItem(768, 10);
    worlds.AddFormula(count);
    zo_CFormula mean;
    mean.SetFromListItem(768, 11);
    worlds.AddFormula(count);
    // Index -1 addresses the last formula. After two adds of the count that is index 1, which must
    // then read as the mean in each of the six engines.
    worlds.SetFormula(-1, mean, false);
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 2; ++c) {
            ASSERT_EQ(worlds.GetEngine(r, c)->CountFormulas(), 2);
            EXPECT_EQ(worlds.GetEngine(r, c)->GetFormula(1)->GetText(), mean.GetText());
        }

    // The trace listens for both codes, so the missing 'FLfc' in the result shows that the grid
    // does not pass it on, while one 'NSdc' from one engine arrives once.
    CTrace trace(worlds, {"NSdc", "FLfc"});
    worlds.GetEngine(1, 0)->BroadcastCode(zan_FourCC("NSdc"));
    worlds.GetEngine(1, 0)->BroadcastCode(zan_FourCC("FLfc"));
    EXPECT_EQ(trace.Joined(), "NSdc");
}
