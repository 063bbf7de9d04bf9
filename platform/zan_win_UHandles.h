// zan_win_UHandles: loading, measuring, drawing and releasing the cursor and icon handles.
#pragma once

#include "zan_win_SIntRect.h"
#include "zan_win_UMetafiles.h"

#include "framework/core/zan_CResourceModule.h"

#include <cstdint>
#include <memory>

class QCursor;
class QImage;
class zan_win_CDeviceContext;
class zan_win_CImageSurface;

/// A cursor: shared, made once per id and kept until the program ends.
using zan_HCursor = const QCursor*;
/// An icon: an image of its pixel size, destroyed by DestroyIconHandle.
using zan_HIcon = QImage*;

/// The error code of a cursor or icon resource the module lacks.
inline constexpr std::uint32_t zan_kResourceNotFoundError = 1814;

/// Where a failed load becomes a zan_XPlatformError, so that callers can treat every handle they get as
/// valid. Only the low 16 bits of a resource id are used. A null module means the system's own cursors
/// (the arrow, I-beam, wait and sizing cursors); any other module the program's compiled-in images.
namespace zan_win_UHandles {

/// The cursor resource; throws zan_XPlatformError (zan_kResourceNotFoundError) when there is none.
[[nodiscard]] zan_HCursor LoadCursorHandle(zan_HModule iModule, std::uint32_t iResourceId);
/// Always false: cursors are shared and never destroyed.
[[nodiscard]] bool IsCursorHandleOwned(zan_HCursor iCursor);
/// Does nothing.
void ReleaseCursorHandle(zan_HCursor iCursor);
/// Makes the cursor the mouse cursor: the current cursor of the program, shown over its active window.
void SetCursorHandle(zan_HCursor iCursor);
/// The cursor last made current; null before the first.
[[nodiscard]] zan_HCursor GetCurrentCursorHandle();
/// Where a cursor points within its image, in pixels.
void GetCursorHotSpot(zan_HCursor iCursor, std::int32_t& oX, std::int32_t& oY);

/// Whether the program holds the icon resource, without reading it.
[[nodiscard]] bool HasIconResource(zan_HModule iModule, std::uint32_t iResourceId);
/// The icon resource as an image of size × size pixels (its own size for 0); throws
/// zan_XPlatformError (zan_kResourceNotFoundError) when there is none.
[[nodiscard]] zan_HIcon LoadIconHandle(zan_HModule iModule, std::uint32_t iResourceId,
                                       std::int32_t iSize = 0);
void GetIconHandleSize(zan_HIcon iIcon, std::int32_t& oWidth, std::int32_t& oHeight);
void DestroyIconHandle(zan_HIcon iIcon);
/// Draws the icon at the rectangle's top-left corner, stretched to its width and height.
void DrawIconHandle(zan_win_CDeviceContext& ioContext, zan_HIcon iIcon, const zan_win_SIntRect& iRect);
/// An icon handle made from a copy of a bitmap's pixels (transparent where the mask is set, when given).
[[nodiscard]] zan_HIcon CreateIconFromBitmaps(const zan_win_CImageSurface& iColor,
                                              const zan_win_CImageSurface* iMask);
/// The icon's colour bitmap and its mask (black where the icon is drawn, white where it is clear).
void GetIconBitmaps(zan_HIcon iIcon, std::unique_ptr<zan_win_CImageSurface>& oColor,
                    std::unique_ptr<zan_win_CImageSurface>& oMask);

/// A metafile handle over a copy of the bytes, checked first (zan_XFormatError when malformed or when
/// the header's bounds lie beyond any page).
[[nodiscard]] zan_HEnhMetaFile CreateMetafileHandle(const std::uint8_t* iBytes, std::size_t iSize);
/// A copy of the metafile; throws zan_XPlatformError (6) for a null handle.
[[nodiscard]] zan_HEnhMetaFile CopyMetafileHandle(zan_HEnhMetaFile iMetafile);
/// Plays the metafile's bitmap records into the rectangle, its bounds stretched to the rectangle's; the
/// other records are passed over. False for a null handle or a context without output.
bool PlayMetafileHandle(zan_win_CDeviceContext& ioContext, zan_HEnhMetaFile iMetafile,
                        const zan_win_SIntRect& iRect);
/// The bounds in the metafile's header (inclusive device units).
zan_win_SIntRect& GetMetafileHandleBounds(zan_win_SIntRect& oRect, zan_HEnhMetaFile iMetafile);
bool DeleteMetafileHandle(zan_HEnhMetaFile iMetafile);
/// The size of the metafile's bytes; 0 for a null handle.
[[nodiscard]] std::uint32_t GetMetafileHandleDataSize(zan_HEnhMetaFile iMetafile);

} // namespace zan_win_UHandles

/// The system colour of the index (the system's colour numbers: 1 desktop, 2 active caption, 4 menu,
/// 5 window, 7 menu text, 8 window text, 13 highlight, 14 highlight text, 15 button face, 16 button
/// shadow, 20 button highlight), as 0x00BBGGRR, read from the application's palette.
[[nodiscard]] std::uint32_t zan_win_GetSysColor(int iIndex);
