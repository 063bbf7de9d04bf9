// Drawing a formula in its mathematical notation, and measuring the room it needs, outside an editor.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"

class zan_CGraphicsContext;
class zo_CFormula;

/**
 * Erases the rectangle to white and draws the formula's laid-out expression from its top-left corner, in
 * the default font set (the normal one while the plain text style has the default size, else the large
 * one), or on a printer in the sizes 11, 9, 7, 5, 5 times the context's vertical scale. The editor
 * library's current expression, namespace, font set and device context are those of before afterwards.
 */
void zo_DrawFormula(zan_CGraphicsContext& iContext, zo_CFormula& iFormula, const zan_SRect& iRect);
/**
 * The width (h) and height (v) in device pixels of the formula's laid-out expression, always in a default
 * font set; without a context, measured on the shared temporary canvas.
 */
void zo_MeasureFormula(zan_SPoint& oSize, zan_CGraphicsContext& iContext, zo_CFormula& iFormula);
void zo_MeasureFormula(zan_SPoint& oSize, zo_CFormula& iFormula);
