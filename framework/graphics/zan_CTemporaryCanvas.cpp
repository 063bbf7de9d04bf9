// zan_CTemporaryCanvas: a canvas on a temporary display device context, for measuring.
#include "zan_CTemporaryCanvas.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

zan_CTemporaryCanvas::zan_CTemporaryCanvas()
    : zan_CCanvas(nullptr), mSurface(std::make_unique<zan_win_CImageSurface>(1, 1)),
      mOwnedDevice(std::make_unique<zan_win_CDeviceContext>(*mSurface)) {
    PrivAttachDevice(mOwnedDevice.get());
}

zan_CTemporaryCanvas::~zan_CTemporaryCanvas() {
    mOwnedDevice.reset();
}
