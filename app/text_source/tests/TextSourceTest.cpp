// The import text source and the per-line character statistics.
#include "app/text_source/zo_CTextLineStats.h"
#include "app/text_source/zo_CTextSource.h"
#include "app/text_source/zo_UImportTextEncoding.h"
#include "framework/core/zan_CMemorySink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

// Feeds a text through CountChar one byte at a time. With iTrueNext false each byte is told that
// '\0' follows, so neither double spaces nor digit pairs can be found: "12  " then counts none of
// either. The last byte gets '\0' in both modes.
zo_CTextLineStats CountLine(const std::string& iText, bool iTrueNext) {
    zo_CTextLineStats stats;
    for (std::size_t i = 0; i < iText.size(); ++i)
        stats.CountChar(iText[i], iTrueNext && i + 1 < iText.size() ? iText[i + 1] : '\0');
    return stats;
}

// Copies the counters, in index order, into a vector, so that two lines can be compared, sorted
// and printed by value.
std::vector<uint32_t> Counts(const zo_CTextLineStats& iStats) {
    std::vector<uint32_t> counts;
    for (int32_t i = 0; i < zo_CTextLineStats::kCounterCount; ++i)
        counts.push_back(iStats.GetCount(i));
    return counts;
}

// Reads from the current read point until ReadWholeLine answers false. Line ends stay in the
// strings, so a last line without one can be told from a finished line.
std::vector<std::string> ReadLines(zo_CTextSource& ioSource) {
    std::vector<std::string> lines;
    std::string line;
    while (ioSource.ReadWholeLine(line))
        lines.push_back(line);
    return lines;
}

/// What a pre-scan records, found byte by byte: each byte counted with the one after it, a UTF-8 sequence
/// as one printable character, keywords matched at every byte that begins a character.
struct SScanned {
    // One entry per line, each in the order that Counts gives.
    std::vector<std::vector<uint32_t>> mLines;
    // In bytes, line ends included, unlike the character counters, which take a UTF-8 sequence as
    // one.
    int32_t mLongest = 0;
    // Parallel to the keywords passed in.
    std::vector<int32_t> mKeywords;
    // Offset at which the scan stopped: that of the first zero byte, or the text's size.
    int32_t mEnd = 0;
};

// The plain model that Prescan is measured against. It walks the text once from iStart and decides
// everything from the current byte and the one after it, without blocks or threads, so its results
// don't depend on where a block or a part begins.
SScanned ScanByteByByte(const std::string& iText, std::size_t iStart, bool iCrLf,
                        const std::vector<std::string>& iKeywords) {
    SScanned scanned;
    scanned.mKeywords.assign(iKeywords.size(), 0);
    zo_CTextLineStats now;
    int32_t bytes = 0;
    auto endLine = [&] {
        scanned.mLines.push_back(Counts(now));
        scanned.mLongest = std::max(scanned.mLongest, bytes);
        now.Reset();
        bytes = 0;
    };
    // Past the end this gives '\0', which equals no keyword character and makes no pair, so
    // looking ahead needs no bounds check of its own.
    auto at = [&](std::size_t i) { return i < iText.size() ? iText[i] : '\0'; };
    std::size_t i = iStart;
    while (i < iText.size() && iText[i] != '\0') {
        // Keywords are tried before the character is consumed and without regard to matches
        // already found, so occurrences may overlap ("aa" is found twice in "aaa") and may run
        // across a line end.
        for (std::size_t k = 0; k < iKeywords.size(); ++k) {
            const std::string& word = iKeywords[k];
            std::size_t n = 0;
            // Only the text is lowered, so the keywords passed in must be in lower case already.
            while (n < word.size() &&
                   static_cast<char>(std::tolower(static_cast<unsigned char>(at(i + n)))) == word[n])
                ++n;
            scanned.mKeywords[k] += n == word.size() ? 1 : 0;
        }
        const auto c = static_cast<unsigned char>(iText[i]);
        if (c >= 0x80) {
            // A sequence cut off by the end of the text counts only the bytes that are there,
            // which keeps i from running past the size.
            const auto step = std::min<std::size_t>(zo_Utf8SequenceLength(c), iText.size() - i);
            now.CountSequence();
            bytes += static_cast<int32_t>(step);
            i += step;
            continue;
        }
        now.CountChar(static_cast<char>(c), at(i + 1));
        ++bytes;
        ++i;
        // i already stands on the byte after the carriage return. With the flag, the line feed is
        // counted into the same line, so "ab\r\n" is one line of 4 characters; without it, the
        // next round takes the line feed as a line of its own.
        if (c == '\r' && iCrLf && at(i) == '\n') {
            now.CountChar('\n', at(i + 1));
            ++bytes;
            ++i;
        }
        // c still holds the carriage return after a joined line feed, so the pair ends one line,
        // not two.
        if (c == '\r' || c == '\n')
            endLine();
    }
    // The last line is recorded even when empty: a text that ends in a line feed has one more line
    // than it has line feeds, and an empty text has one line.
    endLine();
    scanned.mEnd = static_cast<int32_t>(i);
    return scanned;
}

} // namespace

TEST(TextLineStatsTest, CountsByClass) {
    struct SCase {
        const char* mText;
        bool mTrueNext;
        std::vector<uint32_t> mCounts; // all, printable, letters, digits, white, spaces, tabs, dashes, commas,
                                       // double spaces, digit pairs
    };
    // Pairs overlap, so three spaces hold two double spaces. A tab is white but not printable, and
    // a lone byte from 0x80 up counts only among all characters. '-' and '_' both count as dashes.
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
    // 70000 is beyond 65535, so a 16-bit counter would end at 4464.
    for (int i = 0; i < 70000; ++i)
        stats.CountChar('x', 'x');
    EXPECT_EQ(stats.GetCount(zo_CTextLineStats::kChars), 70000u);
    // An index that belongs to no counter answers 0.
    EXPECT_EQ(stats.GetCount(99), 0u);
}

TEST(TextLineStatsTest, PlainRunsCountAsByteByByte) {
    // Runs longer than a lane holds (of bytes, and of 16-byte blocks), pairs across blocks and across the
    // run's end, every plain byte class.
    std::mt19937 random(3);
    // Zero is left out of the draw and line ends are dropped below, since a plain run holds
    // neither.
    std::uniform_int_distribution<int> byte(1, 127);
    for (std::size_t length : {1u, 2u, 16u, 17u, 33u, 254u, 255u, 256u, 511u, 1000u, 4097u, 4098u, 9000u}) {
        std::string run;
        while (run.size() < length) {
            // About one byte in four comes from a short list rich in spaces, digits and dashes, so
            // that double spaces and digit pairs turn up often; purely random bytes would seldom
            // make them.
            const char c =
                static_cast<char>(byte(random) % 4 == 0 ? " 0 9  -,_\t"[random() % 10] : byte(random));
            if (c != '\r' && c != '\n')
                run.push_back(c);
        }
        // The byte after the run decides whether its last byte begins a pair: ' ' can complete a
        // double space, '7' a digit pair, and '\0' neither.
        for (char next : {'\0', ' ', '7'}) {
            zo_CTextLineStats bytes;
            for (std::size_t i = 0; i < run.size(); ++i)
                bytes.CountChar(run[i], i + 1 < run.size() ? run[i + 1] : next);
            zo_CTextLineStats whole;
            whole.CountPlainRun(run.data(), run.size(), next);
            // The following byte is printed as a number because '\0' would not show as a
            // character.
            EXPECT_EQ(whole, bytes) << length << " before " << int{next};
        }
    }
}

// A carriage return is read as a line feed in either mode. The flag decides only whether a line
// feed right after it belongs to the same line end or makes an empty line.
TEST(TextSourceTest, LineEndsWithAndWithoutTheCrLfFlag) {
    zo_CTextSource joined("a\r\nb", true);
    EXPECT_EQ(ReadLines(joined), (std::vector<std::string>{"a\n", "b"}));
    zo_CTextSource split("a\r\nb", false);
    EXPECT_EQ(ReadLines(split), (std::vector<std::string>{"a\n", "\n", "b"}));

    zo_CTextSource chars("a\r\nb", true);
    std::string read;
    while (!chars.AtEnd())
        read.push_back(chars.GetChar());
    EXPECT_EQ(read, "a\nb");
    EXPECT_EQ(chars.GetRange().mLine, 1);
}

TEST(TextSourceTest, PrescanRecordsLinesAndTheLongest) {
    zo_CTextSource source("ab\r\ncd\r\n", true);
    source.Prescan();
    ASSERT_EQ(source.GetLineCount(), 3);
    EXPECT_EQ(source.LineStats(0).Chars(), 4u); // a, b and both line-end characters
    EXPECT_EQ(source.LineStats(2).Chars(), 0u); // the empty line after the last line end
    // Indexes outside the recorded lines answer empty statistics.
    EXPECT_EQ(source.LineStats(3).Chars(), 0u);
    EXPECT_EQ(source.LineStats(-1).Chars(), 0u);
    EXPECT_EQ(source.GetMaxLineLength(), 4);

    // Longer than 16 bits can hold, so the length, the counters and the line read back all have to
    // be wider.
    const std::string longLine(70000, 'x');
    zo_CTextSource wide(longLine + "\n", true);
    wide.Prescan();
    EXPECT_EQ(wide.GetMaxLineLength(), 70001);
    EXPECT_EQ(wide.LineStats(0).Chars(), 70001u);
    // Prescan leaves the read point where it stopped, so reading the text needs a rewind first.
    wide.Rewind();
    std::string line;
    ASSERT_TRUE(wide.ReadWholeLine(line));
    EXPECT_EQ(line.size(), 70001u);
}

// "</table>" does not contain "<table", which leaves two matches. "aaa" holds "aa" at offsets 0
// and 1. Case is ignored both when a keyword is added and when its count is asked for, and a
// keyword that was never added counts 0.
TEST(TextSourceTest, KeywordsCountEveryOccurrenceIgnoringCase) {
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
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 10 bytes before it, the zero, and 10 after.
    const std::string text("x<table\nab\0<table\ncd\n", 21);
    zo_CTextSource source(text, true);
    source.AddKeyword("<table");
    source.Prescan();
    EXPECT_EQ(source.GetKeywordCount("<table"), 1);
    ASSERT_EQ(source.GetLineCount(), 2);
    // Only "ab" counts; the line is cut at the zero byte, and the keyword behind it is not found.
    EXPECT_EQ(source.LineStats(1).Chars(), 2u);
    source.Rewind();
    // Reading goes on past it; the zero byte itself is not stored.
    EXPECT_EQ(ReadLines(source), (std::vector<std::string>{"x<table\n", "ab<table\n", "cd\n"}));
}

TEST(TextSourceTest, PrescanCountsAsByteByByteAcrossBlocks) {
    // Texts of every character kind, line ends and keywords falling on each side of the scan's blocks,
    // zero bytes, starts inside UTF-8 sequences, and more keyword first bytes than are compared at once;
    // tables of numbers (digits, points, tabs, line feeds) with a rare other character, and a keyword that
    // begins with a digit; long tables of whole rows, most alike the row before, and runs of empty lines.
    const std::vector<std::string> pieces = {"a",
                                             "Z",
                                             "  ",
                                             " ",
                                             "12",
                                             "7",
                                             "\t",
                                             "-",
                                             "_",
                                             ",",
                                             ".",
                                             "\r\n",
                                             "\r",
                                             "\n",
                                             "\xC3\xB6",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "<TaBlE",
                                             "<td",
                                             "<",
                                             "aa",
                                             "\x7F",
                                             "\x01"};
    const std::vector<std::vector<std::string>> keywordSets = {
        {}, {"<table", "<td", "aa"}, {"<table", "aa", "z", "q", "m", "\xC3\xB6", ","}, {"<td", "1.5"}};
    const std::vector<std::string> numbers = {"12", "7", "\t", ".", "\n", "1.5"};
    const std::vector<std::string> rows = {"12.5\t7\t0.25\n",
                                           "3.75\t10\t1\n",
                                           "12.5\t7\t0.2\n",
                                           "\n",
                                           "\t\n",
                                           "99\n",
                                           "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\n"};
    struct SText {
        std::string mText;
        std::size_t mStart = 0;
        // Points into keywordSets, which therefore has to outlive the texts and stay unchanged.
        const std::vector<std::string>* mKeywords = nullptr;
    };
    std::vector<SText> texts;
    // A line begun in a block of letters and ended in a plain block, where the plain part alone is alike
    // the plain line before it; rows alike but for their tabs.
    std::string rowsAround;
    // 16 rows of 4 bytes make 64, so the text that follows starts at a multiple of 64.
    for (int i = 0; i < 16; ++i)
        rowsAround += "1\t2\n";
    // The line after the 64 letters ends in "1\t2\n", the very bytes of the rows around it, yet
    // its counts must include the letters.
    texts.push_back({rowsAround + std::string(64, 'a') + rowsAround + rowsAround, 0, &keywordSets[0]});
    // "1.5.2" and "1.5\t2" have the same length and differ in one byte, a point against a tab, so
    // treating them as the same row would give wrong counts.
    texts.push_back({rowsAround + "1.5.2\n1.5\t2\n1.5.2\n" + rowsAround, 0, &keywordSets[0]});
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const bool table = round % 5 == 2;
        const std::size_t length = random() % (round % 10 == 0 ? 2000 : table ? 6000 : 300);
        // Rounds 3, 10, 17 and so on get a zero byte at a random place. In the others, length + 1
        // still lets one in as the very last byte when the final piece overshoots the length: at
        // length 10, a text of 9 bytes that gains "\r\n" reaches 11.
        const std::size_t zeroAt = round % 7 == 3 ? random() % (length + 1) : length + 1;
        std::size_t row = 0;
        while (text.size() < length) {
            if (table && random() % 300 != 0) {
                // The row changes in about one draw of five at most, so most rows repeat the one
                // before.
                if (random() % 5 == 0)
                    row = random() % rows.size();
                text += rows[row];
            } else if (round % 5 == 4 && random() % 40 != 0)
                text += numbers[random() % numbers.size()];
            else
                text += pieces[random() % pieces.size()];
            // The search keeps it to one zero byte per text, since no piece contains one.
            if (text.size() >= zeroAt && text.find('\0') == std::string::npos)
                text.push_back('\0');
        }
        // The start may equal the text's size, which leaves nothing to scan but one empty line. It
        // is drawn here because the text is moved away on the next line.
        const std::size_t start = round % 4 == 1 ? random() % (text.size() + 1) : 0;
        texts.push_back({std::move(text), start, &keywordSets[round % keywordSets.size()]});
    }
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::string& text = texts[t].mText;
        const std::vector<std::string>& keywords = *texts[t].mKeywords;
        const std::size_t start = texts[t].mStart;
        for (bool crLf : {true, false}) {
            SCOPED_TRACE(testing::Message() << "text " << t << " start " << start << " crlf " << crLf);
            zo_CTextSource source(text, crLf);
            // The pieces are valid UTF-8 with no mark in front, so decoding must leave them alone.
            // If it changed the text, the offsets compared below would no longer refer to the same
            // bytes.
            ASSERT_EQ(source.GetText(), text);
            for (const std::string& keyword : keywords)
                source.AddKeyword(keyword.c_str());
            // Prescan begins at the read point, so this has to come before it, as do the keywords
            // it counts.
            source.SetReadPoint({static_cast<int32_t>(start), 0});
            source.Prescan();
            const SScanned expected = ScanByteByByte(text, start, crLf, keywords);
            // A fatal check, because the loop below uses the source's line numbers to index the
            // expected lines.
            ASSERT_EQ(source.GetLineCount(), static_cast<int32_t>(expected.mLines.size()));
            for (int32_t line = 0; line < source.GetLineCount(); ++line)
                ASSERT_EQ(Counts(source.LineStats(line)), expected.mLines[static_cast<std::size_t>(line)])
                    << line;
            EXPECT_EQ(source.GetMaxLineLength(), expected.mLongest);
            EXPECT_EQ(source.GetReadPoint().mPosition, expected.mEnd);
            for (std::size_t k = 0; k < keywords.size(); ++k)
                EXPECT_EQ(source.GetKeywordCount(keywords[k].c_str()), expected.mKeywords[k]) << keywords[k];
        }
    }
}

TEST(TextSourceTest, ALargeTextScannedInPartsCountsAsByteByByte) {
    // Megabytes of rows, the pass split at line feeds across threads: CR LF and lone CR line ends, UTF-8
    // sequences, a keyword that spans a line end, and a zero byte in an early part, the last part, or none.
    const std::vector<std::string> rows = {"1.5,-2,abc\r\n", "7\n", "7,\xC3\xB6\xE2\x82\xAC  x\n", "\r",
                                           "<table>\t12\n",  "\n",  "99,100,101,102,103,104\n"};
    // "7\n7" matters because the parts are split at line feeds: a match can begin in one part and
    // end in the next, and must be counted exactly once.
    const std::vector<std::string> keywords = {"<table", "7\n7", "\xC3\xB6"};
    std::mt19937 random(5);
    std::string text;
    // At least 1,310,720 bytes.
    while (text.size() < (std::size_t{5} << 18))
        text += rows[random() % rows.size()];
    struct SCase {
        std::size_t mZeroAt;
        std::size_t mStart;
    };
    const SCase cases[] = {
        {std::string::npos, 0}, {text.size() / 3, 0}, {text.size() - 100, 0}, {std::string::npos, 0}};
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        // A fresh copy for each case, so that a zero byte set in one does not reach the next.
        std::string bytes = text;
        if (cases[c].mZeroAt != std::string::npos)
            bytes[cases[c].mZeroAt] = '\0';
        std::size_t start = 0;
        // The byte found is the first of two, so adding 1 starts the scan on the second.
        if (c == 3) // inside a UTF-8 sequence
            start = bytes.find("\xC3\xB6") + 1;
        // Case 2 is the one that takes CR LF as two line ends.
        const bool crLf = c != 2;
        SCOPED_TRACE(testing::Message() << "case " << c);
        zo_CTextSource source(bytes, crLf);
        for (const std::string& keyword : keywords)
            source.AddKeyword(keyword.c_str());
        source.SetReadPoint({static_cast<int32_t>(start), 0});
        source.Prescan();
        const SScanned expected = ScanByteByByte(bytes, start, crLf, keywords);
        std::vector<std::vector<uint32_t>> lines;
        for (int32_t line = 0; line < source.GetLineCount(); ++line)
            lines.push_back(Counts(source.LineStats(line)));
        // Compared as a whole inside EXPECT_TRUE, so that a mismatch prints two line counts
        // instead of every counter of every line.
        EXPECT_TRUE(lines == expected.mLines) << lines.size() << " lines, not " << expected.mLines.size();
        EXPECT_EQ(source.GetMaxLineLength(), expected.mLongest);
        EXPECT_EQ(source.GetReadPoint().mPosition, expected.mEnd);
        // The scan also moves the current line number, to the index of the last line.
        EXPECT_EQ(source.GetRange().mLine, static_cast<int32_t>(expected.mLines.size()) - 1);
        for (std::size_t k = 0; k < keywords.size(); ++k)
            EXPECT_EQ(source.GetKeywordCount(keywords[k].c_str()), expected.mKeywords[k]) << k;
    }
}

TEST(TextSourceTest, LineStatsKindsCountTheRangesLines) {
    // Lines alike and not, in two parts of a large text, and within a range that leaves lines out.
    std::string text = "head\n<b>";
    // Three interleaved shapes of 50000 lines each; the numbers grow from 1 to 6 digits, so they
    // add only a few distinct sets of counts.
    for (int i = 0; i < 150000; ++i)
        text += i % 3 == 0 ? "1\t2\n" : i % 3 == 1 ? "x,y\n" : std::to_string(i) + "\n";
    text += "</b>tail\n";
    zo_CTextSource source(text, true);
    source.Prescan();
    for (bool ranged : {false, true}) {
        SCOPED_TRACE(ranged);
        // The whole text comes first, then a range that starts after "head" and covers 90000
        // lines. The scan is not repeated: the range only selects among the lines already
        // recorded.
        if (ranged) {
            source.Rewind();
            std::string line;
            source.ReadWholeLine(line);
            zo_STextRange range;
            source.MarkStart(range);
            for (int i = 0; i < 90000; ++i)
                source.ReadWholeLine(line);
            source.MarkEnd(range);
            source.SetRange(range);
        }
        // The expected tally, built line by line. There are few distinct sets of counts, so a
        // linear search through the list is enough.
        std::vector<std::pair<std::vector<uint32_t>, int64_t>> byLine;
        for (int32_t i = 0; i < source.GetLineCount(); ++i) {
            const std::vector<uint32_t> counts = Counts(source.LineStats(i));
            const auto it =
                std::find_if(byLine.begin(), byLine.end(), [&](const auto& k) { return k.first == counts; });
            if (it == byLine.end())
                byLine.emplace_back(counts, 1);
            else
                ++it->second;
        }
        std::vector<std::pair<std::vector<uint32_t>, int64_t>> byKind;
        // The same counts may be reported in more than one call, so the line numbers are added up
        // per set of counts rather than expected once.
        source.VisitLineStatsKinds([&](const zo_CTextLineStats& iStats, int64_t iLines) {
            const std::vector<uint32_t> counts = Counts(iStats);
            const auto it =
                std::find_if(byKind.begin(), byKind.end(), [&](const auto& k) { return k.first == counts; });
            if (it == byKind.end())
                byKind.emplace_back(counts, iLines);
            else
                it->second += iLines;
        });
        // The two tallies may meet their kinds in different orders, so both are sorted before they
        // are compared.
        std::sort(byLine.begin(), byLine.end());
        std::sort(byKind.begin(), byKind.end());
        EXPECT_EQ(byKind, byLine);
    }
}

TEST(TextSourceTest, ReadLineStopsAtItsCount) {
    zo_CTextSource source("abcdefg\nh", true);
    char buffer[8] = {};
    int32_t count = 5;
    // The limit of 5 falls inside the line. The rest stays unread: the next character is 'f', and
    // SkipPast then drops 'g' and the line feed.
    source.ReadLine(buffer, count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::string(buffer, 5), "abcde");
    EXPECT_EQ(source.GetChar(), 'f');
    source.SkipPast('\n');
    EXPECT_EQ(source.GetChar(), 'h');
    EXPECT_TRUE(source.AtEnd());
}

TEST(TextSourceTest, RangesRestrictReadingAndRewind) {
    zo_CTextSource source("head\n<b>x\ty\n1\t2\n</b>tail\n", true);
    // Scanned before the range is set, so the statistics cover the whole text and the range has
    // recorded lines to choose from.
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
    // With a range set, rewinding goes to the range's start, not the text's, and reading ends at
    // the range's end: neither "<b>" nor "</b>tail" is read.
    source.Rewind();
    EXPECT_EQ(ReadLines(source), (std::vector<std::string>{"x\ty\n", "1\t2\n"}));
    EXPECT_TRUE(source.AtEnd());
    // The line on which the range ends counts too.
    EXPECT_EQ(source.GetLineCount(), 3);
    // Line numbers now count from the range's first line, so 0 is the one with "x\ty"; the text's
    // own first line, "head", has no tab.
    EXPECT_EQ(source.LineStats(0).Tabs(), 1u);
}

TEST(TextSourceTest, ASinkIsReadWhole) {
    const char bytes[] = "x\ty\n";
    // Four bytes, leaving out the literal's terminating zero.
    zan_CMemorySink sink(bytes, 4);
    zo_CTextSource source(sink, true);
    EXPECT_EQ(source.GetText(), "x\ty\n");
}

TEST(ImportTextEncodingTest, MarksUtf16AndCodePages) {
    struct SCase {
        std::string mBytes;
        std::string mText;
    };
    // Texts with zero bytes give their length, or they would end at the first one. The surrogates
    // D83D DE00 make U+1F600. In the overlong case, C0 80 is refused as UTF-8, so each byte is
    // read as windows-1252: C0 becomes C3 80, and 80 becomes the euro sign E2 82 AC.
    const SCase cases[] = {
        {"\xEF\xBB\xBFS\xC3\xA3o", "S\xC3\xA3o"},                             // UTF-8 mark dropped, text kept
        {std::string("\xFF\xFEh\0\xE3\0", 6), "h\xC3\xA3"},                   // UTF-16LE with a mark
        {std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "h\xF0\x9F\x98\x80"}, // UTF-16BE, a surrogate pair
        {"S\xE3o \x80", "S\xC3\xA3o \xE2\x82\xAC"},                           // not UTF-8: windows-1252
        {std::string("a\0b", 3), std::string("a\0b", 3)},                     // NUL bytes stay
        // Long ASCII runs, checked many bytes at a time, before and around the bytes that decide.
        {std::string(40, 'a') + "\xE3" + std::string(40, 'b'),
         std::string(40, 'a') + "\xC3\xA3" + std::string(40, 'b')},
        {std::string(31, 'a') + "\xC3\xA3" + std::string(32, 'b'),
         std::string(31, 'a') + "\xC3\xA3" + std::string(32, 'b')},
        {std::string(64, 'a') + "\xC0\x80",
         std::string(64, 'a') + "\xC3\x80\xE2\x82\xAC"}, // overlong: not UTF-8
        {"\xEF\xBB\xBF" + std::string(33, 'a') + "\x80",
         std::string(33, 'a') + "\xE2\x82\xAC"}, // mark, then 1252
        {"", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        // Decoding works in place, so it gets a copy and leaves the case's bytes for the two
        // sources below.
        std::string bytes = c.mBytes;
        zo_DecodeImportText(bytes);
        EXPECT_EQ(bytes, c.mText);
        // A text source holds the same text, from bytes in memory and from a sink.
        EXPECT_EQ(zo_CTextSource(c.mBytes, true).GetText(), c.mText);
        zan_CMemorySink sink(c.mBytes.data(), static_cast<int32_t>(c.mBytes.size()));
        EXPECT_EQ(zo_CTextSource(sink, true).GetText(), c.mText);
    }
}

TEST(ImportTextEncodingTest, ALargeTextReadsWhole) {
    // Beyond 2 MiB the text takes room of its own kind; every byte arrives, the last line included.
    std::string text;
    // Grows to at least 5 MiB, 5242880 bytes, well beyond the 2 MiB mark; the running number makes
    // each line different, so a lost or repeated stretch would show.
    for (int i = 0; text.size() < (std::size_t{5} << 20); ++i)
        text += std::to_string(i) + ",S\xC3\xA3o\n";
    // No line feed at the end: the last line is these 3 characters, and the line count is one more
    // than the number of line feeds.
    text += "end";
    zan_CMemorySink sink(text.data(), static_cast<int32_t>(text.size()));
    zo_CTextSource source(sink, true);
    ASSERT_EQ(source.GetText(), text);
    source.Prescan();
    EXPECT_EQ(source.GetLineCount(), static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    EXPECT_EQ(source.LineStats(source.GetLineCount() - 1).Chars(), 3u);
}

// The 5 bytes make 4 characters: S, the sequence, o and the line end. The sequence is printable
// but not a letter, hence 3 printable and 2 letters, while the line length stays in bytes.
TEST(ImportTextEncodingTest, AUtf8SequenceIsOnePrintableCharacter) {
    zo_CTextSource source("S\xC3\xA3o\n", true);
    source.Prescan();
    EXPECT_EQ(source.LineStats(0).Chars(), 4u);
    EXPECT_EQ(source.LineStats(0).Printable(), 3u);
    EXPECT_EQ(source.LineStats(0).Letters(), 2u);
    EXPECT_EQ(source.GetMaxLineLength(), 5);
}
