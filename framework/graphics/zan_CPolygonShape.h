// zan_CPolygonShape: a polygon drawn by the nonzero winding rule.
#pragma once

#include "zan_CPolygon.h"
#include "zan_CShape.h"

/// A copy of a polygon, filled by the nonzero winding rule (paint mode bit 1) and framed (bit 0); no
/// points draw nothing. Its bounds are the box around the vertices; its hit test always answers false.
class zan_CPolygonShape : public zan_CShape {
public:
    zan_CPolygonShape(const zan_CPolygon& iPolygon, std::int32_t iPaintMode, const zan_SFillStyle& iFill,
                      const zan_SPenStyle& iPen)
        : zan_CShape(iPaintMode, iFill, iPen), mPolygon(iPolygon) {}

    void GetBounds(zan_SRect& oBounds) const override;
    void Draw(zan_CGraphicsContext& iContext) const override;
    [[nodiscard]] bool HitTest(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint,
                               double iTolerance) const override;
    void Offset(double iDh, double iDv) override { mPolygon.Offset(iDh, iDv); }

    [[nodiscard]] const zan_CPolygon& GetPolygon() const noexcept { return mPolygon; }

private:
    // The caches change while the shape draws.
    mutable zan_CPolygon mPolygon;
};
