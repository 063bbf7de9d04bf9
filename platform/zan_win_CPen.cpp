// zan_win_CPen: a pen object of the drawing layer.
#include "zan_win_CPen.h"

#include "zan_win_UGdi.h"

// Pens are plain values here: an unknown style leaves the pen without a handle but still stores
// its fields, a negative width becomes 0, and the colour keeps its low 24 bits.
bool zan_win_CPen::CreatePen(int iStyle, int iWidth, std::uint32_t iColor) {
    mValid = iStyle >= zan_win_UGdi::kPenSolid && iStyle <= zan_win_UGdi::kPenInsideFrame;
    mStyle = iStyle;
    mWidth = iWidth < 0 ? 0 : iWidth;
    mColor = iColor & 0x00FFFFFFu;
    return mValid;
}

const zan_win_CPen& zan_win_CPen::GetBlackPen() {
    static const zan_win_CPen pen(zan_win_UGdi::kPenSolid, 0, 0);
    return pen;
}

const zan_win_CPen& zan_win_CPen::GetNullPen() {
    static const zan_win_CPen pen(zan_win_UGdi::kPenNull, 0, 0);
    return pen;
}
