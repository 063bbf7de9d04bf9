// zan_CRectangleShape and zan_COvalShape: a rectangle and the ellipse inside a rectangle.
#pragma once

#include "zan_CShape.h"

/// A rectangle framed and/or filled by the paint mode; its bounds are the rectangle.
class zan_CRectangleShape : public zan_CShape {
public:
    zan_CRectangleShape(const zan_SRect& iRect, std::int32_t iPaintMode, const zan_SFillStyle& iFill,
                        const zan_SPenStyle& iPen)
        : zan_CShape(iPaintMode, iFill, iPen), mRect(iRect) {}

    void GetBounds(zan_SRect& oBounds) const override { oBounds = mRect; }
    void Draw(zan_CGraphicsContext& iContext) const override;
    void Offset(double iDh, double iDv) override { mRect.Offset(iDh, iDv); }

    zan_SRect mRect;
};

/// The ellipse inside a rectangle.
class zan_COvalShape : public zan_CRectangleShape {
public:
    using zan_CRectangleShape::zan_CRectangleShape;
    void Draw(zan_CGraphicsContext& iContext) const override;
};
