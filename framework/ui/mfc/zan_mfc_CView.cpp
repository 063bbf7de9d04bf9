// zan_mfc_CView: the document view window: a scrolling framework window that hosts component frames.
#include "zan_mfc_CView.h"

#include "zan_CPrivWinScrollBarHelper.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/ui/zan_CControlHelper.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CFrameView.h"
#include "framework/ui/zan_CScrollBar.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace UM = zan_win_UMessages;

zan_mfc_CView::zan_mfc_CView(bool iAcceptsDrops, QWidget* iParent) : mAcceptsDrops(iAcceptsDrops) {
    if (iParent != nullptr) {
        setParent(iParent);
    }
}

zan_mfc_CView::~zan_mfc_CView() {
    mTargetFrame = nullptr;
    mFrameContainer.reset();
}

void zan_mfc_CView::InitialUpdate() {
    if (!mFrameContainer) {
        mFrameContainer = CreateFrameContainer(zan_SRect(0, 0, width(), height()));
    }
    setAcceptDrops(mAcceptsDrops);
}

cdc_MFrameContainer* zan_mfc_CView::ContainerAtPoint(const zan_SPoint& iPoint) {
    if (!mFrameContainer) {
        return nullptr;
    }
    const zan_SRect bounds = mFrameContainer->GetBounds();
    const bool inside = iPoint.h >= bounds.left && iPoint.h <= bounds.right && iPoint.v >= bounds.top &&
                        iPoint.v <= bounds.bottom;
    return inside ? mFrameContainer.get() : nullptr;
}

cdc_MFrameContainer* zan_mfc_CView::ContainerOfFrame(const zan_MEventFrame* iFrame) {
    return mFrameContainer && iFrame != nullptr && mFrameContainer->ContainsFrame(iFrame)
               ? mFrameContainer.get()
               : nullptr;
}

void zan_mfc_CView::SetTargetFrame(zan_MEventFrame* iFrame) {
    if (iFrame == nullptr || ContainerOfFrame(iFrame) != nullptr) {
        mTargetFrame = iFrame;
    }
}

// Events.

bool zan_mfc_CView::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    if (zan_MEventFrame* override = GetEventFrameOverride()) {
        (void) override;
        return false;
    }
    if (!mFrameContainer || mTargetFrame == nullptr || ContainerOfFrame(mTargetFrame) == nullptr) {
        return false;
    }
    zan_CEventDispatcher* dispatcher = mTargetFrame->GetEventDispatcher();
    return dispatcher != nullptr && dispatcher->Dispatch(iKind, iMessage, iMessage.hwnd, mTargetFrame);
}

bool zan_mfc_CView::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                       const zan_SPoint& iPoint) {
    cdc_MFrameContainer* container = ContainerAtPoint(iPoint);
    if (container == nullptr) {
        return false;
    }
    const zan_SRect bounds = container->GetBounds();
    zan_MEventFrame* frame = container->FrameAt(zan_SPoint(iPoint.h - bounds.left, iPoint.v - bounds.top));
    if (frame == nullptr) {
        return false;
    }
    if (iKind == zan_kEventMouseDown) {
        mTargetFrame = frame;
    }
    zan_CEventDispatcher* dispatcher = frame->GetEventDispatcher();
    return dispatcher != nullptr && dispatcher->DispatchMouse(iKind, iMessage, iMessage.hwnd, frame, iPoint);
}

bool zan_mfc_CView::HandleScrollMessage(const zan_win_SMessage& iMessage) {
    const bool scroll = iMessage.message == UM::kHScroll || iMessage.message == UM::kVScroll;
    if (iMessage.lParam == 0) {
        return scroll && PrivScrollByCode(iMessage.message == UM::kVScroll, UM::LoWord(iMessage.wParam),
                                          static_cast<std::int16_t>(UM::HiWord(iMessage.wParam)));
    }
    // A control inside a frame: that frame becomes its container's target before the control acts.
    const auto control = reinterpret_cast<zan_HWND>(iMessage.lParam);
    if (auto* helper = dynamic_cast<zan_CPrivWinScrollBarHelper*>(zan_CControlHelper::FromWindow(control))) {
        if (auto* frame = dynamic_cast<zan_CFrameView*>(helper->GetView()->GetFrameView())) {
            SetTargetFrame(frame);
        }
    }
    return zan_IsWindow(control) &&
           zan_SendMessage(control, iMessage.message, iMessage.wParam, iMessage.lParam) == 0;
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

// Menus.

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

void zan_mfc_CView::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) {
    const zan_SColor color = zan_GetSystemColors().GetWindowColor();
    QPainter painter(&ioSurface.GetImage());
    painter.fillRect(QRect(iArea.left, iArea.top, iArea.right - iArea.left, iArea.bottom - iArea.top),
                     QColor(color.GetRed(), color.GetGreen(), color.GetBlue()));
}
