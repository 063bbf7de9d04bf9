// zan_COffscreenFrame: a component frame that draws its views through a kept offscreen bitmap.
#include "zan_COffscreenFrame.h"

#include "framework/graphics/zan_COffscreenCanvas.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <exception>

// Draws a frame's views into a kept bitmap and copies that to the screen, so a repaint can skip
// the views. DrawSubViews chooses between the direct and the buffered path, and mCachedRect
// records which part of the bitmap can be reused. DropBuffer resets bitmap and rectangle together
// after a resize or a failed draw.
zan_COffscreenFrame::zan_COffscreenFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {}

zan_COffscreenFrame::zan_COffscreenFrame(zan_CComponent& iComponent, zan_HWND iWindow,
                                         const zan_SRect& iBounds)
    : zan_CComponentFrame(iComponent, iWindow, iBounds, false) {}

zan_COffscreenFrame::~zan_COffscreenFrame() {
    mBitmap.reset();
}

void zan_COffscreenFrame::SizeChanged(const zan_SPoint& iOldSize) {
    DropBuffer();
    zan_CComponentFrame::SizeChanged(iOldSize);
}

void zan_COffscreenFrame::DropBuffer() {
    mBitmap.reset();
    mCachedRect.SetEmpty();
}

void zan_COffscreenFrame::DrawSubViews(zan_CCanvas& ioCanvas) {
    if (!ioCanvas.IsScreen() || !mOffscreenEnabled) {
        zan_CComponentFrame::DrawSubViews(ioCanvas);
        return;
    }
    try {
        PrivDrawThroughBuffer(ioCanvas);
    } catch (const std::exception&) {
        // What the bitmap holds is unknown now.
        DropBuffer();
        zan_CComponentFrame::DrawSubViews(ioCanvas);
    }
}

void zan_COffscreenFrame::PrivDrawThroughBuffer(zan_CCanvas& ioCanvas) {
    zan_SRect rect;
    GetFrameInWindow(rect);
    if (!mBitmap) {
        mBitmap = zan_MakeOffscreenBitmap(ioCanvas, rect);
        // Nothing has been drawn into a new bitmap, so an old area left here could pass the test
        // below and skip the views.
        mCachedRect.SetEmpty();
    }
    zan_COffscreenCanvas offscreen(ioCanvas, *mBitmap, rect);
    const zan_SRect device = offscreen.GetDeviceBounds();
    // With (0, 0, 100, 50) kept, a request for (10, 10, 40, 30) only copies; one reaching to 120
    // draws the views again.
    if (!mCachedRect.ContainsRect(device)) {
        // Views draw over what is there: start again from the white of a new bitmap.
        if (zan_win_CDeviceContext* bitmap = offscreen.GetHDC()) {
            const zan_win_SIntRect area = device.ToIntRect();
            (void)bitmap->PatBlt(area.left, area.top, area.Width(), area.Height(), zan_win_UGdi::kWhiteness);
        }
        zan_CComponentFrame::DrawSubViews(offscreen);
        // Replaced rather than joined with the old area, since a rectangle around both could
        // include parts never drawn.
        mCachedRect = device;
    }
    offscreen.CopyToDestination();
}
