// The case text writer: its exact bytes, values as they are or quoted, and quoted text read back by the tab
// importer.
#include "OriginsTestSupport.h"

#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/origins/import/zo_CCaseTextWriter.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CWriteStream.h"

#include <functional>

namespace {

/// Attributes A (numbers with two decimal places) and B (strings) with the rows given; "" is missing.
class CaseTextWriterTest : public origintest::CImportTest {
protected:
    // Inserts all the cases first and fills them cell by cell, so the index in the list is also
    // the case number. The number format comes last and changes only the text shown: 2.345 keeps
    // its value and is written as 2.35.
    void Build(const std::vector<std::pair<const char*, const char*>>& iRows) {
        mArray.AddAttribute(mA, zan_CString("A"), 0);
        mArray.AddAttribute(mB, zan_CString("B"), 0);
        mArray.InsertCases(0, static_cast<int32_t>(iRows.size()));
        for (std::size_t i = 0; i < iRows.size(); ++i) {
            // One value serves both columns of a case, so the branch for an empty second text has
            // to clear it. Without that, the row {"2.345", ""} would put 2.345 into B as well.
            zo_CAttributeValue value;
            if (*iRows[i].first != '\0')
                zo_TextToValue(zan_CString(iRows[i].first), value);
            else
                value.Clear();
            mArray.SetCaseValue(static_cast<int32_t>(i), mA, value);
            // A's texts are turned into numbers, while B stores the characters themselves. A B of
            // "1e-300" is therefore text and comes out of the writer unchanged.
            if (*iRows[i].second != '\0')
                value.SetText(zan_CString(iRows[i].second));
            else
                value.Clear();
            mArray.SetCaseValue(static_cast<int32_t>(i), mB, value);
        }
        zan_CSimplePropertyList fixed;
        zan_CGeneralFormat::SetBaseFormat(fixed, zan_CGeneralFormat::kFixed);
        zan_CGeneralFormat::SetDigits(fixed, 2);
        mArray.SetNumberFormat(mA, fixed);
    }
    // Runs the given writes against a new sink and returns the bytes as they are, so comparisons
    // see tabs, CR and LF exactly. The writer is new for each call too: columns, quoting and
    // precision set in one callback do not reach the next.
    std::string Write(const std::function<void(zo_CCaseTextWriter&, zan_CWriteStream&)>& iWrite) {
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, false);
        zo_CCaseTextWriter writer;
        iWrite(writer, stream);
        const std::vector<std::uint8_t> bytes = shelltest_TakeBytes(sink);
        return std::string(bytes.begin(), bytes.end());
    }
    static std::vector<std::uint8_t> shelltest_TakeBytes(zan_CDequeSink& ioSink) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(ioSink.GetLength()));
        // The same sink has just been written to, so the position goes back to the start before
        // its bytes are read.
        ioSink.SetPosition(0);
        // An empty sink skips the read and gives an empty string, which is the result EmptyWrites
        // expects from two of its writes.
        if (!bytes.empty())
            ioSink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
        return bytes;
    }

    zo_CHomoCaseArray mArray;
    zo_CAttributeReference mA;
    zo_CAttributeReference mB;
};

} // namespace

TEST_F(CaseTextWriterTest, WritesTheTable) {
    // The rows cover a whole number padded to 1.00, a number rounded to two places with its B
    // missing, and a missing A, which leaves the line beginning with the tab.
    Build({{"1", "x"}, {"2.345", ""}, {"", "z"}});
    const std::string text = Write([&](zo_CCaseTextWriter& ioWriter, zan_CWriteStream& ioStream) {
        ioWriter.AddColumn(mA);
        ioWriter.AddColumn(mB);
        ioWriter.WriteTable(mArray, ioStream);
    });
    EXPECT_EQ(text, "A\tB\r\n"
                    "1.00\tx\r\n"
                    "2.35\t\r\n" // a missing last value leaves the tab at the line's end
                    "\tz\r\n");
}

TEST_F(CaseTextWriterTest, EmptyWrites) {
    Build({{"1", "x"}});
    // With no column added the name line is empty and only its line end is written. The one case
    // present adds no line of its own.
    EXPECT_EQ(Write([&](zo_CCaseTextWriter& w, zan_CWriteStream& s) { w.WriteTable(mArray, s); }), "\r\n");
    EXPECT_EQ(Write([&](zo_CCaseTextWriter& w, zan_CWriteStream& s) { w.WriteSelectedCases(mArray, zan_CRunSet(), s); }),
              "");
    // WriteAllCases writes nothing when no column was added, whereas WriteSelectedCases then
    // writes A and B by itself, as SelectedCasesInOrder shows.
    EXPECT_EQ(Write([&](zo_CCaseTextWriter& w, zan_CWriteStream& s) { w.WriteAllCases(s, mArray); }), "");
}

TEST_F(CaseTextWriterTest, SelectedCasesInOrder) {
    Build({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    zan_CRunSet set;
    // The set is filled out of order, yet the lines come in case order. Case numbers start at 0,
    // so 1 is the row "2", "b" and 3 is the row "4", "d".
    set.Add(3);
    set.Add(1);
    set.Add(40); // beyond the cases
    EXPECT_EQ(Write([&](zo_CCaseTextWriter& w, zan_CWriteStream& s) { w.WriteSelectedCases(mArray, set, s); }),
              "2.00\tb\r\n4.00\td\r\n");
}

TEST_F(CaseTextWriterTest, StringValuesAreWrittenAsTheyAreEvenWhenTheySplitTheLine) {
    // A text stored in B and the whole line expected for it when A is 1.
    struct SValue {
        const char* mStored;
        const char* mLine;
    };
    // Quoting is off, so nothing is escaped. The stored a, tab, b gives a line of three fields
    // under two names, and a stored line break gives two lines.
    const SValue values[] = {
        {"say \"hi\" now", "1.00\tsay \"hi\" now\r\n"},
        {"\"quoted\"", "1.00\t\"quoted\"\r\n"},
        {"a\tb", "1.00\ta\tb\r\n"},
        {"new\tname\nline2 \xC3\xA9", "1.00\tnew\tname\nline2 \xC3\xA9\r\n"},
        {"two\r\nlines", "1.00\ttwo\r\nlines\r\n"},
        {"Zo\xC3\xAB", "1.00\tZo\xC3\xAB\r\n"},
    };
    std::vector<std::pair<const char*, const char*>> rows;
    std::string table = "A\tB\r\n";
    for (const SValue& value : values) {
        // The expected table grows from the same lines that are checked one by one below, so a
        // single list proves both WriteSelectedCases and WriteTable.
        rows.emplace_back("1", value.mStored);
        table += value.mLine;
    }
    Build(rows);
    // The index picks both the case and its expected line, which works because the rows were added
    // in the order of the values.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(rows.size()); ++i) {
        SCOPED_TRACE(values[i].mStored);
        zan_CRunSet one;
        one.Add(i);
        EXPECT_EQ(
            Write([&](zo_CCaseTextWriter& w, zan_CWriteStream& s) { w.WriteSelectedCases(mArray, one, s); }),
            values[i].mLine);
    }
    EXPECT_EQ(Write([&](zo_CCaseTextWriter& ioWriter, zan_CWriteStream& ioStream) {
                  ioWriter.AddColumn(mA);
                  ioWriter.AddColumn(mB);
                  ioWriter.WriteTable(mArray, ioStream);
              }),
              table);
}

TEST_F(CaseTextWriterTest, QuotingKeepsValuesWholeForTheTabImporter) {
    Build({{"1", "tab\there"}, {"2", "two\r\nlines"}, {"3", "say \"hi\""}, {"4", "plain"}});
    const std::string text = Write([&](zo_CCaseTextWriter& ioWriter, zan_CWriteStream& ioStream) {
        ioWriter.SetQuoting(true);
        ioWriter.AddColumn(mA);
        ioWriter.AddColumn(mB);
        ioWriter.WriteTable(mArray, ioStream);
    });
    // A value holding a tab or a quote is wrapped in quotes and its own quotes are doubled, so say
    // "hi" becomes "say ""hi""". The value plain needs none and stays bare.
    EXPECT_NE(text.find("\"tab\there\""), std::string::npos);
    EXPECT_NE(text.find("\"say \"\"hi\"\"\""), std::string::npos);
    EXPECT_NE(text.find("\tplain\r\n"), std::string::npos);

    zo_CPlainTabTextImporter importer;
    zo_CImportResults results;
    origintest::ImportWith(importer, text, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(origintest::Names(*results.GetCases()), (std::vector<std::string>{"A", "B"}));
    // The values come back whole but not byte for byte: the CR LF inside a quoted field returns as
    // a single LF, and the written 1.00 reads back as the number 1.
    EXPECT_EQ(origintest::Rows(*results.GetCases()),
              (std::vector<std::vector<std::string>>{
                  {"1", "tab\there"}, {"2", "two\nlines"}, {"3", "say \"hi\""}, {"4", "plain"}}));
}

// Whole numbers keep all their digits, as the table shows them, where the shortest text would be 1e+05.
TEST_F(CaseTextWriterTest, FullPrecisionWritesTheShortestTextOfEachNumberAndTheShownTextOtherwise) {
    Build({{"1000000.2", "x"},
           {"0.1", ""},
           {"", "z"},
           {"-2147483648", "1e-300"},
           {"123456789012.345", "y"},
           {"100000", "-3000000"},
           {"1e20", "9007199254740991"}});
    // Two cells filled by Build are replaced: the 0.1 of case 1 by one third, and the text "z" of
    // case 2 by a number. That puts a number into B, which has no number format.
    zo_CAttributeValue value;
    value.SetDouble(1.0 / 3.0);
    mArray.SetCaseValue(1, mA, value);
    value.SetDouble(5e-324);
    mArray.SetCaseValue(2, mB, value);
    // Both calls write the same array, so any difference between the two texts comes from the
    // precision flag alone.
    const auto table = [&](bool iFull) {
        return Write([&](zo_CCaseTextWriter& ioWriter, zan_CWriteStream& ioStream) {
            ioWriter.SetFullPrecision(iFull);
            ioWriter.AddColumn(mA);
            ioWriter.AddColumn(mB);
            ioWriter.WriteTable(mArray, ioStream);
        });
    };
    // Shortest means the fewest digits that still read back as the same double, hence sixteen
    // threes for 1/3. In B only 5e-324 is a number; 1e-300, -3000000 and 9007199254740991 are
    // stored text and pass through.
    EXPECT_EQ(table(true), "A\tB\r\n"
                           "1000000.2\tx\r\n"
                           "0.3333333333333333\t\r\n"
                           "\t5e-324\r\n"
                           "-2147483648\t1e-300\r\n"
                           "123456789012.345\ty\r\n"
                           "100000\t-3000000\r\n"
                           "1e+20\t9007199254740991\r\n");
    // The copy of a table keeps the shown text: the format's two decimals.
    EXPECT_EQ(table(false).substr(0, 19), "A\tB\r\n1000000.20\tx\r\n");
}
