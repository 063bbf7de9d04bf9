// The import text source and the per-line character statistics.
#include "app/collections/zo_CTextLineStats.h"
#include "app/collections/zo_CTextSource.h"
#include "app/collections/zo_UImportTextEncoding.h"
#include "framework/core/zan_CMemorySink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Hands each character over with its successor, which is what lets pairs be counted. The last
// character gets a zero byte, and with iTrueNext false every character does, so no pair is found.
zo_CTextLineStats CountLine(const std::string& iText, bool iTrueNext) {
    zo_CTextLineStats stats;
    for (std::size_t i = 0; i < iText.size(); ++i)
        stats.CountChar(iText[i], iTrueNext && i + 1 < iText.size() ? iText[i + 1] : '\0');
    return stats;
}

// Lists the counters in index order, so the expected vectors must follow the same order.
std::vector<uint32_t> Counts(const zo_CTextLineStats& iStats) {
    std::vector<uint32_t> counts;
    for (int32_t i = 0; i < zo_CTextLineStats::kCounterCount; ++i)
        counts.push_back(iStats.GetCount(i));
    return counts;
}

// Reads from the current position without rewinding, so a caller that has already read or
// prescanned must rewind first. Each line keeps its line end as a single newline.
std::vector<std::string> ReadLines(zo_CTextSource& ioSource) {
    std::vector<std::string> lines;
    std::string line;
    while (ioSource.ReadWholeLine(line))
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(TextLineStatsTest, CountsByClass) {
    struct SCase {
        const char* mText;
        bool mTrueNext;
        std::vector<uint32_t> mCounts; // all, printable, letters, digits, white, spaces, tabs, dashes, commas,
                                       // double spaces, digit pairs
    };
    // A pair is counted at its first character, so three spaces make two double spaces. The last
    // two columns stay 0 for the row with two digits and two spaces because its true next
    // character is withheld. A tab is white but not printable, an underscore counts as a dash, and
    // a lone high byte enters only the total.
    const SCase cases[] = {
        {"a1 2", true, {4, 4, 1, 2, 1, 1, 0, 0, 0, 0, 0}},
        {"12", true, {2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 1}},
        {"1 2", true, {3, 3, 0, 2, 1, 1, 0, 0, 0, 0, 0}},
        {"   ", true, {3, 3, 0, 0, 3, 3, 0, 0, 0, 2, 0}},
        {"\t", true, {1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
        {"\xE9", true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"12  ", false, {4, 4, 0, 2, 2, 2, 0, 0, 0, 0, 0}},
        {"-_,.", true, {4, 4, 0, 0, 0, 0, 0, 2, 1, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        EXPECT_EQ(Counts(CountLine(c.mText, c.mTrueNext)), c.mCounts);
    }
}

TEST(TextLineStatsTest, CountersDoNotWrap) {
    zo_CTextLineStats stats;
    // 70000 is above 65535, so a 16-bit counter would wrap and show 4464.
    for (int i = 0; i < 70000; ++i)
        stats.CountChar('x', 'x');
    EXPECT_EQ(stats.GetCount(zo_CTextLineStats::kChars), 70000u);
    // An index beyond the counters answers 0 instead of reading outside them.
    EXPECT_EQ(stats.GetCount(99), 0u);
}

TEST(TextLineStatsTest, PlainRunsCountAsByteByByte) {
    // Runs longer than a lane holds (of bytes, and of 16-byte blocks), pairs across blocks and across the
    // run's end, every plain byte class.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(1, 127);
    for (std::size_t length : {1u, 2u, 16u, 17u, 33u, 254u, 255u, 256u, 511u, 1000u, 4097u, 4098u, 9000u}) {
        std::string run;
        while (run.size() < length) {
            // About one time in four the character comes from the ten listed ones, so that spaces,
            // digits and dashes meet often enough to form pairs; plain random bytes would seldom
            // do so.
            const char c =
                static_cast<char>(byte(random) % 4 == 0 ? " 0 9  -,_\t"[random() % 10] : byte(random));
            // Line ends are dropped because a plain run holds none; the loop goes on until the
            // length is reached.
            if (c != '\r' && c != '\n')
                run.push_back(c);
        }
        // The character after the run matters for its last byte: a final space before a space, or
        // a final digit before the 7, completes a pair.
        for (char next : {'\0', ' ', '7'}) {
            zo_CTextLineStats bytes;
            // Counting byte by byte gives the reference that the block-wise count has to match in
            // every counter.
            for (std::size_t i = 0; i < run.size(); ++i)
                bytes.CountChar(run[i], i + 1 < run.size() ? run[i + 1] : next);
            zo_CTextLineStats whole;
            whole.CountPlainRun(run.data(), run.size(), next);
            EXPECT_EQ(whole, bytes) << length << " before " << int{next};
        }
    }
}

TEST(TextSourceTest, LineEndsWithAndWithoutTheCrLfFlag) {
    zo_CTextSource joined("a\r\nb", true);
    EXPECT_EQ(ReadLines(joined), (std::vector<std::string>{"a\n", "b"}));
    // Without the flag the carriage return ends a line by itself, so the newline after it yields
    // an extra empty line.
    zo_CTextSource split("a\r\nb", false);
    EXPECT_EQ(ReadLines(split), (std::vector<std::string>{"a\n", "\n", "b"}));

    zo_CTextSource chars("a\r\nb", true);
    std::string read;
    while (!chars.AtEnd())
        read.push_back(chars.GetChar());
    EXPECT_EQ(read, "a\nb");
    // Line numbers start at 0, and the joined pair has advanced the count just once.
    EXPECT_EQ(chars.GetRange().mLine, 1);
}

TEST(TextSourceTest, PrescanRecordsLinesAndTheLongest) {
    zo_CTextSource source("ab\r\ncd\r\n", true);
    source.Prescan();
    ASSERT_EQ(source.GetLineCount(), 3);
    EXPECT_EQ(source.LineStats(0).Chars(), 4u); // a, b and both line-end characters
    EXPECT_EQ(source.LineStats(2).Chars(), 0u); // the empty line after the last line end
    // Indexes past either end give empty statistics, so callers need no range check.
    EXPECT_EQ(source.LineStats(3).Chars(), 0u);
    EXPECT_EQ(source.LineStats(-1).Chars(), 0u);
    // The length includes both line-end characters: a, b, carriage return and newline make 4.
    EXPECT_EQ(source.GetMaxLineLength(), 4);

    const std::string longLine(70000, 'x');
    zo_CTextSource wide(longLine + "\n", true);
    wide.Prescan();
    // 70000 letters and the newline give 70001, too many for 16 bits.
    EXPECT_EQ(wide.GetMaxLineLength(), 70001);
    EXPECT_EQ(wide.LineStats(0).Chars(), 70001u);
    wide.Rewind();
    std::string line;
    ASSERT_TRUE(wide.ReadWholeLine(line));
    EXPECT_EQ(line.size(), 70001u);
}

TEST(TextSourceTest, KeywordsCountEveryOccurrenceIgnoringCase) {
    // Matches may overlap: the three letters a hold the two-letter keyword at offsets 0 and 1. The
    // closing tag does not count for the table keyword, as its slash breaks the match.
    zo_CTextSource source("<TABLE><tr></table><table>aaa", true);
    source.AddKeyword("<table");
    source.AddKeyword("aa");
    source.AddKeyword("<Tr");
    source.Prescan();
    EXPECT_EQ(source.GetKeywordCount("<table"), 2);
    EXPECT_EQ(source.GetKeywordCount("<TABLE"), 2);
    EXPECT_EQ(source.GetKeywordCount("aa"), 2);
    EXPECT_EQ(source.GetKeywordCount("<tr"), 1);
    EXPECT_EQ(source.GetKeywordCount("<td"), 0);
}

TEST(TextSourceTest, AZeroByteEndsThePrescan) {
    // The length is given because a plain literal would end at the zero byte: 8 + 2 + 1 + 7 + 3 =
    // 21.
    const std::string text("x<table\nab\0<table\ncd\n", 21);
    zo_CTextSource source(text, true);
    source.AddKeyword("<table");
    source.Prescan();
    // The second occurrence lies behind the zero byte, so the prescan never reaches it.
    EXPECT_EQ(source.GetKeywordCount("<table"), 1);
    ASSERT_EQ(source.GetLineCount(), 2);
    EXPECT_EQ(source.LineStats(1).Chars(), 2u);
    source.Rewind();
    // Reading goes on past it; the zero byte itself is not stored.
    EXPECT_EQ(ReadLines(source), (std::vector<std::string>{"x<table\n", "ab<table\n", "cd\n"}));
}

TEST(TextSourceTest, ReadLineStopsAtItsCount) {
    zo_CTextSource source("abcdefg\nh", true);
    char buffer[8] = {};
    // The count goes in as the limit and comes back as the number of characters read.
    int32_t count = 5;
    source.ReadLine(buffer, count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::string(buffer, 5), "abcde");
    EXPECT_EQ(source.GetChar(), 'f');
    // Skips the remaining g and the newline, so h is next.
    source.SkipPast('\n');
    EXPECT_EQ(source.GetChar(), 'h');
    EXPECT_TRUE(source.AtEnd());
}

TEST(TextSourceTest, RangesRestrictReadingAndRewind) {
    zo_CTextSource source("head\n<b>x\ty\n1\t2\n</b>tail\n", true);
    source.Prescan();
    source.Rewind();
    std::string line;
    source.ReadWholeLine(line);
    for (int i = 0; i < 3; ++i)
        source.GetChar(); // "<b>"
    zo_STextRange range;
    source.MarkStart(range);
    source.ReadWholeLine(line);
    source.ReadWholeLine(line);
    source.MarkEnd(range);
    EXPECT_EQ(range.mFirstLine, 1);
    source.SetRange(range);
    // With a range set, rewinding goes to the start of the range, not of the text.
    source.Rewind();
    EXPECT_EQ(ReadLines(source), (std::vector<std::string>{"x\ty\n", "1\t2\n"}));
    EXPECT_TRUE(source.AtEnd());
    // The line on which the range ends counts too.
    EXPECT_EQ(source.GetLineCount(), 3);
    EXPECT_EQ(source.LineStats(0).Tabs(), 1u);
}

TEST(TextSourceTest, ASinkIsReadWhole) {
    const char bytes[] = "x\ty\n";
    // The array has five bytes with its closing zero; passing 4 leaves that out.
    zan_CMemorySink sink(bytes, 4);
    zo_CTextSource source(sink, true);
    EXPECT_EQ(source.GetText(), "x\ty\n");
}

TEST(ImportTextEncodingTest, MarksUtf16AndCodePages) {
    struct SCase {
        // A string and not a char pointer, because several cases hold zero bytes in the middle.
        std::string mBytes;
        std::string mText;
    };
    // In the third case the units D83D and DE00 join to U+1F600, four bytes in UTF-8. In the
    // fourth, E3 is followed by the letter o, which is no continuation byte, so the text is read
    // as windows-1252, where 80 is the euro sign.
    const SCase cases[] = {
        {"\xEF\xBB\xBFS\xC3\xA3o", "S\xC3\xA3o"},                   // UTF-8 mark dropped, text kept
        {std::string("\xFF\xFEh\0\xE3\0", 6), "h\xC3\xA3"},          // UTF-16LE with a mark
        {std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "h\xF0\x9F\x98\x80"}, // UTF-16BE, a surrogate pair
        {"S\xE3o \x80", "S\xC3\xA3o \xE2\x82\xAC"},                  // not UTF-8: windows-1252
        {std::string("a\0b", 3), std::string("a\0b", 3)},            // NUL bytes stay
    };
    for (const SCase& c : cases) {
        std::string bytes = c.mBytes;
        zo_DecodeImportText(bytes);
        EXPECT_EQ(bytes, c.mText);
    }
}

TEST(ImportTextEncodingTest, AUtf8SequenceIsOnePrintableCharacter) {
    zo_CTextSource source("S\xC3\xA3o\n", true);
    source.Prescan();
    // S, the two-byte character, o and the newline make 4 characters. The newline is not
    // printable, and only S and o count as letters.
    EXPECT_EQ(source.LineStats(0).Chars(), 4u);
    EXPECT_EQ(source.LineStats(0).Printable(), 3u);
    EXPECT_EQ(source.LineStats(0).Letters(), 2u);
    // The line length is in bytes, not characters, so the two-byte sequence adds 2 and the total
    // is 5.
    EXPECT_EQ(source.GetMaxLineLength(), 5);
}
