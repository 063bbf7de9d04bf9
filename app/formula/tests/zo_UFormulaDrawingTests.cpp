// Drawing and measuring formulas outside an editor: the font set chosen, the erased rectangle and the
// editor library's state afterwards.
#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_CFormulaFontSet.h"
#include "app/formula/zo_UFormulaDrawing.h"
#include "app/formula_editor_library/ME_ViewState.h"

#include "app/formula_editor_library/ME_Device.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Fonts.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

namespace {

/// Measures every character 5 pixels wide and fonts of P points P pixels high, and keeps the point sizes
/// of the text-face fonts selected and the texts drawn.
class RecordingDevice final : public ME_Device {
public:
    void SelectFont(const ME_FontEntry& iEntry) override {
        mPoints = iEntry.size >> 16;
        if (iEntry.face == ME_FACE_TEXT)
            mTextSizes.insert(mPoints);
    }
    bool GetMetrics(std::int32_t& oHeight, std::int32_t& oAscent, std::int32_t& oDescent) override {
        oHeight = mPoints * 65536;
        oAscent = oHeight * 3 / 4;
        oDescent = oHeight - oAscent;
        return true;
    }
    bool GetTextWidth(std::string_view iText, std::int32_t& oWidth) override {
        oWidth = static_cast<std::int32_t>(iText.size()) * 5 * 65536;
        return true;
    }
    bool DrawText(std::int32_t, std::int32_t iY, std::string_view iText) override {
        mDrawn += iText;
        mTextYs.push_back(iY);
        return true;
    }
    void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void InvertRoundRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    std::uint32_t SetTextColor(std::uint32_t) override { return 0; }
    bool SetOpaque(bool) override { return false; }

    std::int32_t mPoints = 0;
    std::set<std::int32_t> mTextSizes;
    std::string mDrawn;
    std::vector<std::int32_t> mTextYs;
};

class PrinterCanvas final : public zan_CBitmapCanvas {
public:
    explicit PrinterCanvas(zan_win_CImageSurface& iSurface) : zan_CBitmapCanvas(nullptr, iSurface) {}
    bool IsPrinting() const override { return true; }
};

/// Keeps the plain style's size and the installed device as they were.
class FormulaDrawing : public ::testing::Test {
protected:
    FormulaDrawing() : mPlainSize(zan_GetDefaultTextStyles().GetPlainStyle().mSize) {
        ME_VeltraInterface::Install();
        mPrevious = ME_SetDevice(&mDevice);
    }
    ~FormulaDrawing() override {
        (void)ME_SetDevice(mPrevious);
        zan_GetDefaultTextStyles().GetPlainStyle().SetSize(mPlainSize);
    }

    double mPlainSize;
    RecordingDevice mDevice;
    ME_Device* mPrevious = nullptr;
};

TEST_F(FormulaDrawing, TheFontSetFollowsThePlainStyleAndThePrinter) {
    zo_CFormula formula;
    formula.SetText(zan_CString("plus[string[(**)\"x\"],num[1,\"1\"]]"));
    zan_win_CImageSurface surface(80, 40);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    struct SCase {
        double plainSize;
        std::int32_t normal;
    };
    // The normal set 10, 8, 7, 6, 5 draws its text face at 8 (then 7, 6); the large 18, 14, ... at 14.
    for (const SCase& c : {SCase{14.0, 8}, SCase{12.0, 14}}) {
        zan_GetDefaultTextStyles().GetPlainStyle().SetSize(c.plainSize);
        mDevice.mTextSizes.clear();
        mDevice.mDrawn.clear();
        zo_DrawFormula(context, formula, zan_SRect(0, 0, 80, 40));
        ASSERT_FALSE(mDevice.mTextSizes.empty());
        EXPECT_EQ(*mDevice.mTextSizes.rbegin(), c.normal) << c.plainSize;
        EXPECT_EQ(mDevice.mDrawn, "x1+") << "the stored text's tree is drawn";
    }
    zan_GetDefaultTextStyles().GetPlainStyle().SetSize(14.0);
    // A printer at twice the screen's scale: 22, 18, 14, 10, 10, text at 18; measuring there keeps the
    // default set.
    zan_win_CImageSurface paper(200, 100);
    PrinterCanvas printer(paper);
    zan_CGraphicsContext printing(printer);
    printing.GetTransform().SetScale(2.0, 2.0);
    mDevice.mTextSizes.clear();
    zo_DrawFormula(printing, formula, zan_SRect(0, 0, 80, 40));
    EXPECT_EQ(mDevice.mTextSizes, (std::set<std::int32_t>{18}));
    mDevice.mTextSizes.clear();
    zan_SPoint size;
    zo_MeasureFormula(size, printing, formula);
    EXPECT_EQ(*mDevice.mTextSizes.rbegin(), 8);
    // x is 5 pixels and an apostrophe wide, the plus with its spaces, then 1.
    EXPECT_GT(size.h, 15.0);
    EXPECT_EQ(size.v, 8.0) << "one line of an 8-point font";
    zan_SPoint measured;
    zo_MeasureFormula(measured, formula);
    EXPECT_EQ(measured.h, size.h) << "on the shared temporary canvas";
}

TEST_F(FormulaDrawing, AFormulaDrawsInItsRectangleWhateverScrollAnEditViewLeft) {
    // An edit view scrolled to its caret left the library's one scroll offset behind, and every formula
    // drawn after it (a summary table's, a legend's) drew that far up, out of its rectangle: "S1 =" with
    // nothing after it.
    zo_CFormula formula;
    formula.SetText(zan_CString("plus[string[(**)\"x\"],num[1,\"1\"]]"));
    zan_win_CImageSurface surface(80, 40);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    zo_DrawFormula(context, formula, zan_SRect(0, 0, 80, 40));
    const std::vector<std::int32_t> unscrolled = mDevice.mTextYs;
    ASSERT_FALSE(unscrolled.empty());
    ME_View().scrollV = 604;
    ME_View().scrollH = 30;
    mDevice.mTextYs.clear();
    zo_DrawFormula(context, formula, zan_SRect(0, 0, 80, 40));
    EXPECT_EQ(mDevice.mTextYs, unscrolled);
    EXPECT_EQ(ME_View().scrollV, 604) << "the edit view's offset is its own again";
    EXPECT_EQ(ME_View().scrollH, 30);
    ME_View().scrollV = 0;
    ME_View().scrollH = 0;
}

TEST_F(FormulaDrawing, APrintedFormulaLeavesTheDeviceWithTheFontItHad) {
    (void)ME_SetDevice(mPrevious); // draw for real
    zan_win_CImageSurface paper(200, 100);
    PrinterCanvas printer(paper);
    zan_CGraphicsContext printing(printer);
    printing.GetTransform().SetScale(2.0, 2.0);
    zan_win_CDeviceContext* device = printing.GetHDC();
    ASSERT_NE(device, nullptr);
    const zan_win_CFont* before = device->GetCurrentFont();
    zo_CFormula formula;
    formula.SetText(zan_CString("over[string[(**)\"ab\"],num[2,\"2\"]]"));
    zo_DrawFormula(printing, formula, zan_SRect(0, 0, 80, 40));
    // The printer's font set lives only for the drawing: none of its fonts may stay selected.
    EXPECT_EQ(device->GetCurrentFont(), before);
}

TEST_F(FormulaDrawing, TheRectangleIsErasedAndTheLibraryRestored) {
    (void)ME_SetDevice(mPrevious); // draw for real
    zan_win_CImageSurface surface(40, 30);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    zan_win_CDeviceContext* device = context.GetHDC();
    ASSERT_NE(device, nullptr);
    (void)device->PatBlt(0, 0, 40, 30, 0x00000042); // blackness
    ASSERT_EQ(surface.GetPixel(10, 10), 0u);
    zo_CFormula empty;
    ME_Editor* before = ME_GetCurrentEditor();
    zan_win_CDeviceContext* dcBefore = ME_GetDC();
    zo_CFormulaFontSet* setBefore = ME_VeltraInterface::GetCurrentFontSet();
    zo_DrawFormula(context, empty, zan_SRect(5, 5, 25, 20));
    EXPECT_EQ(surface.GetPixel(10, 10), 0x00FFFFFFu) << "an empty formula's rectangle is still whitened";
    EXPECT_EQ(surface.GetPixel(30, 25), 0u) << "nothing outside it";
    EXPECT_EQ(ME_GetCurrentEditor(), before);
    EXPECT_EQ(ME_GetDC(), dcBefore);
    EXPECT_EQ(ME_VeltraInterface::GetCurrentFontSet(), setBefore);
    const ME_Editor* editor = empty.GetExpression().GetEditor();
    EXPECT_EQ(editor->frame.left, 5);
    EXPECT_EQ(editor->frame.bottom, 20);
    EXPECT_EQ(editor->layoutValid, 1);
    // Drawing a real formula leaves dark pixels inside the rectangle and marks nothing changed.
    zo_CFormula formula;
    formula.SetText(zan_CString("over[string[(**)\"ab\"],num[2,\"2\"]]"));
    const zan_CString text = formula.GetText();
    formula.Compile();
    ASSERT_FALSE(formula.NeedsCompile());
    zo_DrawFormula(context, formula, zan_SRect(0, 0, 40, 30));
    EXPECT_FALSE(formula.NeedsCompile()) << "drawing marks nothing changed";
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            dark += (surface.GetPixel(x, y) & 0xFF) < 128;
    EXPECT_GT(dark, 5);
    EXPECT_EQ(formula.GetText(), text) << "the layout's rewrites keep the text form";
}

TEST_F(FormulaDrawing, HorizontalBracesAreDrawnAcrossTheirContentOnTheSideTheyReserve) {
    (void)ME_SetDevice(mPrevious); // draw for real
    constexpr int kWidth = 160;
    constexpr int kHeight = 80;
    const std::string content = "plus[string[(**)\"abc\"],string[(**)\"xyz\"],string[(**)\"uvw\"]]";
    struct SInk {
        int top = kHeight;
        int bottom = -1;
        int longestRun = 0; // the longest horizontal run of ink in one row
        int runRow = -1;
    };
    const auto draw = [&](const std::string& iText) {
        zo_CFormula formula;
        formula.SetText(zan_CString(iText.c_str()));
        zan_win_CImageSurface surface(kWidth, kHeight);
        zan_CBitmapCanvas canvas(nullptr, surface);
        zan_CGraphicsContext context(canvas);
        zo_DrawFormula(context, formula, zan_SRect(0, 0, kWidth, kHeight));
        SInk ink;
        for (int y = 0; y < kHeight; ++y) {
            int run = 0;
            for (int x = 0; x < kWidth; ++x) {
                const bool dark = (surface.GetPixel(x, y) & 0xFF) < 160;
                run = dark ? run + 1 : 0;
                if (dark) {
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
                if (run > ink.longestRun) {
                    ink.longestRun = run;
                    ink.runRow = y;
                }
            }
        }
        return ink;
    };
    const SInk alone = draw(content);
    ASSERT_GE(alone.bottom, 0);
    const int wide = (alone.bottom - alone.top) * 2; // longer than any stroke of the letters or the plus
    ASSERT_LT(alone.longestRun, wide) << "the content has no long horizontal stroke of its own";

    // Under the content: the brace's middle line runs below everything the content inks.
    const SInk under = draw("upbrace[" + content + "]");
    EXPECT_GE(under.longestRun, wide);
    EXPECT_GT(under.runRow, alone.bottom);
    EXPECT_GT(under.bottom, alone.bottom);
    // Over the content: the line runs above it, the content moved down by the brace's room.
    const SInk over = draw("downbrace[" + content + "]");
    EXPECT_GE(over.longestRun, wide);
    const int moved = over.bottom - alone.bottom;
    EXPECT_GT(moved, 0);
    EXPECT_LT(over.runRow, alone.top + moved) << "above the moved content";
}

} // namespace
