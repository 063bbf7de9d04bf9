// zo_DrawInvertedLine: the inverting feedback line of the case table's size and drop trackers.
#include "zo_InvertedLine.h"

#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

// Draws feedback lines directly on a window's surface and converts points between two views of one
// window. The line is recorded nowhere, so a caller erases it by repeating the call with the same
// points and pen width.
void zo_DrawInvertedLine(zan_HWND iWindow, const zan_CView& iView, const zan_SPoint& iFrom, const zan_SPoint& iTo,
                         std::int32_t iPenWidth) {
    zan_win_CImageSurface* surface = zan_GetWindowSurface(iWindow);
    if (surface == nullptr || surface->GetWidth() <= 0 || surface->GetHeight() <= 0)
        return;
    zan_CWindowCanvas canvas(*surface);
    zan_CViewContext context(canvas, iView);
    zan_SRect bounds;
    iView.GetLocalBounds(bounds);
    // Named so that it lives until the line is drawn; an unnamed temporary would be gone before
    // zan_DrawLine runs.
    const zan_CClipSaver clip(context, bounds);
    zan_SPenStyle pen = zan_kDefaultPen;
    pen.mWidth = iPenWidth;
    zan_DrawLine(context, iFrom, iTo, 2, zan_kInvertingFillStyle, pen);
}

// Goes by way of window coordinates, so both views must lie in the same window.
zan_SPoint zo_ConvertViewPoint(const zan_CView& iFrom, const zan_CView& iTo, zan_SPoint iPoint) {
    iFrom.LocalToWindow(iPoint);
    iTo.WindowToLocal(iPoint);
    return iPoint;
}
