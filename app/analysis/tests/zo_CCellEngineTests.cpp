// The cell, univariate, distribution and cell-count engines: cell positions, visits, streams, selection.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CCellCountAnalysisEngine.h"
#include "app/analysis/zo_CDistributionAE.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace analysis_test;

namespace {

/** Records every visited value as "case:value@cell/legend". */
class CVisits : public zo_UAnalysis::CDoToEachValueFunc {
public:
    // A selected case gets a star after its legend, so case 4 with the value -2.5 in cell 0 and
    // legend 1, selected, reads "4:-2.5@0/1*". %g drops trailing zeros, which lets 3.0 be expected
    // as plain "3".
    void operator()(double iValue, int32_t iCell, int32_t iLegend, int32_t iCase, bool iSelected) override {
        char text[64];
        std::snprintf(text, sizeof text, "%d:%g@%d/%d%s", iCase, iValue, iCell, iLegend,
                      iSelected ? "*" : "");
        // The space goes in front of an entry unless it is the first, so the expected texts have
        // no space at either end.
        mText += (mText.empty() ? "" : " ") + std::string(text);
    }
    std::string mText;
};

/** The level ids and sizes of a record: u16 0, u16 count, then (u32 id, u16 size) per level. */
std::vector<std::pair<std::string, int>> Levels(const Bytes& iRecord) {
    // The table of levels is read from bytes 2 and up, high byte first; the level bodies behind it
    // are not looked at. Level 1, for example, has its id in bytes 10 to 13 and its size in bytes
    // 14 and 15.
    std::vector<std::pair<std::string, int>> levels;
    const int count = iRecord[2] << 8 | iRecord[3];
    for (int i = 0; i < count; ++i) {
        const size_t at = 4 + 6 * static_cast<size_t>(i);
        levels.emplace_back(
            std::string(iRecord.begin() + static_cast<long>(at), iRecord.begin() + static_cast<long>(at) + 4),
            iRecord[at + 4] << 8 | iRecord[at + 5]);
    }
    return levels;
}

} // namespace

TEST(CellAnalysisEngine, CellPositionFollowsTheCategoricalAttribute) {
    CTestCollection data(1);
    const zo_CAttributeReference a = data.AddNumbers("a", {1});
    const zo_CAttributeReference b = data.AddNumbers("b", {2});
    const zo_CAttributeReference empty;
    struct SCase {
        char mFirst;
        char mSecond;
        int32_t mPosition;
    };
    // n numeric, c categorical, - empty.
    const SCase cases[] = {{'n', 'c', 1}, {'c', 'n', 0}, {'n', '-', 1}, {'-', 'n', 0},
                           {'c', '-', 0}, {'-', 'c', 1}, {'-', '-', -1}};
    // A categorical attribute gives its own position, whatever the other one is. With one numeric
    // attribute alone the cell position is the free one beside it, so 'n','-' gives 1 and '-','n'
    // gives 0. With neither there is none, which is -1.
    for (const SCase& test : cases) {
        // The inner parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        SCOPED_TRACE((std::string{test.mFirst, test.mSecond}));
        zo_CCellAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        engine.SetAttributes({test.mFirst == '-' ? empty : a, test.mSecond == '-' ? empty : b},
                             {test.mFirst == 'c', test.mSecond == 'c', false, false, false});
        EXPECT_EQ(engine.GetCellPosition(), test.mPosition);
    }
}

// Before a category engine is set there are no cells to count, yet the per-case questions still
// have an answer: each case asked about falls in cell 0, and cell 0 counts all 4 cases. Visiting
// values yields nothing in this state.
TEST(CellAnalysisEngine, WithoutACellAxisEngine) {
    CTestCollection data(4);
    const zo_CAttributeReference x = data.AddNumbers("x", {1, 2, 3, 4});
    zo_CUnivariateAE engine(0);
    engine.SetSource(data.Get());
    engine.SetAttributes({x}, {false});
    EXPECT_FALSE(engine.IsReady());
    EXPECT_EQ(engine.GetCellCount(), 0);
    EXPECT_EQ(engine.GetCellOfCase(2), 0);
    EXPECT_EQ(engine.GetCellCaseCount(0), 4);
    EXPECT_EQ(engine.GetMaxCellCaseCount(), 4);
    CVisits visits;
    engine.DoToEachValue(visits);
    EXPECT_TRUE(visits.mText.empty());
}

// The nominal engine is owned by a pointer here so that the test can destroy it while the cell
// engine still refers to it.
TEST(CellAnalysisEngine, CategoryEnginesAreHeardOnceAndDroppedWhenTheyGo) {
    CTestCollection data(3);
    const zo_CAttributeReference x = data.AddNumbers("x", {1, 2, 3});
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "a"});
    zo_CUnivariateAE engine(0);
    engine.SetSource(data.Get());
    engine.SetAttributes({x, g}, {false, true});
    auto nominal = std::make_unique<zo_CNominalAnalysisEngine>(0);
    nominal->SetSource(data.Get());
    nominal->SetCategoryAttribute(g);
    // The categorical attribute g stands second, so the cell position is 1 and an engine given for
    // position 0 does not become the cell axis.
    engine.SetCategoryEngine(0, nominal.get());
    EXPECT_EQ(engine.GetCellAxisEngine(), nullptr) << "position 0 is not the cell position";
    engine.SetCategoryEngine(1, nominal.get());
    engine.SetCategoryEngine(1, nominal.get());
    // Position 1 was given the same engine twice; the count must not grow with the repeated call.
    EXPECT_EQ(engine.GetListenCount(nominal.get()), 3);
    EXPECT_EQ(engine.GetCellCount(), 2);
    EXPECT_EQ(engine.GetMaxCellCaseCount(), 2);

    zo_CNominalAnalysisEngine replacement(0);
    replacement.SetSource(data.Get());
    engine.SetCategoryEngine(1, &replacement);
    EXPECT_EQ(engine.GetListenCount(nominal.get()), 0) << "a replaced category engine is no longer heard";
    // The first engine goes back in before the checks below, and so the local replacement is no
    // longer in use when it is destroyed at the end of the test.
    engine.SetCategoryEngine(1, nominal.get());

    struct CNames : zo_UNominal::CDoToEachCategoryFunc {
        void operator()(int32_t iCategory, const zan_CString& iName, int32_t iCount, int32_t) override {
            mText += std::to_string(iCategory) + iName.ToStdString() + std::to_string(iCount) + " ";
        }
        std::string mText;
    } names;
    engine.DoToEachCell(names);
    // Each entry is the category index, its name and its case count: "a" holds cases 0 and 2, "b"
    // holds case 1.
    EXPECT_EQ(names.mText, "0a2 1b1 ");
    // This test accepts whatever category it is shown, so the -1 below cannot come from a category
    // that failed to match.
    struct CAny : zo_UNominal::CTestCategoryFunc {
        bool operator()(int32_t, const zan_CString&, int32_t, int32_t) override { return true; }
    } any;
    EXPECT_EQ(engine.FindCell(any), -1) << "the cell engine finds no cell";

    // The trace starts after the calls that set category engines, so what it holds at the end
    // comes from destroying the nominal engine: one Aech and no NMcc.
    CTrace trace(engine, {"Aech", "NMcc"});
    trace.ListenToDying(engine);
    nominal.reset();
    EXPECT_EQ(engine.GetCellAxisEngine(), nullptr);
    EXPECT_EQ(trace.Joined(), "Aech");
    EXPECT_FALSE(engine.IsReady());
}

// Of the five values, the empty one, the text and the infinity are passed over, which leaves cases
// 0 and 4. Categories are not numbered by first appearance: "b" and "y" come first in the data but
// have index 1, so case 0 is visited at 1/1 and case 4 at 0/1.
TEST(UnivariateEngine, VisitsFiniteValuesInCellsWithTheirCategories) {
    const double inf = std::numeric_limits<double>::infinity();
    CTestCollection data(5);
    const zo_CAttributeReference v = data.AddValues("v", {Num(3), {}, Text("t"), Num(inf), Num(-2.5)});
    const zo_CAttributeReference g = data.AddTexts("g", {"b", "a", "a", "b", "a"});
    const zo_CAttributeReference legend = data.AddTexts("l", {"y", "x", "x", "x", "y"});
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(data.Get());
    cells.SetCategoryAttribute(g);
    zo_CNominalAnalysisEngine legends(0);
    legends.SetSource(data.Get());
    legends.SetCategoryAttribute(legend);

    // Categorical horizontal, numeric vertical: role 0 is the vertical attribute.
    zo_CUnivariateAE engine(0);
    engine.SetSource(data.Get());
    engine.SetAttributes({g, v, legend}, {true, false, true});
    EXPECT_TRUE(engine.IsRoleSwapped());
    EXPECT_EQ(engine.GetCellPosition(), 0);
    engine.SetCategoryEngine(0, &cells);
    engine.SetCategoryEngine(2, &legends);
    EXPECT_TRUE(engine.HasLegendCategories());
    data->SetCasesSelected(4, true, 1);
    CVisits visits;
    engine.DoToEachValue(visits);
    EXPECT_EQ(visits.mText, "0:3@1/1 4:-2.5@0/1*");

    // Numeric vertical alone: swapped, cell position 0 (empty), every value in cell 0.
    zo_CNominalAnalysisEngine none(0);
    // This engine has a source but no category attribute. Setting it is still enough for the
    // values to be visited, all with cell 0 and legend 0.
    none.SetSource(data.Get());
    zo_CUnivariateAE alone(0);
    alone.SetSource(data.Get());
    alone.SetAttributes({zo_CAttributeReference(), v}, {false, false});
    EXPECT_TRUE(alone.IsRoleSwapped());
    EXPECT_EQ(alone.GetCellPosition(), 0);
    alone.SetCategoryEngine(0, &none);
    CVisits plain;
    alone.DoToEachValue(plain);
    EXPECT_EQ(plain.mText, "0:3@0/0 4:-2.5@0/0*");
    alone.UpdateRoleSwap();
    EXPECT_TRUE(alone.IsRoleSwapped()) << "the swap stays until the next SetAttributes";

    // A case without a category in the cell attribute is not visited.
    data->SetCaseValue(0, g, {});
    CVisits missing;
    // No engine is set up again after the edit, so the visit has to follow the changed data by
    // itself. Case 3 still has the category "b", but its infinite value keeps it out as before.
    engine.DoToEachValue(missing);
    EXPECT_EQ(missing.mText, "4:-2.5@0/1*");
}

// The numeric attribute takes role 0 although it stands second, because the categorical one is on
// the first axis.
TEST(DistributionEngine, KeepsTheUnivariateRolesAndAnEmptyLevel) {
    CTestCollection data(2);
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b"});
    const zo_CAttributeReference x = data.AddNumbers("x", {1, 2});
    zo_CDistributionAE engine(0);
    engine.SetSource(data.Get());
    engine.SetAttributes({g, x}, {true, false});
    zo_CAttributeReference role0;
    engine.GetRoleAttributeRef(0, role0);
    EXPECT_TRUE(role0 == x);

    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { engine.Write(s); });
    EXPECT_EQ(Levels(bytes),
              (std::vector<std::pair<std::string, int>>{{"anen", 1}, {"Acel", 4}, {"anuv", 0}, {"Adis", 0}}));
    // The announced size has to cover the table as well as the bodies: 4 bytes of head, 4 levels
    // of 6 bytes and bodies of 1 and 4 bytes make 33.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), engine.GetStreamedSize());

    // A record without the 'Adis' level reads.
    zo_CUnivariateAE univariate(0);
    const Bytes older = CaptureBytes([&](zan_CWriteStream& s) { univariate.Write(s); });
    zo_CDistributionAE read(0);
    EXPECT_EQ(ReadBytes(older, [&](zan_CReadStream& s) { read.Read(s); }), 0);
}

TEST(CellAnalysisEngine, CellLevelStreamsThePositionAndRefusesAShortOne) {
    EnsureRegistered();
    zo_CCellCountAnalysisEngine engine(0);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { engine.Write(s); });
    EXPECT_EQ(Levels(bytes),
              (std::vector<std::pair<std::string, int>>{{"anen", 1}, {"Acel", 4}, {"ancc", 0}}));
    // Bodies: the empty text, then the cell position -1.
    EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), (Bytes{0x00, 0xFF, 0xFF, 0xFF, 0xFF}));

    Bytes written = bytes;
    written[written.size() - 1] = 0x01; // position 0xFFFFFF01 = -255 is read back as given
    zo_CCellCountAnalysisEngine read(0);
    EXPECT_EQ(ReadBytes(written, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(read.GetCellPosition(), -255);

    // The 'Acel' level claims 2 bytes.
    const Bytes shortLevel = {0,   0, 0, 3,   'a', 'n', 'e', 'n', 0, 1,    'A',  'c', 'e',
                              'l', 0, 2, 'a', 'n', 'c', 'c', 0,   0, 0x00, 0xFF, 0xFF};
    // The pointer lives outside the lambda, so an engine stored in it before the exception is
    // still there to be checked afterwards.
    std::unique_ptr<zo_CAnalysisEngine> damaged;
    // The archiver reads a four-byte tag ahead of the record to know which engine to make. The
    // record itself is well formed apart from the cell level, whose body has 2 bytes where the
    // position takes 4.
    Bytes tagged = {'a', 'n', 'c', 'c'};
    tagged.insert(tagged.end(), shortLevel.begin(), shortLevel.end());
    EXPECT_THROW(ReadBytes(tagged,
                           [&](zan_CReadStream& s) {
                               zo_CAnalysisEngineArchiver::Instance().ReadEngine(s, 0, damaged);
                           }),
                 zan_XFormatError);
    EXPECT_TRUE(damaged) << "the caller holds the engine made before its record failed";
}

// Eleven cases in two cells: "a" is cell 0 with cases 0, 3 and 6, "b" is cell 1 with the seven
// cases 1, 2, 4, 5, 7, 8 and 9. Case 10 has an empty text and belongs to no cell.
class CellCountEngine : public ::testing::Test {
protected:
    CellCountEngine() : mData(11) {
        std::vector<std::string> names(11, "b");
        for (int i : {0, 3, 6})
            names[static_cast<size_t>(i)] = "a";
        names[10] = "";
        mGroup = mData.AddTexts("g", names);
        mCells.SetSource(mData.Get());
        mCells.SetCategoryAttribute(mGroup);
        mEngine.SetSource(mData.Get());
        mEngine.SetAttributes({mGroup}, {true});
        mEngine.SetCategoryEngine(0, &mCells);
    }

    // One digit per case in case order, so the position of a digit is the case number.
    std::string Selected() {
        std::string text;
        for (int32_t c = 0; c < mData->GetCaseCount(); ++c)
            text += mData->IsCaseSelected(c) ? '1' : '0';
        return text;
    }

    // The order of the members matters: they are destroyed in reverse, so the cell-count engine
    // goes before the category engine it refers to, and both go before the data.
    CTestCollection mData;
    zo_CAttributeReference mGroup;
    zo_CNominalAnalysisEngine mCells{0};
    zo_CCellCountAnalysisEngine mEngine{0};
};

TEST_F(CellCountEngine, RangeOfTheCountAxis) {
    EXPECT_TRUE(mEngine.IsRoleSwapped()) << "a categorical attribute on the horizontal axis";
    // The start values are ones the call must not leave behind, so a range that was never written
    // would show.
    double low = -1;
    double high = -1;
    bool whole = false;
    mEngine.GetRange(0, low, high, whole);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 7.0) << "cells of 3 and 7 cases";
    EXPECT_TRUE(whole);
    // Index 1 is not the count axis here: its bounds must come back as they were given, while the
    // whole-number flag is still set.
    low = 5;
    high = 6;
    whole = false;
    mEngine.GetRange(1, low, high, whole);
    EXPECT_EQ(low, 5.0);
    EXPECT_EQ(high, 6.0);
    EXPECT_TRUE(whole);

    // With the group on the second axis the roles are not swapped. No category engine is set, so
    // the range reaches all 11 cases, case 10 included, and not the 7 of the largest cell.
    zo_CCellCountAnalysisEngine vertical(0);
    vertical.SetSource(mData.Get());
    vertical.SetAttributes({zo_CAttributeReference(), mGroup}, {false, true});
    EXPECT_FALSE(vertical.IsRoleSwapped());
    vertical.GetRange(0, low, high, whole);
    EXPECT_EQ(high, 11.0) << "without a category engine, every case";
}

TEST_F(CellCountEngine, SelectsDeselectsAndTogglesOneCell) {
    mEngine.SelectCellCases(0);
    EXPECT_EQ(Selected(), "10010010000");
    mData->SetCasesSelected(1, true, 1);
    mData->SetCasesSelected(10, true, 1);
    // Cell 1 is partly selected at this point, through case 1 alone. Toggling selects the whole
    // cell instead of flipping each case, so case 1 stays selected and the other six join it.
    mEngine.ToggleCellCases(1);
    EXPECT_EQ(Selected(), "10111111111") << "the case without a category keeps its state";
    // Deselecting touches the cases of cell 1 alone: 0, 3 and 6 of the other cell stay selected,
    // and so does case 10.
    mEngine.DeselectCellCases(1);
    EXPECT_EQ(Selected(), "10010010001");
    // There are two cells, so index 5 is past the last one and the selection must stay as it was.
    mEngine.SelectCellCases(5);
    EXPECT_EQ(Selected(), "10010010001");
}
