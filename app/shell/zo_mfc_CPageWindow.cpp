// zo_mfc_CPageWindow: the page of a document window, on which the document's frames lie.
#include "zo_mfc_CPageWindow.h"

#include "framework/graphics/zan_CPaintCanvas.h"
#include "platform/zan_win_CDeviceContext.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

zo_mfc_CPageWindow::zo_mfc_CPageWindow(QWidget* iParent)
    : zan_win_CWnd(iParent),
      mFrames(std::make_unique<cdc_COverlapFrameContainer>(GetHandle(), zan_SRect(0, 0, 32000, 32000))) {
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

zo_mfc_CPageWindow::~zo_mfc_CPageWindow() {
    mFrames->DeselectAllFrames();
    mFrames.reset();
}

void zo_mfc_CPageWindow::UpdatePageSize() {
    const zan_SPoint extent = mFrames->GetPageExtent();
    setMinimumSize(std::max(kMinimumWidth, static_cast<int>(extent.h) + 1),
                   std::max(kMinimumHeight, static_cast<int>(extent.v) + 1));
    InvalidateArea(rect());
}

void zo_mfc_CPageWindow::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& /*iArea*/) {
    {
        QPainter painter(&ioSurface.GetImage());
        painter.fillRect(ioSurface.GetImage().rect(), Qt::white);
    }
    zan_win_CDeviceContext device(ioSurface);
    zan_CPaintCanvas canvas(device);
    mFrames->DrawFrames(canvas);
}
