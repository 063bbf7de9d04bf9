// zan_CKeyButtonView: one key of an on-screen key pad, an icon in a raised or pressed bevel.
#include "zan_CKeyButtonView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

/// Draws one-unit lines along the sides of the rectangle, each side in its colour; a side without a
/// colour is left out.
void DrawSides(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, const zan_SColor* iLeft,
               const zan_SColor* iTop, const zan_SColor* iRight, const zan_SColor* iBottom) {
    const zan_SRect r = iRect;
    const auto line = [&](const zan_SColor* iColor, zan_SPoint iFrom, zan_SPoint iTo) {
        if (iColor != nullptr)
            zan_DrawLine(ioContext, iFrom, iTo, 1, zan_SFillStyle{*iColor, zan_kWhiteColor, 0},
                         zan_kDefaultPen);
    };
    // The order settles the shared corners: the right line covers the end of the top one, and the
    // bottom line, drawn last, covers both lower corners.
    line(iLeft, zan_SPoint(r.left, r.top), zan_SPoint(r.left, r.bottom));
    line(iTop, zan_SPoint(r.left, r.top), zan_SPoint(r.right, r.top));
    // The right and bottom lines lie one unit inside the far edges: for a rectangle from 0 to 20
    // they run at 19.
    line(iRight, zan_SPoint(r.right - 1.0, r.top), zan_SPoint(r.right - 1.0, r.bottom));
    line(iBottom, zan_SPoint(r.left, r.bottom - 1.0), zan_SPoint(r.right, r.bottom - 1.0));
}

} // namespace

// PrivLoad runs in the initialiser list and reads mIconSize, which must therefore stay declared
// before mIcon.
zan_CKeyButtonView::zan_CKeyButtonView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId,
                                       std::int32_t iIconId, std::int32_t iSizeKind)
    : zan_CButtonView(iSuperView, iFrame, iId, false), mIconId(iIconId), mIconSize(iSizeKind),
      mIcon(PrivLoad(iIconId)) {
    // Lets the second click of a fast pair count as a press instead of being dropped as a double
    // click.
    SetSingleClick(false);
}

zan_CKeyButtonView::~zan_CKeyButtonView() = default;

zan_CIcon zan_CKeyButtonView::PrivLoad(std::int32_t iIconId) const {
    // A negative id stands for no icon and never reaches the resource lookup.
    if (iIconId < 0)
        return zan_CIcon();
    try {
        return zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(),
                                                static_cast<std::uint32_t>(iIconId), mIconSize);
    } catch (const zan_XPlatformError&) {
        return zan_CIcon(); // a key without its picture still works
    }
}

void zan_CKeyButtonView::SetAltIcon(std::int32_t iIconId) {
    // The id starts at -1, so passing -1 to a new key does nothing.
    if (iIconId == mAltIconId)
        return;
    mAltIconId = iIconId;
    // A null pointer means that there is no alternate, which is what GetShownIcon tests; a
    // negative id thus takes the alternate away.
    mAltIcon = iIconId >= 0 ? std::make_unique<zan_CIcon>(PrivLoad(iIconId)) : nullptr;
    Invalidate();
}

// Control is read at each call, so pressing or releasing it shows only at the next drawing. The
// reference may point to the icon that SetAltIcon replaces, so it should not be kept.
const zan_CIcon& zan_CKeyButtonView::GetShownIcon() const {
    return mAltIcon != nullptr && zan_IsControlKeyDown() ? *mAltIcon : mIcon;
}

void zan_CKeyButtonView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    zan_DrawRect(context, context.GetDrawableBounds(), 2,
                 zan_SFillStyle{colors.GetButtonFaceColor(), zan_kWhiteColor, 0}, zan_kDefaultPen);
    zan_SRect r;
    GetLocalBounds(r);
    const bool pressed = GetState();
    const zan_CIcon& icon = GetShownIcon();
    if (icon.IsValid()) {
        const zan_SPoint size = icon.GetSize();
        const double shift = pressed ? 2.0 : 0.0;
        // A 16-unit icon in a 20-unit key starts at 2, or at 4 while pressed, where it reaches the
        // right and bottom edges. The bevel is drawn after the icon so that its lines stay whole
        // there.
        const zan_SPoint at((r.left + r.right - size.h) * 0.5 + shift,
                            (r.top + r.bottom - size.v) * 0.5 + shift);
        zan_DrawIcon(context, icon, at, 0, 1, size);
    }
    const zan_SColor highlight = colors.GetButtonHighlightColor();
    const zan_SColor shadow = colors.GetButtonShadowColor();
    const zan_SColor black = zan_kBlackColor;
    // Light on the left and top with dark on the right and bottom makes the key look raised; the
    // other branch swaps them to make it look sunk.
    if (!pressed) {
        DrawSides(context, r, &highlight, &highlight, &black, &black);
        r.Inset(1.0, 2.0);
        DrawSides(context, r, nullptr, nullptr, &shadow, &shadow);
    } else {
        DrawSides(context, r, &black, &black, &highlight, &highlight);
        // The second ring lies one unit further in, so its shadow runs beside the black lines
        // instead of over them.
        r.Inset(1.0, 1.0);
        DrawSides(context, r, &shadow, &shadow, nullptr, nullptr);
    }
}
