// zan_UIconBitmaps: icons made from a colour bitmap and a mask, and taken apart into them.
#pragma once

#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UHandles.h"

#include <memory>

/// A new icon from the colour bitmap, clear where the mask is white; the caller owns it.
[[nodiscard]] zan_HIcon zan_CreateIconFromBitmaps(const zan_win_CImageSurface& iColor,
                                                  const zan_win_CImageSurface& iMask);
/// Clears both outputs, then fills them with the icon's colour bitmap and its mask (black where the icon
/// is drawn, white where it is clear); the caller owns both. Answers the mask.
zan_win_CImageSurface* zan_GetIconBitmaps(zan_HIcon iIcon, std::unique_ptr<zan_win_CImageSurface>& oColor,
                                          std::unique_ptr<zan_win_CImageSurface>& oMask);
