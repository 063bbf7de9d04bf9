// zan_CPaintCanvas: a canvas on the device context handed to a paint handler, printing included.
#include "zan_CPaintCanvas.h"

zan_CPaintCanvas::zan_CPaintCanvas(zan_win_CDeviceContext& iDevice) : zan_CCanvas(&iDevice) {}

zan_CPaintCanvas::~zan_CPaintCanvas() = default;
