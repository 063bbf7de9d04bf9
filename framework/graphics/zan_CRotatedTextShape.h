// zan_CRotatedTextShape: a text shape whose text may be turned by a quarter turn.
#pragma once

#include "zan_CTextShape.h"
#include "zan_STextRotation.h"

/// A text shape with a rotation. Turned, it draws through zan_DrawRotatedText, measures the unrotated
/// extent (width along the reading direction, height across it) and its bounds are the plain bounds
/// turned about the location; with no rotation it is a plain text shape.
class zan_CRotatedTextShape : public zan_CTextShape {
public:
    zan_CRotatedTextShape(const zan_CString& iText, const zan_SPoint& iLocation, const zan_STextStyle& iStyle,
                          const zan_CTextAlignment& iAlignment, std::int32_t iPaintMode,
                          const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                          const zan_STextRotation& iRotation)
        : zan_CTextShape(iText, iLocation, iStyle, iAlignment, iPaintMode, iFill, iPen),
          mRotation(iRotation) {}
    ~zan_CRotatedTextShape() override;

    void GetBoundsIn(zan_CGraphicsContext& iContext, zan_SRect& oBounds) const override;
    void Draw(zan_CGraphicsContext& iContext) const override;
    [[nodiscard]] zan_SPoint MeasureIn(zan_CGraphicsContext& iContext) const override;

    void SetRotation(const zan_STextRotation& iRotation) noexcept { mRotation = iRotation; }
    [[nodiscard]] const zan_STextRotation& GetRotation() const noexcept { return mRotation; }

private:
    zan_STextRotation mRotation;
};
