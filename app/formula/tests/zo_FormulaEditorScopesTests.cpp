// The font sets and the font and device-context scopes through which formulas reach the editor library.
#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/evaluation/zo_CFormulaDCScope.h"
#include "app/formula/evaluation/zo_CFormulaFontScope.h"
#include "app/formula/zo_CFormulaFontSet.h"

#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Fonts.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

namespace {

// Checks that a font set builds its fonts once and that the font and device-context scopes put
// back on exit what was current when they were entered. Entering a font scope makes its set
// current in ME_VeltraInterface, and the editor library then takes its font table and size table
// from that set. A device-context scope does the same for the device that ME_GetDC returns and for
// that device's text alignment. The current set and device are shared global state, so the tests
// record them first and compare afterwards.
TEST(FormulaFontSet, FontsAreMadeOnceFromTheSizes)
{
    zo_CFormulaFontSet& large = zo_CFormulaFontSet::GetLarge();
    EXPECT_EQ(ME_GetClient(), &ME_VeltraInterface::Instance()) << "a font set installs the client";
    ME_FontEntry* fonts = large.GetFonts();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(large.GetFonts(), fonts);
    // 18, 14, 12, 10, 9: Arial at 14, 12, 10, Symbol at 14, 12, 10, 18, the second face at 9.
    EXPECT_EQ(fonts[0].size, 14 * 65536);
    EXPECT_EQ(fonts[6].size, 18 * 65536);
    EXPECT_EQ(fonts[6].font.GetLogFont().faceName, "Symbol");
    EXPECT_EQ(fonts[7].face, ME_FACE_SECOND_TEXT);
    std::int32_t sizes[5];
    ME_ClientGetFontSizes(&zo_CFormulaFontSet::GetNormal(), sizes);
    // These are whole sizes, whereas ME_FontEntry and the size table hold sizes times 65536, so an
    // 8 appears there as 524288.
    EXPECT_EQ(sizes[0], 10);
    EXPECT_EQ(sizes[4], 5);
}

TEST(FormulaFontSet, ScopesNestAndGiveTheLibraryTheSetsSizes)
{
    zo_CFormulaFontSet& normal = zo_CFormulaFontSet::GetNormal();
    zo_CFormulaFontSet& large = zo_CFormulaFontSet::GetLarge();
    zo_CFormulaFontSet* before = ME_VeltraInterface::GetCurrentFontSet();
    {
        zo_CFormulaFontScope outer(normal);
        EXPECT_EQ(ME_ClientGetCurrentFontTable(), normal.GetFonts());
        EXPECT_EQ(ME_State().sizeTable[2], 8 * 65536) << "s1 is the normal size";
        {
            zo_CFormulaFontScope inner(large);
            EXPECT_EQ(ME_ClientGetCurrentFontTable(), large.GetFonts());
            EXPECT_EQ(ME_State().sizeTable[2], 14 * 65536);
            EXPECT_EQ(ME_State().sizeTable[3], 12 * 65536);
            EXPECT_EQ(ME_State().sizeTable[4], 10 * 65536);
        }
        EXPECT_EQ(ME_VeltraInterface::GetCurrentFontSet(), &normal);
        EXPECT_EQ(ME_State().sizeTable[2], 8 * 65536);
    }
    EXPECT_EQ(ME_VeltraInterface::GetCurrentFontSet(), before);
    {
        // A set that goes away while current leaves no current set behind.
        zo_CFormulaFontSet scaled(20, 16, 14, 12, 10);
        (void)ME_VeltraInterface::SetCurrentFontSet(&scaled);
    }
    // The set was made current directly, with no scope to put the previous one back, so its
    // destruction has to clear the pointer; otherwise it would refer to a dead stack object.
    EXPECT_EQ(ME_VeltraInterface::GetCurrentFontSet(), nullptr);
    EXPECT_EQ(ME_ClientGetCurrentFontTable(), nullptr);
}

TEST(FormulaDCScope, LendsTheDeviceContextWithBaselineAlignment)
{
    zan_win_CImageSurface surface(20, 20);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    zan_win_CDeviceContext* device = context.GetHDC();
    ASSERT_NE(device, nullptr);
    (void)device->SetTextAlign(6);
    zan_win_CDeviceContext* before = ME_GetDC();
    {
        zo_CFormulaDCScope scope(context);
        EXPECT_EQ(ME_GetDC(), device);
        EXPECT_EQ(device->GetTextAlign(), 25);
        {
            zo_CFormulaDCScope inner(context);
            EXPECT_EQ(ME_GetDC(), device);
        }
        // The inner scope found 25 on entry, so 25 is what it has to put back; the 6 set before
        // both scopes returns only when the outer one ends.
        EXPECT_EQ(device->GetTextAlign(), 25);
    }
    EXPECT_EQ(ME_GetDC(), before);
    EXPECT_EQ(device->GetTextAlign(), 6);
}

} // namespace
