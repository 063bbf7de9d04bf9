// zan_CPictureCanvas: a canvas recording a picture.
#include "zan_CPictureCanvas.h"

zan_CPictureCanvas::zan_CPictureCanvas(zan_win_CDeviceContext& iDevice, const zan_SPoint& iSize)
    : zan_CCanvas(&iDevice, iSize) {}

zan_CPictureCanvas::~zan_CPictureCanvas() = default;
