// zo_CEquationView: an expression view shown as an equation, with an optional line sample.
#include "zo_CEquationView.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_ValueText.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/evaluation/zo_MDummyBinding.h"

#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>

// Shows a formula as an equation by filling in the two ends of the base view's row: a prefix with
// the line sample and name, and a suffix with the evaluator's message. The base class hands the x
// position from DrawPrefix to DrawExpression to DrawSuffix and adds up the matching sizes for the
// view's extent, so each draw method must advance by the width its size method reports. Both texts
// are built anew from the listed formula at each call, so nothing here goes stale when the formula
// changes.
zo_CEquationView::zo_CEquationView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                   zo_MFormulaListOwner* iOwner, std::int32_t iListKey, std::int16_t iIndex,
                                   const zan_CString& iName, std::uint32_t iId, bool iShowName,
                                   bool iShowLineSample)
    : zo_CExpressionView(iSuperView, iBounds, iOwner, iListKey, iIndex, iId), mShowName(iShowName),
      mShowLineSample(iShowLineSample), mName(iName) {}

zan_CString zo_CEquationView::GetPrefixText() const {
    const zo_CFormula* formula = GetFormula();
    // Without a formula the base view shows its placeholder, and a name with " = " before that
    // would read as a definition. A line sample is still drawn in that case.
    if (!formula || formula->IsEmpty() || !mShowName || mName.IsEmpty())
        return {};
    zan_CString text = mName;
    text.Append(" = ");
    return text;
}

void zo_CEquationView::SetName(const zan_CString& iName) {
    if (iName == mName)
        return;
    mName = iName;
    // Not measured again here: measuring evaluates the formula, which a rename still on its way to the
    // formula's namespace must not bind early. The name keeps the line's height.
    Invalidate();
}

zan_CString zo_CEquationView::GetSuffixText() const {
    zo_CFormula* formula = GetFormula();
    if (!formula || formula->IsEmpty())
        return {};
    // The message is the formula's at x = 0, as a plot's function evaluator gives it.
    if (auto* binding = dynamic_cast<zo_MDummyBinding*>(formula->GetNamespace()))
        binding->SetDummyValue(0);
    zo_CAttributeValue value;
    // Drawing and measuring both evaluate the formula. DrawSuffix does so once for its text and,
    // if there is any, again through GetSuffixSize.
    formula->Evaluate(value, -1);
    const bool error =
        value.IsNumber() && std::isnan(value.GetDouble()) && zo_ErrorCodeOf(value.GetDouble()) > 0;
    // An ordinary number such as 4.5 gives no suffix, nor does a NaN whose error code is 0. A NaN
    // with a positive code and a text value go on to be shown, the text "abc" as " (abc)".
    if (!error && !value.IsString())
        return {};
    zan_CString message;
    zo_ValueToTextDefault(value, message);
    if (message.IsEmpty())
        return {};
    zan_CString text(" (");
    text.Append(message);
    text.Append(")");
    return text;
}

double zo_CEquationView::DrawPrefix(zan_CViewContext& ioContext, double iX) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SFillStyle fill(GetColor(), zan_SColor(255, 255, 255), 1);
    const double middle = (bounds.top + bounds.bottom) * 0.5;
    double x = iX;
    if (mShowLineSample) {
        zan_DrawLine(ioContext, zan_SPoint(iX, middle), zan_SPoint(iX + kLineSampleLength, middle), 1, fill,
                     zan_SPenStyle(2, 0, 0, GetColor()));
        // The sample is 13 long but takes up 17, which leaves a gap of 4: from x = 3 the line runs
        // to 16 and the name starts at 20.
        x = iX + kLineSampleAdvance;
    }
    zan_DrawTextAt(ioContext, GetPrefixText(), zan_SPoint(x, middle), GetTextStyle(),
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1, fill, zan_kDefaultPen);
    // Uses the on-screen measure that RecomputeSize also uses, so the formula starts where the
    // reserved width says.
    return iX + GetPrefixSize().h;
}

double zo_CEquationView::DrawSuffix(zan_CViewContext& ioContext, double iX) {
    const zan_CString text = GetSuffixText();
    if (text.IsEmpty())
        return iX;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawTextAt(ioContext, text, zan_SPoint(iX, (bounds.top + bounds.bottom) * 0.5), GetTextStyle(),
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1,
                   zan_SFillStyle(GetColor(), zan_SColor(255, 255, 255), 1), zan_kDefaultPen);
    return iX + GetSuffixSize().h;
}

zan_SPoint zo_CEquationView::GetPrefixSize() {
    zan_SPoint size;
    if (mShowLineSample)
        size.h += kLineSampleAdvance;
    if (mShowName) {
        const zan_SPoint text = zan_MeasureTextOnScreen(GetPrefixText(), GetTextStyle());
        size.h += text.h;
        size.v = text.v;
    }
    return size;
}

zan_SPoint zo_CEquationView::GetSuffixSize() {
    return zan_MeasureTextOnScreen(GetSuffixText(), GetTextStyle());
}
