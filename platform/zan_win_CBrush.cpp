// zan_win_CBrush: a brush object of the drawing layer.
#include "zan_win_CBrush.h"

#include "zan_win_UGdi.h"

// Fills brush objects in place and hands out three shared stock brushes. Each Create call sets the
// style, its colours and the valid flag, and keeps the low 24 bits of a given colour. The stock
// brushes are const function-local statics, built on first use, so their addresses hold until the
// program ends.
bool zan_win_CBrush::CreateSolidBrush(std::uint32_t iColor) {
    // Background and rows of an earlier pattern stay behind; SameLook compares them only for style
    // 3.
    mStyle = zan_win_UGdi::kBrushSolid;
    mColor = iColor & 0x00FFFFFFu;
    mValid = true;
    return true;
}

bool zan_win_CBrush::CreateNullBrush() {
    mStyle = zan_win_UGdi::kBrushNull;
    mColor = 0;
    mValid = true;
    return true;
}

bool zan_win_CBrush::CreatePatternBrush(const std::array<std::uint8_t, 8>& iRows, std::uint32_t iForeground,
                                        std::uint32_t iBackground) {
    mStyle = zan_win_UGdi::kBrushPattern;
    mRows = iRows;
    mColor = iForeground & 0x00FFFFFFu;
    mBackground = iBackground & 0x00FFFFFFu;
    mValid = true;
    return true;
}

const zan_win_CBrush& zan_win_CBrush::GetWhiteBrush() {
    static const zan_win_CBrush brush = [] {
        zan_win_CBrush b;
        b.CreateSolidBrush(0x00FFFFFFu);
        return b;
    }();
    return brush;
}

const zan_win_CBrush& zan_win_CBrush::GetBlackBrush() {
    static const zan_win_CBrush brush = [] {
        zan_win_CBrush b;
        b.CreateSolidBrush(0);
        return b;
    }();
    return brush;
}

const zan_win_CBrush& zan_win_CBrush::GetNullBrush() {
    static const zan_win_CBrush brush = [] {
        zan_win_CBrush b;
        b.CreateNullBrush();
        return b;
    }();
    return brush;
}
