// The DASL page importer and the tagged-text importer.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CDaslTextImporter.h"
#include "app/origins/import/zo_CPlainTabTextImporter.h"
#include "app/origins/import/zo_CVeltraTextImporter.h"

using origintest::ImportWith;
using origintest::Names;
using origintest::Rows;
using origintest::ScoreWith;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

using DaslImporterTest = origintest::CImportTest;

TEST_F(DaslImporterTest, ScoresByKeywordsAndTabs) {
    const std::string tabs = "a\tb\nc\n"; // a tab score t of its own
    zo_CPlainTabTextImporter tab;
    const double t = ScoreWith(tab, tabs);
    struct SCase {
        std::string mPrefix;
        double mScore;
    };
    // The keywords count in either case and bring 0.8. A second "The Data:" halves that to 0.4,
    // and without keywords only the tab share is left.
    const SCase cases[] = {{"DASL The Data:\n", 0.8},
                           {"dasl THE DATA:\n", 0.8},
                           {"DASL The Data: The Data:\n", 0.4},
                           {"", 0.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mPrefix);
        zo_CDaslTextImporter importer;
        const std::string text = c.mPrefix + tabs;
        // Measured on the prefixed text, because the extra line can change the tab score and the
        // importer under test sees that line too.
        const double tabScore = ScoreWith(tab, text);
        EXPECT_NEAR(ScoreWith(importer, text), c.mScore + 0.2 * tabScore, 1e-12);
    }
    // The case without a prefix expects 0 + 0.2 * t, so a t above zero keeps it from passing with
    // a score of plain 0.
    EXPECT_GT(t, 0.0);
}

TEST_F(DaslImporterTest, Tables) {
    struct SCase {
        const char* mText;
        NameList mNames;
        Table mRows;
    };
    // In the first text two spaces divide fields and one does not, so "New York  12" gives two
    // values, and the tag lines give no case. A lone "*" reads as missing, as does the yen sign
    // (C2 A5) with spaces around it.
    const SCase cases[] = {
        {"<p>\nCity  Pop\nNew York  12\nLos Angeles  *\n</pre>\n", {"City", "Pop"}, {{"New York", "12"}, {"Los Angeles", ""}}},
        {"x\ty\n1\t2\n3\t \xC2\xA5 \n", {"x", "y"}, {{"1", "2"}, {"3", ""}}},
        // Three names by single spaces over four tab columns name the first three.
        {"Age Pay Tax\n1\t2\t3\t4\n5\t6\t7\t8\n", {"Age", "Pay", "Tax", "Attr4"}, {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}},
        // One attribute: the whole line names it.
        {"Tall people\n1\n2\n", {"Tallpeople"}, {{"1"}, {"2"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CDaslTextImporter importer;
        zo_CImportResults results;
        ImportWith(importer, c.mText, results);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
    }
    zo_CDaslTextImporter importer;
    zo_CImportResults empty;
    // A line of names with no data after it gives neither cases nor quality.
    ImportWith(importer, "<p>\nNames only\n", empty);
    EXPECT_FALSE(empty.HasCases());
    EXPECT_EQ(empty.GetQuality(), 0.0);
}

using TaggedImporterTest = origintest::CImportTest;

TEST_F(TaggedImporterTest, ScoresByTags) {
    const std::string body = "x\ty\n1\t2\n";
    zo_CPlainTabTextImporter tab;
    struct SCase {
        std::string mText;
        double mT;
    };
    // mT is the tag part of the score: 1 with each tag once, 0.5 with a second <VDATA>, 0 with no
    // tags. It weighs twice as much as the tab score s, so the first text expects (2 + s) / 3 and
    // the second (1 + s) / 3.
    const SCase cases[] = {{"<VELTRA>\n<VDATA>\n" + body, 1.0},
                           {"<VELTRA>\n<VDATA>\n<VDATA>\n" + body, 0.5},
                           {body, 0.0}};
    for (const SCase& c : cases) {
        zo_CVeltraTextImporter importer;
        EXPECT_NEAR(ScoreWith(importer, c.mText), (2.0 * c.mT + ScoreWith(tab, c.mText)) / 3.0, 1e-12);
    }
}

TEST_F(TaggedImporterTest, ReadsTheFormat) {
    zo_CVeltraTextImporter importer;
    zo_CImportResults results;
    // The line after <VDATA> holds the names, and the line after that is passed over, so "skipped"
    // gives no case. A blank line among the data does become a case, with both values missing. The
    // text before <VDATA> turns into the comment, without its tags, the title or the blank line,
    // though ImportWith is not asked to strip tags.
    ImportWith(importer,
               "<VELTRA>\n<TITLE>Cars</TITLE>\n\nAbout <b>cars</b>\n<VDATA>\nMake\tMpg\nskipped\t0\nFord\t30\n\nMini\t45\n",
               results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(results.GetName()->ToStdString(), "Cars");
    EXPECT_EQ(results.GetComment()->ToStdString(), "About cars\r\n");
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Make", "Mpg"}));
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"Ford", "30"}, {"", ""}, {"Mini", "45"}}));
}

TEST_F(TaggedImporterTest, NothingReadScoresNothing) {
    // The second text ends with its names. The first has one line after them, the place of the
    // line that ReadsTheFormat sees passed over. Neither therefore yields a case, and the quality
    // has to be 0.
    for (const char* text : {"<veltra>\n<vdata>\nx\ty\n1\t2\n", "<VELTRA>\n<VDATA>\nx\ty\n"}) {
        SCOPED_TRACE(text);
        zo_CVeltraTextImporter importer;
        zo_CImportResults results;
        ImportWith(importer, text, results);
        EXPECT_FALSE(results.HasCases());
        EXPECT_EQ(results.GetQuality(), 0.0);
    }
}
