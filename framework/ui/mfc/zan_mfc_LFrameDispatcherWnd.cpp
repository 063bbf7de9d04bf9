// zan_mfc_LFrameDispatcherWnd: a framework window that hosts component frames through a frame container.
#include "zan_mfc_LFrameDispatcherWnd.h"

#include "zan_mfc_COleDropTarget.h"

#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_UGeometry.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CRegion.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CControlHelper.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "platform/zan_win_UGdi.h"

zan_MEventFrame* zan_mfc_FrameOfControlWindow(zan_HWND iControl) {
    zan_CControlHelper* helper = zan_CControlHelper::FromWindow(iControl);
    zan_CView* view = helper != nullptr ? helper->GetControlView() : nullptr;
    return view != nullptr ? dynamic_cast<zan_CFrameView*>(view->GetFrameView()) : nullptr;
}

void zan_mfc_DrawContainerFrames(cdc_MFrameContainer* ioContainer, zan_CCanvas& ioCanvas,
                                 const zan_SPoint& iScrollOrigin) {
    if (ioContainer == nullptr) {
        return;
    }
    zan_win_CDeviceContext* device = ioCanvas.GetHDC();
    if (ioCanvas.IsPrinting()) {
        // The frames lie in window coordinates, which the screen shows unshifted; a printed page starts
        // at the page's origin, so there the frames move by the origin mapped to device units less the
        // origin itself.
        zan_win_SIntPoint saved{0, 0};
        if (device != nullptr) {
            zan_SPoint t = iScrollOrigin;
            ioCanvas.GetTransform().MapPoint(t);
            saved = device->GetViewportOrg();
            device->SetViewportOrg(saved.x + zan_ToDeviceInt(t.h - iScrollOrigin.h),
                                   saved.y + zan_ToDeviceInt(t.v - iScrollOrigin.v));
        }
        ioContainer->DrawFrames(ioCanvas);
        if (device != nullptr) {
            device->SetViewportOrg(saved.x, saved.y);
        }
        return;
    }
    ioContainer->DrawFrames(ioCanvas);
    zan_CRegion covered;
    ioContainer->GetFramesRegion(covered);
    if (!covered.IsEmpty() && device != nullptr && covered.GetHandle() != nullptr) {
        device->ExtSelectClipRgn(*covered.GetHandle(), zan_win_UGdi::kRgnDiff);
    }
}

void zan_mfc_FillWindowBackground(zan_CCanvas& ioCanvas) {
    if (ioCanvas.IsPrinting()) {
        return;
    }
    zan_CGraphicsContext context(ioCanvas);
    const zan_SFillStyle fill(zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255),
                              zan_kFillOpaque);
    zan_DrawRect(context, ioCanvas.GetBounds(), 2, fill, zan_SPenStyle());
}

void zan_mfc_SDropTargetDeleter::operator()(zan_mfc_COleDropTarget* iTarget) const {
    delete iTarget;
}

zan_mfc_DropTargetPtr zan_mfc_MakeDropTarget(std::unique_ptr<cdc_MContainerDropHandler> iHandler,
                                             QWidget* iWindow) {
    zan_mfc_DropTargetPtr target(
        new zan_mfc_COleDropTarget(std::move(iHandler), zan_mfc_COleDropTarget::SDefaults{}));
    target->Register(iWindow);
    return target;
}
