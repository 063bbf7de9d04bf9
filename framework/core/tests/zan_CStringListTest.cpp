// Tests of the string table, zan_CStringList and zan_CResourceModule.
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// List 5 of a small module: a chain of continuations, three backslashes, a bare pair of backslashes and
// a continuation into an item that does not exist.
constexpr zan_SStringTableEntry kFixture[] = {
    {80, 9, "Hello, \\\\"}, // continues
    {81, 7, "wide \\\\"},   // continues
    {82, 5, "world"},
    {83, 8, "three\\\\\\"}, // three backslashes: no continuation
    {84, 2, "\\\\"},        // too short to continue
    {85, 9, "broken \\\\"}, // continues into 86, which is missing
    {96, 7,
     "Gr\xC3\xB6\xC3\x9F"
     "e"},
};
// An entry's id is the list number times 16 plus the item, so 80 is item 0 of list 5 and 96 is
// item 0 of list 6. The second field is the text's length in bytes: 96 has five letters but a
// length of 7, as two of them take two bytes each.
const zan_SModuleResources kFixtureModule{kFixture};

// An item number may exceed 15 and then runs on into the ids of the next list: 132/16 and 133/0
// are both id 2128, which is why they give the same text.
TEST(zan_CStringList, ProgramTableHoldsTheFrameworkLists) {
    struct Case {
        int mList;
        int mItem;
        const char* mText;
    };
    const Case cases[] = {
        {129, 0, "&Undo Cut Text"},
        {129, 7, "&Redo Move"},
        {129, 16, "&Undo <1> Change"},
        {129, 19, "&Redo New <1>"},
        {129, 21, "&Redo Delete <1>"},
        {131, 0, "Object"},
        {131, 2, "Control Text"},
        {131, 3, "Picture"},
        {132, 0, "&Hide "},
        {132, 10, "D&elete <1>"},
        {132, 16, "Select &All"},
        {133, 0, "Select &All"},
        {1474, 1, "<1> (<2>, <3>)"},
        {1024, 7, "                  cases"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mList) + "/" + std::to_string(c.mItem));
        zan_CString text;
        zan_CStringList(c.mList).GetItem(c.mItem, text);
        EXPECT_EQ(text, zan_CString(c.mText));
    }
    // Every undo text has its redo twin.
    for (int item = 0; item < 22; item += 2) {
        zan_CString undo;
        zan_CString redo;
        ASSERT_TRUE(zan_CStringList(129).TryGetItem(item, undo));
        ASSERT_TRUE(zan_CStringList(129).TryGetItem(item + 1, redo));
        EXPECT_EQ(std::string(undo.CStr()).substr(0, 6), "&Undo ");
        EXPECT_EQ(std::string(redo.CStr()), "&Redo " + std::string(undo.CStr() + 6));
    }
}

TEST(zan_CStringList, ProgramTableIsSortedByUniqueId) {
    auto table = zan_GetProgramStringTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 1; i < table.size(); ++i) {
        // The strict comparison rules out duplicate ids as well as wrong order.
        EXPECT_LT(table[i - 1].mId, table[i].mId);
    }
}

// A text that ends in two backslashes loses them and goes on with the next id: 80, 81 and 82 join
// to "Hello, wide world". Reading may start in the middle of a chain, as item 1 does. Three
// backslashes, or a text that is nothing but the pair, are kept literally.
TEST(zan_CStringList, ContinuationsJoinOnExactlyTwoBackslashes) {
    zan_CStringList list(5, &kFixtureModule);
    zan_CString text;
    list.GetItem(0, text);
    EXPECT_EQ(text, zan_CString("Hello, wide world"));
    list.GetItem(1, text);
    EXPECT_EQ(text, zan_CString("wide world"));
    list.GetItem(3, text);
    EXPECT_EQ(text, zan_CString("three\\\\\\"));
    list.GetItem(4, text);
    EXPECT_EQ(text, zan_CString("\\\\"));
}

// The items map to ids 86, 85, -1 and 180. Id 85 exists but continues into the missing 86, so the
// whole item counts as missing. The output string must still say "kept" after both calls, which
// means that the "broken " already found may not leak out.
TEST(zan_CStringList, MissingItemThrowsFromGetItemAndFailsTryGetItem) {
    zan_CStringList list(5, &kFixtureModule);
    const int missing[] = {6, 5, -81, 100}; // no such id; a continuation into a gap; negative; far off
    for (int item : missing) {
        SCOPED_TRACE(item);
        zan_CString text("kept");
        try {
            list.GetItem(item, text);
            ADD_FAILURE() << "no error";
        } catch (const zan_XPlatformError& e) {
            EXPECT_EQ(e.GetErrorCode(), zan_CStringList::kResourceNotFound);
        }
        EXPECT_EQ(text, zan_CString("kept"));
        EXPECT_FALSE(list.TryGetItem(item, text));
        EXPECT_EQ(text, zan_CString("kept"));
    }
    zan_CString text("kept");
    // An explicit null module finds nothing, unlike leaving the argument out, which reads the
    // program's own table.
    EXPECT_FALSE(zan_CStringList(129, nullptr).TryGetItem(0, text));
    // List times 16 plus item does not fit in 32 bits here; this must end as a missing item and
    // not wrap round to some valid id.
    EXPECT_THROW(zan_CStringList(0x7FFFFFFF).GetItem(0x7FFFFFFF, text), zan_XPlatformError);
    EXPECT_EQ(text, zan_CString("kept"));
}

TEST(zan_CStringList, BufferFormCutsOnSequenceBoundaries) {
    zan_CStringList list(6, &kFixtureModule);
    std::array<char, 16> buffer{};
    ASSERT_TRUE(list.TryGetItem(0, buffer.data(), 16));
    EXPECT_STREQ(buffer.data(), "Gr\xC3\xB6\xC3\x9F"
                                "e");
    // The size includes the terminating zero, so 4 leaves three bytes: "Gr" and the first byte of
    // a two-byte letter. That lone byte is dropped, so the result stays valid UTF-8.
    ASSERT_TRUE(list.TryGetItem(0, buffer.data(), 4)); // room for "Gr" and half of the o-umlaut
    EXPECT_STREQ(buffer.data(), "Gr");
    // The marker shows that a failed call writes nothing, not even a terminator, whether the size
    // is 0 or the item is missing.
    buffer[0] = 'z';
    EXPECT_FALSE(list.TryGetItem(0, buffer.data(), 0));
    EXPECT_FALSE(list.TryGetItem(1, buffer.data(), 16));
    EXPECT_EQ(buffer[0], 'z');
}

// The free callback is a plain function that gets just the handle, so it has to count in a global,
// which the test resets before use.
int gFreed = 0;
void CountFree(zan_HModule) {
    ++gFreed;
}

TEST(zan_CResourceModule, FreesOnlyModulesItLoaded) {
    gFreed = 0;
    {
        zan_CResourceModule borrowed(zan_GetProgramModuleHandle());
        EXPECT_EQ(borrowed.GetKind(), zan_CResourceModule::kBorrowed);
        EXPECT_EQ(borrowed.GetHandle(), zan_GetProgramModuleHandle());
    }
    EXPECT_EQ(gFreed, 0);
    {
        // A module built with a free function is released by the destructor at the end of the
        // block, exactly once. The handle points to the static fixture, so the callback has
        // nothing to release and simply counts.
        zan_CResourceModule loaded(&kFixtureModule, zan_CString("/tmp/fixture"), CountFree);
        EXPECT_EQ(loaded.GetKind(), zan_CResourceModule::kLoaded);
        EXPECT_EQ(loaded.GetFileSpec(), zan_CString("/tmp/fixture"));
        zan_CString text;
        zan_CStringList(5, loaded.GetHandle()).GetItem(2, text);
        EXPECT_EQ(text, zan_CString("world"));
    }
    EXPECT_EQ(gFreed, 1);
}

// After start-up the system module has no handle, while the program module's handle serves string
// lists directly.
TEST(zan_CResourceModule, StartUpSetsTheProgramModule) {
    zan_InitModuleGlobals();
    EXPECT_EQ(zan_gSystemModule.mHandle, nullptr);
    ASSERT_EQ(zan_gProgramModule.mHandle, zan_GetProgramModuleHandle());
    zan_CString text;
    zan_CStringList(131, zan_gProgramModule.mHandle).GetItem(1, text);
    EXPECT_EQ(text, zan_CString("Text Object"));
}

} // namespace
