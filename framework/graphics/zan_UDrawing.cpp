// zan_UDrawing: the drawing routines every view draws with, and text measurement.
#include "zan_UDrawing.h"

#include "zan_CGraphicsContext.h"
#include "zan_CIcon.h"
#include "zan_CIconShape.h"
#include "zan_CPolygon.h"
#include "zan_CTemporaryCanvas.h"
#include "zan_USharedTemporaryCanvas.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CFrameBits.h"
#include "platform/zan_win_CFrameLayers.h"
#include "platform/zan_win_UGdi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Clips the segment to the device range (Liang–Barsky); false when nothing of it lies inside.
bool PrivClipSegment(zan_SPoint& ioFrom, zan_SPoint& ioTo) {
    // The limits are those of a signed 16-bit coordinate, and both ends of the range count as
    // inside.
    constexpr double kLow = -32768.0;
    constexpr double kHigh = 32767.0;
    // The rectangle built from both ends lets one call check all four coordinates. A NaN has to
    // stop here, because the comparisons below are false for it and it would pass through the
    // clipping unnoticed.
    if (!zan_SRect(ioFrom, ioTo).IsFinite()) {
        return false;
    }
    const double dx = ioTo.h - ioFrom.h;
    const double dy = ioTo.v - ioFrom.v;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each index is one border, in the order left, right, top, bottom. A point at parameter t
    // along the segment is inside a border when p·t <= q, so a negative p means the segment enters
    // across that border and a positive p means it leaves.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ioFrom.h - kLow, kHigh - ioFrom.h, ioFrom.v - kLow, kHigh - ioFrom.v};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this border, so no crossing exists and the division below
        // must be avoided. It is either wholly outside, when q is negative, or not limited by this
        // border at all. A segment of zero length takes this branch four times.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        // From (-40000, 0) to (40000, 0), the left border gives -7232 / -80000 = 0.0904 for t0 and
        // the right border gives 72767 / 80000 = 0.9095875 for t1, so the ends become -32768 and
        // 32767.
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // The segment would leave before it enters, so it misses the range. Equality is kept: the
        // segment then touches the range in a single point.
        if (t0 > t1) {
            return false;
        }
    }
    // Both new ends are computed from the original start, so it is copied before ioFrom is
    // overwritten.
    const zan_SPoint from = ioFrom;
    ioFrom = zan_SPoint(from.h + t0 * dx, from.v + t0 * dy);
    ioTo = zan_SPoint(from.h + t1 * dx, from.v + t1 * dy);
    return true;
}

// Combines one horizontal and one vertical choice into a flag word. A horizontal kind other than
// right or centre counts as left, and a vertical kind other than bottom or baseline adds no flag,
// so for those zan_DrawTextAt relies on AdjustDrawPoint alone to move the point.
int PrivPlatformTextAlign(const zan_CTextAlignment& iAlignment) {
    int flags = zan_win_UGdi::kTextAlignLeft;
    if (iAlignment.GetHorizontalKind() == zan_kTextRight) {
        flags = zan_win_UGdi::kTextAlignRight;
    } else if (iAlignment.GetHorizontalKind() == zan_kTextCenter) {
        flags = zan_win_UGdi::kTextAlignCenter;
    }
    if (iAlignment.GetVerticalKind() == zan_kTextBottom) {
        flags |= zan_win_UGdi::kTextAlignBottom;
    } else if (iAlignment.GetVerticalKind() == zan_kTextBaseline) {
        flags |= zan_win_UGdi::kTextAlignBaseline;
    }
    return flags;
}

// The text's extent with the font already selected, in context units.
zan_SPoint PrivMeasureSelected(zan_CGraphicsContext& iContext, const zan_CString& iText) {
    zan_win_CDeviceContext* device = iContext.GetDevice();
    if (device == nullptr) {
        return zan_kZeroPoint;
    }
    double width = 0.0;
    double height = 0.0;
    device->GetTextExtent(iText.View(), width, height);
    zan_SPoint size(width, height);
    // An extent is a distance, so only the scale is undone; subtracting the transform's offset as
    // well would falsify the size.
    iContext.InverseScaleVector(size);
    return size;
}

} // namespace

void zan_DrawLine(zan_CGraphicsContext& iContext, const zan_SPoint& iFrom, const zan_SPoint& iTo,
                  std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (iPaintMode == 0 || device == nullptr) {
        return;
    }
    // A line is an outline: drawn with a pen in the fill's foreground colour.
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, zan_kPaintFrame);
    zan_SPoint from = iFrom;
    zan_SPoint to = iTo;
    // The ends are mapped first because the clipping limits are device coordinates, and clipped
    // before the conversion to integers so that the values handed to the device stay within its
    // range.
    iContext.MapPoint(from);
    iContext.MapPoint(to);
    if (!PrivClipSegment(from, to)) {
        return;
    }
    const zan_win_SIntPoint a = from.ToIntPoint();
    const zan_win_SIntPoint b = to.ToIntPoint();
    device->MoveTo(a.x, a.y);
    device->LineTo(b.x, b.y);
}

namespace {

enum class EShape { kRect, kOval, kRoundRect };

// The shape's rectangle in device pixels.
zan_win_SIntRect PrivDeviceRect(const zan_CGraphicsContext& iContext, const zan_SRect& iRect,
                                std::int32_t iPaintMode) {
    zan_SRect rect = iRect;
    iContext.MapRect(rect);
    // A negative scale swaps opposite edges. They must be put back in order before the widening in
    // PrivDeviceRect, or the extra pixel would be added to the wrong side.
    rect.Normalize();
    zan_win_SIntRect r = rect.ToIntRect();
    // Without a pen the device fills one pixel less to the right and bottom: widen to cover the rectangle.
    if ((iPaintMode & zan_kPaintFrame) == 0) {
        // A rectangle that converts to 10..20 is passed as 10..21 when only the fill is painted;
        // with a frame it stays 10..20.
        r.right += 1;
        r.bottom += 1;
    }
    return r;
}

// One shape under a saver that the caller holds.
void PrivDrawOneShape(EShape iShape, zan_win_CDeviceContext& ioDevice, const zan_CGraphicsContext& iContext,
                      const zan_SRect& iRect, std::int32_t iPaintMode, const zan_SPoint& iCornerSize) {
    // Tested on the rectangle as the caller gave it, before widening, since a rectangle without
    // area would otherwise come out one pixel wide.
    if (iRect.IsEmpty()) {
        return;
    }
    const zan_win_SIntRect r = PrivDeviceRect(iContext, iRect, iPaintMode);
    switch (iShape) {
    case EShape::kRect:
        ioDevice.Rectangle(r.left, r.top, r.right, r.bottom);
        break;
    case EShape::kOval:
        ioDevice.Ellipse(r.left, r.top, r.right, r.bottom);
        break;
    case EShape::kRoundRect: {
        zan_SPoint corner = iCornerSize;
        // The corner is a size, not a position, so it is scaled without the offset.
        iContext.ScaleVector(corner);
        const zan_win_SIntPoint c = corner.ToIntPoint();
        ioDevice.RoundRect(r.left, r.top, r.right, r.bottom, c.x, c.y);
        break;
    }
    }
}

void PrivDrawRectRuns(zan_win_CDeviceContext& ioDevice, const zan_CGraphicsContext& iContext,
                      std::span<const zan_SRect> iRects, std::int32_t iPaintMode);

// Common path of the rectangle, oval and round rectangle calls. It tries a direct pixel fill
// first, then selects the pen and brush and draws either shape by shape or, for several plain
// rectangles, in runs.
void PrivDrawShapes(EShape iShape, zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects,
                    std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                    const zan_SPoint& iCornerSize) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (iPaintMode == 0 || device == nullptr || iRects.empty()) {
        return;
    }
    // The direct fill below does not look for an empty rectangle, so a single one has to be turned
    // away here. Empty ones in longer lists are passed over later, one at a time.
    if (iRects.size() == 1 && iRects[0].IsEmpty()) {
        return;
    }
    // One rectangle of one colour that the device writes into the pixels needs no pen or brush selected.
    std::uint32_t color = 0;
    if (iShape == EShape::kRect && iRects.size() == 1 &&
        zan_CGdiStateSaver::IsSolidFill(iFill, iPen, iPaintMode, color)) {
        const zan_win_SIntRect r = PrivDeviceRect(iContext, iRects[0], iPaintMode);
        // A false result means the device did not take the direct fill; control then falls through
        // to the ordinary drawing with a selected pen and brush.
        if (device->FillRectDirect(r.left, r.top, r.right, r.bottom, color)) {
            return;
        }
    }
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, iPaintMode);
    // Only lists of several rectangles have a batch call. Ovals, round rectangles and a lone
    // rectangle go one by one, and the saver stays in place for the whole loop.
    if (iShape != EShape::kRect || iRects.size() == 1) {
        for (const zan_SRect& rect : iRects) {
            PrivDrawOneShape(iShape, *device, iContext, rect, iPaintMode, iCornerSize);
        }
        return;
    }
    PrivDrawRectRuns(*device, iContext, iRects, iPaintMode);
}

// Rectangles go to the device converted as PrivDrawOneShape converts them: a few in runs, many in one
// run, so that the device can take them all at once.
// Maps the rects to device pixels (each one wider and taller when iWiden) and hands them to iSink a run of
// up to iRoom at a time, passing over empty ones.
template <class Sink>
void PrivForDeviceRectRuns(const zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects, bool iWiden,
                           zan_win_SIntRect* ioRun, std::size_t iRoom, const Sink& iSink) {
    std::size_t count = 0;
    for (const zan_SRect& rect : iRects) {
        if (rect.IsEmpty()) {
            continue;
        }
        // Works on a copy, because the caller's rectangles are const and stay in context units.
        zan_SRect mapped = rect;
        iContext.MapRect(mapped);
        mapped.Normalize();
        // The slot is claimed only after the test for emptiness, so the run has no gaps. The
        // buffer must have space for iRoom entries; count is back at 0 before it could pass that.
        zan_win_SIntRect& r = ioRun[count++];
        mapped.ToIntRect(r);
        if (iWiden) {
            r.right += 1;
            r.bottom += 1;
        }
        if (count == iRoom) {
            iSink(ioRun, static_cast<std::int32_t>(count));
            count = 0;
        }
    }
    // Hands over the remainder, which can be zero: with room for 256, 300 rectangles arrive as 256
    // and 44, but exactly 256 arrive as 256 and 0. A sink therefore has to accept a count of 0.
    iSink(ioRun, static_cast<std::int32_t>(count));
}

void PrivDrawRectRuns(zan_win_CDeviceContext& ioDevice, const zan_CGraphicsContext& iContext,
                      std::span<const zan_SRect> iRects, std::int32_t iPaintMode) {
    constexpr std::size_t kFew = 256;
    constexpr std::size_t kMany = 4096;
    zan_win_SIntRect few[kFew];
    // Allocates only for long lists: 4095 rectangles go through the fixed array in 16 calls, while
    // 4096 get a vector of their own size and reach the device in one full run. The vector's
    // emptiness then selects both the buffer and its room, so the two always match.
    std::vector<zan_win_SIntRect> many(iRects.size() >= kMany ? iRects.size() : 0);
    zan_win_SIntRect* run = many.empty() ? few : many.data();
    const std::size_t room = many.empty() ? kFew : many.size();
    // Must stay the same condition as in PrivDeviceRect, or a rectangle would cover different
    // pixels when drawn alone and when drawn in a list.
    const bool widen = (iPaintMode & zan_kPaintFrame) == 0;
    PrivForDeviceRectRuns(iContext, iRects, widen, run, room, [&](const zan_win_SIntRect* iRun, std::int32_t iCount) {
        ioDevice.Rectangles(iRun, iCount);
    });
}

} // namespace

void zan_DrawRect(zan_CGraphicsContext& iContext, const zan_SRect& iRect, std::int32_t iPaintMode,
                  const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    PrivDrawShapes(EShape::kRect, iContext, {&iRect, 1}, iPaintMode, iFill, iPen, zan_kZeroPoint);
}

void zan_DrawRects(zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects, std::int32_t iPaintMode,
                   const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    // An empty list is accepted and draws nothing, since PrivDrawShapes returns on it before
    // touching the pen or brush.
    PrivDrawShapes(EShape::kRect, iContext, iRects, iPaintMode, iFill, iPen, zan_kZeroPoint);
}

void zan_DrawOvals(zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects, std::int32_t iPaintMode,
                   const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    PrivDrawShapes(EShape::kOval, iContext, iRects, iPaintMode, iFill, iPen, zan_kZeroPoint);
}

// First of three steps for drawing many frames: this call sets up the bits for an area,
// zan_MarkFrames enters the frames, and zan_DrawFrameBits seals and paints them. False means that
// there is no device or that the device declined, so the caller needs another way to draw.
bool zan_StartFrameBits(zan_CGraphicsContext& iContext, const zan_SRect& iArea, const zan_SFillStyle& iFill,
                        const zan_SPenStyle& iPen, zan_win_CFrameBits& oBits) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (device == nullptr) {
        return false;
    }
    zan_SRect area = iArea;
    iContext.MapRect(area);
    area.Normalize();
    // The bits are started with the frame pen and fill selected; zan_DrawFrameBits selects its own
    // again, so the caller should pass the same styles to both.
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, zan_kPaintFrame);
    return device->StartFrameBits(area.ToIntRect(), oBits);
}

void zan_MarkFrames(const zan_CGraphicsContext& iContext, std::span<const zan_SRect> iRects,
                    zan_win_CFrameBits& ioBits) {
    // Converted as zan_DrawRects converts frames, a run at a time.
    constexpr std::size_t kRun = 4096;
    zan_win_SIntRect run[kRun];
    // The widening is off because these are frames, matching what PrivDrawRectRuns does when the
    // paint mode includes the frame. No device or saver is needed, as this step only converts and
    // marks.
    PrivForDeviceRectRuns(iContext, iRects, false, run, kRun, [&](const zan_win_SIntRect* iRun, std::int32_t iCount) {
        ioBits.Mark(iRun, iCount);
    });
}

bool zan_DrawFrameBits(zan_CGraphicsContext& iContext, zan_win_CFrameBits& ioBits,
                       const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (device == nullptr) {
        return false;
    }
    // Sealing comes before the fill, so marking has to be finished by now. Without a device the
    // function has already returned and the bits stay unsealed.
    ioBits.Seal();
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, zan_kPaintFrame);
    return device->FillFrameBits(ioBits);
}

bool zan_DrawFrameLayers(zan_CGraphicsContext& iContext, const zan_win_CFrameLayers& iLayers,
                         std::int32_t iFirst, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (device == nullptr) {
        return false;
    }
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, zan_kPaintFrame);
    return device->FillFrameLayers(iLayers, iFirst);
}

bool zan_DrawFrameLayersNearLine(zan_CGraphicsContext& iContext, const zan_win_CFrameLayers& iLayers,
                                 std::int32_t iFirst, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                                 const zan_SPoint& iFrom, const zan_SPoint& iTo,
                                 const zan_SPenStyle& iLinePen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (device == nullptr) {
        return false;
    }
    // The segment's device ends as zan_DrawLine finds them; a line it leaves out covers nothing.
    zan_SPoint from = iFrom;
    zan_SPoint to = iTo;
    iContext.MapPoint(from);
    iContext.MapPoint(to);
    if (!PrivClipSegment(from, to)) {
        // True although nothing was drawn: a line wholly outside the device range leaves no work,
        // whereas false tells the caller that the layers were not painted.
        return true;
    }
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, zan_kPaintFrame);
    // The last argument is the line's pen width, at least 1, plus 2: a pen width of 0 gives 3 and
    // a width of 5 gives 7.
    return device->FillFrameLayersNearLine(iLayers, iFirst, from.ToIntPoint(), to.ToIntPoint(),
                                           std::max<int>(1, iLinePen.mWidth) + 2);
}

void zan_DrawOval(zan_CGraphicsContext& iContext, const zan_SRect& iRect, std::int32_t iPaintMode,
                  const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    PrivDrawShapes(EShape::kOval, iContext, {&iRect, 1}, iPaintMode, iFill, iPen, zan_kZeroPoint);
}

void zan_DrawRoundRect(zan_CGraphicsContext& iContext, const zan_SPoint& iCornerSize, const zan_SRect& iRect,
                       std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    PrivDrawShapes(EShape::kRoundRect, iContext, {&iRect, 1}, iPaintMode, iFill, iPen, iCornerSize);
}

void zan_DrawRegion(zan_CGraphicsContext& iContext, const zan_CRegion& iRegion, std::int32_t iPaintMode,
                    const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    // The handle is tested here because it is dereferenced for both the fill and the frame.
    if (iPaintMode == 0 || device == nullptr || iRegion.GetHandle() == nullptr || iRegion.IsEmpty()) {
        return;
    }
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, iPaintMode);
    // Fill and frame are independent bits, and the fill comes first so that the frame lies on top
    // of it. Without a current brush the fill is left out and the frame is still drawn.
    if ((iPaintMode & zan_kPaintFill) != 0 && device->GetCurrentBrush() != nullptr) {
        device->FillRgn(*iRegion.GetHandle(), *device->GetCurrentBrush());
    }
    if ((iPaintMode & zan_kPaintFrame) != 0) {
        // A region's frame is painted with a brush instead of a pen, so a solid one is made from
        // the device's text colour. That colour must be read while the saver is active. The frame
        // is 1 by 1 whatever width iPen has.
        zan_win_CBrush frame;
        frame.CreateSolidBrush(device->GetTextColor());
        device->FrameRgn(*iRegion.GetHandle(), frame, 1, 1);
    }
}

void zan_DrawPolygon(zan_CGraphicsContext& iContext, zan_CPolygon& ioPolygon, std::int32_t iPaintMode,
                     const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (iPaintMode == 0 || device == nullptr || ioPolygon.GetCount() == 0) {
        return;
    }
    // The points are held by reference, so the polygon must not be altered before the device has
    // drawn them.
    const std::vector<zan_win_SIntPoint>& points = ioPolygon.GetDevicePoints(iContext.GetTransform());
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, iPaintMode);
    // In winding mode an area that the outline circles twice in the same direction is filled,
    // where the alternate mode would leave a hole. The earlier mode is put back afterwards,
    // because it belongs to the device and not to this call.
    const int previous = device->SetPolyFillMode(zan_win_UGdi::kWinding);
    device->Polygon(points.data(), static_cast<std::int32_t>(points.size()));
    device->SetPolyFillMode(previous);
}

void zan_DrawIcon(zan_CGraphicsContext& iContext, const zan_CIcon& iIcon, const zan_SPoint& iPoint,
                  std::uint16_t iPlacement, std::int32_t iPaintMode, const zan_SPoint& iSize) {
    if (iPaintMode == 0 || !iIcon.IsValid()) {
        return;
    }
    zan_SPoint size = iSize;
    // A size with a zero, negative, infinite or NaN component is replaced as a whole by the icon's
    // own size; a width of 32 with a height of 0 does not keep the 32.
    if (!(std::isfinite(size.h) && std::isfinite(size.v) && size.h > 0.0 && size.v > 0.0)) {
        size = iIcon.GetSize();
    }
    zan_SRect rect(iPoint.h, iPoint.v, iPoint.h + size.h, iPoint.v + size.v);
    // The rectangle starts with its top left corner on the point, and the placement then shifts it
    // relative to that same point.
    rect.AlignToAnchor(iPoint, iPlacement);
    zan_DrawIcon(iContext, iIcon.GetHandle(), rect);
}

void zan_DrawTextAt(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_SPoint& iPoint,
                    const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                    std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (iPaintMode == 0 || iText.IsEmpty() || device == nullptr) {
        return;
    }
    // The font has to be selected before the measurements below, which read whatever font the
    // device holds.
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, iStyle, iPaintMode);
    zan_SPoint size = zan_kZeroPoint;
    double ascent = 0.0;
    if (iAlignment.NeedsTextSize()) {
        size = PrivMeasureSelected(iContext, iText);
    }
    if (iAlignment.NeedsAscent()) {
        zan_win_STextMetric metric;
        device->GetTextMetrics(metric);
        // Metrics come in device units, while the point is still in context units. An ascent of 24
        // at a vertical scale of 2 becomes 12.
        ascent = metric.ascent / iContext.GetTransform().GetScaleV();
    }
    zan_SPoint point = iPoint;
    // Size, ascent and point are all in context units here, so the adjustment must come before the
    // point is mapped.
    iAlignment.AdjustDrawPoint(size, ascent, point);
    const int previousAlign = device->SetTextAlign(PrivPlatformTextAlign(iAlignment));
    iContext.MapPoint(point);
    const zan_win_SIntPoint at = point.ToIntPoint();
    device->TextOut(at.x, at.y, iText.View());
    device->SetTextAlign(previousAlign);
}

void zan_DrawTextInBox(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_SRect& iRect,
                       const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                       std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (iPaintMode == 0 || iText.IsEmpty() || device == nullptr) {
        return;
    }
    const zan_CGdiStateSaver saver(iContext, iFill, iPen, iStyle, iPaintMode);
    zan_SRect rect = iRect;
    iContext.MapRect(rect);
    rect.Normalize();
    // DrawText receives this local box by reference, so the caller's rectangle is unaffected by
    // the call.
    zan_win_SIntRect box = rect.ToIntRect();
    int flags = zan_win_UGdi::kDrawTextWordBreak;
    // A kind that is not tested here adds no flag and leaves the device's default placement for
    // that axis.
    if (iAlignment.GetHorizontalKind() == zan_kTextRight) {
        flags |= zan_win_UGdi::kDrawTextRight;
    } else if (iAlignment.GetHorizontalKind() == zan_kTextCenter) {
        flags |= zan_win_UGdi::kDrawTextCenter;
    }
    if (iAlignment.GetVerticalKind() == zan_kTextBottom) {
        flags |= zan_win_UGdi::kDrawTextBottom;
    } else if (iAlignment.GetVerticalKind() == zan_kTextMiddle) {
        flags |= zan_win_UGdi::kDrawTextVCenter;
    }
    device->DrawText(iText.View(), box, flags);
}

zan_SPoint zan_MeasureText(zan_CGraphicsContext& iContext, const zan_CString& iText,
                           const zan_STextStyle& iStyle) {
    // Measuring needs only the font, so this saver takes the text style without a fill or pen.
    const zan_CGdiStateSaver saver(iContext, iStyle);
    return PrivMeasureSelected(iContext, iText);
}

void zan_MeasureText(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_STextStyle& iStyle,
                     zan_SPoint& oSize) {
    oSize = zan_MeasureText(iContext, iText, iStyle);
}

zan_SPoint zan_MeasureTextOnScreen(const zan_CString& iText, const zan_STextStyle& iStyle) {
    // Text can be measured without a view at hand by wrapping the shared temporary canvas in a
    // context for the length of the call.
    zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
    return zan_MeasureText(context, iText, iStyle);
}

void zan_MeasureTextOnScreen(const zan_CString& iText, const zan_STextStyle& iStyle, zan_SPoint& oSize) {
    oSize = zan_MeasureTextOnScreen(iText, iStyle);
}

zan_SPoint zan_MeasureWrappedText(zan_CGraphicsContext& iContext, const zan_CString& iText, double iWidth,
                                  const zan_STextStyle& iStyle) {
    zan_win_CDeviceContext* device = iContext.GetDevice();
    if (iText.IsEmpty() || device == nullptr) {
        return zan_kZeroPoint;
    }
    const zan_CGdiStateSaver saver(iContext, iStyle);
    // The width in whole device units, as the drawn box gets it.
    zan_SRect rect(0.0, 0.0, iWidth, 0.0);
    iContext.MapRect(rect);
    rect.Normalize();
    zan_win_SIntRect box = rect.ToIntRect();
    // The height starts at zero and is filled in by the calculation, which draws nothing. The
    // width is read back from the box too, so the result can differ from iWidth.
    box.bottom = box.top;
    (void)device->DrawText(iText.View(), box,
                           zan_win_UGdi::kDrawTextWordBreak | zan_win_UGdi::kDrawTextCalcRect);
    zan_SPoint size(box.right - box.left, box.bottom - box.top);
    iContext.InverseScaleVector(size);
    return size;
}

zan_SPoint zan_MeasureWrappedTextOnScreen(const zan_CString& iText, double iWidth,
                                          const zan_STextStyle& iStyle) {
    zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
    return zan_MeasureWrappedText(context, iText, iWidth, iStyle);
}

void zan_TruncateTextToWidth(zan_CGraphicsContext& iContext, double iWidth, const zan_STextStyle& iStyle,
                             zan_CString& ioText) {
    if (ioText.IsEmpty()) {
        return;
    }
    const zan_CGdiStateSaver saver(iContext, iStyle);
    // Text that already fits returns unchanged, without dots. From here on the whole text is known
    // to be too wide, which is why its full length is not among the cuts.
    if (PrivMeasureSelected(iContext, ioText).h <= iWidth) {
        return;
    }
    // Character boundaries of the UTF-8 text: the longest prefix whose text with "..." fits wins. The
    // empty prefix is always one, also for a text that opens with stray continuation bytes (or holds
    // nothing else).
    const std::string_view text = ioText.View();
    std::vector<std::int32_t> cuts{0};
    for (std::size_t i = 1; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the top bits 10, and a cut before one would split a
        // character. The bytes 61 C3 A9 62 give the cuts 0, 1 and 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            cuts.push_back(static_cast<std::int32_t>(i));
        }
    }
    // The dots are measured together with the prefix, so the accepted text as a whole keeps to the
    // width.
    const auto fits = [&](std::int32_t iCut) {
        zan_CString candidate(text.data(), iCut);
        candidate.Append("...");
        return PrivMeasureSelected(iContext, candidate).h <= iWidth;
    };
    std::size_t low = 0; // cuts[low] fits (when any does)
    // Not even the dots fit, so the text becomes empty. This test also establishes the starting
    // condition of the search, that the cut at low fits.
    if (!fits(cuts[0])) {
        ioText.Clear();
        return;
    }
    std::size_t high = cuts.size(); // no cut at or beyond high is known to fit
    // Halves the range until low and high are neighbours, taking longer prefixes to be wider. With
    // cuts 0, 1 and 3 where only the first two fit, middle is 1 and low becomes 1, then middle is
    // 2 and high becomes 2, so one byte is kept.
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (fits(cuts[middle])) {
            low = middle;
        } else {
            high = middle;
        }
    }
    // Built in a separate string because text is a view into ioText, which must not change until
    // the prefix has been copied.
    zan_CString result(text.data(), cuts[low]);
    result.Append("...");
    ioText = result;
}
