// zan_CShape: the base of the drawable shapes that views are built from.
#pragma once

#include "zan_SFillStyle.h"
#include "zan_SPenStyle.h"
#include "zan_SPoint.h"
#include "zan_SRect.h"

#include <cstdint>
#include <vector>

class zan_CGraphicsContext;

/// A drawable shape with a paint mode (bit 0 frame, bit 1 fill), a fill record and a pen. Its bounds are
/// in the shape's own coordinates; moving it offsets them.
class zan_CShape {
public:
    zan_CShape(std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen)
        : mPaintMode(iPaintMode), mFill(iFill), mPen(iPen) {}
    zan_CShape(const zan_CShape&) = default;
    zan_CShape& operator=(const zan_CShape&) = default;
    virtual ~zan_CShape();

    virtual void GetBounds(zan_SRect& oBounds) const = 0;
    virtual void Draw(zan_CGraphicsContext& iContext) const = 0;
    /// True when the point lies within the bounds widened by the tolerance on every side.
    [[nodiscard]] virtual bool HitTest(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint,
                                       double iTolerance) const;
    virtual void Offset(double iDh, double iDv) = 0;
    /// Offsets the shape so that the top-left corner of its bounds comes to (h, v).
    void MoveTo(double iH, double iV);

    void SetFillStyle(const zan_SFillStyle& iFill) noexcept { mFill = iFill; }
    void SetPen(const zan_SPenStyle& iPen) noexcept { mPen = iPen; }
    void SetPaintMode(std::int32_t iPaintMode) noexcept { mPaintMode = iPaintMode; }
    [[nodiscard]] const zan_SFillStyle& GetFillStyle() const noexcept { return mFill; }
    [[nodiscard]] const zan_SPenStyle& GetPen() const noexcept { return mPen; }
    [[nodiscard]] std::int32_t GetPaintMode() const noexcept { return mPaintMode; }

protected:
    std::int32_t mPaintMode;
    zan_SFillStyle mFill;
    zan_SPenStyle mPen;
};

/// The framework's growable vector of shape pointers.
using zan_CShapeVector = std::vector<zan_CShape*>;

/// Puts the shape before all others.
void zan_InsertShapeAtFront(zan_CShapeVector& ioShapes, zan_CShape* iShape);
