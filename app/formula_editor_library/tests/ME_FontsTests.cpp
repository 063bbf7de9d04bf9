// ME_FontsTests.cpp: the size table, the fonts made for a font set and the lent device context.
#include "ME_TestClient.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Fonts.h"

#include "platform/zan_win_CDeviceContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

std::vector<std::int32_t> SizeTable() {
    std::vector<std::int32_t> points;
    for (std::int32_t size : ME_State().sizeTable)
        points.push_back(size / 65536);
    return points;
}

TEST(ME_Fonts, SizeTableFromTheNormalAndScriptSizes) {
    ME_LibraryFixture library;
    // The size table is the library's: other tests expect it as it was.
    struct SRestore {
        std::int32_t saved[ME_kSizeTableLength];
        SRestore() { std::copy(std::begin(ME_State().sizeTable), std::end(ME_State().sizeTable), saved); }
        ~SRestore() { std::copy(std::begin(saved), std::end(saved), ME_State().sizeTable); }
    } restore;
    ME_SetDefaultSizes();
    EXPECT_EQ(SizeTable(), (std::vector<std::int32_t>{13, 13, 9, 7, 5, 5})) << "9 × 1.5 truncates to 13";
    EXPECT_EQ(ME_GetCurrentSize(), 9 * 65536);
    EXPECT_EQ(ME_GetCurrentFace(), ME_FACE_TEXT);
    ME_SetSizes(18, 12, 10);
    EXPECT_EQ(SizeTable(), (std::vector<std::int32_t>{11, 11, 18, 12, 10, 10}));
    ME_SetSizes(10, 8, 7);
    EXPECT_EQ(SizeTable()[0], 15);
    ME_SetSizes(7, 6, 5);
    EXPECT_EQ(SizeTable()[1], 10);
}

TEST(ME_Fonts, MakeFontsFillsTheSetsTableInItsOrder) {
    ME_LibraryFixture library;
    ME_InstallFonts(&library.mClient);
    // Sizes 18, 14, 12, 10, 9: text at 14, 12, 10; Symbol at 14, 12, 10, 18; the second text face at 9.
    const std::int32_t faces[] = {1, 1, 1, 0, 0, 0, 0, 2};
    const std::int32_t points[] = {14, 12, 10, 14, 12, 10, 18, 9};
    for (int i = 0; i < ME_kFontTableLength; ++i) {
        const ME_FontEntry& entry = library.mClient.mFontTable[i];
        EXPECT_EQ(entry.face, faces[i]) << i;
        EXPECT_EQ(entry.size, points[i] * 65536) << i;
        ASSERT_TRUE(entry.font.HasHandle()) << i;
        EXPECT_EQ(entry.font.GetLogFont().faceName, faces[i] == 0 ? "Symbol" : "Arial") << i;
        // -(points × 10 × 96 ÷ 720), rounded: 14 points are 19 pixels (18.67), 9 points 12.
        EXPECT_EQ(entry.font.GetLogFont().height, -((points[i] * 960 + 360) / 720)) << i;
    }
    ME_InstallFonts(nullptr); // a set without a table: nothing
}

TEST(ME_Fonts, TheLentDeviceContextComesBack) {
    ME_LibraryFixture library;
    zan_win_CDeviceContext first;
    zan_win_CDeviceContext second;
    zan_win_CDeviceContext* before = ME_SetDC(&first);
    EXPECT_EQ(ME_SetDC(&second), &first);
    EXPECT_EQ(ME_GetDC(), &second);
    EXPECT_EQ(ME_SetDC(before), &second);
}

} // namespace
