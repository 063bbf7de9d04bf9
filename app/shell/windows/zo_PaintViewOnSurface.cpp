// zo_PaintViewOnSurface: draws a window's view tree onto the window's image surface.
#include "zo_PaintViewOnSurface.h"

#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/views/zan_CView.h"
#include "platform/zan_win_CDeviceContext.h"

void zo_PaintViewOnSurface(zan_win_CImageSurface& ioSurface, zan_CView* iView) {
    if (iView == nullptr) {
        return;
    }
    zan_win_CDeviceContext device(ioSurface);
    zan_CPaintCanvas canvas(device);
    (void)iView->DrawIfVisible(canvas);
}
