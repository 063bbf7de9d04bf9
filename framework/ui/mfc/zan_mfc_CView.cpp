// zan_mfc_CView: the document view window: a scrolling framework window that hosts component frames.
#include "zan_mfc_CView.h"

#include "zan_mfc_COleDropTarget.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CControlHelper.h"
#include "framework/ui/zan_CFrameView.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

#include <algorithm>
#include <cmath>

namespace UM = zan_win_UMessages;

zan_mfc_CView::zan_mfc_CView(bool iAcceptsDrops, QWidget* iParent) : mAcceptsDrops(iAcceptsDrops) {
    if (iParent != nullptr) {
        setParent(iParent);
    }
}

zan_mfc_CView::~zan_mfc_CView() {
    mFrameContainer.reset();
    mDropTarget.reset();
}

void zan_mfc_CView::InitialUpdate() {
    if (!mFrameContainer) {
        mFrameContainer = CreateFrameContainer(zan_SRect(0, 0, width(), height()));
    }
    if (mAcceptsDrops && !mDropTarget) {
        if (std::unique_ptr<cdc_MContainerDropHandler> handler = CreateDropHandler()) {
            mDropTarget = std::make_unique<zan_mfc_COleDropTarget>(std::move(handler),
                                                                   zan_mfc_COleDropTarget::SDefaults{});
            mDropTarget->Register(this);
        }
    }
}

cdc_MFrameContainer* zan_mfc_CView::ContainerAtPoint(const zan_SPoint& iPoint) {
    return mFrameContainer && mFrameContainer->GetBounds().Contains(iPoint) ? mFrameContainer.get() : nullptr;
}

cdc_MFrameContainer* zan_mfc_CView::ContainerOfFrame(const zan_MEventFrame* iFrame) {
    return mFrameContainer && iFrame != nullptr && mFrameContainer->ContainsFrame(iFrame)
               ? mFrameContainer.get()
               : nullptr;
}

zan_MEventFrame* zan_mfc_CView::GetTargetFrame() const {
    return mFrameContainer ? mFrameContainer->GetTargetFrame() : nullptr;
}

void zan_mfc_CView::SetTargetFrame(zan_MEventFrame* iFrame) {
    if (mFrameContainer && (iFrame == nullptr || ContainerOfFrame(iFrame) != nullptr)) {
        mFrameContainer->SetTargetFrame(iFrame);
    }
}

// Events.

bool zan_mfc_CView::HandleActivateMessage(const zan_win_SMessage& iMessage) {
    if (zan_CSystemEvent::IsActivating(iMessage)) {
        BroadcastEvent(zan_kEventActivate, iMessage);
    }
    return false;
}

bool zan_mfc_CView::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    if (zan_MEventFrame* override = GetEventFrameOverride()) {
        return DispatchToOverrideFrame(iKind, iMessage, override);
    }
    return mFrameContainer && mFrameContainer->DispatchToTarget(iKind, iMessage, iMessage.hwnd);
}

bool zan_mfc_CView::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                       const zan_SPoint& iPoint) {
    cdc_MFrameContainer* container = ContainerAtPoint(iPoint);
    return container != nullptr && container->DispatchMouseAt(iKind, iMessage, iMessage.hwnd, iPoint);
}

bool zan_mfc_CView::DispatchEventToFrame(int iKind, const zan_win_SMessage& iMessage,
                                         zan_MEventFrame* iFrame) {
    cdc_MFrameContainer* container = ContainerOfFrame(iFrame);
    return container != nullptr && container->DispatchToEventFrame(iKind, iMessage, iMessage.hwnd, iFrame);
}

bool zan_mfc_CView::BroadcastEvent(int iKind, const zan_win_SMessage& iMessage) {
    cdc_MFrameContainer* container = GetFrameContainer();
    return container != nullptr && container->BroadcastEvent(iKind, iMessage, iMessage.hwnd);
}

bool zan_mfc_CView::HandleScrollMessage(const zan_win_SMessage& iMessage) {
    const bool scroll = iMessage.message == UM::kHScroll || iMessage.message == UM::kVScroll;
    if (iMessage.lParam == 0) {
        return scroll && PrivScrollByCode(iMessage.message == UM::kVScroll, UM::LoWord(iMessage.wParam),
                                          static_cast<std::int16_t>(UM::HiWord(iMessage.wParam)));
    }
    // A control inside a frame: that frame becomes its container's target before the control acts.
    const auto control = reinterpret_cast<zan_HWND>(iMessage.lParam);
    zan_MEventFrame* frame = nullptr;
    if (zan_CControlHelper* helper = zan_CControlHelper::FromWindow(control)) {
        if (zan_CView* view = helper->GetControlView()) {
            frame = dynamic_cast<zan_CFrameView*>(view->GetFrameView());
        }
        if (frame != nullptr && ContainerOfFrame(frame) != nullptr) {
            SetTargetFrame(frame);
        }
    }
    if (zan_IsWindow(control) &&
        zan_SendMessage(control, iMessage.message, iMessage.wParam, iMessage.lParam) == 0) {
        return true;
    }
    return frame != nullptr && DispatchEventToFrame(zan_kEventControlMessage, iMessage, frame);
}

// Scrolling.

void zan_mfc_CView::SetTotalSize(const zan_SPoint& iSize) {
    mTotalSize = iSize;
    ScrollByAmount(0, 0);
}

bool zan_mfc_CView::ScrollByAmount(int iDx, int iDy) {
    const double maxH = std::max(0.0, mTotalSize.h - width());
    const double maxV = std::max(0.0, mTotalSize.v - height());
    const zan_SPoint next(std::clamp(mScrollPosition.h + iDx, 0.0, maxH),
                          std::clamp(mScrollPosition.v + iDy, 0.0, maxV));
    if (next == mScrollPosition) {
        return false;
    }
    const zan_SPoint delta(next.h - mScrollPosition.h, next.v - mScrollPosition.v);
    mScrollPosition = next;
    PageScrolled(delta);
    InvalidateArea(rect());
    return true;
}

bool zan_mfc_CView::PrivScrollByCode(bool iVertical, int iCode, int iThumb) {
    // The page is a tenth of the total size and a line a tenth of the page, as the scroll view's defaults.
    const double total = iVertical ? mTotalSize.v : mTotalSize.h;
    const int page = std::max(1, static_cast<int>(total / 10.0));
    const int line = std::max(1, page / 10);
    const double position = iVertical ? mScrollPosition.v : mScrollPosition.h;
    int delta = 0;
    switch (iCode) {
    case UM::kSbLineUp:
        delta = -line;
        break;
    case UM::kSbLineDown:
        delta = line;
        break;
    case UM::kSbPageUp:
        delta = -page;
        break;
    case UM::kSbPageDown:
        delta = page;
        break;
    case UM::kSbThumbPosition:
    case UM::kSbThumbTrack:
        delta = iThumb - static_cast<int>(position);
        break;
    case UM::kSbTop:
        delta = -static_cast<int>(position);
        break;
    case UM::kSbBottom:
        delta = static_cast<int>(total);
        break;
    default:
        return false;
    }
    ScrollByAmount(iVertical ? 0 : delta, iVertical ? delta : 0);
    return true;
}

void zan_mfc_CView::ScrollRectIntoView(const zan_SRect& iRect) {
    const zan_SRect page(-mScrollPosition.h, -mScrollPosition.v, mTotalSize.h - mScrollPosition.h,
                         mTotalSize.v - mScrollPosition.v);
    zan_SRect r(std::max(iRect.left, page.left), std::max(iRect.top, page.top),
                std::min(iRect.right, page.right), std::min(iRect.bottom, page.bottom));
    if (r.left >= r.right || r.top >= r.bottom || !std::isfinite(r.left) || !std::isfinite(r.top) ||
        !std::isfinite(r.right) || !std::isfinite(r.bottom)) {
        return;
    }
    const zan_SRect c(0, 0, width(), height());
    const auto edge = [](double iLow, double iHigh, double iClientLow, double iClientHigh) {
        int d = 0;
        if (iLow < iClientLow) {
            d = static_cast<int>(iLow - iClientLow - 5);
        }
        if (iHigh > iClientHigh) {
            d = static_cast<int>(d + (iHigh - iClientHigh + 5));
        }
        return d;
    };
    const int dx = edge(r.left, r.right, c.left, c.right);
    const int dy = edge(r.top, r.bottom, c.top, c.bottom);
    if (dx != 0 || dy != 0) {
        ScrollByAmount(dx, dy);
    }
}

// Documents and menus.

zan_MComponentOwner* zan_mfc_CView::FindDocument() const {
    for (const QWidget* window = this; window != nullptr; window = window->parentWidget()) {
        const auto* view = dynamic_cast<const zan_mfc_CView*>(window);
        if (view == nullptr) {
            break;
        }
        if (view->mDocument != nullptr) {
            return view->mDocument;
        }
    }
    return nullptr;
}

zan_CUndoHistory* zan_mfc_CView::GetUndoHistory() {
    zan_MComponentOwner* document = FindDocument();
    return document != nullptr ? document->GetUndoHistory() : nullptr;
}

bool zan_mfc_CView::PrepareMenuBar(zan_CMenuBar* ioMenuBar) {
    if (ioMenuBar == nullptr) {
        return false;
    }
    ioMenuBar->DisableNonStandardItems();
    zan_CUndoHistory* history = GetUndoHistory();
    if (history == nullptr) {
        return false;
    }
    zan_CString undo;
    zan_CString redo;
    history->GetMenuTexts(undo, redo);
    ioMenuBar->SetItemText(57643, undo);
    ioMenuBar->EnableItem(57643, history->CanUndo());
    ioMenuBar->SetItemText(57644, redo);
    ioMenuBar->EnableItem(57644, history->CanRedo());
    return false;
}

bool zan_mfc_CView::DoMenuCommand(std::uint16_t iCommandId) {
    if (iCommandId != 57643 && iCommandId != 57644) {
        return false;
    }
    zan_CUndoHistory* history = GetUndoHistory();
    if (history == nullptr) {
        return false;
    }
    if (iCommandId == 57643) {
        history->Undo();
    } else {
        history->Redo();
    }
    return true;
}

// Painting.

void zan_mfc_CView::OnDraw(zan_CCanvas& ioCanvas) {
    zan_CRegion covered;
    zan_win_CDeviceContext* device = ioCanvas.GetHDC();
    if (mFrameContainer) {
        // The frames lie in window coordinates, which the screen shows unshifted; a printed page starts
        // at the page's origin, so there the frames move by the origin mapped to device units less the
        // origin itself.
        zan_win_SIntPoint saved{0, 0};
        const bool shift = ioCanvas.IsPrinting() && device != nullptr;
        if (shift) {
            zan_SPoint t = GetScrollOrigin();
            ioCanvas.GetTransform().MapPoint(t);
            const zan_SPoint o = GetScrollOrigin();
            saved = device->GetViewportOrg();
            device->SetViewportOrg(saved.x + static_cast<std::int32_t>(t.h - o.h),
                                   saved.y + static_cast<std::int32_t>(t.v - o.v));
        }
        mFrameContainer->DrawFrames(ioCanvas);
        if (shift) {
            device->SetViewportOrg(saved.x, saved.y);
        } else {
            mFrameContainer->GetFramesRegion(covered);
        }
    }
    if (!covered.IsEmpty() && device != nullptr && covered.GetHandle() != nullptr) {
        device->ExtSelectClipRgn(*covered.GetHandle(), zan_win_UGdi::kRgnDiff);
    }
    DrawBackground(ioCanvas);
}

void zan_mfc_CView::DrawBackground(zan_CCanvas& ioCanvas) {
    if (ioCanvas.IsPrinting()) {
        return;
    }
    zan_CGraphicsContext context(ioCanvas);
    const zan_SFillStyle fill(zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255),
                              zan_kFillOpaque);
    zan_DrawRect(context, ioCanvas.GetBounds(), 2, fill, zan_SPenStyle());
}

void zan_mfc_CView::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) {
    zan_win_CDeviceContext device(ioSurface);
    device.IntersectClipRect(iArea.left, iArea.top, iArea.right, iArea.bottom);
    zan_CPaintCanvas canvas(device);
    OnDraw(canvas);
}
