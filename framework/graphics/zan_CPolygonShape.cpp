// zan_CPolygonShape: a polygon drawn by the nonzero winding rule.
#include "zan_CPolygonShape.h"

#include "zan_CGdiStateSaver.h"
#include "zan_CGraphicsContext.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

// Draws a private polygon copy through the device context, taking mapped vertices and bounds from
// the polygon's caches.
void zan_CPolygonShape::GetBounds(zan_SRect& oBounds) const {
    mPolygon.GetBounds(oBounds);
}

void zan_CPolygonShape::Draw(zan_CGraphicsContext& iContext) const {
    if (mPolygon.GetCount() == 0 || mPaintMode == 0 || iContext.GetHDC() == nullptr) {
        return;
    }
    const std::vector<zan_win_SIntPoint>& points = mPolygon.GetDevicePoints(iContext.GetTransform());
    // Lives until the end of Draw, so the fill, pen and paint mode cover the Polygon call below.
    const zan_CGdiStateSaver saver(iContext, mFill, mPen, mPaintMode);
    zan_win_CDeviceContext* device = iContext.GetHDC();
    const int previous = device->SetPolyFillMode(zan_win_UGdi::kWinding);
    device->Polygon(points.data(), static_cast<std::int32_t>(points.size()));
    // The fill mode belongs to the device and outlasts this call, so the previous one is put back
    // for later drawing.
    device->SetPolyFillMode(previous);
}

bool zan_CPolygonShape::HitTest(zan_CGraphicsContext& /*iContext*/, const zan_SPoint& /*iPoint*/,
                                double /*iTolerance*/) const {
    return false;
}
