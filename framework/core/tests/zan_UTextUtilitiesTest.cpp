// Tests of the ASCII-only text utilities.
#include "framework/core/zan_UTextUtilities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs tables of cases through the no-case comparisons, the text searches and the in-place
// cleaning functions. One helper turns the text of the tables into zan_CString operands, so bytes
// from 0x80 up and embedded NULs can be written as literals. The loops name the current case in a
// trace, and the EXPECT checks let later cases run after one has failed.
zan_CString S(std::string_view iText) {
    return zan_CString(iText);
}

TEST(zan_UTextUtilities, NoCaseComparisons) {
    struct SCase {
        std::string_view a, b;
        bool equal, less;
        int compare;
    };
    // "Z" against "[" shows the direction of the folding: as raw bytes 90 comes before 91, but 'Z'
    // folded to 'z' is 122, so the result is 1. Read as signed, byte 233 is -23, below 'a' at 97.
    const SCase cases[] = {
        {"Mean", "MEAN", true, false, 0},
        {"Mean", "Means", false, true, -1},
        {"abc", "ABD", false, true, -1},
        {"ab", "AB", true, false, 0},
        {"ab", "abc", false, true, -1},
        {"abc", "ab", false, false, 1},
        {"", "", true, false, 0},
        // Mapped bytes compare signed: 233 sorts before every ASCII byte.
        {"\xE9t\xE9", "abc", false, true, -1},
        {"abc", "\xE9t\xE9", false, false, 1},
        // Only 'A' to 'Z' are folded.
        {"\xC9", "\xE9", false, true, -1},
        {"[", "{", false, true, -1},
        {"Z", "[", false, false, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + std::string(c.b));
        EXPECT_EQ(zan_EqualNoCase(S(c.a), S(c.b)), c.equal);
        EXPECT_EQ(zan_LessNoCase(S(c.a), S(c.b)), c.less);
        // The result is compared with exactly -1, 0 or 1, so a function that returned another
        // negative or positive number would fail here.
        EXPECT_EQ(zan_CompareNoCase(S(c.a), S(c.b)), c.compare);
    }
    // The framework's own order takes bytes as unsigned, the no-case order as signed.
    EXPECT_TRUE(S("a") < S("\xE9"));
    EXPECT_TRUE(zan_LessNoCase(S("\xE9"), S("a")));
}

TEST(zan_UTextUtilities, ContainsText) {
    struct SCase {
        std::string_view text, part;
        bool contains, containsNoCase;
    };
    // Text with a NUL inside needs its explicit length, since a string_view made from a bare
    // literal ends at the first NUL. The bytes 0xC9 and 0xE9 differ by 32, as 'A' and 'a' do, yet
    // must not match without case.
    const SCase cases[] = {
        {"", "", true, true},
        {"", "x", false, false},
        {"x", "", true, true},
        {"Case", "as", true, true},
        {"Case", "AS", false, true},
        {"Case", "ases", false, false},
        // Compared as NUL-terminated text: nothing after the first NUL counts.
        {std::string_view("ab\0cd", 5), "cd", false, false},
        {"ab", std::string_view("b\0z", 3), true, true},
        {"\xC9t\xC9", "\xE9", false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.part));
        EXPECT_EQ(zan_ContainsText(S(c.text), S(c.part)), c.contains);
        EXPECT_EQ(zan_ContainsTextNoCase(S(c.text), S(c.part)), c.containsNoCase);
    }
}

TEST(zan_UTextUtilities, InPlaceCleaning) {
    enum EOp { kLower, kPrinting, kLineEnds, kTrim, kQuotes };
    struct SCase {
        EOp op;
        std::string_view in, out;
    };
    // The literal after \x01 is split because a hex escape takes in every hex digit that follows,
    // and 'c' is one. In "\r\r\n" the lone CR becomes a CR LF and the pair after it stays one line
    // end, which gives two.
    const SCase cases[] = {
        {kLower, "MiXeD 123 \xC9", "mixed 123 \xC9"},
        {kLower, "", ""},
        {kPrinting,
         "a\tb\x01"
         "c\x7F\xE9~ ",
         "abc~ "},
        {kPrinting, "plain", "plain"},
        {kLineEnds, "a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
        {kLineEnds, "\n\r", "\r\n\r\n"},
        {kLineEnds, "\r\r\n", "\r\n\r\n"},
        {kLineEnds, "t\tv\vf\f\xE9x\x01", "t\tv\vf\fx"},
        {kTrim, " \t x y \r\n", "x y"},
        {kTrim, " \t ", ""},
        {kTrim, "", ""},
        {kTrim, "\v\fz", "z"},
        {kTrim, "\xA0z\xA0", "\xA0z\xA0"},
        {kQuotes, "\"a\"", "a"},
        {kQuotes, "\"", "\""},
        {kQuotes, "\"a", "\"a"},
        {kQuotes, "\"\"", ""},
        {kQuotes, "'a'", "'a'"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.in));
        zan_CString s = S(c.in);
        // Copied before the operation runs, so that a function writing into text shared by both
        // strings would show up in the second check below.
        const zan_CString before(s);
        switch (c.op) {
        case kLower:
            zan_LowerCaseInPlace(&s);
            break;
        case kPrinting:
            zan_KeepPrintingChars(s);
            break;
        case kLineEnds:
            zan_NormalizeLineEnds(s);
            break;
        case kTrim:
            zan_TrimSpace(s);
            break;
        case kQuotes:
            zan_StripQuotes(s, '"');
            break;
        }
        EXPECT_EQ(s, S(c.out));
        EXPECT_EQ(before, S(c.in)); // copies sharing the text are untouched
    }
    // Passes by returning: a null pointer must be accepted and nothing done.
    zan_LowerCaseInPlace(nullptr);
}

} // namespace
