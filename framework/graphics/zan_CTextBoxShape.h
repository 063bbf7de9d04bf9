// zan_CTextBoxShape: text word-wrapped in a box.
#pragma once

#include "zan_CBaseTextShape.h"
#include "zan_CShape.h"

/// Text drawn word-wrapped inside its box, placed by its alignment; its bounds are the box, which the
/// owner replaces directly. Copies copy every field.
class zan_CTextBoxShape : public zan_CShape, public zan_CBaseTextShape {
public:
    zan_CTextBoxShape(const zan_CString& iText, const zan_SRect& iBox, const zan_STextStyle& iStyle,
                      const zan_CTextAlignment& iAlignment, std::int32_t iPaintMode,
                      const zan_SFillStyle& iFill, const zan_SPenStyle& iPen)
        : zan_CShape(iPaintMode, iFill, iPen), zan_CBaseTextShape(iText, iStyle, iAlignment), mBox(iBox) {}
    zan_CTextBoxShape(const zan_CTextBoxShape&) = default;
    zan_CTextBoxShape& operator=(const zan_CTextBoxShape&) = default;

    void GetBounds(zan_SRect& oBounds) const override { oBounds = mBox; }
    void Draw(zan_CGraphicsContext& iContext) const override;
    void Offset(double iDh, double iDv) override { mBox.Offset(iDh, iDv); }

    zan_SRect mBox;
};
