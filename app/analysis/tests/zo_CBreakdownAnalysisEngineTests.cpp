// The breakdown engine: the grid of cells, counts, totals, k-th cases, selection, chi-square and its level.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "app/data/cases/zo_CCollectionCases.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/data/cases/zo_CCaseDataFilter.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/table/zan_CTableRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace analysis_test;

namespace {

/** A breakdown engine over a collection whose cases make the given counts, rows r from "a", columns from "x".
 */
class CGrid {
public:
    explicit CGrid(const std::vector<std::vector<int>>& iCounts, uint32_t iDocumentKey = 0)
        : mData(Total(iCounts)), mEngine(iDocumentKey) {
        std::vector<std::string> rows;
        std::vector<std::string> columns;
        for (size_t r = 0; r < iCounts.size(); ++r)
            for (size_t c = 0; c < iCounts[r].size(); ++c)
                for (int k = 0; k < iCounts[r][c]; ++k) {
                    rows.push_back(std::string(1, static_cast<char>('a' + r)));
                    columns.push_back(std::string(1, static_cast<char>('x' + c)));
                }
        mRow = mData.AddTexts("row", rows);
        mColumn = mData.AddTexts("column", columns);
        mRows.SetSource(mData.Get());
        mRows.SetCategoryAttribute(mRow);
        mColumns.SetSource(mData.Get());
        mColumns.SetCategoryAttribute(mColumn);
        mEngine.SetSource(mData.Get());
        mEngine.SetAttributes({mColumn, mRow}, {true, true});
        mEngine.SetCategoryEngine(0, &mColumns);
        mEngine.SetCategoryEngine(1, &mRows);
    }
    static int32_t Total(const std::vector<std::vector<int>>& iCounts) {
        int32_t total = 0;
        for (const auto& row : iCounts)
            for (int n : row)
                total += n;
        return total;
    }
    void Select(const std::vector<int32_t>& iCases) {
        zan_CRunSet selection;
        for (int32_t c : iCases)
            selection.Add(c);
        mData->SetSelection(selection);
    }
    std::string Selected() {
        std::string text;
        for (int32_t c = 0; c < mData->GetCaseCount(); ++c)
            text += mData->IsCaseSelected(c) ? '1' : '0';
        return text;
    }

    CTestCollection mData;
    zo_CAttributeReference mRow;
    zo_CAttributeReference mColumn;
    zo_CNominalAnalysisEngine mRows{0};
    zo_CNominalAnalysisEngine mColumns{0};
    zo_CBreakdownAnalysisEngine mEngine{0};
};

/** Category engines of a row and a column attribute of the data. */
struct SAxes {
    SAxes(CTestCollection& iData, const zo_CAttributeReference& iRow, const zo_CAttributeReference& iColumn)
        : mData(iData), mRow(iRow), mColumn(iColumn) {
        mRows.SetSource(iData.Get());
        mRows.SetCategoryAttribute(iRow);
        mColumns.SetSource(iData.Get());
        mColumns.SetCategoryAttribute(iColumn);
    }
    /** Breaks the data down by the row attribute and the column attribute. */
    void BreakDown(zo_CBreakdownAnalysisEngine& ioEngine) {
        ioEngine.SetSource(mData.Get());
        ioEngine.SetAttributes({mColumn, mRow}, {true, true});
        ioEngine.SetCategoryEngine(0, &mColumns);
        ioEngine.SetCategoryEngine(1, &mRows);
    }
    CTestCollection& mData;
    zo_CAttributeReference mRow;
    zo_CAttributeReference mColumn;
    zo_CNominalAnalysisEngine mRows{0};
    zo_CNominalAnalysisEngine mColumns{0};
};

} // namespace

TEST(BreakdownEngine, GridCountsTotalsAndCases) {
    // Cases 0-1 in (a, x), 2 in (a, y), 3-5 in (a, z), 6 in (b, x), 7-8 in (b, z).
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    EXPECT_EQ(grid.mEngine.GetRowCount(), 2);
    EXPECT_EQ(grid.mEngine.GetColumnCount(), 3);
    const int expected[2][3] = {{2, 1, 3}, {1, 0, 2}};
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c)
            EXPECT_EQ(grid.mEngine.GetCellCaseCount(r, c), expected[r][c]);
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(-1, -1), 2);
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(2, 0), 0);
    EXPECT_EQ(grid.mEngine.GetRowTotal(0), 6);
    EXPECT_EQ(grid.mEngine.GetColumnTotal(2), 5);
    EXPECT_EQ(grid.mEngine.GetMaxRowTotal(), 6);
    EXPECT_EQ(grid.mEngine.GetMaxCellCount(), 3);
    EXPECT_EQ(grid.mEngine.GetCaseCount(), 9);

    EXPECT_EQ(grid.mEngine.GetCellCase(0, 2, 1), 4);
    EXPECT_EQ(grid.mEngine.GetCellCase(0, 2, 3), -1);
    EXPECT_EQ(grid.mEngine.GetCellCase(5, 5, 0), -1);
    const int32_t rowCases[] = {0, 1, 2, 3, 4, 5, -1};
    for (int32_t k = 0; k < 7; ++k)
        EXPECT_EQ(grid.mEngine.GetRowCase(0, k), rowCases[k]);
    const int32_t columnCases[] = {3, 4, 5, 7, 8, -1};
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_EQ(grid.mEngine.GetColumnCase(2, k), columnCases[k]);

    zan_CString name;
    grid.mEngine.GetAttr1CategoryName(1, name);
    EXPECT_EQ(name.ToStdString(), "b");
    grid.mEngine.GetAttr0CategoryName(7, name);
    EXPECT_EQ(name.ToStdString(), "b");

    // A case without a row category falls into no cell.
    grid.mData->SetCaseValue(8, grid.mRow, zo_CAttributeValue());
    EXPECT_EQ(grid.mEngine.GetCaseCount(), 8);
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(1, 2), 1);
}

TEST(BreakdownEngine, CasesRemovedInManyRunsAreHeardOfOnce) {
    // Cases 0-1 in (a, x), 2 in (a, y), 3-5 in (a, z), 6 in (b, x), 7-8 in (b, z).
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    EXPECT_EQ(grid.mEngine.GetCaseCount(), 9);
    const auto counts = [&] {
        std::string text;
        for (int32_t r = 0; r < 2; ++r)
            for (int32_t c = 0; c < 3; ++c)
                text += std::to_string(grid.mEngine.GetCellCaseCount(r, c));
        return text;
    };
    CTrace trace(grid.mEngine, {"Ccrm", "Ccin"});
    zan_CRunSet runs;
    for (int32_t c : {1, 4, 7})
        runs.Add(c);
    const std::unique_ptr<zo_CCaseDataNode> copies = grid.mData->GetCases().NewCopyOfCases(runs);
    grid.mData->RemoveCaseRuns(runs);
    // Those who follow the engine (a summary table fits itself to each report) hear of the three runs once.
    EXPECT_EQ(trace.Joined(), "Ccrm");
    EXPECT_EQ(counts(), "112101");
    EXPECT_EQ(grid.mEngine.GetCellCase(0, 2, 1), 3);
    EXPECT_EQ(grid.mEngine.GetCaseCount(), 6);

    // Put back at their places, as the undo of their delete does: once again.
    grid.mData->InsertCasesFromAtRuns(*copies, runs);
    EXPECT_EQ(trace.Joined(), "Ccrm Ccin");
    EXPECT_EQ(counts(), "213102");
    EXPECT_EQ(grid.mEngine.GetCellCase(0, 2, 1), 4);
}

TEST(BreakdownEngine, NoPerCellValueCountsOrIterators) {
    // Even a filled cell, a row, a column or the table answers 0 and none, and the grid is left as it was.
    CGrid grid({{2, 1}, {0, 3}});
    const int32_t cells[][2] = {{0, 0}, {1, 1}, {-1, 0}, {1, -1}, {-1, -1}, {5, 5}};
    for (const auto& cell : cells) {
        EXPECT_EQ(grid.mEngine.CountCellValues(cell[0], cell[1], grid.mRow), 0);
        EXPECT_EQ(grid.mEngine.NewCellCaseIterator(cell[0], cell[1], grid.mColumn), nullptr);
    }
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(1, 1), 3);
    EXPECT_EQ(grid.mEngine.GetCellCase(0, 1, 0), 2);
}

TEST(BreakdownEngine, SelectionByCellsAndItsFlags) {
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    grid.mEngine.SelectCell(0, 2);
    EXPECT_EQ(grid.Selected(), "000111000");
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, 2), 3);
    EXPECT_EQ(grid.mEngine.GetSelectedCount(-1, 2), 3);
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, -1), 3);
    grid.mEngine.ToggleCells(zan_CTableRange(1, 0, 2, 1));
    EXPECT_EQ(grid.Selected(), "001000011");
    grid.mEngine.DeselectCell(1, 2);
    EXPECT_EQ(grid.Selected(), "001000000");
    grid.mEngine.SelectCells(zan_CTableRange(0, 1, 2, 1));
    EXPECT_EQ(grid.Selected(), "001000111");
    EXPECT_EQ(grid.mEngine.GetRowSelectedCount(1), 3);
    EXPECT_EQ(grid.mEngine.GetColumnSelectedCount(0), 1);
    EXPECT_EQ(grid.mEngine.GetColumnSelectedCount(-1), 0);
    grid.Select({0});
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, 0), 1);
    EXPECT_EQ(grid.mEngine.GetSelectedCount(1, 0), 0);
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(0, 2), 3);

    // Clearing the selection clears every cell's flags; a later selection is counted afresh.
    grid.mEngine.SelectCells(zan_CTableRange(0, 0, 2, 1));
    EXPECT_EQ(grid.Selected(), "111111111");
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, 2), 3);
    grid.Select({});
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c)
            EXPECT_EQ(grid.mEngine.GetSelectedCount(r, c), 0) << r << "," << c;
    grid.Select({3, 8});
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, 2), 1);
    EXPECT_EQ(grid.mEngine.GetSelectedCount(1, 2), 1);
    EXPECT_EQ(grid.mEngine.GetRowSelectedCount(0), 1);
    // Cells made anew under a selection carry its flags.
    grid.mEngine.SetAttributes({grid.mColumn, grid.mRow}, {true, true});
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, 2), 1);
    EXPECT_EQ(grid.mEngine.GetSelectedCount(1, 2), 1);
    EXPECT_EQ(grid.mEngine.GetSelectedCount(0, 0), 0);
}

// A formula of the engine's namespace evaluated between the engine's own evaluations reads the cases of
// the cell chosen last, as they were chosen, also after the engine moved cases between its cells.
TEST(BreakdownEngine, TheCellChosenLastKeepsItsCasesThroughAMove) {
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    const zo_CAttributeReference v = grid.mData.AddNumbers("v", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    zo_CBreakdownAnalysisEngine& engine = grid.mEngine;
    // A count of v, which the engine evaluates through its node cell by cell.
    zo_CFormula count;
    count.SetText(zan_CString(formula_test::Call("count", {formula_test::Id("v")})));
    engine.AppendFormulaCopy(count);
    zo_CAttributeValue value;
    // Every cell is computed; (b, z), with cases 7 and 8, is the last chosen.
    engine.GetCellValue(value, 0, 1, 2, 0);
    zo_CFormula sum;
    sum.AdoptNamespace(engine.GetNamespace());
    sum.SetText(zan_CString(formula_test::Call("sum", {formula_test::Id("v")})));
    sum.Evaluate(value, 0);
    EXPECT_EQ(value.GetDouble(), 15.0);
    // Case 0 moves into (b, z), past the room its list had, and case 8 out of it.
    grid.mData->SetCaseValue(0, grid.mRow, Text("b"));
    grid.mData->SetCaseValue(0, grid.mColumn, Text("z"));
    grid.mData->SetCaseValue(8, grid.mColumn, Text("x"));
    EXPECT_EQ(engine.GetCellCaseCount(1, 2), 2);
    EXPECT_EQ(engine.GetCellCase(1, 2, 0), 0);
    sum.InvalidateCachedResults();
    sum.Evaluate(value, 0);
    EXPECT_EQ(value.GetDouble(), 15.0);
    engine.GetCellValue(value, 0, 1, 0, 0);
    EXPECT_EQ(value.GetDouble(), 2.0);
}

// A cell's block read of a number column, with positions before and past the cell, gives what the
// case-by-case read gives, whether the node reads the source column whole or not.
TEST(BreakdownEngine, ACellsBlockReadOfNumbersMatchesItsCaseReads) {
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    const zo_CAttributeReference v =
        grid.mData.AddNumbers("v", {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5});
    zo_CBreakdownCellNode node(grid.mEngine);
    node.SetCell(0, 2);
    ASSERT_EQ(node.GetCaseCount(), 3);
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "the column read whole" : "case by case");
        node.SetColumnCache(cached);
        std::vector<double> values(7, 0.0);
        node.GetCaseDoubles(-2, 7, v, values.data());
        for (int32_t k = 0; k < 7; ++k) {
            const int32_t position = k - 2;
            if (position < 0 || position >= 3)
                EXPECT_TRUE(std::isnan(values[static_cast<size_t>(k)])) << k;
            else
                EXPECT_EQ(values[static_cast<size_t>(k)], 3.5 + position) << k;
        }
        node.GetCaseDoubles(5, 2, v, values.data());
        EXPECT_TRUE(std::isnan(values[0]) && std::isnan(values[1]));
        node.SetColumnCache(false);
    }
}

// A wide grid: each line's total and cases, read from that line's cells alone, agree with its cells before
// and after a case moves to another row. Lines of a few cases among many are gathered, the others marked.
TEST(BreakdownEngine, LineTotalsAndCasesOfAWideGridFollowAMovedCase) {
    constexpr int32_t kCases = 3000;
    std::vector<std::string> rows(kCases, "a");
    std::vector<std::string> columns;
    rows[10] = rows[2990] = "b";
    for (int32_t i = 0; i < kCases; ++i)
        columns.push_back("c" + std::to_string(i % 1500));
    CTestCollection data(kCases);
    const zo_CAttributeReference row = data.AddTexts("row", rows);
    const zo_CAttributeReference column = data.AddTexts("column", columns);
    SAxes axes(data, row, column);
    zo_CBreakdownAnalysisEngine engine(0);
    axes.BreakDown(engine);
    const auto check = [&](const char* iWhen) {
        ASSERT_EQ(engine.GetRowCount(), 2) << iWhen;
        ASSERT_EQ(engine.GetColumnCount(), 1500) << iWhen;
        const auto line = [&](bool iRow, int32_t iLine, int32_t& oTotal) {
            std::vector<int32_t> cases;
            oTotal = 0;
            for (int32_t k = 0; k < (iRow ? 1500 : 2); ++k) {
                const int32_t r = iRow ? iLine : k;
                const int32_t c = iRow ? k : iLine;
                oTotal += engine.GetCellCaseCount(r, c);
                for (int32_t e = 0; e < engine.GetCellCaseCount(r, c); ++e)
                    cases.push_back(engine.GetCellCase(r, c, e));
            }
            std::sort(cases.begin(), cases.end());
            return cases;
        };
        std::vector<int32_t> collected;
        int32_t total = 0;
        for (int32_t r = 0; r < 2; ++r) {
            const std::vector<int32_t> expected = line(true, r, total);
            EXPECT_EQ(engine.GetRowTotal(r), total) << iWhen << " row " << r;
            engine.CollectCases(r, -1, collected);
            EXPECT_EQ(collected, expected) << iWhen << " row " << r;
        }
        for (int32_t c = 0; c < 1500; ++c) {
            const std::vector<int32_t> expected = line(false, c, total);
            EXPECT_EQ(total, 2) << iWhen << " column " << c;
            EXPECT_EQ(engine.GetColumnTotal(c), total) << iWhen << " column " << c;
            engine.CollectCases(-1, c, collected);
            EXPECT_EQ(collected, expected) << iWhen << " column " << c;
        }
    };
    check("built");
    std::vector<int32_t> b;
    engine.CollectCases(1, -1, b);
    EXPECT_EQ(b, (std::vector<int32_t>{10, 2990}));
    // Case 2990 goes to row a, case 5 to row b: row b is then cases 5 and 10.
    data->SetCaseValue(2990, row, Text("a"));
    data->SetCaseValue(5, row, Text("b"));
    check("moved");
    engine.CollectCases(1, -1, b);
    EXPECT_EQ(b, (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(engine.GetRowTotal(1), 2);
    EXPECT_EQ(engine.GetRowTotal(0), kCases - 2);
}

TEST(BreakdownEngine, RowsAndColumnsFromThePositions) {
    CTestCollection data(4);
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "a", "c"});
    zo_CNominalAnalysisEngine groups(0);
    groups.SetSource(data.Get());
    groups.SetCategoryAttribute(g);
    {
        // One attribute at position 0: the roles swap and it gives the rows.
        zo_CBreakdownAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        engine.SetAttributes({g}, {true});
        engine.SetCategoryEngine(0, &groups);
        EXPECT_TRUE(engine.IsRoleSwapped());
        EXPECT_EQ(engine.GetRowCount(), 3);
        EXPECT_EQ(engine.GetColumnCount(), 1);
        EXPECT_EQ(engine.GetRowTotal(0), 2);
    }
    {
        // Role 0 unresolved, the attribute at position 2: it gives the columns.
        zo_CBreakdownAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        const zo_CAttributeReference none;
        engine.SetAttributes({none, g, g}, {false, true, true});
        engine.SetAttributeRef(none, 1);
        engine.UpdateRoleSwap();
        engine.SetCategoryEngine(2, &groups);
        EXPECT_TRUE(engine.HasLegendCategories());
        EXPECT_EQ(engine.GetRowCount(), 1);
        EXPECT_EQ(engine.GetColumnCount(), 3);
        EXPECT_EQ(engine.GetColumnTotal(2), 1);
    }
    {
        // No category engine: one cell of every case.
        zo_CBreakdownAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        engine.SetAttributes({g}, {true});
        EXPECT_FALSE(engine.IsReady());
        EXPECT_EQ(engine.GetRowCount(), 1);
        EXPECT_EQ(engine.GetCellCaseCount(0, 0), 4);
        EXPECT_EQ(engine.GetMaxCellCount(), 4);
        EXPECT_EQ(engine.GetCellCase(0, 0, 3), 3);
    }
}

TEST(BreakdownEngine, ADeadCategoryEngineIsDropped) {
    CTestCollection data(3);
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "a"});
    auto groups = std::make_unique<zo_CNominalAnalysisEngine>(0);
    groups->SetSource(data.Get());
    groups->SetCategoryAttribute(g);
    zo_CBreakdownAnalysisEngine engine(0);
    engine.SetSource(data.Get());
    engine.SetAttributes({g}, {true});
    engine.SetCategoryEngine(0, groups.get());
    EXPECT_EQ(engine.GetRowCount(), 2);
    groups.reset();
    EXPECT_EQ(engine.GetCategoryEngine(0), nullptr);
    EXPECT_EQ(engine.GetRowCount(), 1);
    EXPECT_EQ(engine.GetCellCaseCount(0, 0), 3);
}

TEST(BreakdownEngine, ContingencyStatistics) {
    // Reference values computed with mpmath (Pearson's statistic without continuity correction).
    CGrid square({{10, 20}, {30, 40}});
    EXPECT_NEAR(square.mEngine.GetChiSquare(), 0.79365079365079365079, 1e-12);
    EXPECT_EQ(square.mEngine.GetDegreesOfFreedom(), 1);

    CGrid small({{1, 2}, {3, 4}});
    EXPECT_DOUBLE_EQ(small.mEngine.GetExpectedCount(0, 1), 1.8);
    int32_t smallCells = 0;
    int32_t cells = 0;
    small.mEngine.CountSmallExpectedCells(5, smallCells, cells);
    EXPECT_EQ(smallCells, 4);
    EXPECT_EQ(cells, 4);

    CGrid column({{5}, {7}, {8}});
    const std::vector<double> proportions = {0.5, 0.25, 0.25};
    EXPECT_NEAR(column.mEngine.GetChiSquare(&proportions), 5.1, 1e-12);
    EXPECT_EQ(column.mEngine.GetDegreesOfFreedom(), 2);
    CGrid row({{4, 8, 6}});
    EXPECT_NEAR(row.mEngine.GetChiSquare(), 8.0 / 6.0, 1e-12);
    int32_t smallRow = 0;
    row.mEngine.CountSmallExpectedCells(5, smallRow, cells);
    EXPECT_EQ(cells, 3);

    CGrid one(std::vector<std::vector<int>>{{3}});
    EXPECT_EQ(one.mEngine.GetDegreesOfFreedom(), 0);
    EXPECT_TRUE(std::isnan(one.mEngine.GetChiSquare()));

    // A row whose total is 0: its expected counts are 0 and the statistic is NaN.
    CGrid zero({{1, 2}, {1, 0}, {3, 1}});
    zero.mData->SetCaseValue(3, zero.mColumn, zo_CAttributeValue());
    EXPECT_EQ(zero.mEngine.GetRowTotal(1), 0);
    EXPECT_EQ(zero.mEngine.GetExpectedCount(1, 0), 0.0);
    EXPECT_TRUE(std::isnan(zero.mEngine.GetChiSquare()));
    CGrid empty({{2, 2}, {2, 2}});
    for (int32_t c = 0; c < 8; ++c)
        empty.mData->SetCaseValue(c, empty.mRow, zo_CAttributeValue());
    EXPECT_TRUE(std::isnan(empty.mEngine.GetExpectedCount(0, 0)));
    EXPECT_TRUE(std::isnan(empty.mEngine.GetChiSquare()));
}

TEST(BreakdownEngine, FormulaListAndLevel) {
    EnsureRegistered();
    zo_CBreakdownAnalysisEngine engine(0);
    zo_CFormula count;
    count.SetText(zan_CString(formula_test::Call("count", {})));
    zo_CFormula mean;
    mean.SetText(zan_CString(formula_test::Call("mean", {})));
    engine.AppendFormulaCopy(count);
    int16_t index = -1;
    zo_CFormula* added = engine.AddFormula(index);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(added->IsEmpty());
    // Inserting at the count appends, sets the new last formula and lets the empty one go.
    engine.InsertFormula(engine.CountFormulas(), mean);
    EXPECT_EQ(engine.CountFormulas(), 2);
    EXPECT_EQ(engine.GetLastSetIndex(), 1);
    EXPECT_EQ(engine.GetFormula(1)->GetText(), mean.GetText());
    engine.InsertFormula(0, mean);
    EXPECT_EQ(engine.GetLastSetIndex(), 0);
    engine.AppendFormulaCopy(count);
    EXPECT_EQ(engine.GetFormula(0)->GetText(), mean.GetText());
    EXPECT_EQ(engine.GetFormula(9), nullptr);
    engine.SetPlaceholderAttributes({zo_CAttributeReference(zan_CString("height"))});

    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { engine.Write(s); });
    EXPECT_EQ(static_cast<int32_t>(record.size()), engine.GetStreamedSize());
    zo_CBreakdownAnalysisEngine read(0);
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    ASSERT_EQ(read.CountFormulas(), 4);
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(read.GetFormula(i)->GetText(), engine.GetFormula(i)->GetText());
    ASSERT_EQ(read.GetPlaceholderAttributes().size(), 1u);
    EXPECT_EQ(read.GetPlaceholderAttributes()[0].Name().ToStdString(), "height");

    // Counts beyond the bytes left are refused before anything is made.
    zo_CBreakdownAnalysisEngine bare(0);
    const Bytes plain = CaptureBytes([&](zan_CWriteStream& s) { bare.Write(s); });
    for (size_t at : {plain.size() - 8, plain.size() - 4}) {
        Bytes damaged = plain;
        damaged[at] = 0x7F;
        zo_CBreakdownAnalysisEngine target(0);
        EXPECT_THROW(ReadBytes(damaged, [&](zan_CReadStream& s) { target.Read(s); }), zan_XFormatError);
    }
}

TEST(BreakdownEngine, FormulasInEveryCellRowColumnAndTheTable) {
    // Cases 0-1 in (a, x), 2 in (a, y), 3-5 in (a, z), 6 in (b, x), 7-8 in (b, z); v is the case index.
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    const zo_CAttributeReference v = grid.mData.AddNumbers("v", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    zo_CBreakdownAnalysisEngine& engine = grid.mEngine;
    zo_CFormula count;
    count.SetText(zan_CString(formula_test::Call("count", {})));
    zo_CFormula mean;
    mean.SetText(zan_CString(formula_test::Call("mean", {})));
    engine.AppendFormulaCopy(count);
    engine.AppendFormulaCopy(mean);
    engine.AddPlaceholderAttribute(v);

    const double means[2][3] = {{0.5, 2, 4}, {6, std::nan(""), 7.5}};
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            SCOPED_TRACE(r * 10 + c);
            zo_CAttributeValue value;
            engine.GetCellValue(value, 0, r, c, 0);
            EXPECT_EQ(value.GetDouble(), engine.GetCellCaseCount(r, c));
            engine.GetCellValue(value, 1, r, c, -1);
            if (std::isnan(means[r][c]))
                EXPECT_TRUE(std::isnan(value.GetDouble()));
            else
                EXPECT_DOUBLE_EQ(value.GetDouble(), means[r][c]);
        }
    zo_CAttributeValue value;
    engine.GetCellValue(value, 0, -1, -1, 0);
    EXPECT_EQ(value.GetDouble(), 9.0);
    zo_CAttributeValue untouched = Num(42);
    engine.GetCellValue(untouched, 0, -1, 2, 0);
    EXPECT_EQ(untouched.GetDouble(), 42.0);
    engine.GetCellValue(untouched, 7, 0, 0, 0);
    EXPECT_TRUE(std::isnan(untouched.GetDouble()));

    // Row and column summaries of a formula over this engine's namespace.
    zo_CFormula summary;
    summary.AdoptNamespace(engine.GetNamespace());
    summary.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("v")})));
    engine.GetRowSummaryValue(value, summary, 1, 0);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 7.0);
    engine.GetColumnSummaryValue(value, summary, 2, 0);
    EXPECT_DOUBLE_EQ(value.GetDouble(), (3 + 4 + 5 + 7 + 8) / 5.0);
    engine.GetRowSummaryValue(value, summary, 2, 0);
    EXPECT_EQ(formula_test::ErrorCode(value), 0);

    double low = 0;
    double high = 0;
    engine.GetFormulaValueRange(1, 0, low, high);
    EXPECT_EQ(low, 0.5);
    EXPECT_EQ(high, 7.5);

    // Inside a batch of changes the cached values stand; after it they are computed once.
    const int32_t computed = engine.GetValueComputeCount();
    grid.mData->BeginBracket();
    grid.mData->SetCaseValue(0, v, Num(10));
    engine.GetCellValue(value, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 0.5);
    EXPECT_EQ(engine.GetValueComputeCount(), computed);
    grid.mData->EndBracket();
    engine.GetCellValue(value, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 5.5);
    engine.GetCellValue(value, 0, 0, 0, 0);
    EXPECT_EQ(engine.GetValueComputeCount(), computed + 1);

    // A selection changes the selected flags only: the values stand.
    grid.Select({0, 7});
    EXPECT_EQ(engine.GetSelectedCount(0, 0), 1);
    EXPECT_EQ(engine.GetSelectedCount(1, 2), 1);
    engine.GetCellValue(value, 1, 0, 0, 0);
    EXPECT_EQ(engine.GetValueComputeCount(), computed + 1);

    // A global value of the document came: the names are bound again and the values computed again.
    zo_CGlobalValueScope::FindForDocument(0).BroadcastCode(zan_FourCC("GVva"));
    engine.GetCellValue(value, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(value.GetDouble(), 5.5);
    EXPECT_EQ(engine.GetValueComputeCount(), computed + 2);
}

TEST(BreakdownEngine, CellsReadWhileAFormulasValueChangesAreMadeAgainSafely) {
    constexpr uint32_t kDocument = 0x5109;
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    zo_CGlobalValue rate(zan_CString("rate"), Num(2));
    scope.AddGlobal(rate);
    {
        // Cases 0-1 in (a, x), 2 in (b, x); v is the case index.
        CGrid grid({{2}, {1}}, kDocument);
        const zo_CAttributeReference v = grid.mData.AddNumbers("v", {0, 1, 2});
        zo_CBreakdownAnalysisEngine& engine = grid.mEngine;
        zo_CFormula formula;
        formula.SetText(zan_CString(formula_test::Node(
            "times", {formula_test::Call("mean", {formula_test::Id("v")}), formula_test::Id("rate")})));
        engine.AppendFormulaCopy(formula);
        zo_CAttributeValue value;
        engine.GetCellValue(value, 0, 0, 0, -1);
        ASSERT_DOUBLE_EQ(value.GetDouble(), 1.0);
        // The formulas are made again at the next read, which comes while a copy's namespace tells of the
        // value's change.
        engine.ClearPlaceholderAttributes();
        CTrace trace(engine, {"NSdc"});
        trace.mHook = [&](uint32_t) { engine.GetCellValue(value, 0, 0, 0, -1); };
        rate.SetValue(Num(3));
        EXPECT_DOUBLE_EQ(value.GetDouble(), 1.5);
        // The grid let go is not heard: one more change is told once.
        trace.mCodes.clear();
        rate.SetValue(Num(4));
        EXPECT_EQ(trace.Joined(), "NSdc");
        EXPECT_DOUBLE_EQ(value.GetDouble(), 2.0);
    }
    scope.RemoveGlobal(rate);
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}

TEST(BreakdownEngine, InsertingAnEmptyFormulaRemovesIt) {
    EnsureRegistered();
    zo_CBreakdownAnalysisEngine engine(0);
    zo_CFormula count;
    count.SetText(zan_CString(formula_test::Call("count", {})));
    engine.AppendFormulaCopy(count);
    CTrace trace(engine, {"FLfi", "FLfr", "FLfc"});
    engine.InsertFormula(0, zo_CFormula());
    EXPECT_EQ(trace.Joined(), "FLfr FLfc");
    EXPECT_EQ(engine.CountFormulas(), 1);
    EXPECT_EQ(engine.GetLastSetIndex(), zo_MFormulaList::kNoFormula);
    EXPECT_EQ(engine.GetFormula(zo_MFormulaList::kNoFormula), nullptr);
    int16_t index = -1;
    (void)engine.AddFormula(index);
    EXPECT_EQ(trace.mCodes.back(), "FLfi");
    EXPECT_TRUE(engine.RemoveEmptyFormulas());
    EXPECT_FALSE(engine.RemoveEmptyFormulas());
}

TEST(BreakdownEngine, CellFiguresOfferedToFormulas) {
    CGrid grid({{1, 2}, {3, 4}});
    zo_CBreakdownAnalysisEngine& engine = grid.mEngine;
    const char* names[] = {"rowProportion", "columnProportion", "rowTotal",
                           "columnTotal",   "grandTotal",       "expected"};
    for (const char* name : names) {
        zo_CFormula formula;
        formula.SetText(zan_CString(formula_test::Id(name)));
        engine.AppendFormulaCopy(formula);
    }
    struct SCase {
        int32_t mRow;
        int32_t mColumn;
        double mFigures[6];
    };
    // Counts 1, 2 / 3, 4: N = 10, row totals 3 and 7, column totals 4 and 6.
    const SCase cases[] = {
        {0, 1, {2.0 / 3, 2.0 / 6, 3, 6, 10, 1.8}},
        {1, 0, {3.0 / 7, 3.0 / 4, 7, 4, 10, 2.8}},
        {-1, -1, {1, 1, 10, 10, 10, 10}},
    };
    for (const SCase& test : cases) {
        for (int16_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::to_string(test.mRow) + "," + std::to_string(test.mColumn) + " " + names[i]);
            zo_CAttributeValue value;
            engine.GetCellValue(value, i, test.mRow, test.mColumn, 0);
            EXPECT_DOUBLE_EQ(value.GetDouble(), test.mFigures[i]);
        }
    }
    // The total of row 0.
    const double rowTotal[] = {1.0, 0.3, 3, 10, 10, 3};
    for (int16_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        zo_CFormula formula;
        formula.AdoptNamespace(engine.GetNamespace());
        formula.SetText(zan_CString(formula_test::Id(names[i])));
        zo_CAttributeValue value;
        engine.GetRowSummaryValue(value, formula, 0, 0);
        EXPECT_DOUBLE_EQ(value.GetDouble(), rowTotal[i]);
    }
}

TEST(BreakdownEngine, TheCaseWalkReadsTheCategoriesEachCaseHas) {
    // The walk reads the category engines' case tables; it visits what asking each case gives, cases
    // without a row or a column category left out.
    CGrid grid({{2, 1, 3}, {1, 0, 2}});
    grid.mData->SetCaseValue(1, grid.mRow, zo_CAttributeValue());
    grid.mData->SetCaseValue(7, grid.mColumn, zo_CAttributeValue());
    grid.Select({2, 8});
    class CWalk : public zo_UBreakdown::zo_CDoToEachCaseFunc {
    public:
        void operator()(int32_t iRow, int32_t iColumn, int32_t iCase, bool iSelected) override {
            mText += std::to_string(iCase) + ":" + std::to_string(iRow) + "," + std::to_string(iColumn) +
                     (iSelected ? "* " : " ");
        }
        std::string mText;
    } walk;
    grid.mEngine.DoToEachCase(walk);
    std::string expected;
    for (int32_t c = 0; c < grid.mData->GetCaseCount(); ++c) {
        const int32_t row = grid.mRows.GetCaseCategory(c);
        const int32_t column = grid.mColumns.GetCaseCategory(c);
        if (row != -1 && column != -1)
            expected += std::to_string(c) + ":" + std::to_string(row) + "," + std::to_string(column) +
                        (grid.mData->IsCaseSelected(c) ? "* " : " ");
    }
    EXPECT_EQ(walk.mText, expected);
    EXPECT_EQ(walk.mText, "0:0,0 2:0,1* 3:0,2 4:0,2 5:0,2 6:1,0 8:1,2* ");
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(0, 0), 1);
    EXPECT_EQ(grid.mEngine.GetCellCaseCount(1, 2), 1);
}

TEST(BreakdownEngine, ACellsMeanIsTheFoldOfItsValuesInCaseOrder) {
    // Rows a-d, columns x-z, (d, z) empty and every 50th case in no row; x of widely mixed magnitudes, so
    // that another order of addition would differ in the last bits.
    enum EEdit { kPlain, kMissing, kText, kInfinite };
    for (const EEdit edit : {kPlain, kMissing, kText, kInfinite}) {
        SCOPED_TRACE(static_cast<int>(edit));
        constexpr int32_t kCases = 2000;
        std::vector<std::string> rows;
        std::vector<std::string> columns;
        std::vector<zo_CAttributeValue> xs;
        for (int32_t i = 0; i < kCases; ++i) {
            const auto h = static_cast<uint32_t>(i) * 2654435761u;
            std::string row(1, static_cast<char>('a' + (h >> 7) % 4));
            std::string column(1, static_cast<char>('x' + (h >> 13) % 3));
            if (row == "d" && column == "z")
                column = "x";
            if (i % 50 == 7)
                row.clear();
            rows.push_back(row);
            columns.push_back(column);
            xs.push_back(Num(static_cast<double>((i * 7919) % 1000 - 500) * std::pow(10.0, (i % 7) * 3 - 6)));
        }
        // One case of (b, y) edited.
        int32_t edited = 0;
        while (rows[static_cast<size_t>(edited)] != "b" || columns[static_cast<size_t>(edited)] != "y")
            ++edited;
        if (edit == kMissing)
            xs[static_cast<size_t>(edited)] = zo_CAttributeValue();
        else if (edit == kText)
            xs[static_cast<size_t>(edited)] = Text("many");
        else if (edit == kInfinite)
            xs[static_cast<size_t>(edited)] = Num(INFINITY);
        CTestCollection data(kCases);
        const zo_CAttributeReference row = data.AddTexts("row", rows);
        const zo_CAttributeReference column = data.AddTexts("column", columns);
        const zo_CAttributeReference x = data.AddValues("x", xs);
        SAxes axes(data, row, column);
        zo_CBreakdownAnalysisEngine engine(0);
        axes.BreakDown(engine);
        zo_CFormula mean;
        mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
        engine.AppendFormulaCopy(mean);
        ASSERT_EQ(engine.GetRowCount(), 4);
        ASSERT_EQ(engine.GetColumnCount(), 3);

        // The numbers of the cell added one by one in case order, divided by their count; a text or no
        // number at all gives an error.
        const auto expectFolds = [&] {
            for (int32_t r = 0; r < 4; ++r)
                for (int32_t c = 0; c < 3; ++c) {
                    zan_CString rowName;
                    zan_CString columnName;
                    engine.GetAttr1CategoryName(r, rowName);
                    engine.GetAttr0CategoryName(c, columnName);
                    SCOPED_TRACE(rowName.View());
                    SCOPED_TRACE(columnName.View());
                    double sum = 0.0;
                    int32_t count = 0;
                    bool text = false;
                    for (size_t i = 0; i < xs.size(); ++i) {
                        if (rowName.View() != rows[i] || columnName.View() != columns[i] || xs[i].IsEmpty())
                            continue;
                        if (xs[i].IsString())
                            text = true;
                        else
                            sum += xs[i].GetDouble();
                        ++count;
                    }
                    zo_CAttributeValue value;
                    engine.GetCellValue(value, 0, r, c, 0);
                    if (text || count == 0) {
                        EXPECT_GE(formula_test::ErrorCode(value), 0);
                        continue;
                    }
                    ASSERT_TRUE(value.IsNumber());
                    EXPECT_EQ(std::bit_cast<uint64_t>(value.GetDouble()),
                              std::bit_cast<uint64_t>(sum / count))
                        << value.GetDouble() << " against " << sum / count;
                }
        };
        expectFolds();
        // One value changed, then one made missing: the cells that hold them are folded again.
        xs[3] = Num(1e15);
        data->SetCaseValue(3, x, xs[3]);
        expectFolds();
        xs[4] = zo_CAttributeValue();
        data->SetCaseValue(4, x, xs[4]);
        expectFolds();
    }
}

TEST(BreakdownEngine, GridsOfFewAndOfManyCellsFollowEditsAsAFreshEngine) {
    // Number codes on both axes (9999 a row of its own), count() and mean(x), in grids of fewer than 255
    // cells, of fewer than 65,535 and of more.
    struct SGrid {
        int32_t mRows;
        int32_t mColumns;
    };
    for (const SGrid shape : {SGrid{4, 5}, SGrid{20, 21}, SGrid{256, 257}}) {
        SCOPED_TRACE(shape.mRows * shape.mColumns);
        const int32_t cases = shape.mRows * shape.mColumns + 500;
        std::vector<double> rows;
        std::vector<double> columns;
        std::vector<double> xs;
        for (int32_t i = 0; i < cases; ++i) {
            const auto h = static_cast<uint32_t>(i) * 2654435761u;
            rows.push_back(i % 97 == 5 ? 9999.0 : static_cast<double>(i % shape.mRows));
            columns.push_back(static_cast<double>((i / shape.mRows) % shape.mColumns));
            xs.push_back(static_cast<double>(h % 1000) * std::pow(10.0, static_cast<double>(i % 5) - 2));
        }
        CTestCollection data(cases);
        const zo_CAttributeReference row = data.AddNumbers("row", rows);
        const zo_CAttributeReference column = data.AddNumbers("column", columns);
        const zo_CAttributeReference x = data.AddNumbers("x", xs);
        struct SEngines {
            zo_CNominalAnalysisEngine mRows{0};
            zo_CNominalAnalysisEngine mColumns{0};
            zo_CBreakdownAnalysisEngine mTable{0};
        };
        const auto attach = [&](SEngines& ioEngines) {
            ioEngines.mRows.SetSource(data.Get());
            ioEngines.mRows.SetCategoryAttribute(row);
            ioEngines.mColumns.SetSource(data.Get());
            ioEngines.mColumns.SetCategoryAttribute(column);
            ioEngines.mTable.SetSource(data.Get());
            ioEngines.mTable.SetAttributes({column, row}, {true, true});
            ioEngines.mTable.SetCategoryEngine(0, &ioEngines.mColumns);
            ioEngines.mTable.SetCategoryEngine(1, &ioEngines.mRows);
            for (const char* text : {"count", "mean"}) {
                zo_CFormula formula;
                formula.SetText(zan_CString(text[0] == 'c'
                                                ? formula_test::Call("count", {})
                                                : formula_test::Call("mean", {formula_test::Id("x")})));
                ioEngines.mTable.AppendFormulaCopy(formula);
            }
        };
        // The grid's shape, then each cell's cases and the bits of its two values, then the cases in cells.
        const auto dump = [](zo_CBreakdownAnalysisEngine& iTable) {
            std::vector<uint64_t> figures = {static_cast<uint64_t>(iTable.GetRowCount()),
                                             static_cast<uint64_t>(iTable.GetColumnCount())};
            for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
                for (int32_t c = 0; c < iTable.GetColumnCount(); ++c) {
                    for (int32_t f = 0; f < 2; ++f) {
                        zo_CAttributeValue value;
                        iTable.GetCellValue(value, f, r, c, 0);
                        figures.push_back(std::bit_cast<uint64_t>(value.GetDouble()));
                    }
                    const zo_CCellCaseList* cell = iTable.FindCell(r, c);
                    figures.push_back(static_cast<uint64_t>(cell->GetCaseCount()));
                    std::vector<int32_t> cases;
                    cell->AppendCasesTo(cases);
                    figures.insert(figures.end(), cases.begin(), cases.end());
                }
            std::vector<int32_t> all;
            iTable.CollectCases(-1, -1, all);
            figures.push_back(all.size());
            return figures;
        };
        SEngines kept;
        attach(kept);
        const std::vector<uint64_t> start = dump(kept.mTable);
        EXPECT_EQ(start[0], static_cast<uint64_t>(shape.mRows + 1));
        EXPECT_EQ(start[1], static_cast<uint64_t>(shape.mColumns));
        // A value, a case moved to another cell, one into the code row 9999 and one taken out of every cell;
        // in the small grid a text as well, which leaves every mean to the function.
        std::vector<std::pair<zo_CAttributeReference, zo_CAttributeValue>> edits = {
            {x, Num(12345.5)}, {row, Num(1)}, {row, Num(9999)}, {column, zo_CAttributeValue()}};
        if (shape.mRows < 100)
            edits.emplace_back(x, Text("n"));
        int32_t at = 3;
        for (const auto& [reference, value] : edits) {
            data->SetCaseValue(at, reference, value);
            at += shape.mRows + 1;
            SEngines fresh;
            attach(fresh);
            ASSERT_EQ(dump(kept.mTable), dump(fresh.mTable));
        }
        EXPECT_NE(dump(kept.mTable), start);
        // Several edits before the next read: fewer than the cells, and (in the smaller grids) more.
        std::vector<int32_t> bursts = {3};
        if (shape.mRows < 100)
            bursts.push_back(shape.mRows * shape.mColumns + 3);
        for (const int32_t burst : bursts) {
            SCOPED_TRACE(burst);
            for (int32_t k = 0; k < burst; ++k)
                data->SetCaseValue((k * 7 + 1) % cases, k % 3 == 2 ? row : x,
                                   Num(k % 3 == 2 ? static_cast<double>(k % shape.mRows) : 0.25 * k));
            SEngines fresh;
            attach(fresh);
            ASSERT_EQ(dump(kept.mTable), dump(fresh.mTable));
        }
    }
}

TEST(BreakdownEngine, CellsFollowEditsThatReachACategoryThroughAFormula) {
    // Rows by a plain r, columns by c = (x > 50), count() and mean(x): an edit of x moves its case between
    // columns, one of r between rows, one of y moves nothing and changes no value. On the collection and
    // behind a filter, each edit leaves the table as a table made afresh.
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "plain");
        CTestCollection data(40);
        std::vector<double> rs;
        std::vector<double> xs;
        for (int32_t i = 0; i < 40; ++i) {
            rs.push_back(i % 3);
            xs.push_back((i * 37) % 100);
        }
        const zo_CAttributeReference r = data.AddNumbers("r", rs);
        const zo_CAttributeReference x = data.AddNumbers("x", xs);
        const zo_CAttributeReference y = data.AddNumbers("y", xs);
        const zo_CAttributeReference c = data.AddFormula(
            "c", formula_test::Node("greaterthan", {formula_test::Id("x"), formula_test::N(50)}));
        zo_CCaseDataFilter filter;
        filter.SetSource(data.Get());
        auto passes = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, data.Get()));
        passes->SetText(
            zan_CString(formula_test::Node("greaterthan", {formula_test::Id("x"), formula_test::N(3)})));
        filter.SetFilterFormula(std::move(passes));
        zo_CCaseDataNode* source = filtered ? static_cast<zo_CCaseDataNode*>(&filter) : data.Get();
        struct SEngines {
            zo_CNominalAnalysisEngine mRows{0};
            zo_CNominalAnalysisEngine mColumns{0};
            zo_CBreakdownAnalysisEngine mTable{0};
        };
        const auto attach = [&](SEngines& ioEngines) {
            ioEngines.mRows.SetSource(source);
            ioEngines.mRows.SetCategoryAttribute(r);
            ioEngines.mColumns.SetSource(source);
            ioEngines.mColumns.SetCategoryAttribute(c);
            ioEngines.mTable.SetSource(source);
            ioEngines.mTable.SetAttributes({c, r}, {true, true});
            ioEngines.mTable.SetCategoryEngine(0, &ioEngines.mColumns);
            ioEngines.mTable.SetCategoryEngine(1, &ioEngines.mRows);
            for (const std::string& text :
                 {formula_test::Call("count", {}), formula_test::Call("mean", {formula_test::Id("x")})}) {
                zo_CFormula formula;
                formula.SetText(zan_CString(text));
                ioEngines.mTable.AppendFormulaCopy(formula);
            }
        };
        const auto dump = [](zo_CBreakdownAnalysisEngine& iTable) {
            std::vector<uint64_t> figures = {static_cast<uint64_t>(iTable.GetRowCount()),
                                             static_cast<uint64_t>(iTable.GetColumnCount())};
            for (int32_t row = 0; row < iTable.GetRowCount(); ++row)
                for (int32_t column = 0; column < iTable.GetColumnCount(); ++column) {
                    for (int32_t f = 0; f < 2; ++f) {
                        zo_CAttributeValue value;
                        iTable.GetCellValue(value, f, row, column, 0);
                        figures.push_back(std::bit_cast<uint64_t>(value.GetDouble()));
                    }
                    std::vector<int32_t> cases;
                    if (const zo_CCellCaseList* cell = iTable.FindCell(row, column))
                        cell->AppendCasesTo(cases);
                    figures.push_back(cases.size());
                    figures.insert(figures.end(), cases.begin(), cases.end());
                }
            return figures;
        };
        SEngines kept;
        attach(kept);
        const auto expectFresh = [&](const char* iStep) {
            SEngines fresh;
            attach(fresh);
            ASSERT_EQ(dump(kept.mTable), dump(fresh.mTable)) << iStep;
        };
        expectFresh("start");
        const std::vector<uint64_t> start = dump(kept.mTable);
        data->SetCaseValue(5, y, Num(1000));
        expectFresh("y");
        EXPECT_EQ(dump(kept.mTable), start);
        // Case 5 (x 85) goes to the column of x <= 50, then back with another value.
        data->SetCaseValue(5, x, Num(20));
        expectFresh("x across columns");
        EXPECT_NE(dump(kept.mTable), start);
        data->SetCaseValue(5, x, Num(99));
        expectFresh("x back");
        data->SetCaseValue(6, r, Num(2));
        expectFresh("r");
        data->SetCaseDoublePair(7, x, 60, r, 0);
        expectFresh("x and r");
        data->SetCaseValue(8, x, zo_CAttributeValue());
        expectFresh("x missing");
        data->SetCaseValue(9, x, Num(1));
        expectFresh("x out of the filter");
        for (int32_t i = 10; i < 16; ++i)
            data->SetCaseValue(i, i % 2 == 0 ? x : y, Num(i * 5));
        expectFresh("several");
        data->RemoveCases(0, data->GetCaseCount());
        expectFresh("every case removed");
        filter.SetSource(nullptr);
    }
}

// Over many blocks of cases, a cell's mean kept through edits is summed again only where its cases changed;
// its bits, and those of the rows', columns' and table's means made from the same sums, equal those of an
// engine made afresh after every edit, and each stays as close to the exact mean as a plain fold would.
TEST(BreakdownEngine, MeansOfManyBlocksFollowEditsAsAFreshEngine) {
    constexpr int32_t kCases = 2 * 65536 + 8192 + 77;
    std::vector<double> rows;
    std::vector<double> columns;
    std::vector<double> xs;
    for (int32_t i = 0; i < kCases; ++i) {
        const auto h = static_cast<uint32_t>(i) * 2654435761u;
        rows.push_back(static_cast<double>((h >> 11) % 3));
        columns.push_back(static_cast<double>((h >> 17) % 2));
        xs.push_back(static_cast<double>(h % 10007) * std::pow(10.0, static_cast<double>(i % 9) - 4) + 0.1);
    }
    CTestCollection data(kCases);
    const zo_CAttributeReference row = data.AddNumbers("row", rows);
    const zo_CAttributeReference column = data.AddNumbers("column", columns);
    const zo_CAttributeReference x = data.AddNumbers("x", xs);
    struct SEngines {
        explicit SEngines(CTestCollection& ioData, const zo_CAttributeReference& iRow,
                          const zo_CAttributeReference& iColumn)
            : mAxes(ioData, iRow, iColumn) {
            mAxes.BreakDown(mTable);
            for (const bool count : {true, false}) {
                zo_CFormula formula;
                formula.SetText(zan_CString(count ? formula_test::Call("count", {})
                                                  : formula_test::Call("mean", {formula_test::Id("x")})));
                mTable.AppendFormulaCopy(formula);
            }
        }
        SAxes mAxes;
        zo_CBreakdownAnalysisEngine mTable{0};
    };
    const auto bits = [](const zo_CAttributeValue& iValue) {
        return iValue.IsNumber() ? std::bit_cast<uint64_t>(iValue.GetDouble()) : uint64_t{0xE44};
    };
    // The mean over row r, or column c with r -1, or the whole table with both -1.
    const auto lineMean = [](zo_CBreakdownAnalysisEngine& iTable, int32_t iRow, int32_t iColumn) {
        zo_CAttributeValue value;
        if (iRow == -1 && iColumn == -1) {
            iTable.GetCellValue(value, 1, -1, -1, 0);
            return value;
        }
        zo_CFormula mean;
        mean.AdoptNamespace(iTable.GetNamespace());
        mean.SetText(zan_CString(formula_test::Call("mean", {formula_test::Id("x")})));
        if (iRow >= 0)
            iTable.GetRowSummaryValue(value, mean, iRow, 0);
        else
            iTable.GetColumnSummaryValue(value, mean, iColumn, 0);
        return value;
    };
    // The grid's shape, the bits of each cell's count and mean, then of the means of the rows, the columns
    // and the table.
    const auto dump = [&](zo_CBreakdownAnalysisEngine& iTable) {
        std::vector<uint64_t> figures = {static_cast<uint64_t>(iTable.GetRowCount()),
                                         static_cast<uint64_t>(iTable.GetColumnCount())};
        for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
            for (int32_t c = 0; c < iTable.GetColumnCount(); ++c)
                for (int32_t f = 0; f < 2; ++f) {
                    zo_CAttributeValue value;
                    iTable.GetCellValue(value, f, r, c, 0);
                    figures.push_back(bits(value));
                }
        for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
            figures.push_back(bits(lineMean(iTable, r, -1)));
        for (int32_t c = 0; c < iTable.GetColumnCount(); ++c)
            figures.push_back(bits(lineMean(iTable, -1, c)));
        figures.push_back(bits(lineMean(iTable, -1, -1)));
        return figures;
    };
    SEngines kept(data, row, column);
    ASSERT_EQ(kept.mTable.GetRowCount(), 3);
    ASSERT_EQ(kept.mTable.GetColumnCount(), 2);
    // Each cell's, row's, column's and the table's mean against the exact one, within what a plain fold of
    // its values may lose.
    const auto expectClose = [&] {
        for (int32_t r = -1; r < 3; ++r)
            for (int32_t c = -1; c < 2; ++c) {
                std::vector<int32_t> cases;
                kept.mTable.CollectCases(r, c, cases);
                long double exact = 0;
                long double magnitude = 0;
                for (const int32_t i : cases) {
                    exact += data->GetCaseDouble(i, x);
                    magnitude += std::fabs(data->GetCaseDouble(i, x));
                }
                zo_CAttributeValue value;
                if (r >= 0 && c >= 0)
                    kept.mTable.GetCellValue(value, 1, r, c, 0);
                else
                    value = lineMean(kept.mTable, r, c);
                ASSERT_TRUE(value.IsNumber());
                const auto n = static_cast<long double>(cases.size());
                EXPECT_LE(std::fabs(static_cast<long double>(value.GetDouble()) - exact / n),
                          static_cast<long double>(cases.size()) * 0x1p-53L * magnitude / n)
                    << r << "," << c;
            }
    };
    expectClose();

    // Each step's edits, made before the next read.
    struct SStep {
        const char* mWhat;
        std::vector<std::pair<int32_t, zo_CAttributeValue>> mValues;
        // Cases that go to the next row.
        std::vector<int32_t> mMoved;
    };
    const std::vector<SStep> steps = {
        {"a value in the first block", {{3, Num(12345.25)}}, {}},
        {"the ends of two blocks", {{8191, Num(-7.5)}, {8192, Num(1e-9)}, {65535, Num(3e6)}}, {}},
        {"a value in the last, short block", {{kCases - 1, Num(0.0)}}, {}},
        {"a missing value leaves the cell to the function", {{20000, zo_CAttributeValue()}}, {}},
        {"and a number again", {{20000, Num(2.5)}}, {}},
        {"cases moved to other cells, one with a new value", {{9000, Num(77.0)}}, {9000, 131000}},
    };
    const auto apply = [&](const SStep& iStep) {
        SCOPED_TRACE(iStep.mWhat);
        for (const auto& [at, value] : iStep.mValues)
            data->SetCaseValue(at, x, value);
        for (const int32_t at : iStep.mMoved)
            data->SetCaseValue(at, row, Num(std::fmod(data->GetCaseDouble(at, row) + 1, 3)));
        SEngines fresh(data, row, column);
        ASSERT_EQ(dump(kept.mTable), dump(fresh.mTable));
    };
    for (const SStep& step : steps)
        apply(step);
    expectClose();
    // Bursts before a read, of fewer changed blocks than are followed one by one and of more; then a
    // single edit once more.
    for (const int32_t burst : {40, 600, 1}) {
        SCOPED_TRACE(burst);
        for (int32_t k = 0; k < burst; ++k)
            data->SetCaseValue((k * 7919 + 11) % kCases, x, Num(0.125 * k - 3));
        SEngines fresh(data, row, column);
        ASSERT_EQ(dump(kept.mTable), dump(fresh.mTable));
    }
    expectClose();
    // A case deleted and a value edited; a text, which leaves every mean to the function, and a number
    // in its place; then every case deleted.
    data->RemoveCases(100, 1);
    apply({"a case deleted", {}, {}});
    apply({"and a value edited", {{5, Num(6.0)}}, {}});
    apply({"a text", {{70000, Text("n")}}, {}});
    apply({"and a number again", {{70000, Num(-1.0)}}, {}});
    data->RemoveCases(0, data->GetCaseCount());
    SEngines fresh(data, row, column);
    EXPECT_EQ(dump(kept.mTable), dump(fresh.mTable));
}

// Cells made from two category tables at first only count their cases. Edited while they only count them,
// then read, their lists, counts and values are those of a fresh engine and of one whose lists were read
// after every edit.
TEST(BreakdownEngine, CellsListTheirCasesAsAFreshEngineAfterEditsMadeWhileTheyOnlyCounted) {
    constexpr int32_t kCases = 65536 + 3 * 8192 + 41;
    struct SEdit {
        const char* mWhat;
        void (*mMake)(zo_CCollection& ioData, const zo_CAttributeReference& iRow,
                      const zo_CAttributeReference& iColumn, const zo_CAttributeReference& iX);
    };
    // The edits that keep the cells' count-only state come first; the later ones list the cases on the way.
    const std::vector<SEdit> edits = {
        {"a value", [](zo_CCollection& ioData, const auto&, const auto&,
                       const auto& iX) { ioData.SetCaseValue(5, iX, Num(12345.5)); }},
        {"a case moved to the next row",
         [](zo_CCollection& ioData, const auto& iRow, const auto&, const auto&) {
             ioData.SetCaseValue(8200, iRow, Num(std::fmod(ioData.GetCaseDouble(8200, iRow) + 1, 3)));
         }},
        {"a case into no cell",
         [](zo_CCollection& ioData, const auto&, const auto& iColumn, const auto&) {
             ioData.SetCaseValue(70000, iColumn, zo_CAttributeValue());
         }},
        {"and back", [](zo_CCollection& ioData, const auto&, const auto& iColumn,
                        const auto&) { ioData.SetCaseValue(70000, iColumn, Num(2.0)); }},
        {"the value undone", [](zo_CCollection& ioData, const auto&, const auto&,
                                const auto& iX) { ioData.SetCaseValue(5, iX, Num(0.5)); }},
        {"a selection",
         [](zo_CCollection& ioData, const auto&, const auto&, const auto&) {
             zan_CRunSet selection;
             for (const int32_t c : {2, 8200, 70000, kCases - 1})
                 selection.Add(c);
             selection.AddRange(60000, 66000);
             ioData.SetSelection(selection);
         }},
        {"a selected case moved again",
         [](zo_CCollection& ioData, const auto& iRow, const auto&, const auto&) {
             ioData.SetCaseValue(8200, iRow, Num(std::fmod(ioData.GetCaseDouble(8200, iRow) + 2, 3)));
         }},
        {"a missing value, which leaves the means to the function",
         [](zo_CCollection& ioData, const auto&, const auto&, const auto& iX) {
             ioData.SetCaseValue(9000, iX, zo_CAttributeValue());
         }},
        {"a case deleted",
         [](zo_CCollection& ioData, const auto&, const auto&, const auto&) { ioData.RemoveCases(100, 1); }},
        {"every case deleted", [](zo_CCollection& ioData, const auto&, const auto&,
                                  const auto&) { ioData.RemoveCases(0, ioData.GetCaseCount()); }},
    };
    const auto addFormulas = [](zo_CBreakdownAnalysisEngine& ioTable) {
        for (const bool count : {true, false}) {
            zo_CFormula formula;
            formula.SetText(zan_CString(count ? formula_test::Call("count", {})
                                              : formula_test::Call("mean", {formula_test::Id("x")})));
            ioTable.AppendFormulaCopy(formula);
        }
    };
    // What a summary table reads: the shape, each cell's count and values, the totals of the lines.
    const auto readFigures = [](zo_CBreakdownAnalysisEngine& iTable) {
        std::vector<uint64_t> figures = {static_cast<uint64_t>(iTable.GetRowCount()),
                                         static_cast<uint64_t>(iTable.GetColumnCount()),
                                         static_cast<uint64_t>(iTable.GetTotalCount())};
        for (int32_t r = 0; r < iTable.GetRowCount(); ++r) {
            figures.push_back(static_cast<uint64_t>(iTable.GetRowTotal(r)));
            for (int32_t c = 0; c < iTable.GetColumnCount(); ++c) {
                figures.push_back(static_cast<uint64_t>(iTable.GetCellCaseCount(r, c)));
                figures.push_back(static_cast<uint64_t>(iTable.GetSelectedCount(r, c)));
                for (int32_t f = 0; f < 2; ++f) {
                    zo_CAttributeValue value;
                    iTable.GetCellValue(value, f, r, c, 0);
                    figures.push_back(value.IsNumber() ? std::bit_cast<uint64_t>(value.GetDouble()) : 0xE44);
                }
            }
        }
        return figures;
    };
    // Those, then every cell's cases, its last case by index and its selected count once they are listed, and
    // the cases of the second row.
    const auto dump = [&](zo_CBreakdownAnalysisEngine& iTable) {
        std::vector<uint64_t> figures = readFigures(iTable);
        for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
            for (int32_t c = 0; c < iTable.GetColumnCount(); ++c) {
                std::vector<int32_t> cases;
                iTable.CollectCases(r, c, cases);
                figures.insert(figures.end(), cases.begin(), cases.end());
                figures.push_back(
                    static_cast<uint64_t>(iTable.GetCellCase(r, c, iTable.GetCellCaseCount(r, c) - 1)));
                figures.push_back(static_cast<uint64_t>(iTable.GetSelectedCount(r, c)));
            }
        std::vector<int32_t> line;
        iTable.CollectCases(1, -1, line);
        figures.insert(figures.end(), line.begin(), line.end());
        return figures;
    };
    // A grid of 12 cells and one of 420 (places in a byte and in two), the larger one through the edits made
    // while the cells only count; each run makes the first edits on a new collection, the count-only engine
    // read only as a table is.
    for (const auto& [rowCount, columnCount] : {std::pair{3u, 4u}, std::pair{20u, 21u}})
        for (size_t made = 1; made <= (rowCount == 3 ? edits.size() : 7); ++made) {
            SCOPED_TRACE(edits[made - 1].mWhat);
            SCOPED_TRACE(rowCount * columnCount);
            std::vector<double> rows;
            std::vector<double> columns;
            std::vector<double> xs;
            for (int32_t i = 0; i < kCases; ++i) {
                const auto h = static_cast<uint32_t>(i) * 2654435761u;
                rows.push_back(static_cast<double>((h >> 9) % rowCount));
                columns.push_back(static_cast<double>((h >> 15) % columnCount));
                xs.push_back(static_cast<double>(h % 10007) * std::pow(10.0, static_cast<double>(i % 7) - 3));
            }
            // The values that two edits bring back.
            xs[5] = 0.5;
            columns[70000] = 2.0;
            CTestCollection data(kCases);
            const zo_CAttributeReference row = data.AddNumbers("row", rows);
            const zo_CAttributeReference column = data.AddNumbers("column", columns);
            const zo_CAttributeReference x = data.AddNumbers("x", xs);
            SAxes axes(data, row, column);
            zo_CBreakdownAnalysisEngine counting(0);
            zo_CBreakdownAnalysisEngine listing(0);
            for (zo_CBreakdownAnalysisEngine* table : {&counting, &listing}) {
                axes.BreakDown(*table);
                addFormulas(*table);
            }
            const std::vector<uint64_t> before = readFigures(counting);
            (void)dump(listing);
            for (size_t k = 0; k < made; ++k) {
                edits[k].mMake(*data, row, column, x);
                (void)readFigures(counting);
                (void)dump(listing);
            }
            SAxes freshAxes(data, row, column);
            zo_CBreakdownAnalysisEngine fresh(0);
            freshAxes.BreakDown(fresh);
            addFormulas(fresh);
            const std::vector<uint64_t> expected = dump(fresh);
            EXPECT_EQ(dump(counting), expected);
            EXPECT_EQ(dump(listing), expected);
            EXPECT_NE(readFigures(fresh), before);
        }
}

// Cases spread over many blocks of 65,536 are filed into each cell in case order, through the two category
// tables (a grid) and through the case walk (one axis), with cases in no cell among them.
TEST(BreakdownEngine, CasesOfManyBlocksAreFiledInCaseOrder) {
    for (const int32_t cases : {1000, 3 * 65536, 5 * 65536 + 1234}) {
        SCOPED_TRACE(cases);
        std::vector<double> rows;
        std::vector<double> columns;
        for (int32_t i = 0; i < cases; ++i) {
            const auto h = static_cast<uint32_t>(i) * 2654435761u;
            // Runs of one cell as well as mixed stretches; every 41st case in no row (NaN here, missing in the
            // collection).
            const uint32_t mix = (i / 70000) % 2 == 0 ? h >> 9 : static_cast<uint32_t>(i / 3000);
            rows.push_back(i % 41 == 3 ? NAN : static_cast<double>(mix % 3));
            columns.push_back(static_cast<double>((mix / 3) % 4));
        }
        std::vector<zo_CAttributeValue> rowValues;
        for (const double code : rows)
            rowValues.push_back(std::isnan(code) ? zo_CAttributeValue() : Num(code));
        CTestCollection data(cases);
        const zo_CAttributeReference row = data.AddValues("row", rowValues);
        const zo_CAttributeReference column = data.AddNumbers("column", columns);
        SAxes axes(data, row, column);
        // A category's code from its name, as the category engine orders them.
        const auto code = [](zo_CNominalAnalysisEngine& iCells, int32_t iCategory) {
            zan_CString name;
            iCells.GetCategoryName(iCategory, name);
            return std::stod(std::string(name.View()));
        };
        const auto expectFiled = [&](zo_CBreakdownAnalysisEngine& iEngine, bool iGrid) {
            ASSERT_EQ(iEngine.GetRowCount(), 3);
            ASSERT_EQ(iEngine.GetColumnCount(), iGrid ? 4 : 1);
            for (int32_t r = 0; r < iEngine.GetRowCount(); ++r)
                for (int32_t c = 0; c < iEngine.GetColumnCount(); ++c) {
                    const double rowCode = code(axes.mRows, r);
                    const double columnCode = iGrid ? code(axes.mColumns, c) : 0.0;
                    std::vector<int32_t> expected;
                    for (int32_t i = 0; i < cases; ++i) {
                        const auto at = static_cast<size_t>(i);
                        if (rows[at] == rowCode && (!iGrid || columns[at] == columnCode))
                            expected.push_back(i);
                    }
                    std::vector<int32_t> filed;
                    iEngine.FindCell(r, c)->AppendCasesTo(filed);
                    EXPECT_EQ(filed, expected) << rowCode << ", " << columnCode;
                    ASSERT_EQ(iEngine.GetCellCaseCount(r, c), static_cast<int32_t>(expected.size()));
                    if (!expected.empty()) {
                        EXPECT_EQ(iEngine.GetCellCase(r, c, static_cast<int32_t>(expected.size()) - 1),
                                  expected.back());
                    }
                }
        };
        zo_CBreakdownAnalysisEngine grid(0);
        axes.BreakDown(grid);
        expectFiled(grid, true);
        zo_CBreakdownAnalysisEngine oneAxis(0);
        oneAxis.SetSource(data.Get());
        oneAxis.SetAttributes({row}, {true});
        oneAxis.SetCategoryEngine(0, &axes.mRows);
        expectFiled(oneAxis, false);
    }
}

TEST(BreakdownEngine, CountsOfLinesAreThoseTheFunctionGivesThroughEdits) {
    // count() of a row, a column or the table is taken from the cells' totals; count() + 0, which is
    // evaluated over the line's cases, must give the same through edits that move cases between cells, give
    // them no category (they then lie in no cell), add and remove cases.
    CTestCollection data(0);
    data->AppendCases(40);
    const zo_CAttributeReference row = data.Add("row");
    const zo_CAttributeReference column = data.Add("column");
    for (int32_t i = 0; i < 40; ++i) {
        data->SetCaseValue(i, row, Text(i % 7 == 3 ? "" : i % 3 == 0 ? "a" : "b"));
        data->SetCaseValue(i, column, Text(i % 5 == 0 ? "x" : i % 11 == 4 ? "" : "y"));
    }
    SAxes axes(data, row, column);
    zo_CBreakdownAnalysisEngine table{0};
    axes.BreakDown(table);
    zo_CFormula cellCount;
    cellCount.SetText(zan_CString(formula_test::Call("count", {})));
    table.AppendFormulaCopy(cellCount);
    const auto line = [&](bool iEvaluated, int32_t iRow, int32_t iColumn) {
        zo_CFormula formula;
        formula.AdoptNamespace(table.GetNamespace());
        formula.SetText(zan_CString(
            iEvaluated ? formula_test::Node("plus", {formula_test::Call("count", {}), formula_test::N(0)})
                       : formula_test::Call("count", {})));
        zo_CAttributeValue value;
        if (iRow >= 0)
            table.GetRowSummaryValue(value, formula, iRow, 0);
        else if (iColumn >= 0)
            table.GetColumnSummaryValue(value, formula, iColumn, 0);
        else
            table.GetCellValue(value, 0, -1, -1, 0);
        if (iRow < 0 && iColumn < 0 && iEvaluated) {
            std::vector<int32_t> cases;
            table.CollectCases(-1, -1, cases);
            return std::to_string(cases.size());
        }
        return value.IsNumber() ? std::to_string(value.GetDouble()) : std::string("not a number");
    };
    const auto expectAsEvaluated = [&](const std::string& iStep) {
        for (int32_t r = -1; r < table.GetRowCount(); ++r)
            for (int32_t c = -1; c < table.GetColumnCount(); ++c) {
                if (r >= 0 && c >= 0)
                    continue;
                if (r < 0 && c < 0) {
                    EXPECT_EQ(std::stod(line(false, r, c)), std::stod(line(true, r, c))) << iStep << " table";
                    continue;
                }
                EXPECT_EQ(line(false, r, c), line(true, r, c)) << iStep << " row " << r << " column " << c;
            }
    };
    expectAsEvaluated("start");
    data->SetCaseValue(4, row, Text("a"));
    expectAsEvaluated("a case to another row");
    data->SetCaseValue(6, column, Text(""));
    expectAsEvaluated("a case without a column");
    data->SetCaseValue(3, row, Text("b"));
    expectAsEvaluated("a case given a row");
    data->AppendCases(2);
    data->SetCaseValue(40, row, Text("a"));
    data->SetCaseValue(40, column, Text("x"));
    expectAsEvaluated("new cases");
    data->RemoveCases(0, 5);
    expectAsEvaluated("cases removed");
}

// A formula that takes another way to its values (count() replaced by a mean summed from the column) is
// computed afresh in every cell, a change told once: an edit after that change was taken names its cell
// alone. A text in the column, which leaves the shown means to the function, changes every cell unnamed.
// The values stay those of an engine made afresh.
TEST(BreakdownEngine, AnEditAfterAFormulaTookAnotherWayNamesItsCellAlone) {
    // Cases 0-1 in (a, x), 2 in (a, y), 3 in (b, x), 4-6 in (b, y).
    CGrid kept({{2, 1}, {1, 3}});
    const std::vector<double> xs = {1.5, 2.25, 7, 0.1, 0.2, 0.3, 4};
    const zo_CAttributeReference x = kept.mData.AddNumbers("x", xs);
    const auto formula = [](const char* iFunction) {
        zo_CFormula made;
        made.SetText(zan_CString(iFunction[0] == 'c' ? formula_test::Call("count", {})
                                                     : formula_test::Call("mean", {formula_test::Id("x")})));
        return made;
    };
    kept.mEngine.AppendFormulaCopy(formula("count"));
    const auto bits = [](zo_CBreakdownAnalysisEngine& iTable) {
        std::vector<uint64_t> figures;
        for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
            for (int32_t c = 0; c < iTable.GetColumnCount(); ++c) {
                zo_CAttributeValue value;
                iTable.GetCellValue(value, 0, r, c, 0);
                figures.push_back(value.IsNumber() ? std::bit_cast<uint64_t>(value.GetDouble()) : 0xE44);
            }
        return figures;
    };
    const auto expectAsFresh = [&](const char* iStep) {
        zo_CBreakdownAnalysisEngine fresh(0);
        fresh.SetSource(kept.mData.Get());
        fresh.SetAttributes({kept.mColumn, kept.mRow}, {true, true});
        fresh.SetCategoryEngine(0, &kept.mColumns);
        fresh.SetCategoryEngine(1, &kept.mRows);
        fresh.AppendFormulaCopy(formula("mean"));
        EXPECT_EQ(bits(kept.mEngine), bits(fresh)) << iStep;
    };
    std::vector<int32_t> changed;
    (void)bits(kept.mEngine);
    (void)kept.mEngine.TakeChangedCells(changed);

    kept.mEngine.SetFormula(0, formula("mean"), false);
    EXPECT_FALSE(kept.mEngine.TakeChangedCells(changed));
    expectAsFresh("the mean");
    kept.mData->SetCaseValue(5, x, Num(9.5));
    ASSERT_TRUE(kept.mEngine.TakeChangedCells(changed));
    EXPECT_EQ(changed, std::vector<int32_t>{3});
    expectAsFresh("a value");
    ASSERT_TRUE(kept.mEngine.TakeChangedCells(changed));
    EXPECT_TRUE(changed.empty());

    kept.mData->SetCaseValue(2, x, Text("n"));
    expectAsFresh("a text");
    EXPECT_FALSE(kept.mEngine.TakeChangedCells(changed));
    kept.mData->SetCaseValue(0, x, zo_CAttributeValue());
    ASSERT_TRUE(kept.mEngine.TakeChangedCells(changed));
    EXPECT_EQ(changed, std::vector<int32_t>{0});
    expectAsFresh("a missing value");
}

namespace {

/// Gives the engine a copy of a formula of each text, in order.
void AppendFormulaTexts(zo_CBreakdownAnalysisEngine& ioTable, const std::vector<std::string>& iTexts) {
    for (const std::string& text : iTexts) {
        zo_CFormula formula;
        formula.SetText(zan_CString(text));
        ioTable.AppendFormulaCopy(formula);
    }
}

/// Each cell's values under the engine's first iFormulas formulas, after the grid's shape: a number's bits,
/// or a mark for any other value.
std::vector<uint64_t> CellValueBits(zo_CBreakdownAnalysisEngine& iTable, size_t iFormulas) {
    std::vector<uint64_t> figures = {static_cast<uint64_t>(iTable.GetRowCount()),
                                     static_cast<uint64_t>(iTable.GetColumnCount())};
    for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
        for (int32_t c = 0; c < iTable.GetColumnCount(); ++c)
            for (int32_t f = 0; f < static_cast<int32_t>(iFormulas); ++f) {
                zo_CAttributeValue value;
                iTable.GetCellValue(value, f, r, c, 0);
                figures.push_back(value.IsNumber() ? std::bit_cast<uint64_t>(value.GetDouble()) : 0xE44);
            }
    return figures;
}

/// Expects the kept engine's cells to hold what an engine made afresh on its grid and formulas holds.
void ExpectCellsAsFresh(CGrid& ioKept, const std::vector<std::string>& iTexts, const std::string& iStep) {
    zo_CBreakdownAnalysisEngine fresh(0);
    fresh.SetSource(ioKept.mData.Get());
    fresh.SetAttributes({ioKept.mColumn, ioKept.mRow}, {true, true});
    fresh.SetCategoryEngine(0, &ioKept.mColumns);
    fresh.SetCategoryEngine(1, &ioKept.mRows);
    AppendFormulaTexts(fresh, iTexts);
    EXPECT_EQ(CellValueBits(ioKept.mEngine, iTexts.size()), CellValueBits(fresh, iTexts.size())) << iStep;
}

} // namespace

// A mean whose name comes to read a stored column, a computed one or nothing gives, through edits in
// between, the values of an engine made afresh.
TEST(BreakdownEngine, AMeanFollowsWhatItsNameReadsAsAFreshEngine) {
    // Cases 0-2 in (a, x), 3-4 in (a, y), 5-6 in (b, x), 7-10 in (b, y).
    CGrid kept({{3, 2}, {2, 4}});
    const std::vector<double> xs = {1e-3, 2.5e4, 7.125, 0.1, 3e8, 0.3, 4.75, 1e-5, 6.5e2, 0.7, 11};
    const zo_CAttributeReference x = kept.mData.AddNumbers("x", xs);
    const std::vector<std::string> texts = {formula_test::Call("count", {}),
                                            formula_test::Call("mean", {formula_test::Id("z")}),
                                            formula_test::Call("mean", {formula_test::Id("x")})};
    AppendFormulaTexts(kept.mEngine, texts);
    const auto expectAsFresh = [&](const std::string& iStep) { ExpectCellsAsFresh(kept, texts, iStep); };
    expectAsFresh("z missing");
    const std::vector<double> zs = {3.3e-2, 9e5, 1.25, 7e-4, 2.2, 1e9, 0.5, 8.75, 4e-6, 3.5e3, 6};
    const zo_CAttributeReference z = kept.mData.AddNumbers("z", zs);
    expectAsFresh("z added");
    kept.mData->SetCaseValue(4, z, Num(0.0625));
    expectAsFresh("a value of z");
    auto computed = zo_MFormula::New();
    computed->SetText(zan_CString(formula_test::Node("times", {formula_test::Id("z"), formula_test::N(3)})));
    kept.mData->SetAttributeFormula(x, std::move(computed));
    expectAsFresh("x computed from z");
    kept.mData->SetCaseValue(8, z, Num(-12.5));
    expectAsFresh("a value x reads");
    kept.mData->SetCaseValue(9, z, zo_CAttributeValue());
    expectAsFresh("a missing value");
    kept.mData->DeleteAttribute(z);
    expectAsFresh("z deleted");
    kept.mData->SetCaseValue(2, x, Num(5.0));
    expectAsFresh("a value of x");
}

// The stored columns found for the means stand only while their values are kept where they were found: edits
// that move them (a missing value or a text makes the column generic, a formula computes it, cases are
// deleted and put back, every case goes) give, read by read, the values of an engine made afresh.
TEST(BreakdownEngine, MeansOfStoredColumnsFollowWhereTheirValuesAreKept) {
    // Cases 0-2 in (a, x), 3-4 in (a, y), 5 in (b, x), 6-8 in (b, y).
    CGrid kept({{3, 2}, {1, 3}});
    const zo_CAttributeReference x =
        kept.mData.AddNumbers("x", {0.1, 2.5e3, 7.125, 1e-4, 3e7, 0.3, 4.75, 1e-5, 6.5e2});
    const zo_CAttributeReference y =
        kept.mData.AddNumbers("y", {3.3, 9e5, 1.25, 7e-4, 2.2, 1e9, 0.5, 8.75, 4e-6});
    const std::vector<std::string> texts = {formula_test::Call("count", {}),
                                            formula_test::Call("mean", {formula_test::Id("x")}),
                                            formula_test::Call("mean", {formula_test::Id("y")})};
    AppendFormulaTexts(kept.mEngine, texts);
    const auto expectAsFresh = [&](const std::string& iStep) { ExpectCellsAsFresh(kept, texts, iStep); };
    // The mean of cell (a, x) as it starts, summed from the stored column.
    zo_CAttributeValue first;
    kept.mEngine.GetCellValue(first, 1, 0, 0, 0);
    ASSERT_TRUE(first.IsNumber());
    EXPECT_DOUBLE_EQ(first.GetDouble(), (0.1 + 2.5e3 + 7.125) / 3);
    expectAsFresh("start");

    zan_CRunSet deleted;
    deleted.AddRange(2, 4);
    std::unique_ptr<zo_CCaseDataNode> copies;
    const auto formulaOfY = [] {
        auto formula = zo_MFormula::New();
        formula->SetText(
            zan_CString(formula_test::Node("times", {formula_test::Id("y"), formula_test::N(2)})));
        return formula;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a value", [&] { kept.mData->SetCaseValue(1, x, Num(-6.5)); }},
        {"a missing value", [&] { kept.mData->SetCaseValue(4, x, zo_CAttributeValue()); }},
        {"a number in its place", [&] { kept.mData->SetCaseValue(4, x, Num(12.0)); }},
        {"a text in the other column", [&] { kept.mData->SetCaseValue(6, y, Text("n")); }},
        {"and a number again", [&] { kept.mData->SetCaseValue(6, y, Num(0.25)); }},
        {"x computed from y", [&] { kept.mData->SetAttributeFormula(x, formulaOfY()); }},
        {"a value x reads", [&] { kept.mData->SetCaseValue(0, y, Num(5.5)); }},
        {"x stored again", [&] { kept.mData->SetAttributeFormula(x, nullptr); }},
        {"a value after", [&] { kept.mData->SetCaseValue(8, x, Num(1.5)); }},
        {"cases deleted",
         [&] {
             copies = kept.mData->GetCases().NewCopyOfCases(deleted);
             kept.mData->RemoveCaseRuns(deleted);
         }},
        {"a value meanwhile", [&] { kept.mData->SetCaseValue(0, x, Num(3.0)); }},
        {"the cases put back", [&] { kept.mData->InsertCasesFromAtRuns(*copies, deleted); }},
        {"a value of a case put back", [&] { kept.mData->SetCaseValue(3, x, Num(-1.0)); }},
        {"every case deleted", [&] { kept.mData->RemoveCases(0, kept.mData->GetCaseCount()); }},
        {"cases again",
         [&] {
             kept.mData->AppendCases(2);
             for (int32_t c = 0; c < 2; ++c) {
                 kept.mData->SetCaseValue(c, kept.mRow, Text("a"));
                 kept.mData->SetCaseValue(c, kept.mColumn, Text("y"));
                 kept.mData->SetCaseValue(c, x, Num(c + 0.5));
                 kept.mData->SetCaseValue(c, y, Num(c * 4.0));
             }
         }},
        {"and a value of one", [&] { kept.mData->SetCaseValue(1, x, Num(9.0)); }},
    };
    for (const auto& [what, edit] : steps) {
        edit();
        expectAsFresh(what);
    }
}

// An edit of values alone brings in the means its cells sum and leaves any other value to the function: after
// one value, values of two cells and one case edited twice before a read, a value of another column, a
// missing value and values edited after a change of the selection, every kind of value in the grid and every
// cell's selected count are those of an engine made afresh.
TEST(BreakdownEngine, AnEditOfValuesBringsInEachKindOfValueAsAFreshEngine) {
    const std::string count = formula_test::Call("count", {});
    const std::string meanX = formula_test::Call("mean", {formula_test::Id("x")});
    const std::string meanY = formula_test::Call("mean", {formula_test::Id("y")});
    const std::string median = formula_test::Call("median", {formula_test::Id("x")});
    for (const std::vector<std::string>& texts :
         std::vector<std::vector<std::string>>{{count, meanX}, {meanX, median, count}, {meanY, meanX}}) {
        SCOPED_TRACE(texts.size());
        // Cases 0-2 in (a, x), 3-4 in (a, y), 5-6 in (b, x), 7-10 in (b, y).
        CGrid kept({{3, 2}, {2, 4}});
        const zo_CAttributeReference x =
            kept.mData.AddNumbers("x", {1e-3, 2.5e4, 7.125, 0.1, 3e8, 0.3, 4.75, 1e-5, 6.5e2, 0.7, 11});
        const zo_CAttributeReference y =
            kept.mData.AddNumbers("y", {3.3e-2, 9e5, 1.25, 7e-4, 2.2, 1e9, 0.5, 8.75, 4e-6, 3.5e3, 6});
        AppendFormulaTexts(kept.mEngine, texts);
        ExpectCellsAsFresh(kept, texts, "start");
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"a value", [&] { kept.mData->SetCaseValue(1, x, Num(6.5)); }},
            {"values of two cells",
             [&] {
                 kept.mData->SetCaseValue(3, x, Num(-2.0));
                 kept.mData->SetCaseValue(9, x, Num(0.125));
             }},
            {"a case twice",
             [&] {
                 kept.mData->SetCaseValue(6, x, Num(1e6));
                 kept.mData->SetCaseValue(6, x, Num(-0.5));
             }},
            {"a value of the other column", [&] { kept.mData->SetCaseValue(0, y, Num(4.0)); }},
            {"a missing value", [&] { kept.mData->SetCaseValue(8, x, zo_CAttributeValue()); }},
            {"a number in its place", [&] { kept.mData->SetCaseValue(8, x, Num(2.0)); }},
            // Values edited after a change of the selection, read before its counts.
            {"a selection, then a value",
             [&] {
                 kept.Select({1, 4, 9});
                 kept.mData->SetCaseValue(4, x, Num(8.5));
             }},
            {"the selection cleared, then a value",
             [&] {
                 kept.Select({});
                 kept.mData->SetCaseValue(9, x, Num(-3.25));
             }},
            {"a selection, then a case moved",
             [&] {
                 kept.Select({0, 5, 6});
                 kept.mData->SetCaseValue(5, kept.mRow, Text("a"));
             }},
        };
        const auto selectedCounts = [&](zo_CBreakdownAnalysisEngine& iTable) {
            std::vector<int32_t> counts;
            for (int32_t r = 0; r < iTable.GetRowCount(); ++r)
                for (int32_t c = 0; c < iTable.GetColumnCount(); ++c)
                    counts.push_back(iTable.GetSelectedCount(r, c));
            return counts;
        };
        for (const auto& [what, edit] : steps) {
            edit();
            // One cell's value read first, before anything else of the grid.
            zo_CAttributeValue first;
            kept.mEngine.GetCellValue(first, 0, 1, 1, 0);
            ExpectCellsAsFresh(kept, texts, what);
            zo_CBreakdownAnalysisEngine fresh(0);
            SAxes axes(kept.mData, kept.mRow, kept.mColumn);
            axes.BreakDown(fresh);
            EXPECT_EQ(selectedCounts(kept.mEngine), selectedCounts(fresh)) << what;
        }
    }
}
