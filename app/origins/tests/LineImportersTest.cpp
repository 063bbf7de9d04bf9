// The line-based importers: tab, comma and single-attribute, and the line reading they share.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CCommaDelimTextImporter.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"
#include "app/origins/import/zo_CSingleAttributeImporter.h"
#include "app/origins/import/zo_CUniqueAttributeNames.h"
#include "app/origins/import/zo_UTextParserRegistry.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <random>

using origintest::ImportWith;
using origintest::Names;
using origintest::Rows;
using origintest::ScoreWith;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

using TabImporterTest = origintest::CImportTest;

// Numbered names count as taken, ignoring case, from the moment they are added: when first asked, after a
// rename, and not after a clear.
TEST(UniqueAttributeNamesTest, NumberedNamesAreTakenUntilCleared) {
    zo_CUniqueAttributeNames names;
    names.AddNumbered("Attr", 12);
    const auto valid = [&names](const char* iName) {
        zan_CString name(iName);
        EXPECT_TRUE(names.MakeValidName(name)) << iName;
        return std::string(name.View());
    };
    EXPECT_EQ(valid("attr12"), "attr12_");
    EXPECT_EQ(valid("ATTR1"), "ATTR1_");
    EXPECT_EQ(valid("Attr13"), "Attr13");
    EXPECT_EQ(valid("Attr0"), "Attr0");
    names.AddNumbered("Attr", 2);
    EXPECT_EQ(valid("Attr2"), "Attr2_"); // the first run stays taken
    names.Rename(zan_CString("Attr3"), zan_CString("Speed"));
    EXPECT_EQ(valid("Attr3"), "Attr3");
    EXPECT_EQ(valid("SPEED"), "SPEED_");
    names.AddNumbered("Attr", 5);
    names.Clear();
    EXPECT_EQ(valid("Attr2"), "Attr2");
}

TEST_F(TabImporterTest, NamesLineAndQuality) {
    zo_CPlainTabTextImporter importer;
    zo_CImportResults results;
    EXPECT_NEAR(ImportWith(importer, "Name\tAge\nAnn\t34\nBob\t29\n", results), 20.0 / 23.0, 1e-12);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "Age"}));
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"Ann", "34"}, {"Bob", "29"}}));
    EXPECT_DOUBLE_EQ(results.GetQuality(), 0.8);
    EXPECT_EQ(results.GetImporter(), &importer);
    EXPECT_NEAR(ScoreWith(importer, "Name\tAge\r\nAnn\t34\r\nBob\t29\r\n"), 20.0 / 26.0, 1e-12);
}

TEST_F(TabImporterTest, TabCountsShapeTheScoreAndColumns) {
    struct SCase {
        std::string mText;
        double mScore;
        int32_t mModal;
        int32_t mMax;
    };
    // A line of 300 tabs, whose count is counted like any other.
    std::string wide = "x";
    for (int i = 0; i < 300; ++i)
        wide += "\t1";
    wide += "\n";
    // Every line's printable share is 1 apart from line ends, which these scores leave out by dividing.
    const SCase cases[] = {
        {"a\tb\tc\nd\te\nf\tg\n", 0.75 * (2.0 / 3.0 + 1.0) * 0.5, 1, 2},
        {"a\tb\nc\td\ne\tf\tg\nh\ti\tj\n", 1.0 * 0.75, 2, 2},
        {"abc\n", 0.0, 0, 0},
        {wide + wide, 1.0, 300, 300},
        {"a\tb\n" + wide, 0.75, 300, 300},
        {"a\tb\nc\td\ne\tf\n" + wide, (1.0 / 300.0 + 1.0) * 0.5 * 0.875, 1, 300},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CPlainTabTextImporter importer;
        zo_CTextSource source(c.mText, true);
        source.Prescan();
        double printable = 0;
        double all = 0;
        for (int32_t i = 0; i < source.GetLineCount(); ++i) {
            printable += source.LineStats(i).Printable() + source.LineStats(i).Tabs();
            all += source.LineStats(i).Chars();
        }
        const double score = importer.GetConfidence(source);
        EXPECT_NEAR(c.mScore == 0.0 ? score : score / (printable / all), c.mScore, 1e-12);
        EXPECT_EQ(importer.GetModalTabCount(), c.mModal);
        EXPECT_EQ(importer.GetMaxTabCount(), c.mMax);
    }
}

TEST_F(TabImporterTest, TablesWiderThan256ColumnsAreTabTables) {
    std::string text;
    for (int c = 0; c < 300; ++c)
        text += std::string(c == 0 ? "" : "\t") + "v" + std::to_string(c);
    text += "\n";
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 300; ++c)
            text += std::string(c == 0 ? "" : "\t") + std::to_string(r * 1000 + c);
        text += "\n";
    }
    zo_CImportResults results;
    zo_ImportTextWithBestParser(text, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_NE(dynamic_cast<zo_CPlainTabTextImporter*>(results.GetImporter()), nullptr);
    zo_CCollectionCases& cases = *results.GetCases();
    const NameList names = Names(cases);
    ASSERT_EQ(names.size(), 300u);
    EXPECT_EQ(names.front(), "v0");
    EXPECT_EQ(names.back(), "v299");
    EXPECT_EQ(cases.GetCaseCount(), 3);
    EXPECT_EQ(origintest::Value(cases, 2, 299).GetInteger(), 2299);
}

TEST_F(TabImporterTest, Tables) {
    struct SCase {
        const char* mText;
        NameList mNames;
        Table mRows;
        const char* mComment;
    };
    const SCase cases[] = {
        // A longer case line adds an attribute, empty for the earlier cases.
        {"x\ty\n1\t2\n3\t4\t5\n", {"x", "y", "Attr3"}, {{"1", "2", ""}, {"3", "4", "5"}}, ""},
        // A title and a blank line ahead of the table go to the comment.
        {"Title\n\nx\ty\n1\t2\n", {"x", "y"}, {{"1", "2"}}, "Title\r\n\r\n"},
        // No digits in the data: no names line.
        {"a\tb\nc\td\n", {"Attr1", "Attr2"}, {{"a", "b"}, {"c", "d"}}, ""},
        // A single tabbed line is one case.
        {"a\t1\n", {"Attr1", "Attr2"}, {{"a", "1"}}, ""},
        // Two values each followed by a tab give three fields.
        {"1\t2\t\n3\t4\t\n", {"Attr1", "Attr2", "Attr3"}, {{"1", "2", ""}, {"3", "4", ""}}, ""},
        // Names made valid and unique: digits, case-only differences, brackets; a default name is taken
        // as it stands.
        {"Attr1\t2005\tx\tX\tMass (kg)\n1\t2\t3\t4\t5\n",
         {"Attr1", "_2005", "x", "X_", "Masskg"},
         {{"1", "2", "3", "4", "5"}},
         ""},
        // The names line's names come before the default names of other columns.
        {"Attr2\tAttr1\n1\t2\n", {"Attr2", "Attr1"}, {{"1", "2"}}, ""},
        {"a\t\tAttr2\n1\t2\t3\n", {"a", "Attr2_", "Attr2"}, {{"1", "2", "3"}}, ""},
        {"Attr3\tb\n1\t2\t3\n", {"Attr3", "b", "Attr3_"}, {{"1", "2", "3"}}, ""},
        // Quoted fields: a tab, a line break and doubled quotes stay in the value; NA is missing.
        {"a\tb\n\"x\ty\"\t1\n\"p\nq\"\t\"say \"\"hi\"\"\"\nNA\t\"NA\"\n",
         {"a", "b"},
         {{"x\ty", "1"}, {"p\nq", "say \"hi\""}, {"", "NA"}},
         ""},
        // A quote never closed is read as plain text.
        {"a\tb\n\"x\t1\ny\t2\n", {"a", "b"}, {{"\"x", "1"}, {"y", "2"}}, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CPlainTabTextImporter importer;
        zo_CImportResults results;
        ImportWith(importer, c.mText, results);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
        EXPECT_EQ(results.HasComment() ? results.GetComment()->ToStdString() : "", c.mComment);
    }
}

TEST_F(TabImporterTest, FieldValuesAreTyped) {
    zo_CPlainTabTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, "  \"12\" \t\"\"\tTRUE\t2.5\t-0.5e1\t1,000\tabc\n", results);
    ASSERT_TRUE(results.HasCases());
    zo_CCollectionCases& cases = *results.GetCases();
    EXPECT_EQ(origintest::Value(cases, 0, 0).GetInteger(), 12);
    EXPECT_TRUE(origintest::Value(cases, 0, 1).IsEmpty());
    EXPECT_TRUE(origintest::Value(cases, 0, 2).IsBoolean());
    EXPECT_EQ(origintest::Value(cases, 0, 3).GetDouble(), 2.5);
    EXPECT_EQ(origintest::Value(cases, 0, 4).GetDouble(), -5.0);
    EXPECT_EQ(origintest::Value(cases, 0, 5).GetDouble(), 1000.0);
    EXPECT_TRUE(origintest::Value(cases, 0, 6).IsString());
}

TEST_F(TabImporterTest, TagsAreStrippedWhenAsked) {
    zo_CPlainTabTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, "<b>bold</b>\t<i>it</i>\nx>y\tz\n", results, true);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"bold", "it"}, {"xy", "z"}}));
}

TEST_F(TabImporterTest, NothingToReadGivesNoCases) {
    for (const char* text : {"", "\n\n\n"}) {
        zo_CPlainTabTextImporter importer;
        zo_CImportResults results;
        ImportWith(importer, text, results);
        EXPECT_FALSE(results.HasCases());
        EXPECT_EQ(results.GetImporter(), nullptr);
        EXPECT_EQ(results.GetQuality(), 0.0);
    }
}

TEST_F(TabImporterTest, LongLinesAreReadWhole) {
    std::string text = "a\tb\n" + std::string(70000, 'x') + "\t1\n";
    zo_CPlainTabTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, text, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Rows(*results.GetCases())[0][0].size(), 70000u);
}

TEST_F(TabImporterTest, AttributesAreCapped) {
    std::string line;
    for (int i = 0; i < 10005; ++i)
        line += "1\t";
    zo_CPlainTabTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, line + "\n", results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()).size(), static_cast<std::size_t>(zo_CImportResults::kMaxAttributes));
    EXPECT_TRUE(results.GetFieldsDropped());
}

using CommaImporterTest = origintest::CImportTest;

TEST_F(CommaImporterTest, ScoresAndNames) {
    struct SCase {
        const char* mText;
        double mScore;
    };
    const SCase cases[] = {
        {"Name,Age\nAnn,12\nBob,15\n", 20.0 / 23.0},
        {"Name,Age\r\nAnn,12\r\nBob,15\r\n", 20.0 / 26.0},
        {"no commas here\n", 0.0},
        // One space after each comma: spaces equal commas, no penalty.
        {"a, b\nc, d\n", 8.0 / 10.0},
        // More spaces than commas: F4 = (2 - (4 - 2) / (4 + 2)) / 2.
        {"a,  b\nc,  d\n", 10.0 / 12.0 * (2.0 - 2.0 / 6.0) * 0.5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CCommaDelimTextImporter importer;
        EXPECT_NEAR(ScoreWith(importer, c.mText), c.mScore, 1e-12);
    }
    zo_CCommaDelimTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, "Name,Age\nAnn,12\nBob,15\n", results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "Age"}));
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"Ann", "12"}, {"Bob", "15"}}));
    EXPECT_EQ(origintest::Value(*results.GetCases(), 0, 1).GetInteger(), 12);
}

TEST_F(CommaImporterTest, Tables) {
    struct SCase {
        const char* mText;
        NameList mNames;
        Table mRows;
        const char* mComment;
    };
    const SCase cases[] = {
        {"1,2\n", {"Attr1", "Attr2"}, {{"1", "2"}}, ""},
        {"x,y\n1,2\n3,4,\n", {"x", "y", "Attr3"}, {{"1", "2", ""}, {"3", "4", ""}}, ""},
        {"Heights of students\nx,y\n1,2\n\n3,4\n", {"x", "y"}, {{"1", "2"}, {"3", "4"}}, "Heights of students\r\n"},
        // R's write.csv: an empty first name, quoted strings, NA.
        {"\"\",\"x\",\"y\"\n\"1\",1.5,\"a\"\n\"2\",NA,\"b\"\n",
         {"Attr1", "x", "y"},
         {{"1", "1.5", "a"}, {"2", "", "b"}},
         ""},
        // A quoted comma stays in its field.
        {"n,v\n\"x, y\",1\n", {"n", "v"}, {{"x, y", "1"}}, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CCommaDelimTextImporter importer;
        zo_CImportResults results;
        ImportWith(importer, c.mText, results);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
        EXPECT_EQ(results.HasComment() ? results.GetComment()->ToStdString() : "", c.mComment);
    }
}

TEST_F(CommaImporterTest, SpreadsheetCsv) {
    // A byte-order mark, CR LF, a quoted comma, a quoted line break and empty fields.
    const std::string text = "\xEF\xBB\xBFName,City,Age\r\n\"Smith, John\",\"S\xC3\xA3o\r\nPaulo\",41\r\n"
                             "Doe,,\r\n,Rome,7\r\n";
    zo_CCommaDelimTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, text, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "City", "Age"}));
    EXPECT_EQ(Rows(*results.GetCases()),
              (Table{{"Smith, John", "S\xC3\xA3o\nPaulo", "41"}, {"Doe", "", ""}, {"", "Rome", "7"}}));
    EXPECT_TRUE(origintest::Value(*results.GetCases(), 1, 1).IsEmpty());
}

namespace {

/// The comma and tab importers reading every line field by field, as lines with quotes are read.
class CFieldByFieldComma : public zo_CCommaDelimTextImporter {
protected:
    [[nodiscard]] bool ReadsPlainFields() const override { return false; }
};
class CFieldByFieldTab : public zo_CPlainTabTextImporter {
protected:
    [[nodiscard]] bool ReadsPlainFields() const override { return false; }
};

/// Every value of every case with its flag word; numbers by their bits, so -0 and 0 differ.
std::vector<std::string> Cells(zo_CCaseDataNode& ioCases) {
    std::vector<std::string> cells;
    const std::vector<zo_CAttributeReference> attributes = origintest::Attributes(ioCases);
    for (int32_t i = 0; i < ioCases.GetCaseCount(); ++i)
        for (const zo_CAttributeReference& reference : attributes) {
            zo_CAttributeValue value;
            ioCases.GetCaseValue(i, reference, value);
            zan_CString text;
            zo_ValueToTextDefault(value, text);
            const uint64_t bits = value.IsNumber() ? std::bit_cast<uint64_t>(value.GetDouble()) : 0;
            cells.push_back(std::to_string(value.GetFlagWord()) + ":" + std::to_string(bits) + ":" +
                            text.ToStdString());
        }
    return cells;
}

} // namespace

TEST_F(CommaImporterTest, LinesWithoutQuotesReadAsFieldByField) {
    // Numbers at the edges of the one-step conversion, integers at the int32 bounds, spaces, NA, empty
    // and trailing fields, texts, a quoted line among plain ones, and a longer line adding an attribute.
    const char* const rows[] = {
        "x,y,z,w",
        "1,2.5,-0,0.1",
        " 7 , -0.000 ,NA, NA ",
        "2147483647,2147483648,-2147483648,-2147483649",
        "9007199254740993,9007199254740992.5,1234567890123456789,12345678901234567890",
        "0.1234567890123456789012,1e5,1E-3,-2.5e+2",
        "5.,.5,-,+5",
        "00012,-00.50,1e400,0x10",
        "abc,TRUE,1 2,\t3\t",
        "\"q, r\",4,,",
        "1,2,3,4,5,",
        ",,,",
    };
    std::string commaText;
    for (const char* row : rows)
        commaText += std::string(row) + "\n";
    std::string tabText;
    for (char c : commaText)
        tabText.push_back(c == ',' ? '\t' : c);
    for (const bool tabs : {false, true}) {
        SCOPED_TRACE(tabs ? "tab" : "comma");
        zo_CCommaDelimTextImporter comma;
        zo_CPlainTabTextImporter tab;
        CFieldByFieldComma commaByField;
        CFieldByFieldTab tabByField;
        zo_CImportResults plain;
        zo_CImportResults byField;
        zo_CTextImporter& plainImporter = tabs ? static_cast<zo_CTextImporter&>(tab) : comma;
        zo_CTextImporter& fieldImporter = tabs ? static_cast<zo_CTextImporter&>(tabByField) : commaByField;
        ImportWith(plainImporter, tabs ? tabText : commaText, plain);
        ImportWith(fieldImporter, tabs ? tabText : commaText, byField);
        ASSERT_TRUE(plain.HasCases());
        ASSERT_TRUE(byField.HasCases());
        EXPECT_EQ(Names(*plain.GetCases()), Names(*byField.GetCases()));
        EXPECT_EQ(Cells(*plain.GetCases()), Cells(*byField.GetCases()));
        EXPECT_EQ(plain.GetQuality(), byField.GetQuality());
        if (tabs)
            continue;
        EXPECT_EQ(Names(*plain.GetCases()), (NameList{"x", "y", "z", "w", "Attr5", "Attr6"}));
        zo_CCollectionCases& cases = *plain.GetCases();
        EXPECT_EQ(origintest::Value(cases, 0, 3).GetDouble(), 0.1);
        EXPECT_TRUE(origintest::Value(cases, 1, 2).IsEmpty());
        EXPECT_EQ(origintest::Value(cases, 2, 0).GetInteger(), 2147483647);
        EXPECT_EQ(origintest::Value(cases, 2, 1).GetDouble(), 2147483648.0);
        EXPECT_EQ(origintest::Value(cases, 3, 0).GetDouble(), 9007199254740992.0);
        EXPECT_EQ(origintest::Value(cases, 4, 0).GetDouble(), 0.1234567890123456789012);
    }
}

TEST_F(CommaImporterTest, LargeTablesReadInBlocksAsFieldByField) {
    // Enough lines for several workers, with blank lines, texts and missing values among the numbers,
    // lines that add an attribute, two quoted lines and a line too long for a block; read with line
    // feeds, and with carriage returns, a late character 0 and no final line end, which are not read in
    // place.
    std::mt19937_64 random(7);
    std::string text = "a,b,c\n";
    for (int i = 0; i < 20000; ++i) {
        if (i == 9000)
            text += std::string(3 << 20, 'y') + ",1\n";
        if (i == 5000 || i == 15000) {
            text += "\"x, " + std::to_string(i) + "\",1,2\n";
            continue;
        }
        switch (random() % 50) {
        case 0:
            text += "\n";
            break;
        case 1:
            text += "NA, text ," + std::to_string(i) + ",4\n";
            break;
        default:
            text += std::to_string(static_cast<int64_t>(random() % 200001) - 100000) + "," +
                    std::to_string(random() % 1000) + "." + std::to_string(random() % 100) + ",-" +
                    std::to_string(random() % 7) + ".50\n";
        }
    }
    std::string crlf;
    for (char c : text.substr(0, text.size() - 1)) {
        if (c == '\n')
            crlf += "\r";
        crlf.push_back(c);
    }
    // The line statistics end at a character 0, and so does the import.
    crlf.insert(crlf.find("\r\n", crlf.size() - 1000), std::string(1, '\0'));
    // Without quotes the rows of all later cases are made while the second block is read, before that
    // block adds an attribute.
    std::string unquoted = text;
    for (std::size_t quote; (quote = unquoted.find('"')) != std::string::npos;)
        unquoted.erase(quote, unquoted.find('\n', quote) + 1 - quote);
    const std::size_t afterLong = unquoted.find('\n', unquoted.find(std::string(3 << 20, 'y'))) + 1;
    unquoted.insert(unquoted.find('\n', afterLong + 100) + 1, "7,8,9,10,11\n");
    for (const std::string* variant : {&text, &crlf, &unquoted}) {
        SCOPED_TRACE(variant == &text ? "LF" : variant == &crlf ? "CR LF" : "LF without quotes");
        zo_CCommaDelimTextImporter importer;
        CFieldByFieldComma byField;
        zo_CImportResults plain;
        zo_CImportResults expected;
        ImportWith(importer, *variant, plain);
        ImportWith(byField, *variant, expected);
        ASSERT_TRUE(plain.HasCases());
        ASSERT_TRUE(expected.HasCases());
        EXPECT_EQ(Names(*plain.GetCases()), variant == &unquoted ? (NameList{"a", "b", "c", "Attr4", "Attr5"})
                                                                 : (NameList{"a", "b", "c", "Attr4"}));
        const Table rows = Rows(*plain.GetCases());
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                [](const auto& row) { return row[0].size() == 3u << 20; }),
                  1);
        EXPECT_EQ(Names(*plain.GetCases()), Names(*expected.GetCases()));
        EXPECT_EQ(Cells(*plain.GetCases()), Cells(*expected.GetCases()));
        EXPECT_EQ(plain.GetQuality(), expected.GetQuality());
    }
}

TEST_F(CommaImporterTest, ATablesFirstRowSettlesItsColumnsAsFieldByField) {
    // The first row's numbers are stored before the other rows are made: whatever that row holds (numbers
    // of either kind, missing values, a text, fewer fields), the cases are those read field by field.
    const char* const firstRows[] = {"1.5,2,-3.25", "7,8,9", ",NA,-0", "2.5", "abc,1e3,0", "\"q\",4.5,"};
    std::mt19937_64 random(11);
    std::string rest;
    for (int i = 0; i < 6000; ++i) {
        for (int c = 0; c < 3; ++c) {
            const auto kind = random() % 10;
            if (kind == 1)
                rest += std::to_string(random() % 100);
            else if (kind > 1)
                rest += std::to_string(random() % 1000) + "." + std::to_string(random() % 100);
            rest.push_back(c < 2 ? ',' : '\n');
        }
    }
    for (const char* firstRow : firstRows) {
        SCOPED_TRACE(firstRow);
        const std::string text = "a,b,c\n" + std::string(firstRow) + "\n" + rest;
        zo_CCommaDelimTextImporter importer;
        CFieldByFieldComma byField;
        zo_CImportResults plain;
        zo_CImportResults expected;
        ImportWith(importer, text, plain);
        ImportWith(byField, text, expected);
        ASSERT_TRUE(plain.HasCases());
        ASSERT_TRUE(expected.HasCases());
        EXPECT_GE(plain.GetCases()->GetCaseCount(), 6000);
        EXPECT_EQ(Names(*plain.GetCases()), Names(*expected.GetCases()));
        EXPECT_EQ(Cells(*plain.GetCases()), Cells(*expected.GetCases()));
    }
}

TEST_F(CommaImporterTest, BlockLinesPastTheAttributeBoundAreCut) {
    std::string text = "a,b\n1,2\n";
    for (int f = 0; f < zo_CImportResults::kMaxAttributes + 5; ++f)
        text += std::to_string(f % 10) + ",";
    text += "\n3,4\n";
    zo_CCommaDelimTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, text, results);
    ASSERT_TRUE(results.HasCases());
    zo_CCollectionCases& cases = *results.GetCases();
    EXPECT_EQ(Names(cases).size(), static_cast<std::size_t>(zo_CImportResults::kMaxAttributes));
    EXPECT_TRUE(results.GetFieldsDropped());
    EXPECT_EQ(cases.GetCaseCount(), 3);
    EXPECT_EQ(origintest::Value(cases, 1, zo_CImportResults::kMaxAttributes - 1).GetInteger(), 9);
    EXPECT_EQ(origintest::Value(cases, 2, 1).GetInteger(), 4);
}

TEST_F(CommaImporterTest, ShortDecimalsMatchFromChars) {
    // Random decimals of up to 19 digits and up to 22 places, each read alone as one case.
    std::mt19937_64 random(44);
    std::string text = "v\n";
    std::vector<double> expected;
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        const int places = static_cast<int>(random() % static_cast<uint64_t>(std::min(digits, 22) + 1));
        std::string number = random() % 2 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - places && places > 0)
                number += d == 0 ? "0." : ".";
            number.push_back(static_cast<char>('0' + random() % 10));
        }
        double x = 0;
        std::from_chars(number.data(), number.data() + number.size(), x);
        expected.push_back(x);
        text += number + ",\n";
    }
    zo_CCommaDelimTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, text, results);
    ASSERT_TRUE(results.HasCases());
    ASSERT_EQ(results.GetCases()->GetCaseCount(), static_cast<int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const double got = origintest::Value(*results.GetCases(), static_cast<int32_t>(i), 0).GetDouble();
        ASSERT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected[i] == 0 ? 0.0 : expected[i]))
            << i;
    }
}

using SingleAttributeImporterTest = origintest::CImportTest;

TEST_F(SingleAttributeImporterTest, OneValuePerLine) {
    struct SCase {
        const char* mText;
        NameList mNames;
        Table mRows;
    };
    const SCase cases[] = {
        {"Height\n1.5\n1.7\n", {"Height"}, {{"1.5"}, {"1.7"}}},
        {"12\n13\n", {"Attr1"}, {{"12"}, {"13"}}},
        {"apple\npear\n", {"Attr1"}, {{"apple"}, {"pear"}}},
        {"lone\n\n\n", {"Attr1"}, {{"lone"}}},
        {"\n\n  a\tb  \nc\n", {"Attr1"}, {{"a\tb"}, {"c"}}},
        // A line of spaces is a data line: a case whose value is missing.
        {"1\n \n3\n", {"Attr1"}, {{"1"}, {""}, {"3"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CSingleAttributeImporter importer;
        zo_CImportResults results;
        ImportWith(importer, c.mText, results);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
        EXPECT_FALSE(results.HasComment());
    }
    zo_CSingleAttributeImporter importer;
    EXPECT_EQ(ScoreWith(importer, "one line"), 0.0);
    EXPECT_EQ(ScoreWith(importer, "one\ntwo"), 0.5);
}
