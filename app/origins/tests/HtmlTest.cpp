// The HTML lexical helpers and the HTML table importer.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CHtmlTextImporter.h"
#include "app/origins/import/zo_UHtmlText.h"

#include <string>

using origintest::ImportWith;
using origintest::Names;
using origintest::Rows;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

TEST(HtmlTextTest, ReadingTags) {
    // A tag ends at the first ">", even inside quotes, so the link gives "<a href='X" and the
    // rest, "Y'>z", counts as text. Tag and attribute names come back in lower case without the
    // closing ">", while the quoted value keeps its capital X.
    zo_CTextSource source("Hello <B>world</B><A HREF='X>Y'>z<", true);
    zan_CString tag;
    zan_CString text;
    ASSERT_TRUE(zo_ReadHtmlTag(source, tag, &text));
    EXPECT_EQ(tag.ToStdString(), "<b");
    EXPECT_EQ(text.ToStdString(), "Hello ");
    // Cleared so that the next expectation sees only the text between the two tags.
    text.Clear();
    ASSERT_TRUE(zo_ReadHtmlTag(source, tag, &text));
    EXPECT_EQ(tag.ToStdString(), "</b");
    EXPECT_EQ(text.ToStdString(), "world");
    // The text argument may be null when the caller wants just the tag.
    ASSERT_TRUE(zo_ReadHtmlTag(source, tag, nullptr));
    EXPECT_EQ(tag.ToStdString(), "<a href='X");
    text.Clear();
    EXPECT_FALSE(zo_ReadHtmlTag(source, tag, &text)); // the "<" is the last character
    EXPECT_EQ(text.ToStdString(), "Y'>z");
    // A failed read still hands over the text before the end but leaves no tag behind, so a caller
    // can't mistake the previous tag for a new one.
    EXPECT_TRUE(tag.IsEmpty());
}

TEST(HtmlTextTest, TagNames) {
    struct SCase {
        const char* mTag;
        const char* mName;
        bool mIs;
    };
    // The whole name has to match, not just its beginning: "<track" is no "<tr" and "<thead" no
    // "<th". Letter case is ignored, and the digit of a heading is too, so "<h3" answers to "<h1".
    // A lone "<" matches no name.
    const SCase cases[] = {{"<track", "<tr", false},      {"<th colspan=2", "<th", true}, {"<h3 class=x", "<h1", true},
                           {"<TD nowrap", "<td", true},   {"<pre", "<p", false},          {"</tr", "</tr", true},
                           {"</tr", "</table", false},    {"<thead", "<th", false},       {"<", "<p", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mTag);
        EXPECT_EQ(zo_HtmlTagIs(zan_CString(c.mTag), c.mName), c.mIs);
    }
    EXPECT_TRUE(zo_IsHtmlLineBreakTag(zan_CString("<br/")));
    EXPECT_TRUE(zo_IsHtmlLineBreakTag(zan_CString("<p class=a")));
    // Only the opening paragraph tag breaks a line; if "</p" did as well, each paragraph would
    // give two breaks.
    EXPECT_FALSE(zo_IsHtmlLineBreakTag(zan_CString("</p")));
    EXPECT_FALSE(zo_IsHtmlLineBreakTag(zan_CString("<pre")));
}

TEST(HtmlTextTest, CellSpans) {
    struct SCase {
        const char* mTag;
        int32_t mRows;
        int32_t mColumns;
    };
    // Spaces around "=" and either kind of quotes are accepted. The attribute is found even at the
    // end of a longer word (datacolspan gives 4), but not when more letters follow it (colspanx
    // gives 1). A missing span is 1, one too large is cut to its limit, and a value that is no
    // number comes back as INT32_MIN, which callers must be ready for.
    const SCase cases[] = {{"<td colspan = 3", 1, 3},           {"<td colspanx=4", 1, 1},
                           {"<td datacolspan=4", 1, 4},         {"<td colspan=x3", 1, INT32_MIN},
                           {"<td colspan=\"2\" rowspan='5'", 5, 2}, {"<td colspan=2000000000", 1, zo_kMaxHtmlColumnSpan},
                           {"<td rowspan=70000", zo_kMaxHtmlRowSpan, 1}, {"<td", 1, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mTag);
        // Zero is never an expected answer here, so a span the function failed to set would show
        // up.
        int32_t rows = 0;
        int32_t columns = 0;
        zo_GetHtmlCellSpans(zan_CString(c.mTag), rows, columns);
        EXPECT_EQ(rows, c.mRows);
        EXPECT_EQ(columns, c.mColumns);
    }
}

TEST(HtmlTextTest, EntitiesAndPaths) {
    struct SCase {
        const char* mText;
        const char* mDecoded;
    };
    // Decoding is a single pass: "&amp;lt;" becomes "&lt;" and is not decoded again to "<". Names
    // match in any letter case and without their semicolon, so "&ampx" gives "&x". Unknown names
    // and a lone "&" stay as written.
    const SCase cases[] = {{"a&amp;lt;b", "a&lt;b"},       {"&LT;", "<"},           {"&nbsp&nbsp", "  "},
                           {"&#60; &foo; &", "< &foo; &"}, {"&quot;x&gt;", "\"x>"}, {"&ampx", "&x"}};
    for (const SCase& c : cases) {
        zan_CString text(c.mText);
        zo_DecodeHtmlEntities(text);
        EXPECT_EQ(text.ToStdString(), c.mDecoded);
    }
    // The backslash before the drive letter goes and the bar becomes a colon. A path without a
    // drive, such as the one below, must keep its leading backslash.
    zan_CString path("\\C|\\data\\file.txt");
    zo_FixFileUrlPath(path);
    EXPECT_EQ(path.ToStdString(), "C:\\data\\file.txt");
    zan_CString plain("\\data");
    zo_FixFileUrlPath(plain);
    EXPECT_EQ(plain.ToStdString(), "\\data");
}

TEST(HtmlTextTest, TablesArePassedOver) {
    // Tables nest, so the first "</table>" closes just the inner one and "<p" is the first tag
    // outside both. The tags within are skipped but their text is not: "in" and "out" are joined.
    zo_CTextSource source("<table><tr><table>in</table></table>out<p>", true);
    zan_CString tag;
    zan_CString text;
    ASSERT_TRUE(zo_ReadHtmlTagOutsideTables(source, tag, &text));
    EXPECT_EQ(tag.ToStdString(), "<p");
    EXPECT_EQ(text.ToStdString(), "inout");
    // The search goes on from behind "<p", where nothing is left, and has to end with false.
    EXPECT_FALSE(zo_FindHtmlTag(source, "<td", nullptr));
}

using HtmlTableImporterTest = origintest::CImportTest;

TEST_F(HtmlTableImporterTest, Tables) {
    struct SCase {
        std::string mPage;
        NameList mNames;
        Table mRows;
    };
    // Without header cells the columns are called Attr1, Attr2 and so on. Header rows stacked
    // above each other are joined with an underscore, as Height and cm to Height_cm. In the row
    // span page the 1 also holds the first column of the second row, which moves the 3 to the
    // second.
    const SCase cases[] = {
        {"<table><tr><th>Name</th><th>Age</th></tr><tr><td>Ann</td><td>31</td></tr>"
         "<tr><td>Bob</td><td>4</td></tr></table>",
         {"Name", "Age"},
         {{"Ann", "31"}, {"Bob", "4"}}},
        {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
         {"Attr1", "Attr2"},
         {{"a", "b"}, {"c", "d"}}},
        {"<table><tr><th>Height</th></tr><tr><th>cm</th></tr><tr><td>180</td></tr></table>", {"Height_cm"}, {{"180"}}},
        // A header naming its column as the column is named, in other letters; a name at the longest that a
        // further header row can't lengthen. The column's own name is no other's.
        {"<table><tr><th>attr1</th></tr><tr><td>180</td></tr></table>", {"attr1"}, {{"180"}}},
        {"<table><tr><th>" + std::string(63, 'h') +
             "</th></tr><tr><th>cm</th></tr><tr><td>180</td></tr></table>",
         {std::string(63, 'h')},
         {{"180"}}},
        // A row span repeats the value below; a column span fills two attributes.
        {"<table><tr><td rowspan=2>1</td><td>2</td></tr><tr><td>3</td></tr>"
         "<tr><td colspan=2>4</td></tr></table>",
         {"Attr1", "Attr2"},
         {{"1", "2"}, {"1", "3"}, {"4", "4"}}},
        // Entities in data cells; a row of empty cells adds no case.
        {"<table><tr><td>&lt;5</td><td>1</td></tr><tr><td></td><td> </td></tr></table>",
         {"Attr1", "Attr2"},
         {{"<5", "1"}}},
        // A cell without its closing tag reads on to the next one; a row without one ends at the next row.
        {"<table><tr><td>1<td>2</td><tr><td>3</td><td>4</td></tr></table>",
         {"Attr1", "Attr2"},
         {{"12", ""}, {"3", "4"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mPage);
        zo_CHtmlTextImporter importer;
        zo_CImportResults results;
        // These pages open with a table tag, which gives the full score.
        EXPECT_EQ(ImportWith(importer, c.mPage, results), 1.0);
        // An assertion that ends the test, because the lines below dereference GetCases().
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
    }
}

TEST_F(HtmlTableImporterTest, CaptionsCommentsAndScore) {
    zo_CHtmlTextImporter importer;
    zo_CImportResults results;
    // The score and the import are independent: even at 0 the table is still read. The caption
    // becomes the name of the results, and the text on both sides of the table is joined to the
    // comment with nothing between.
    EXPECT_EQ(ImportWith(importer, "<p>before<table><caption>Cars</caption><tr><td>1</td></tr></table>after", results),
              0.0); // the first tag is no table tag
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(results.GetName()->ToStdString(), "Cars");
    EXPECT_EQ(results.GetComment()->ToStdString(), "beforeafter");
}

TEST_F(HtmlTableImporterTest, Utf8PagesKeepTheirText) {
    // Header cells, an entity, a name with an accent, a number with the minus sign U+2212.
    const std::string page = "<table><tr><th>City</th><th>Temp&nbsp;</th></tr>"
                             "<tr><td>S\xC3\xA3o Paulo</td><td>\xE2\x88\x92" "5</td></tr>"
                             "<tr><td>Oslo</td><td>12</td></tr></table>";
    zo_CHtmlTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, page, results);
    ASSERT_TRUE(results.HasCases());
    // The non-breaking space at the end of the second header is trimmed from the name.
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"City", "Temp"}));
    EXPECT_EQ(Rows(*results.GetCases())[0][0], "S\xC3\xA3o Paulo");
    // Compared as a number: U+2212 has to be read as a minus sign for the cell to give -5 rather
    // than remain text.
    EXPECT_EQ(origintest::Value(*results.GetCases(), 0, 1).GetDouble(), -5.0);
}

TEST_F(HtmlTableImporterTest, HugeSpansAreBounded) {
    zo_CHtmlTextImporter importer;
    zo_CImportResults results;
    // The first cell alone reaches the column limit. The later rows begin again at the first
    // column, so their 1000 columns fall on existing attributes and the count stays exactly at the
    // limit.
    std::string page = "<table><tr><td colspan=2000000000>1</td></tr>";
    for (int i = 0; i < 20; ++i)
        page += "<tr><td colspan=1000>x</td></tr>";
    page += "</table>";
    ImportWith(importer, page, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()).size(), static_cast<std::size_t>(zo_kMaxHtmlColumnSpan));
}
