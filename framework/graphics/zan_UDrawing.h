// zan_UDrawing: the drawing routines every view draws with, and text measurement.
#pragma once

#include "zan_CGdiStateSaver.h"
#include "zan_CRegion.h"
#include "zan_CTextAlignment.h"
#include "zan_SFillStyle.h"
#include "zan_SPenStyle.h"
#include "zan_STextStyle.h"

#include "framework/core/zan_CString.h"

#include <span>

class zan_CGraphicsContext;
class zan_CIcon;
class zan_CPolygon;
class zan_win_CFrameBits;
class zan_win_CFrameLayers;

/// A line from one point to the other (context coordinates) in the fill's foreground colour with the
/// pen's width and dash; mode 0 draws nothing. The segment is clipped to the device range first, so a
/// line reaching beyond ±32767 keeps its direction. With the inverting fill, drawing it twice removes it.
void zan_DrawLine(zan_CGraphicsContext& iContext, const zan_SPoint& iFrom, const zan_SPoint& iTo,
                  std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// Frames (mode bit 0) and/or fills (bit 1) the rectangle; an empty rectangle draws nothing. A fill-only
/// rectangle covers exactly its device pixels (right and bottom edges outside).
void zan_DrawRect(zan_CGraphicsContext& iContext, const zan_SRect& iRect, std::int32_t iPaintMode,
                  const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// The ellipse inside the rectangle, framed and/or filled.
void zan_DrawOval(zan_CGraphicsContext& iContext, const zan_SRect& iRect, std::int32_t iPaintMode,
                  const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// Many rectangles / ellipses in one call, with one selection of pen and brush for all of them: the same
/// pixels as one zan_DrawRect / zan_DrawOval per rectangle, for plots of many points.
void zan_DrawRects(zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects, std::int32_t iPaintMode,
                   const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
void zan_DrawOvals(zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects, std::int32_t iPaintMode,
                   const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// Frames (paint mode 1) gathered as the device's bits instead of drawn, so that they can be drawn again
/// while they stand. zan_StartFrameBits makes the bits empty over the area (context coordinates) for the
/// fill and pen, false where the device must draw such frames itself or the visible area leaves the area;
/// zan_MarkFrames adds rectangles to them; zan_DrawFrameBits seals them and draws the pixels zan_DrawRects
/// gives the rectangles marked, false (nothing drawn) where the device cannot draw them so.
bool zan_StartFrameBits(zan_CGraphicsContext& iContext, const zan_SRect& iArea, const zan_SFillStyle& iFill,
                        const zan_SPenStyle& iPen, zan_win_CFrameBits& oBits);
void zan_MarkFrames(const zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects,
                    zan_win_CFrameBits& ioBits);
bool zan_DrawFrameBits(zan_CGraphicsContext& iContext, zan_win_CFrameBits& ioBits,
                       const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// Kept frames of a few colours drawn one over the other at once: zan_DrawFrameLayers draws the pixels
/// that zan_DrawFrameBits gives the layers from the first on, one after the other, with the pen (the fill
/// chooses how, the layers their colours); zan_DrawFrameLayersNearLine the same for the pixels near the
/// line that zan_DrawLine draws between the points (context coordinates) with the line's pen. False
/// (nothing drawn) where the device cannot draw them so.
bool zan_DrawFrameLayers(zan_CGraphicsContext& iContext, const zan_win_CFrameLayers& iLayers,
                         std::int32_t iFirst, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
bool zan_DrawFrameLayersNearLine(zan_CGraphicsContext& iContext, const zan_win_CFrameLayers& iLayers,
                                 std::int32_t iFirst, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                                 const zan_SPoint& iFrom, const zan_SPoint& iTo,
                                 const zan_SPenStyle& iLinePen);
/// The rectangle with rounded corners of the corner size (width, height of the corner ellipse).
void zan_DrawRoundRect(zan_CGraphicsContext& iContext, const zan_SPoint& iCornerSize, const zan_SRect& iRect,
                       std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// The region (device units): bit 0 frames it one pixel wide in the pen colour, bit 1 fills it with the
/// fill style; an empty region draws nothing.
void zan_DrawRegion(zan_CGraphicsContext& iContext, const zan_CRegion& iRegion, std::int32_t iPaintMode,
                    const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// The polygon framed (bit 0) and/or filled (bit 1) by the nonzero winding rule; a polygon without points
/// or mode 0 draws nothing. The polygon keeps its device points for the context's transform.
void zan_DrawPolygon(zan_CGraphicsContext& iContext, zan_CPolygon& ioPolygon, std::int32_t iPaintMode,
                     const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// The icon placed on the point by the placement code as zan_SRect::AlignToAnchor reads it (0x44 centres
/// it on the point, 0x24 centres it horizontally with its bottom on the point), at the size unless the
/// size is not both finite and positive, when it is drawn at its own size. Mode 0 or an empty icon draws
/// nothing.
void zan_DrawIcon(zan_CGraphicsContext& iContext, const zan_CIcon& iIcon, const zan_SPoint& iPoint,
                  std::uint16_t iPlacement, std::int32_t iPaintMode, const zan_SPoint& iSize);

/// Text at the point, placed by the alignment, in the style's font and the fill's colours (fill mode 1:
/// no background); mode 0 or an empty text draws nothing.
void zan_DrawTextAt(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_SPoint& iPoint,
                    const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                    std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
/// Text word-wrapped inside the rectangle, placed by the alignment's kinds; a paint mode of 0 draws
/// nothing.
void zan_DrawTextInBox(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_SRect& iRect,
                       const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                       std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);

/// Width (h) and height (v) of the text in the style on the context, in context units; a rotated style
/// gives the unrotated extent.
[[nodiscard]] zan_SPoint zan_MeasureText(zan_CGraphicsContext& iContext, const zan_CString& iText,
                                         const zan_STextStyle& iStyle);
void zan_MeasureText(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_STextStyle& iStyle,
                     zan_SPoint& oSize);
/// The same measured on the screen.
[[nodiscard]] zan_SPoint zan_MeasureTextOnScreen(const zan_CString& iText, const zan_STextStyle& iStyle);
void zan_MeasureTextOnScreen(const zan_CString& iText, const zan_STextStyle& iStyle, zan_SPoint& oSize);
/// Width (h) of the widest line and height (v) of all lines of the text word-wrapped at the width, as
/// zan_DrawTextInBox breaks it in a box of that width, in context units; an empty text measures (0, 0).
[[nodiscard]] zan_SPoint zan_MeasureWrappedText(zan_CGraphicsContext& iContext, const zan_CString& iText,
                                                double iWidth, const zan_STextStyle& iStyle);
/// The same measured on the screen.
[[nodiscard]] zan_SPoint zan_MeasureWrappedTextOnScreen(const zan_CString& iText, double iWidth,
                                                        const zan_STextStyle& iStyle);
/// Shortens the text so that it fits the width, ending a shortened text with "..."; a text that fits is
/// unchanged. Cuts fall between whole characters. When not even "..." fits the text becomes empty.
void zan_TruncateTextToWidth(zan_CGraphicsContext& iContext, double iWidth, const zan_STextStyle& iStyle,
                             zan_CString& ioText);
