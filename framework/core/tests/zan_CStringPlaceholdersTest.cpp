// Tests of the "<n>" placeholders of zan_CString and of loading string-list items.
#include "framework/core/zan_CString.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The highest number is 0 when the text has no placeholder, and <0> does not count as one. Numbers
// are compared by value, so <01> is placeholder 1 and <12> is not. ReplacePlaceholder returns how
// many places it filled; 2147483647 is the largest number accepted.
TEST(zan_CStringPlaceholders, ReplaceTable) {
    struct Case {
        const char* mText;
        int mHighest;
        int mNumber;
        const char* mBy;
        const char* mResult;
        int mCount;
    };
    const Case cases[] = {
        {"Cases: <1>    Selected: <2>    Filtered: <3>    Attributes: <4>", 4, 2, "17",
         "Cases: <1>    Selected: 17    Filtered: <3>    Attributes: <4>", 1},
        {"<1> and <1>", 1, 1, "<1>", "<1> and <1>", 2}, // inserted text is never scanned again
        {"<1><1>", 1, 1, "<1><1>", "<1><1><1><1>", 2},
        {"<0> <> <x>", 0, 0, "z", "<0> <> <x>", 0},
        {"<0> <> <x>", 0, 1, "z", "<0> <> <x>", 0},
        {"<1a> < 1> <-1>", 0, 1, "z", "<1a> < 1> <-1>", 0},
        {"<01>", 1, 1, "one", "one", 1},
        {"<12>", 12, 1, "one", "<12>", 0},
        {"<12>", 12, 12, "twelve", "twelve", 1},
        {"end <3", 0, 3, "z", "end <3", 0},
        {"<a<1>", 1, 1, "z", "<az", 1}, // a failed candidate resumes after its '<'
        {"<1<2>", 2, 1, "z", "<1<2>", 0},
        {"<1<2>", 2, 2, "z", "<1z", 1},
        {"<7> <3> <7>", 7, 7, "", " <3> ", 2},            // an empty text removes the placeholder
        {"<99999999999>", 0, 1, "z", "<99999999999>", 0}, // beyond 32 bits: no placeholder
        {"<2147483648>", 0, 1, "z", "<2147483648>", 0},
        {"<2147483647>", 2147483647, 2147483647, "max", "max", 1},
        {"", 0, 1, "z", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mText);
        zan_CString text(c.mText);
        // The highest number has to be taken first, as the replacement on the next line changes
        // the text.
        EXPECT_EQ(text.GetHighestPlaceholder(), c.mHighest);
        EXPECT_EQ(text.ReplacePlaceholder(c.mNumber, c.mBy), c.mCount);
        EXPECT_EQ(text, zan_CString(c.mResult));
    }
}

// The position is both input and output: the search starts there and leaves the index of the '<'
// it found. The length includes the brackets, so <020> gives number 20 and length 5. When nothing
// is left, the result and both outputs are -1.
TEST(zan_CStringPlaceholders, FindGivesNumberPositionAndLength) {
    zan_CString text("<a<1> then <020> <");
    std::int32_t position = 0;
    std::int32_t length = 0;
    EXPECT_EQ(text.FindNextPlaceholder(position, length), 1);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(length, 3);
    // Stepping past the placeholder is the caller's job; searching again from the same position
    // would find it again.
    position += length;
    EXPECT_EQ(text.FindNextPlaceholder(position, length), 20);
    EXPECT_EQ(position, 11);
    EXPECT_EQ(length, 5);
    position += length;
    EXPECT_EQ(text.FindNextPlaceholder(position, length), -1);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(length, -1);
}

TEST(zan_CStringPlaceholders, ReplacingDoesNotChangeCopies) {
    zan_CString text("&Undo <1> Change");
    zan_CString copy = text;
    EXPECT_EQ(text.ReplacePlaceholder(1, zan_CString("Value")), 1);
    EXPECT_EQ(text, zan_CString("&Undo Value Change"));
    EXPECT_EQ(copy, zan_CString("&Undo <1> Change"));
    // Here the replacement is the string being changed. Its old text has to last until the
    // insertion is done, and the <1> it brings in stays unfilled.
    EXPECT_EQ(copy.ReplacePlaceholder(1, copy), 1); // the replacement may be the string itself
    EXPECT_EQ(copy, zan_CString("&Undo &Undo <1> Change Change"));
}

// Items come straight from the program's table: 129/16 has a placeholder to fill, while 132/0 ends
// in a space so that a name can be appended. A list that does not exist throws instead of giving
// an empty string.
TEST(zan_CStringPlaceholders, LoadListItemFillsFromTheTable) {
    zan_CString text = zan_CString::LoadListItem(129, 16);
    EXPECT_EQ(text.GetHighestPlaceholder(), 1);
    text.ReplacePlaceholder(1, "Value");
    EXPECT_EQ(text, zan_CString("&Undo Value Change"));
    zan_CString hide = zan_CString::LoadListItem(132, 0);
    hide.Append("Text Object");
    EXPECT_EQ(hide, zan_CString("&Hide Text Object"));
    const std::int32_t missingList = 4000;
    EXPECT_THROW((void)zan_CString::LoadListItem(missingList, 0), zan_XPlatformError);
}

} // namespace
