// zo_CFunctionView: an expression view labelled with a text, its number and " = ".
#include "zo_CFunctionView.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

// Puts a numbered prefix before the formula of an expression view. SetLabel names a string list
// item, GetLabelText builds the text from it anew on each call, and DrawPrefix and GetPrefixSize
// both use that text in the same style, so the space measured matches the text drawn.
zo_CFunctionView::zo_CFunctionView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                   zo_MFormulaListOwner* iOwner, std::int32_t iListKey, std::int16_t iIndex,
                                   std::uint32_t iId)
    : zo_CExpressionView(iSuperView, iBounds, iOwner, iListKey, iIndex, iId) {}

void zo_CFunctionView::SetLabel(std::int16_t iList, std::int16_t iItem) {
    mLabelList = iList;
    mLabelItem = iItem;
    RecomputeSize();
}

// A negative list or item number, as before the first SetLabel, an unreadable item and an empty
// one all give an empty text, so no bare number or " = " appears.
zan_CString zo_CFunctionView::GetLabelText() const {
    zan_CString label;
    if (mLabelList < 0 || mLabelItem < 0 || !zan_CStringList(mLabelList).TryGetItem(mLabelItem, label) ||
        label.IsEmpty())
        return {};
    zan_CString number;
    // Indexes count from 0, labels from 1: index 2 with the item "f" gives "f3 = ".
    zan_IntegerToText(GetIndex() + 1, number);
    label.Append(number);
    label.Append(" = ");
    return label;
}

double zo_CFunctionView::DrawPrefix(zan_CViewContext& ioContext, double iX) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawTextAt(ioContext, GetLabelText(), zan_SPoint(iX, (bounds.top + bounds.bottom) * 0.5), GetTextStyle(),
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1,
                   zan_SFillStyle(GetColor(), zan_SColor(255, 255, 255), 1), zan_kDefaultPen);
    return iX + GetPrefixSize().h;
}

zan_SPoint zo_CFunctionView::GetPrefixSize() { return zan_MeasureTextOnScreen(GetLabelText(), GetTextStyle()); }
