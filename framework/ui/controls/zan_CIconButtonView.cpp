// zan_CIconButtonView: a button that shows one icon when up and another when pressed.
#include "zan_CIconButtonView.h"

#include "framework/ui/views/zan_CViewContext.h"

#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_UDrawing.h"

// Shows one of two resource icons centred in the face of a button. The constructor and SetIcons
// load both icons through PrivLoad, which turns a failure into an invalid icon, so DrawFace must
// test before drawing. DrawFace picks the icon from the button state each time it runs.
zan_CIconButtonView::zan_CIconButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         std::uint32_t iId, std::int32_t iNormalIcon,
                                         std::int32_t iPressedIcon, std::int32_t iSizeKind, bool iLatching,
                                         std::int32_t iDisabledIcon)
    : zan_CButtonView(iSuperView, iBounds, iId, iLatching), mNormalId(iNormalIcon), mPressedId(iPressedIcon),
      mSizeKind(iSizeKind), mDisabledId(iDisabledIcon), mNormal(PrivLoad(iNormalIcon)),
      mPressed(PrivLoad(iPressedIcon)) {}

// The constructor calls this while initialising mNormal and mPressed, so mSizeKind must stay
// declared before them.
zan_CIcon zan_CIconButtonView::PrivLoad(std::int32_t iId) const {
    if (iId < 0) {
        return zan_CIcon();
    }
    try {
        return zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), static_cast<std::uint32_t>(iId),
                                                mSizeKind);
    } catch (const zan_XPlatformError&) {
        return zan_CIcon();
    }
}

void zan_CIconButtonView::SetIcons(std::int32_t iNormalIcon, std::int32_t iPressedIcon) {
    // Saves loading and redrawing; it also means that an icon that failed to load is not tried
    // again under the same ids.
    if (iNormalIcon == mNormalId && iPressedIcon == mPressedId) {
        return;
    }
    mNormalId = iNormalIcon;
    mPressedId = iPressedIcon;
    mNormal = PrivLoad(iNormalIcon);
    mPressed = PrivLoad(iPressedIcon);
    Invalidate();
}

void zan_CIconButtonView::DrawFace(zan_CCanvas& ioCanvas) {
    // Without a valid pressed icon the normal one is drawn in both states.
    const zan_CIcon& icon = GetState() && mPressed.IsValid() ? mPressed : mNormal;
    if (!icon.IsValid()) {
        return;
    }
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SPoint size = icon.GetSize();
    // A 16-unit icon in a face 32 wide starts at (0 + 32 - 16) * 0.5 = 8.
    const zan_SPoint at((bounds.left + bounds.right - size.h) * 0.5,
                        (bounds.top + bounds.bottom - size.v) * 0.5);
    zan_DrawIcon(context, icon, at, 0, 1, size);
}
