// zo_CFormulaBarView: the bar along a frame's bottom edge that shows a filter formula.
#include "zo_CFormulaBarView.h"

#include "app/data/zo_MFormula.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CViewContext.h"

zo_CFormulaBarView::zo_CFormulaBarView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                       std::uint32_t iId, const zo_MFormula* iFormula, bool iFirstFlag,
                                       bool iSecondFlag)
    : zan_CView(iSuperView, iBounds, iId), mFirstFlag(iFirstFlag), mSecondFlag(iSecondFlag) {
    SetFormula(iFormula);
}

zo_CFormulaBarView::~zo_CFormulaBarView() = default;

void zo_CFormulaBarView::SetFormula(const zo_MFormula* iFormula) {
    mFormula = iFormula != nullptr ? iFormula->Clone() : nullptr;
    Invalidate();
}

void zo_CFormulaBarView::SetCaption(const zan_CString& iCaption) {
    mCaption = iCaption;
    Invalidate();
}

zan_CString zo_CFormulaBarView::GetShownText() const {
    return mFormula != nullptr && !mFormula->IsEmpty() ? mFormula->GetText() : mCaption;
}

void zo_CFormulaBarView::BeginEditing() {
    mEditing = true;
    Invalidate();
}

void zo_CFormulaBarView::EndEditing() {
    mEditing = false;
    Invalidate();
}

void zo_CFormulaBarView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SColor white(255, 255, 255);
    zan_DrawRect(context, bounds, 3,
                 zan_SFillStyle(mEditing ? white : zan_GetSystemColors().GetWindowColor(), white, 0),
                 zan_kDefaultPen);
    zan_CString text = GetShownText();
    zan_TruncateTextToWidth(context, bounds.right - bounds.left - 8.0,
                            zan_GetDefaultTextStyles().GetPlainStyle(), text);
    zan_DrawTextAt(context, text, zan_SPoint(4.0, (bounds.top + bounds.bottom) * 0.5),
                   zan_GetDefaultTextStyles().GetPlainStyle(),
                   zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1,
                   zan_SFillStyle(zan_GetSystemColors().GetWindowTextColor(), white, 1), zan_kDefaultPen);
}
