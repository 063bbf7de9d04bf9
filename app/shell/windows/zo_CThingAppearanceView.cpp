// zo_CThingAppearanceView: a component kind's icon, centred in its view.
#include "zo_CThingAppearanceView.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "framework/graphics/zan_CIconShape.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <limits>

namespace {

// Keeps a single icon shape in the middle of a view. The constructor and SetIcon build the shape
// at the current centre through PrivShape, and PrivCentre moves it back to the middle after a
// change of origin or size and before each drawing.
zan_SPoint PrivCentreOf(const zan_CView& iView) {
    zan_SRect bounds;
    iView.GetLocalBounds(bounds);
    return {(bounds.left + bounds.right) * 0.5, (bounds.top + bounds.bottom) * 0.5};
}

// The pair of NaNs stands in place of a real size, so no width or height is imposed on the icon.
std::unique_ptr<zan_CIconShape> PrivShape(const zan_CIcon& iIcon, const zan_SPoint& iCentre) {
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
    return std::make_unique<zan_CIconShape>(iIcon, iCentre, zan_SPoint(kUndefined, kUndefined),
                                            zan_kIconCentered, 1);
}

} // namespace

// The base class is initialised first, so the bounds are already set when the centre is computed
// for the shape.
zo_CThingAppearanceView::zo_CThingAppearanceView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                 std::int32_t iIconId, std::uint32_t iViewId)
    : zan_CView(iSuperView, iBounds, iViewId),
      mShape(PrivShape(zo_CIconRegistry::Instance().GetIcon(iIconId, 0), PrivCentreOf(*this))) {}

zo_CThingAppearanceView::~zo_CThingAppearanceView() = default;

void zo_CThingAppearanceView::SetIcon(const zan_CIcon& iIcon) {
    // The old shape is destroyed here, so a reference obtained earlier from GetShape must not be
    // used afterwards.
    mShape = PrivShape(iIcon, PrivCentreOf(*this));
    Invalidate();
}

zan_SPoint zo_CThingAppearanceView::GetDefaultSize() {
    constexpr double kIconPixels = 32.0;
    return {kIconPixels + 10.0, kIconPixels + 10.0};
}

void zo_CThingAppearanceView::PrivCentre() {
    if (mShape)
        mShape->SetLocation(PrivCentreOf(*this));
}

void zo_CThingAppearanceView::Draw(zan_CCanvas& ioCanvas) {
    // Centring again here ties the drawn position to the bounds of this moment.
    PrivCentre();
    zan_CViewContext context(ioCanvas, *this);
    mShape->Draw(context);
}

void zo_CThingAppearanceView::OriginChanged(const zan_SPoint& iOldOrigin) {
    zan_CView::OriginChanged(iOldOrigin);
    PrivCentre();
}

void zo_CThingAppearanceView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CView::SizeChanged(iOldSize);
    PrivCentre();
}
