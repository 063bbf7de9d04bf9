// zan_CShape: the base of the drawable shapes that views are built from.
#include "zan_CShape.h"

// Gives shapes default hit testing and positioning, both built on the virtual GetBounds and
// Offset.
zan_CShape::~zan_CShape() = default;

bool zan_CShape::HitTest(zan_CGraphicsContext& /*iContext*/, const zan_SPoint& iPoint,
                         double iTolerance) const {
    zan_SRect bounds;
    GetBounds(bounds);
    // Edges count as hits: bounds from 10 to 20 with a tolerance of 2 accept 8 to 22.
    return iPoint.h >= bounds.left - iTolerance && iPoint.h <= bounds.right + iTolerance &&
           iPoint.v >= bounds.top - iTolerance && iPoint.v <= bounds.bottom + iTolerance;
}

void zan_CShape::MoveTo(double iH, double iV) {
    zan_SRect bounds;
    GetBounds(bounds);
    // With the left edge at 10, moving to 25 offsets by 15.
    Offset(iH - bounds.left, iV - bounds.top);
}

void zan_InsertShapeAtFront(zan_CShapeVector& ioShapes, zan_CShape* iShape) {
    ioShapes.insert(ioShapes.begin(), iShape);
}
