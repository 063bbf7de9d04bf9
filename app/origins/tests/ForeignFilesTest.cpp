// Space-separated text as R writes it, saved web pages and damaged bytes, through the parser and importer
// choice a real import makes.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CHtmlTextImporter.h"
#include "app/origins/import/zo_CTextParser.h"
#include "app/origins/import/zo_UHtmlEntities.h"
#include "app/origins/import/zo_UHtmlText.h"
#include "app/origins/import/zo_UTextParserRegistry.h"

#include <set>

using origintest::Names;
using origintest::Rows;
using origintest::Value;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

namespace {

using ForeignFilesTest = origintest::CImportTest;

/// The cases of the text as the best parser reads them; null when it yields none.
std::unique_ptr<zo_CImportResults> Import(const std::string& iText) {
    auto results = std::make_unique<zo_CImportResults>();
    zo_ImportTextWithBestParser(iText, *results);
    return results->HasCases() ? std::move(results) : nullptr;
}

/// The distinct values of the attribute.
std::set<std::string> Categories(zo_CCollectionCases& ioCases, std::size_t iAttribute) {
    std::set<std::string> values;
    for (const std::vector<std::string>& row : Rows(ioCases))
        values.insert(iAttribute < row.size() ? row[iAttribute] : std::string());
    return values;
}

/// The nested page of n levels, one value in its innermost cell.
std::string NestedTables(int iLevels) {
    std::string page;
    for (int i = 0; i < iLevels; ++i)
        page += "<table><tr><td>";
    page += "1";
    for (int i = 0; i < iLevels; ++i)
        page += "</td></tr></table>";
    return page;
}

} // namespace

TEST_F(ForeignFilesTest, RWriteTableWithSpaces) {
    // write.table(d, sep = " ", quote = FALSE, row.names = FALSE), and the same with R's defaults, which
    // quote the texts and write row names without a name.
    const std::string plain =
        "weight group\n4.17 ctrl\n5.58 ctrl\n4.5 ctrl\n4.81 trt1\n4.17 trt1\n3.59 trt1\n"
        "6.31 trt2\n5.5 trt2\n5.12 trt2\nNA ctrl\n";
    const std::string quoted =
        "\"weight\" \"group\"\n\"1\" 4.17 \"ctrl\"\n\"2\" 5.58 \"ctrl\"\n\"5\" 4.5 \"ctrl\"\n"
        "\"11\" 4.81 \"trt1\"\n\"12\" 4.17 \"trt1\"\n\"14\" 3.59 \"trt1\"\n"
        "\"21\" 6.31 \"trt2\"\n\"24\" 5.5 \"trt2\"\n\"22\" 5.12 \"trt2\"\n\"7\" NA \"ctrl\"\n";
    const Table values = {{"4.17", "ctrl"}, {"5.58", "ctrl"}, {"4.5", "ctrl"},  {"4.81", "trt1"},
                          {"4.17", "trt1"}, {"3.59", "trt1"}, {"6.31", "trt2"}, {"5.5", "trt2"},
                          {"5.12", "trt2"}, {"", "ctrl"}};
    const std::vector<std::string> rowNames = {"1", "2", "5", "11", "12", "14", "21", "24", "22", "7"};
    for (const bool withRowNames : {false, true}) {
        SCOPED_TRACE(withRowNames ? "quoted, with row names" : "plain");
        const auto results = Import(withRowNames ? quoted : plain);
        ASSERT_NE(results, nullptr);
        zo_CCollectionCases& cases = *results->GetCases();
        const std::size_t first = withRowNames ? 1 : 0;
        EXPECT_EQ(Names(cases),
                  withRowNames ? (NameList{"Attr1", "weight", "group"}) : (NameList{"weight", "group"}));
        Table expected = values;
        for (std::size_t i = 0; withRowNames && i < expected.size(); ++i)
            expected[i].insert(expected[i].begin(), rowNames[i]);
        EXPECT_EQ(Rows(cases), expected);
        // R's NA is a missing value; every other weight is a number.
        for (int32_t i = 0; i < cases.GetCaseCount(); ++i)
            EXPECT_EQ(Value(cases, i, static_cast<int32_t>(first)).IsNumber(), i + 1 < cases.GetCaseCount())
                << i;
        EXPECT_TRUE(Value(cases, cases.GetCaseCount() - 1, static_cast<int32_t>(first)).IsEmpty());
        EXPECT_EQ(Categories(cases, first + 1), (std::set<std::string>{"ctrl", "trt1", "trt2"}));
    }
}

TEST_F(ForeignFilesTest, AlignedTablesKeepTheirColumns) {
    // Where every cut falls between values, the columns stand, and values keep their single spaces.
    const auto aligned = Import("Name          Score\nAnn Lee       12\nBo Chan       9\nChristopher   40\n"
                                "Di Yu Wong    7\n");
    ASSERT_NE(aligned, nullptr);
    EXPECT_EQ(Names(*aligned->GetCases()), (NameList{"Name", "Score"}));
    EXPECT_EQ(Rows(*aligned->GetCases()),
              (Table{{"Ann Lee", "12"}, {"Bo Chan", "9"}, {"Christopher", "40"}, {"Di Yu Wong", "7"}}));
    // A value that runs over a cut: the lines are split at their blanks.
    const auto over = Import("x    y     z\n1    22    3\n4    5     66\n7    8     9\n1234567 8  9\n");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(Names(*over->GetCases()), (NameList{"x", "y", "z"}));
    EXPECT_EQ(Rows(*over->GetCases()),
              (Table{{"1", "22", "3"}, {"4", "5", "66"}, {"7", "8", "9"}, {"1234567", "8", "9"}}));
}

TEST_F(ForeignFilesTest, CharacterReferences) {
    struct SCase {
        const char* mText;
        const char* mDecoded;
    };
    const SCase cases[] = {
        {"S&atilde;o Jo&#227;o", "S\xC3\xA3o Jo\xC3\xA3o"},
        {"&minus;5", "\xE2\x88\x92"
                     "5"},
        {"&#x41;&#X42;&#67", "ABC"},
        // Windows-1252 in the C1 range, and what stands for no character.
        {"&#150;&#x80;", "\xE2\x80\x93\xE2\x82\xAC"},
        {"&#0;&#xD800;&#x110000;&#99999999999999999999;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"&#; &#x; &#xg", "&#; &#x; &#xg"},
        {"&foo; & &;", "&foo; & &;"},
        // The longest name of the list; legacy names also without ";", others only with it.
        {"&notit; &notin; &not", "\xC2\xACit; \xE2\x88\x89 \xC2\xAC"},
        {"&Aacute &Abreve &Abreve;", "\xC3\x81 &Abreve \xC4\x82"},
        {"&CounterClockwiseContourIntegral;", "\xE2\x88\xB3"},
        // Names are case-sensitive; the five the program always knew still read.
        {"&LT;&Lt;&lT;", "<\xE2\x89\xAA&lT;"},
        {"a&amp;lt;b &ampx &quot;x&gt;", "a&lt;b &x \"x>"},
        // A non-breaking space is a space; control characters other than tab and line feed go.
        {"&nbsp&nbsp;&#160;&#9;&#10;&#1;", "   \t\n"},
        {"&fjlig;&NotEqualTilde;", "fj\xE2\x89\x82\xCC\xB8"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zan_CString text(c.mText);
        zo_DecodeHtmlEntities(text);
        EXPECT_EQ(text.ToStdString(), c.mDecoded);
    }
    EXPECT_EQ(zo_CountHtmlEntities(), 2231);
}

TEST_F(ForeignFilesTest, SavedPageWithReferencesAndBreaks) {
    const std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Towns</title></head><body>\n"
        "<table>\n<caption>Towns &amp; heights</caption>\n"
        "<tr><th>Town</th><th>Height<br>m</th><th>Low&nbsp;&deg;C</th></tr>\n"
        "<tr><td>S&atilde;o Jo&#227;o</td><td>&#x31;200</td><td>&minus;5</td></tr>\n"
        "<tr><td rowspan=2>Bras&iacute;lia<br>DF</td><td>1172</td><td>&#8722;1.5</td></tr>\n"
        "<tr><td colspan=2>7</td></tr>\n</table></body></html>\n";
    const auto results = Import(page);
    ASSERT_NE(results, nullptr);
    zo_CCollectionCases& cases = *results->GetCases();
    EXPECT_EQ(results->GetName()->ToStdString(), "Towns & heights");
    EXPECT_EQ(Names(cases), (NameList{"Town", "Height_m", "LowC"}));
    EXPECT_EQ(Rows(cases), (Table{{"S\xC3\xA3o Jo\xC3\xA3o", "1200", "-5"},
                                  {"Bras\xC3\xADlia\nDF", "1172", "-1.5"},
                                  {"Bras\xC3\xADlia\nDF", "7", "7"}}));
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Value(cases, i, 2).IsNumber()) << i;
}

TEST_F(ForeignFilesTest, RepeatedSpansStayInProportionToThePage) {
    // Four kilobytes whose one cell would cover a thousand columns of every row.
    std::string page = "<table><tr><td colspan=1000000000 rowspan=1000000000>x</td></tr>";
    while (page.size() < 4096)
        page += "<tr>";
    page += "</table>";
    zo_CHtmlTextImporter importer;
    zo_CImportResults results;
    origintest::ImportWith(importer, page, results);
    ASSERT_TRUE(results.HasCases());
    const auto attributes = static_cast<int64_t>(Names(*results.GetCases()).size());
    EXPECT_EQ(attributes, zo_kMaxHtmlColumnSpan);
    EXPECT_LE(attributes * results.GetCases()->GetCaseCount(), (int64_t{1} << 12) + 4 * 4200);
    EXPECT_TRUE(results.GetFieldsDropped());
}

TEST_F(ForeignFilesTest, NestedTablesAreReadOnce) {
    // Each level of the page is a table of its own; only the innermost holds a value. Every level reads
    // its own rows and passes over the tables inside them, so the characters read grow with the page.
    std::vector<double> readPerByte;
    for (const int levels : {10, 100, 1000}) {
        SCOPED_TRACE(levels);
        const std::string page = NestedTables(levels);
        zo_CTextSource source(page, true);
        zo_CTextParser* parser = zo_ChooseBestTextParser(source);
        ASSERT_NE(parser, nullptr);
        source.Rewind();
        zo_CImportResults results;
        parser->Parse(source, results);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Rows(*results.GetCases()), (Table{{"1"}}));
        readPerByte.push_back(static_cast<double>(source.GetCharsRead()) / static_cast<double>(page.size()));
    }
    EXPECT_LT(readPerByte.back(), 4.0);
    EXPECT_LT(readPerByte.back(), readPerByte.front() * 1.2);
    // Tables and pre-formatted blocks nested in turn: a block opens in no pre-formatted block.
    std::vector<double> mixedPerByte;
    for (const int levels : {10, 1000}) {
        std::string page;
        for (int i = 0; i < levels; ++i)
            page += "<table><tr><td><pre>";
        page += "1";
        for (int i = 0; i < levels; ++i)
            page += "</pre></td></tr></table>";
        zo_CTextSource source(page, true);
        zo_CTextParser* parser = zo_ChooseBestTextParser(source);
        ASSERT_NE(parser, nullptr);
        source.Rewind();
        zo_CImportResults results;
        parser->Parse(source, results);
        mixedPerByte.push_back(static_cast<double>(source.GetCharsRead()) / static_cast<double>(page.size()));
    }
    EXPECT_LT(mixedPerByte.back(), mixedPerByte.front() * 1.2);
}

TEST_F(ForeignFilesTest, ZeroBytesEndAFieldNotTheData) {
    // A CSV whose texts were padded with zero bytes, and a zero byte within a value.
    const std::string file("name,n\r\nAnn\0\0\0\0,3\r\nBob,4\0\r\nCy\0junk,5\r\n", 38);
    const auto results = Import(file);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Names(*results->GetCases()), (NameList{"name", "n"}));
    EXPECT_EQ(Rows(*results->GetCases()), (Table{{"Ann", "3"}, {"Bob", "4"}, {"Cy", "5"}}));
}

TEST_F(ForeignFilesTest, RWriteCsvWithQuotedRowNames) {
    // write.csv quotes the names, the row names and the texts; the rows hold fields quoted simply and
    // ones whose quotes hold commas or doubled quotes, enough of them for the reading in blocks.
    const char* const kRows[] = {"\"%d\",3.25,\"low\",\"a,b\"\n", "\"%d\",NA,\"NA\",\"\"\n",
                                 "\"%d\",-1e-3,\" 5 \",\"say \"\"hi\"\"\"\n",
                                 "\"%d\",0.12345678901234568,\"x\",plain\n"};
    const Table kValues = {
        {"3.25", "low", "a,b"}, {"", "NA", ""}, {"-0.001", "5", "say \"hi\""}, {"", "x", "plain"}};
    std::string file = "\"\",\"x\",\"y\",\"note\"\n";
    constexpr int kLines = 6000;
    char line[80];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line, kRows[i % 4], i + 1);
        file += line;
    }
    const auto results = Import(file);
    ASSERT_NE(results, nullptr);
    zo_CCollectionCases& cases = *results->GetCases();
    EXPECT_EQ(Names(cases), (NameList{"Attr1", "x", "y", "note"}));
    const Table rows = Rows(cases);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kLines));
    for (int i = 0; i < kLines; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string>& expected = kValues[static_cast<std::size_t>(i % 4)];
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][2], expected[1]);
        EXPECT_EQ(rows[i][3], expected[2]);
        if (i % 4 == 3) {
            EXPECT_EQ(Value(cases, i, 1).GetDouble(), 0.12345678901234568);
        } else {
            EXPECT_EQ(rows[i][1], expected[0]);
        }
        EXPECT_EQ(Value(cases, i, 1).IsEmpty(), i % 4 == 1);
        if (HasFailure())
            break;
    }
}

TEST_F(ForeignFilesTest, ALongLineIsReadUpToTheFieldsKept) {
    // Lines of megabytes: the fields past the attributes an import may make are dropped without the line
    // being copied whole, the quotes still counted, and the lines after it read as they stand.
    std::string wide;
    for (int i = 0; wide.size() < (std::size_t{3} << 20); ++i)
        wide += i % 3 == 2 ? "\"q,r\"," : std::to_string(i) + ",";
    for (const bool openQuote : {false, true}) {
        SCOPED_TRACE(openQuote ? "a quote open at the line's end" : "quotes closed");
        const std::string file = openQuote ? wide + "\"x\nz\"\n" : wide + "x\n" + wide + "y\n";
        const auto results = Import(file);
        ASSERT_NE(results, nullptr);
        zo_CCollectionCases& cases = *results->GetCases();
        EXPECT_TRUE(results->GetFieldsDropped());
        const Table rows = Rows(cases);
        ASSERT_EQ(rows.size(), openQuote ? 1u : 2u);
        for (const std::vector<std::string>& row : rows) {
            ASSERT_EQ(row.size(), static_cast<std::size_t>(zo_CImportResults::kMaxAttributes));
            EXPECT_EQ(row[0], "0");
            EXPECT_EQ(row[2], "q,r");
            EXPECT_EQ(row[9999], "9999");
        }
    }
}
