// The typed-in contingency table: names, resizing, totals, cell texts, chi-square and its record.
#include "SummaryTestSupport.h"

#include "app/summary_tables/zo_CBreakdownEntryEngine.h"

#include "app/data/zo_ValueText.h"

#include <cmath>

using namespace summary_test;

namespace {

// Builds a table with axis 1 as the rows and axis 0 as the columns. Both counts are set before the
// first frequency, because a cell has to exist to take one. iCounts needs at least one row, and
// its rows must be as long as the first, which gives the column count.
zo_CBreakdownEntryEngine Table(const std::vector<std::vector<int32_t>>& iCounts) {
    zo_CBreakdownEntryEngine table;
    table.SetCategoryCount(1, static_cast<int32_t>(iCounts.size()));
    table.SetCategoryCount(0, static_cast<int32_t>(iCounts.front().size()));
    for (size_t r = 0; r < iCounts.size(); ++r)
        for (size_t c = 0; c < iCounts[r].size(); ++c)
            table.SetFrequency(static_cast<int32_t>(r), static_cast<int32_t>(c), iCounts[r][c]);
    return table;
}

// The initial text shows whether the engine wrote a name at all: an index past the end leaves
// "untouched" in place.
std::string Name(const zo_CBreakdownEntryEngine& iTable, int32_t iAxis, int32_t iIndex) {
    zan_CString name("untouched");
    iTable.GetCategoryName(iAxis, iIndex, name);
    return name.ToStdString();
}

// Starting from -7 separates three outcomes: "-7" when the engine left the value alone, "<empty>"
// when it cleared it, and otherwise the text of the cell.
std::string CellText(const zo_CBreakdownEntryEngine& iTable, int32_t iRow, int32_t iColumn) {
    zo_CAttributeValue value = Num(-7);
    iTable.GetCellValue(value, 0, iRow, iColumn);
    zan_CString text;
    zo_ValueToTextDefault(value, text);
    return value.IsEmpty() ? "<empty>" : text.ToStdString();
}

} // namespace

TEST(BreakdownEntryEngine, DefaultNamesAndResizing) {
    EnsureRegistered();
    zo_CBreakdownEntryEngine table;
    EXPECT_EQ(table.GetCategoryCount(0), 0);
    EXPECT_EQ(table.GetCategoryCount(1), 0);
    // With no cells the statistic is NaN and not 0, which would read as a perfect fit.
    EXPECT_TRUE(std::isnan(table.GetChiSquare()));
    EXPECT_EQ(table.GetDegreesOfFreedom(), 0);

    table.SetCategoryCount(1, 3);
    table.SetCategoryCount(0, 2);
    // Default names count from 1 while indexes count from 0, so row index 2 is "RowCategory3".
    EXPECT_EQ(Name(table, 1, 2), "RowCategory3");
    EXPECT_EQ(Name(table, 0, 1), "ColumnCategory2");
    EXPECT_EQ(table.GetFrequency(2, 1), 0);
    table.SetFrequency(2, 1, 9);
    table.SetCategoryName(1, 0, zan_CString("low"));
    // An empty name gives the category its default name back, so row index 1 reads "RowCategory2"
    // below.
    table.SetCategoryName(1, 1, zan_CString());
    table.SetCategoryCount(1, 4);
    EXPECT_EQ(Name(table, 1, 0), "low");
    EXPECT_EQ(Name(table, 1, 1), "RowCategory2");
    EXPECT_EQ(Name(table, 1, 3), "RowCategory4");
    EXPECT_EQ(table.GetFrequency(2, 1), 9);
    EXPECT_EQ(table.GetFrequency(3, 1), 0);
    EXPECT_TRUE(table.HasCategoryName(1, zan_CString("low")));
    // Names are compared with regard to case.
    EXPECT_FALSE(table.HasCategoryName(1, zan_CString("Low")));

    // Shrinking drops the last rows with their names and counts; growing again brings zeros back.
    table.SetCategoryCount(1, 2);
    // After the cut to two rows index 2 is out of range, so the name is left as it was passed in.
    EXPECT_EQ(Name(table, 1, 2), "untouched");
    table.SetCategoryCount(1, 3);
    // Row 2 held 9 in column 1 before the cut; a 0 here shows that the old count was discarded and
    // not just hidden.
    EXPECT_EQ(table.GetFrequency(2, 1), 0);
    EXPECT_EQ(Name(table, 1, 2), "RowCategory3");
    // -1 marks a cell outside the table, which keeps it apart from a real count of 0.
    EXPECT_EQ(table.GetFrequency(5, 0), -1);
}

TEST(BreakdownEntryEngine, TotalsTextsAndStatisticsAgainstReferenceValues) {
    EnsureRegistered();
    // Reference statistics from scipy.stats (chi2_contingency without correction, chisquare).
    struct SCase {
        std::vector<std::vector<int32_t>> counts;
        std::vector<double> proportions;
        double chiSquare;
        int32_t df;
    };
    // In a two-way table the expected count is row total times column total over the grand total.
    // A single row or column is tested against the given proportions, or equal ones without them.
    // For {10, 20, 30}, equal shares expect 20 each: (100 + 0 + 100) / 20 = 10. With 0.5, 0.25,
    // 0.25 they expect 30, 15, 15: 400/30 + 25/15 + 225/15 = 30.
    const SCase cases[] = {
        {{{10, 20}, {30, 40}}, {}, 0.7936507936507936, 1},
        {{{1, 2}, {3, 4}}, {}, 0.07936507936507939, 1},
        {{{12, 5, 7}, {3, 9, 4}}, {}, 6.001082251082252, 2},
        {{{10, 20, 30}}, {}, 10.0, 2},
        {{{10, 20, 30}}, {0.5, 0.25, 0.25}, 30.0, 2},
        {{{4}, {7}, {9}}, {0.2, 0.3, 0.5}, 0.26666666666666666, 2},
        {{{5}, {8}, {2}, {9}}, {}, 5.0, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.chiSquare);
        const zo_CBreakdownEntryEngine table = Table(c.counts);
        // An empty list in a case stands for a null pointer, which asks for the default
        // expectation. The tolerance is relative, so small statistics are checked as strictly as
        // large ones.
        EXPECT_NEAR(table.GetChiSquare(c.proportions.empty() ? nullptr : &c.proportions), c.chiSquare,
                    1e-12 * c.chiSquare);
        EXPECT_EQ(table.GetDegreesOfFreedom(), c.df);
    }

    const zo_CBreakdownEntryEngine table = Table({{10, 20}, {30, 40}});
    EXPECT_EQ(table.GetRowTotal(0), 30);
    EXPECT_EQ(table.GetRowTotal(1), 70);
    EXPECT_EQ(table.GetColumnTotal(0), 40);
    EXPECT_EQ(table.GetColumnTotal(1), 60);
    EXPECT_EQ(table.GetGrandTotal(), 100);
    // The number in brackets is the expected count: 30 * 40 / 100 = 12.0 here and 70 * 60 / 100 =
    // 42.0 in the opposite corner.
    EXPECT_EQ(CellText(table, 0, 0), "10 (12.0)");
    EXPECT_EQ(CellText(table, 1, 1), "40 (42.0)");
    EXPECT_EQ(CellText(table, 5, 0), "<empty>");
    // A negative row leaves the caller's value alone, whereas a row past the end clears it.
    EXPECT_EQ(CellText(table, -1, 0), "-7");
    zo_CAttributeValue margin = Num(3);
    // The table has two columns, so index 2 on axis 0 is past the end and the earlier 3 must be
    // cleared. On axis 1, index 1 is the second row with its total of 70.
    table.GetMarginValue(0, margin, 2);
    EXPECT_TRUE(margin.IsEmpty());
    table.GetMarginValue(1, margin, 1);
    EXPECT_EQ(margin.GetInteger(), 70);
    zan_CString total;
    table.GetGrandTotalText(total);
    EXPECT_EQ(total.ToStdString(), "100");
    // Neither output can be -1 as a result, so leftover values would show.
    int32_t small = -1;
    int32_t cells = -1;
    table.CountSmallExpectedCells(5, small, cells);
    // The expected counts are 12, 18, 28 and 42, none below 5. For {1, 2}, {3, 4} they are 1.2,
    // 1.8, 2.8 and 4.2, so all four count as small.
    EXPECT_EQ(small, 0);
    EXPECT_EQ(cells, 4);
    Table({{1, 2}, {3, 4}}).CountSmallExpectedCells(5, small, cells);
    EXPECT_EQ(small, 4);

    // One row: bare counts. All zeros: the expected count is NaN, so bare counts and a NaN statistic.
    EXPECT_EQ(CellText(Table({{10, 20, 30}}), 0, 2), "30");
    const zo_CBreakdownEntryEngine zeros = Table({{0, 0}, {0, 0}});
    EXPECT_EQ(CellText(zeros, 1, 0), "0");
    EXPECT_TRUE(std::isnan(zeros.GetChiSquare()));
}

TEST(BreakdownEntryEngine, RecordRoundTripsByteForByteAndDamageIsRefusedOrRepaired) {
    EnsureRegistered();
    zo_CBreakdownEntryEngine table = Table({{10, 20}, {30, 40}, {1, 2}});
    table.SetAttributeName(1, zan_CString("eye"));
    table.SetAttributeName(0, zan_CString("hair"));
    table.SetCategoryName(0, 1, zan_CString("dark"));
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { table.Write(s); });
    // The announced size must match what Write puts out, since records like the one below state
    // their length ahead of the content.
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), table.GetStreamedSize());
    zo_CBreakdownEntryEngine read;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    // Writing the read table again compares the whole state, including names and counts that the
    // two checks after it don't ask for.
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { read.Write(s); }), bytes);
    EXPECT_EQ(Name(read, 0, 1), "dark");
    EXPECT_EQ(read.GetFrequency(2, 1), 2);

    // A record with one name list and none for the rows gets default names for what it lacks.
    zo_CBreakdownEntryEngine lopsided;
    const Bytes oneList = CaptureBytes([&](zan_CWriteStream& s) {
        zan_CStringVector names;
        names.Append(zan_CString("c"));
        names.Append(zan_CString("r"));
        zan_C2DLongVector counts;
        // Two rows by one column: the column gets the one stored name, and the two rows have to do
        // without.
        counts.Resize(2, 1);
        zan_CStringVector columns;
        columns.Append(zan_CString("only"));
        // The leading 4 is the 32-bit list count written between the attribute names and the
        // column names. The header fields are not part of the body length.
        const int32_t body =
            4 + names.GetStreamedSize() + columns.GetStreamedSize() + counts.GetStreamedSize();
        s.WriteInt16(0);
        s.WriteInt16(1);
        s.WriteUInt32(zan_FourCC("BrEn"));
        s.WriteUInt16(static_cast<uint16_t>(body));
        names.Write(s);
        s.WriteUInt32(1);
        columns.Write(s);
        counts.Write(s);
    });
    (void)ReadBytes(oneList, [&](zan_CReadStream& s) { lopsided.Read(s); });
    // The single list goes to axis 0. The number of rows comes from the counts, so row index 1
    // exists and falls back to its default name.
    EXPECT_EQ(Name(lopsided, 0, 0), "only");
    EXPECT_EQ(Name(lopsided, 1, 1), "RowCategory2");

    const auto [ok, refused] = FuzzRecord([&](zan_CWriteStream& s) { table.Write(s); },
                                          [&](zan_CReadStream& s) {
                                              // A new target for each input keeps one damaged
                                              // record from affecting the next. If the result has
                                              // no rows, the name query below asks for index -1,
                                              // which must be harmless too.
                                              zo_CBreakdownEntryEngine target;
                                              target.Read(s);
                                              // Whatever was read answers every query.
                                              for (int32_t r = 0; r < target.GetCategoryCount(1); ++r)
                                                  for (int32_t c = 0; c < target.GetCategoryCount(0); ++c)
                                                      (void)CellText(target, r, c);
                                              (void)Name(target, 1, target.GetCategoryCount(1) - 1);
                                              (void)target.GetChiSquare();
                                          },
                                          39);
    EXPECT_GT(ok, 0);
    EXPECT_GT(refused, 0);
}
