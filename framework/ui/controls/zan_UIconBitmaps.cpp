// zan_UIconBitmaps: icons made from a colour bitmap and a mask, and taken apart into them.
#include "zan_UIconBitmaps.h"

zan_HIcon zan_CreateIconFromBitmaps(const zan_win_CImageSurface& iColor, const zan_win_CImageSurface& iMask) {
    return zan_win_UHandles::CreateIconFromBitmaps(iColor, &iMask);
}

zan_win_CImageSurface* zan_GetIconBitmaps(zan_HIcon iIcon, std::unique_ptr<zan_win_CImageSurface>& oColor,
                                          std::unique_ptr<zan_win_CImageSurface>& oMask) {
    oColor.reset();
    oMask.reset();
    if (iIcon != nullptr) {
        zan_win_UHandles::GetIconBitmaps(iIcon, oColor, oMask);
    }
    return oMask.get();
}
