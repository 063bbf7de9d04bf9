// zo_CCalculatedValueView: an expression view followed by " = " and the formula's value.
#include "zo_CCalculatedValueView.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ValueText.h"
#include "app/formula/zo_CFormula.h"

#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>

// Adds an equals sign and a value after the formula that the base view shows. SetValue stores the
// number, and GetSuffixText builds the text from it on demand; drawing and measuring both use that
// text, so they agree on its width.
zo_CCalculatedValueView::zo_CCalculatedValueView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                 zo_MFormulaListOwner* iOwner, std::int32_t iListKey,
                                                 std::int16_t iIndex, std::uint32_t iId)
    : zo_CExpressionView(iSuperView, iBounds, iOwner, iListKey, iIndex, iId) {}

void zo_CCalculatedValueView::SetValue(double iValue) {
    // Only a repaint is asked for; the image size is not recomputed, even if the new text is
    // longer.
    mValue = iValue;
    if (GetSuperView())
        Invalidate();
}

zan_CString zo_CCalculatedValueView::GetSuffixText() const {
    const zo_CFormula* formula = GetFormula();
    // The test is whether a value was given, not whether it is zero, so 0 is shown too.
    if (!mValue || !formula || formula->IsEmpty())
        return {};
    zo_CAttributeValue value;
    value.SetDouble(*mValue);
    zan_CString text;
    zo_ValueToTextDefault(value, text);
    zan_CString suffix(" = ");
    suffix.Append(text);
    return suffix;
}

double zo_CCalculatedValueView::DrawSuffix(zan_CViewContext& ioContext, double iX) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // Starts at iX and is centred vertically: in bounds from 0 to 30 the middle lies at 15.
    zan_DrawTextAt(ioContext, GetSuffixText(), zan_SPoint(iX, (bounds.top + bounds.bottom) * 0.5), GetTextStyle(),
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1,
                   zan_SFillStyle(GetColor(), zan_SColor(255, 255, 255), 1), zan_kDefaultPen);
    // The position after the text, for whatever is drawn next: starting at 100 with a width of 40
    // gives 140.
    return iX + GetSuffixSize().h;
}

zan_SPoint zo_CCalculatedValueView::GetSuffixSize() {
    const zan_SPoint text = zan_MeasureTextOnScreen(GetSuffixText(), GetTextStyle());
    // The base view's suffix height is the minimum, so an empty or low text does not reduce the
    // height.
    const zan_SPoint line = zo_CExpressionView::GetSuffixSize();
    return zan_SPoint(text.h, std::max(text.v, line.v));
}
