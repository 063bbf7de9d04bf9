// zan_CTextShape: a line of text anchored at a point.
#pragma once

#include "zan_CBaseTextShape.h"
#include "zan_CShape.h"

/// Text drawn at its location as its alignment places it; an empty text draws nothing. Its bounds are
/// measured on the shared temporary canvas, or on a context with MeasureIn and GetBoundsIn.
class zan_CTextShape : public zan_CShape, public zan_CBaseTextShape {
public:
    zan_CTextShape(const zan_CString& iText, const zan_SPoint& iLocation, const zan_STextStyle& iStyle,
                   const zan_CTextAlignment& iAlignment, std::int32_t iPaintMode, const zan_SFillStyle& iFill,
                   const zan_SPenStyle& iPen)
        : zan_CShape(iPaintMode, iFill, iPen), zan_CBaseTextShape(iText, iStyle, iAlignment),
          mLocation(iLocation) {}

    void GetBounds(zan_SRect& oBounds) const override;
    /// The alignment's text box at the location for the size measured on the context, with the font's
    /// ascent for baseline text.
    virtual void GetBoundsIn(zan_CGraphicsContext& iContext, zan_SRect& oBounds) const;
    void Draw(zan_CGraphicsContext& iContext) const override;
    void Offset(double iDh, double iDv) override {
        mLocation.h += iDh;
        mLocation.v += iDv;
    }
    /// The text's width and height on the context.
    [[nodiscard]] virtual zan_SPoint MeasureIn(zan_CGraphicsContext& iContext) const;

    void SetLocation(const zan_SPoint& iLocation) noexcept { mLocation = iLocation; }
    [[nodiscard]] const zan_SPoint& GetLocation() const noexcept { return mLocation; }

private:
    zan_SPoint mLocation;
};

/// Runs the function with a graphics context on the program's shared temporary canvas (made on first
/// use), the canvas that shapes measure on when no context is given.
void zan_WithSharedTemporaryContext(void (*iFunction)(zan_CGraphicsContext&, void*), void* iData);
