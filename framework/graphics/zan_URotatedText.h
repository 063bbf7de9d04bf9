// zan_URotatedText: drawing text turned by a quarter turn.
#pragma once

#include "zan_CTextAlignment.h"
#include "zan_SFillStyle.h"
#include "zan_SPenStyle.h"
#include "zan_STextRotation.h"
#include "zan_STextStyle.h"

class zan_CGraphicsContext;

/// Draws the text at the point turned by the rotation: with none, as plain text; otherwise in a copy of
/// the style whose angle is the rotation's, placed by the rotated alignment. An empty text draws nothing.
void zan_DrawRotatedText(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_SPoint& iPoint,
                         const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                         std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                         const zan_STextRotation& iRotation);
