// zo_CCaseAppearance: one case's icon and caption as the box of case icons shows it.
#include "zo_CCaseAppearance.h"

#include "framework/graphics/zan_CShape.h"
#include "framework/graphics/zan_CShapeListShape.h"
#include "framework/graphics/zan_SColor.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

// Colours, measures, hit-tests and draws the shape that stands for one case. The selected and
// filter flags choose a colour, which is written into the shape itself, so copies of an appearance
// that share the shape change colour together. Drawing and hit testing then use the shape as it
// stands.
void zo_SetShapeForeColor(zan_CShape* ioShape, const zan_SColor& iColor) {
    if (ioShape == nullptr)
        return;
    if (auto* list = dynamic_cast<zan_CShapeListShape*>(ioShape)) {
        if (list->GetShapes() != nullptr)
            for (zan_CShape* shape : *list->GetShapes())
                zo_SetShapeForeColor(shape, iColor);
        return;
    }
    // The style is copied and given back with one field changed, so the rest of the fill survives.
    zan_SFillStyle fill = ioShape->GetFillStyle();
    fill.mForeground = iColor;
    ioShape->SetFillStyle(fill);
}

zo_CCaseAppearance::zo_CCaseAppearance(std::int32_t iCaseIndex, std::shared_ptr<zan_CShape> iShape)
    : mCaseIndex(iCaseIndex), mShape(std::move(iShape)) {}

// The new shape is not recoloured here; a call to SetSelected or SetPassesFilter afterwards gives
// it the colour of the flags.
void zo_CCaseAppearance::SetShape(std::shared_ptr<zan_CShape> iShape) {
    mShape = std::move(iShape);
}

void zo_CCaseAppearance::SetSelected(bool iSelected) {
    mSelected = iSelected;
    PrivRecolor();
}

void zo_CCaseAppearance::SetPassesFilter(bool iPasses) {
    mPassesFilter = iPasses;
    PrivRecolor();
}

zan_SColor zo_CCaseAppearance::GetForeColor() const {
    const zan_SSystemColors& colors = zan_GetSystemColors();
    // Selection outranks the filter: a selected case that fails the filter is not grey.
    if (mSelected)
        return colors.GetHighlightTextColor();
    if (mPassesFilter)
        return colors.GetWindowTextColor();
    return zan_SColor(kFilteredGrey[0], kFilteredGrey[1], kFilteredGrey[2]);
}

void zo_CCaseAppearance::PrivRecolor() {
    zo_SetShapeForeColor(mShape.get(), GetForeColor());
}

zan_SRect zo_CCaseAppearance::GetBounds() const {
    if (!mShape)
        return {};
    zan_SRect bounds;
    mShape->GetBounds(bounds);
    // Empty bounds must return before the growing step, which would turn a 0 by 0 rectangle into
    // one of 4 by 4.
    if (bounds.IsEmpty())
        return {};
    bounds.Inset(-2, -2);
    return bounds;
}

bool zo_CCaseAppearance::IntersectsRect(const zan_SRect& iRect) const {
    zan_SRect common = GetBounds();
    common.Intersect(iRect);
    return !common.IsEmpty();
}

// Tests the shape itself, not the grown bounds, so a point in the 2-unit margin counts only if the
// shape accepts it.
bool zo_CCaseAppearance::HitTest(zan_CGraphicsContext& iContext, const zan_SPoint& iPoint,
                                 double iTolerance) const {
    return mShape && mShape->HitTest(iContext, iPoint, iTolerance);
}

void zo_CCaseAppearance::PrivDrawHighlight(zan_CGraphicsContext& iContext) const {
    const zan_SFillStyle fill(zan_GetSystemColors().GetHighlightColor(), zan_SColor(255, 255, 255),
                              zan_kFillOpaque);
    zan_DrawRect(iContext, GetBounds(), 2, fill, zan_kDefaultPen);
}

void zo_CCaseAppearance::Draw(zan_CGraphicsContext& iContext) const {
    if (!mShape)
        return;
    // The highlight is filled opaque and must go first, or it would cover the shape.
    if (mSelected)
        PrivDrawHighlight(iContext);
    mShape->Draw(iContext);
}
