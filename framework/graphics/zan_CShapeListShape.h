// zan_CShapeListShape: a shape made of a list of shapes.
#pragma once

#include "zan_CShape.h"

/// A vector of shapes drawn in vector order as one shape: its bounds are the union of the members'
/// bounds, and moving it moves every member. With owns set it deletes the members and the vector.
class zan_CShapeListShape : public zan_CShape {
public:
    zan_CShapeListShape(zan_CShapeVector* iShapes, bool iOwns);
    zan_CShapeListShape(const zan_CShapeListShape&) = delete;
    zan_CShapeListShape& operator=(const zan_CShapeListShape&) = delete;
    ~zan_CShapeListShape() override;

    void GetBounds(zan_SRect& oBounds) const override;
    void Draw(zan_CGraphicsContext& iContext) const override;
    /// True when a member is hit.
    [[nodiscard]] bool HitTest(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint,
                               double iTolerance) const override;
    void Offset(double iDh, double iDv) override;

    [[nodiscard]] zan_CShapeVector* GetShapes() const noexcept { return mShapes; }
    [[nodiscard]] bool OwnsShapes() const noexcept { return mOwns; }

private:
    zan_CShapeVector* mShapes;
    bool mOwns;
};
