// The text parsers and their registry: choosing, splitting pages into blocks, merging the blocks.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CBlockTextParser.h"
#include "app/origins/import/zo_CDaslTextParser.h"
#include "app/origins/import/zo_CHtmlTextParser.h"
#include "app/origins/import/zo_UTextParserRegistry.h"

using origintest::Names;
using origintest::Rows;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

namespace {

using ParsersTest = origintest::CImportTest;

/// The scores of the three parsers on the text, in registration order.
std::vector<double> Scores(const std::string& iText) {
    zo_CTextSource source(iText, true);
    (void)zo_ChooseBestTextParser(source);
    std::vector<double> scores;
    for (const auto& parser : zo_GetTextParserList()) {
        source.Rewind();
        scores.push_back(parser->GetConfidence(source));
    }
    return scores;
}

const char* kTable = "<table><tr><td>x</td><td>y</td></tr><tr><td>1</td><td>2</td></tr></table>";

} // namespace

TEST_F(ParsersTest, TheRegistryHoldsEveryKindInOrder) {
    ASSERT_EQ(zo_GetTextParserList().size(), 3u);
    EXPECT_NE(dynamic_cast<zo_CHtmlTextParser*>(zo_GetTextParserList()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<zo_CBlockTextParser*>(zo_GetTextParserList()[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<zo_CDaslTextParser*>(zo_GetTextParserList()[2].get()), nullptr);
}

TEST_F(ParsersTest, Scores) {
    struct SCase {
        std::string mText;
        std::vector<double> mScores;
    };
    const SCase cases[] = {
        {"a\tb\n1\t2\n", {0.0, 0.5, 0.0}},
        {"", {0.0, 0.5, 0.0}},
        {std::string("<p>") + kTable, {0.75, 0.5, 0.15}},
        {"<pre>1 2</pre>", {0.75, 0.5, 0.15}},
        {"dasl page\nTHE DATA:\n1\t2\n", {0.0, 0.5, 0.8}},
        {std::string("DASL The Data: ") + kTable, {0.75, 0.5, 0.95}},
        {std::string("DASL The Data: The Data: ") + kTable, {0.75, 0.5, 0.55}},
        // A zero byte ends a field's text, not the text.
        {std::string("a\0", 2) + kTable, {0.75, 0.5, 0.15}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        const std::vector<double> scores = Scores(c.mText);
        ASSERT_EQ(scores.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(scores[i], c.mScores[i], 1e-12);
    }
}

TEST_F(ParsersTest, PlainTextGoesToTheBestImporter) {
    zo_CImportResults results;
    zo_ImportTextWithBestParser("Name,Age\nAnn,12\nBob,15\n", results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "Age"}));
}

TEST_F(ParsersTest, PagesSplitIntoBlocks) {
    struct SCase {
        std::string mPage;
        NameList mNames;
        Table mRows;
        std::string mComment;
    };
    const SCase cases[] = {
        // The text just before a table belongs to the page text and to the table's block.
        {std::string("<title>T</title><p>Intro") + kTable, {"x", "y"}, {{"1", "2"}}, "Intro\r\nIntro"},
        // Two tables with the same attributes merge.
        {std::string(kTable) + kTable, {"x", "y"}, {{"1", "2"}, {"1", "2"}}, ""},
        // Other attributes: the block that scores higher wins (four values against two).
        {std::string(kTable) + "<table><tr><td>p</td><td>q</td></tr><tr><td>1</td><td>2</td></tr>"
                               "<tr><td>3</td><td>4</td></tr></table>",
         {"p", "q"},
         {{"1", "2"}, {"3", "4"}},
         ""},
        // An empty later table adds nothing, and the first table's cases are not added twice.
        {std::string(kTable) + "<table></table>" + kTable, {"x", "y"}, {{"1", "2"}, {"1", "2"}}, ""},
        // Line breaks in the page text, none before the first text.
        {std::string("<p>A<br>B<br>C") + kTable, {"x", "y"}, {{"1", "2"}}, "A\r\nB\r\nC\r\nC"},
        // A pre-formatted block goes to the importer that scores best on it.
        {"<p>Data<pre>a\tb\n1\t2\n3\t4\n</pre>", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, "Data"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mPage);
        zo_CImportResults results;
        zo_ImportTextWithBestParser(c.mPage, results);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
        EXPECT_EQ(results.HasComment() ? results.GetComment()->ToStdString() : "", c.mComment);
    }
}

TEST_F(ParsersTest, NestedTablesAndStrayEnds) {
    zo_CHtmlTextParser parser;
    zo_CTextSource source("<table><tr><td>o</td></tr><table><tr><td>i</td></tr></table></table>tail", true);
    (void)zo_ChooseBestTextParser(source);
    source.Rewind();
    zo_CTextBlockList blocks;
    zan_CString page;
    parser.SplitIntoBlocks(source, blocks, page);
    ASSERT_EQ(blocks.size(), 2u);
    // Each block ends at its own closing tag.
    EXPECT_EQ(blocks[0].mRange.mCharsAfter, 4);
    EXPECT_EQ(blocks[1].mRange.mCharsAfter, 12);
    EXPECT_EQ(page.ToStdString(), "tail");
    // A closing tag that closes nothing moves the last block's end; a block never closed runs to the end.
    zo_CTextSource stray("<table><tr><td>1</td></tr></table>x</table>y<table><tr><td>2", true);
    (void)zo_ChooseBestTextParser(stray);
    stray.Rewind();
    zo_CTextBlockList strayBlocks;
    zan_CString strayPage;
    parser.SplitIntoBlocks(stray, strayBlocks, strayPage);
    ASSERT_EQ(strayBlocks.size(), 2u);
    EXPECT_EQ(strayBlocks[0].mRange.mCharsAfter, 17);
    EXPECT_EQ(strayBlocks[1].mRange.mCharsAfter, 0);

    zo_CTextSource untitled("<title>x<table><tr><td>1</td></tr></table>", true);
    (void)zo_ChooseBestTextParser(untitled);
    untitled.Rewind();
    zo_CTextBlockList none;
    parser.SplitIntoBlocks(untitled, none, page);
    EXPECT_TRUE(none.empty());
}

TEST_F(ParsersTest, DaslPagesImportTheirLastBlock) {
    const std::string page = "<TITLE>Cars</TITLE>DASL<table><tr><td>layout</td></tr></table>"
                             "The Data:<pre>\nName  Price\nFord Focus  12\nMini  *\n</pre>";
    zo_CImportResults results;
    zo_ImportTextWithBestParser(page, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "Price"}));
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"Ford Focus", "12"}, {"Mini", ""}}));
}
