// zan_CShapeListShape: a shape made of a list of shapes.
#include "zan_CShapeListShape.h"

// Treats a vector of shapes as one by forwarding bounds, drawing, hit tests and moves to the
// members. The base gets paint mode 0 and default styles because members draw with their own. A
// null vector acts as an empty list, but the members themselves must not be null.
zan_CShapeListShape::zan_CShapeListShape(zan_CShapeVector* iShapes, bool iOwns)
    : zan_CShape(0, zan_kSolidBlackStyle, zan_kDefaultPen), mShapes(iShapes), mOwns(iOwns) {}

zan_CShapeListShape::~zan_CShapeListShape() {
    // An owned list needs members and vector created with new, and each shape listed once, or it
    // would be deleted twice.
    if (mOwns && mShapes != nullptr) {
        for (zan_CShape* shape : *mShapes) {
            delete shape;
        }
        delete mShapes;
    }
}

void zan_CShapeListShape::GetBounds(zan_SRect& oBounds) const {
    zan_SRect bounds;
    if (mShapes != nullptr) {
        for (const zan_CShape* shape : *mShapes) {
            zan_SRect member;
            shape->GetBounds(member);
            bounds.Union(member);
        }
    }
    oBounds = bounds;
}

void zan_CShapeListShape::Draw(zan_CGraphicsContext& iContext) const {
    if (mShapes != nullptr) {
        for (const zan_CShape* shape : *mShapes) {
            shape->Draw(iContext);
        }
    }
}

bool zan_CShapeListShape::HitTest(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint,
                                  double iTolerance) const {
    if (mShapes != nullptr) {
        for (const zan_CShape* shape : *mShapes) {
            // Stops at the first hit in vector order; later members are not asked.
            if (shape->HitTest(iContext, iPoint, iTolerance)) {
                return true;
            }
        }
    }
    return false;
}

void zan_CShapeListShape::Offset(double iDh, double iDv) {
    if (mShapes != nullptr) {
        for (zan_CShape* shape : *mShapes) {
            shape->Offset(iDh, iDv);
        }
    }
}
