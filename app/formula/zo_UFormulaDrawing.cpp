// Drawing a formula in its mathematical notation, and measuring the room it needs, outside an editor.
#include "zo_UFormulaDrawing.h"

#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "zo_CExpressionHolder.h"
#include "zo_CFormula.h"
#include "app/formula/evaluation/zo_CFormulaDCScope.h"
#include "app/formula/evaluation/zo_CFormulaFontScope.h"
#include "zo_CFormulaFontSet.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Fonts.h"
#include "app/formula_editor_library/ME_Layout.h"
#include "app/formula_editor_library/ME_ViewState.h"

#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

zo_CFormulaFontSet& PrivDefaultSet() {
    return zan_GetDefaultTextStyles().GetPlainStyle().mSize == zan_GetDefaultTextSize()
               ? zo_CFormulaFontSet::GetNormal()
               : zo_CFormulaFontSet::GetLarge();
}

/// A device coordinate as the editor record holds it: toward zero, then clamped to 16 bits.
std::int16_t PrivTo16(double iValue) {
    if (!(iValue == iValue))
        return 0;
    return static_cast<std::int16_t>(std::clamp(std::trunc(iValue), -32768.0, 32767.0));
}

std::int32_t PrivScaled(std::int32_t iPoints, double iScale) {
    const double scaled = std::trunc(iPoints * iScale);
    return scaled == scaled ? static_cast<std::int32_t>(std::clamp(scaled, 0.0, 32767.0)) : 0;
}

} // namespace

void zo_DrawFormula(zan_CGraphicsContext& iContext, zo_CFormula& iFormula, const zan_SRect& iRect) {
    zan_DrawRect(iContext, iRect, 2, zan_kWhiteFill, zan_kDefaultPen);
    zan_SRect device = iRect;
    iContext.MapRect(device);
    ME_Editor* editor = iFormula.GetExpression().GetEditor();
    if (!editor)
        return;
    const ME_Rect16 rect{PrivTo16(device.top), PrivTo16(device.left), PrivTo16(device.bottom),
                         PrivTo16(device.right)};
    editor->clip = rect;
    editor->frame = rect;
    const double scale = iContext.ScaleV(1.0);
    zo_CFormulaFontSet printing(PrivScaled(11, scale), PrivScaled(9, scale), PrivScaled(7, scale),
                                PrivScaled(5, scale), PrivScaled(5, scale));
    zo_CFormulaFontSet& set = iContext.GetCanvas().IsPrinting() ? printing : PrivDefaultSet();
    zo_CCurrentFormulaScope formula(iFormula);
    zo_CFormulaFontScope fonts(set);
    zo_CFormulaDCScope dc(iContext);
    // The library keeps one scroll offset for all its expressions, which an edit view scrolled to its
    // caret leaves behind: a formula drawn whole in its rectangle draws unscrolled.
    ME_ViewState& view = ME_View();
    const std::int32_t scrollH = std::exchange(view.scrollH, 0);
    const std::int32_t scrollV = std::exchange(view.scrollV, 0);
    ME_Layout();
    // Text cells must not paint over their neighbours: exponents and limits overlap their bases.
    const bool opaque = ME_SetOpaque(false);
    ME_Draw(nullptr);
    (void)ME_SetOpaque(opaque);
    view.scrollH = scrollH;
    view.scrollV = scrollV;
}

void zo_MeasureFormula(zan_SPoint& oSize, zan_CGraphicsContext& iContext, zo_CFormula& iFormula) {
    oSize = zan_SPoint{};
    if (!iFormula.GetExpression().GetEditor())
        return;
    zo_CCurrentFormulaScope formula(iFormula);
    zo_CFormulaFontScope fonts(PrivDefaultSet());
    zo_CFormulaDCScope dc(iContext);
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    ME_MeasureHeight(true, top, left, bottom, right);
    oSize.h = right - left;
    oSize.v = bottom - top;
}

void zo_MeasureFormula(zan_SPoint& oSize, zo_CFormula& iFormula) {
    zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
    zo_MeasureFormula(oSize, context, iFormula);
}
