// ME_FakeDevice.h: a device with metrics simple enough to work boxes out by hand, recording what is drawn,
// and a library fixture that lays out with it.
#pragma once

#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Device.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Fonts.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_Layout.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/ME_Typing.h"
#include "app/formula_editor_library/ME_ViewState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

/// Fonts of P points measure H = P pixels, A = 3P/4 (whole pixels), D = H - A; every character is P/2
/// pixels wide. Failing() makes every query fail.
class ME_FakeDevice final : public ME_Device {
public:
    struct SText {
        std::int32_t x, y;
        std::string text;
        std::int32_t face, points;
    };
    struct SLine {
        std::int32_t x0, y0, x1, y1;
    };

    void SelectFont(const ME_FontEntry& iEntry) override {
        mFace = iEntry.face;
        mPoints = iEntry.size >> 16;
        ++mSelections;
    }
    bool GetMetrics(std::int32_t& oHeight, std::int32_t& oAscent, std::int32_t& oDescent) override {
        ++mMetricReads;
        if (mFailing)
            return false;
        oHeight = mPoints * 65536;
        oAscent = (mPoints * 3 / 4) * 65536;
        oDescent = oHeight - oAscent;
        return true;
    }
    bool GetTextWidth(std::string_view iText, std::int32_t& oWidth) override {
        if (mFailing)
            return false;
        oWidth = static_cast<std::int32_t>(CodePoints(iText)) * CharWidth();
        return true;
    }
    bool DrawText(std::int32_t iX, std::int32_t iY, std::string_view iText) override {
        mTexts.push_back({iX, iY, std::string(iText), mFace, mPoints});
        return true;
    }
    void DrawLine(std::int32_t iX0, std::int32_t iY0, std::int32_t iX1, std::int32_t iY1) override {
        mLines.push_back({iX0, iY0, iX1, iY1});
    }
    void InvertRoundRect(std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight, std::int32_t iBottom) override {
        mInverted.push_back({iLeft, iTop, iRight, iBottom});
    }
    std::uint32_t SetTextColor(std::uint32_t iColor) override {
        const std::uint32_t previous = mColor;
        mColor = iColor;
        return previous;
    }
    bool SetOpaque(bool iOpaque) override {
        const bool previous = mOpaque;
        mOpaque = iOpaque;
        return previous;
    }

    /// The width of one character in the selected font (16.16).
    [[nodiscard]] std::int32_t CharWidth() const { return mPoints * 65536 / 2; }
    static std::size_t CodePoints(std::string_view iText) {
        std::size_t count = 0;
        for (char c : iText)
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return count;
    }
    /// The texts drawn, in order.
    [[nodiscard]] std::string DrawnTexts() const {
        std::string all;
        for (const SText& t : mTexts)
            all += t.text;
        return all;
    }
    void Clear() {
        mTexts.clear();
        mLines.clear();
        mInverted.clear();
    }

    bool mFailing = false;
    std::int32_t mFace = 0;
    std::int32_t mPoints = 0;
    int mSelections = 0;
    int mMetricReads = 0;
    std::uint32_t mColor = 0;
    bool mOpaque = false;
    std::vector<SText> mTexts;
    std::vector<SLine> mLines;
    std::vector<SLine> mInverted; // left, top, right, bottom
};

/// A client with one font set (sizes 18, 14, 12, 10, 9) that is always current, and fixed colours.
class ME_LayoutClient final : public MEClientCallbacks {
public:
    zo_CAttributeValue& GetIdentifierValue(zo_CAttributeValue& oResult, void*, std::int32_t, std::int32_t) override {
        return oResult;
    }
    ME_RGBColor& GetNameColor(ME_RGBColor& oColor, const char*) override {
        oColor = ME_RGBColor{0, 0, 0x8000}; // dark red
        return oColor;
    }
    std::int32_t LookupLiteral(void*, const char*) override { return 0; }
    std::int32_t LookupName(void*, const char*) override { return 0; }
    bool IsIdentifierCaseDependent(void*, std::int32_t) override { return false; }
    ME_RGBColor& GetDefaultColor(ME_RGBColor& oColor) override {
        oColor = ME_RGBColor{0xFF00, 0, 0}; // blue
        return oColor;
    }
    const char* GetFunctionName(std::int32_t iId) override { return iId == 0 ? "mean" : ""; }
    bool FindFunction(const char* iName, std::int32_t& oId) override {
        oId = 0;
        return std::string(iName) == "mean";
    }
    ME_RGBColor& GetFunctionColor(ME_RGBColor& oColor, std::int32_t) override {
        oColor = ME_RGBColor{0xFF00, 0, 0xFF00}; // magenta
        return oColor;
    }
    bool IsAggregateFunction(std::int32_t iId) override { return iId == 0; }
    bool IsSummaryFunction(std::int32_t) override { return true; }
    std::int32_t GetMaxArguments(std::int32_t) override { return 2; }
    std::int32_t GetSummaryCacheSlot(void*, std::int32_t) override { return 0; }
    ME_FontEntry* GetCurrentFontTable() override { return mFontTable; }
    ME_FontEntry* GetFontTable(void* iSet) override { return iSet == this ? mFontTable : nullptr; }
    void GetFontSizes(void* iSet, std::int32_t oSizes[5]) override {
        for (int i = 0; i < 5; ++i)
            oSizes[i] = iSet == this ? mFontSizes[i] : 0;
    }

    ME_FontEntry mFontTable[ME_kFontTableLength];
    std::int32_t mFontSizes[5] = {18, 14, 12, 10, 9};
};

/// The library started with the layout client and the fake device, fonts installed, sizes 14, 12, 10 (size
/// table 21, 21, 14, 12, 10, 10) and one fresh current record at the origin; everything is put back after.
class ME_LayoutFixture {
public:
    ME_LayoutFixture() {
        ME_Startup();
        mPreviousClient = ME_SetClient(&mClient);
        mPreviousDevice = ME_SetDevice(&mDevice);
        ME_InstallFonts(&mClient);
        ME_SetSizes(14, 12, 10);
        mEditor = ME_BeginEditing(0, 0, ME_PackCorner(0, 0), ME_PackCorner(2000, 2000));
        ME_SetCurrentEditor(mEditor);
        ME_View() = ME_ViewState{};
    }
    ~ME_LayoutFixture() {
        ME_SetCurrentEditor(nullptr);
        ME_EndEditing(mEditor);
        (void)ME_SetDevice(mPreviousDevice);
        (void)ME_SetClient(mPreviousClient);
        ME_SetDefaultSizes();
        ME_Shutdown();
    }
    ME_LayoutFixture(const ME_LayoutFixture&) = delete;
    ME_LayoutFixture& operator=(const ME_LayoutFixture&) = delete;

    /// Replaces the expression by the typed keys and lays it out.
    void Type(std::string_view iKeys) {
        ME_ReplaceNode(ME_NewPrompt(nullptr, 0), mEditor->root);
        mEditor->current = mEditor->root;
        mEditor->mode = 0;
        for (char key : iKeys)
            (void)ME_HandleKey(key, 0);
        ME_FinishName();
        ME_Layout();
    }

    /// Replaces the expression by the tree of the text form, selects the root and lays it out.
    void Set(std::string_view iText) {
        ME_Node* tree = ME_ParseText(iText);
        ASSERT_NE(tree, nullptr) << iText;
        ME_ReplaceNode(tree, mEditor->root);
        mEditor->current = mEditor->root;
        mEditor->mode = 0;
        ME_State().caretOnFreshSlot = false;
        ME_Invalidate(mEditor->root);
        ME_Layout();
    }

    /// The text form of the current tree.
    [[nodiscard]] std::string Text() const {
        std::string text;
        ME_WriteTextTo(text, mEditor->root);
        return text;
    }

    ME_LayoutClient mClient;
    ME_FakeDevice mDevice;
    ME_Editor* mEditor = nullptr;

private:
    MEClientCallbacks* mPreviousClient = nullptr;
    ME_Device* mPreviousDevice = nullptr;
};
