// zan_mfc_CView: the document view window: a scrolling framework window that hosts component frames.
#include "zan_mfc_CView.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MComponentOwner.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "framework/core/zan_CoreCodes.h"

#include <algorithm>
#include <cmath>

namespace UM = zan_win_UMessages;

// Keeps a scroll position over a total size, hosts one frame container, and routes undo and redo
// to the nearest document. Scroll requests, whether from bar messages, codes or a rectangle to
// reveal, become a pixel delta that ends in ScrollByAmount, where the position is clamped, stored
// and announced through PageScrolled. The container exists only after InitialUpdate, and until
// then the container queries answer null and SetTargetFrame does nothing. Undo and redo look the
// document up on each use through the chain of parent views.
zan_mfc_CView::zan_mfc_CView(bool iAcceptsDrops, QWidget* iParent)
    : zan_mfc_LFrameDispatcherWnd(iAcceptsDrops) {
    if (iParent != nullptr) {
        setParent(iParent);
    }
}

zan_mfc_CView::~zan_mfc_CView() {
    // Destroyed here, while the view's other members still exist, and not during the member
    // teardown that follows.
    mFrameContainer.reset();
}

void zan_mfc_CView::InitialUpdate() {
    // The container is created once, at the size the window has on the first call; later calls
    // keep it and only run OnInitialUpdate again.
    if (!mFrameContainer) {
        mFrameContainer = CreateFrameContainer(zan_SRect(0, 0, width(), height()));
    }
    OnInitialUpdate();
}

cdc_MFrameContainer* zan_mfc_CView::ContainerAtPoint(const zan_SPoint& iPoint) {
    return mFrameContainer && mFrameContainer->GetBounds().Contains(iPoint) ? mFrameContainer.get() : nullptr;
}

cdc_MFrameContainer* zan_mfc_CView::ContainerOfFrame(const zan_MEventFrame* iFrame) {
    return mFrameContainer && iFrame != nullptr && mFrameContainer->ContainsFrame(iFrame)
               ? mFrameContainer.get()
               : nullptr;
}

void zan_mfc_CView::SetTargetFrame(zan_MEventFrame* iFrame) {
    // Null clears the target. A frame the container does not hold is ignored, and the current
    // target stays.
    if (mFrameContainer && (iFrame == nullptr || ContainerOfFrame(iFrame) != nullptr)) {
        mFrameContainer->SetTargetFrame(iFrame);
    }
}

// Events.

bool zan_mfc_CView::HandleScrollMessage(const zan_win_SMessage& iMessage) {
    // A zero lParam marks a message from the window's own scroll bar; those of separate scroll bar
    // controls go to the base. The thumb position is the high word read as signed, so 0xFFFB
    // arrives as -5.
    if (iMessage.lParam == 0) {
        const bool scroll = iMessage.message == UM::kHScroll || iMessage.message == UM::kVScroll;
        return scroll && PrivScrollByCode(iMessage.message == UM::kVScroll, UM::LoWord(iMessage.wParam),
                                          static_cast<std::int16_t>(UM::HiWord(iMessage.wParam)));
    }
    return zan_mfc_LFrameDispatcherWnd::HandleScrollMessage(iMessage);
}

// Scrolling.

void zan_mfc_CView::SetTotalSize(const zan_SPoint& iSize) {
    mTotalSize = iSize;
    // A zero move clamps the old position to the new size. If the total height drops from 1000 to
    // 300 in a window 200 high, a position of 500 becomes 100.
    ScrollByAmount(0, 0);
}

zan_SPoint zan_mfc_CView::PrivScrolledBy(int iDx, int iDy) const {
    // The furthest position is where the content's end meets the window's edge. Content smaller
    // than the window gives 0, which also keeps the clamp's bounds in order.
    const double maxH = std::max(0.0, mTotalSize.h - width());
    const double maxV = std::max(0.0, mTotalSize.v - height());
    return {std::clamp(mScrollPosition.h + iDx, 0.0, maxH), std::clamp(mScrollPosition.v + iDy, 0.0, maxV)};
}

bool zan_mfc_CView::ScrollByAmount(int iDx, int iDy) {
    const zan_SPoint next = PrivScrolledBy(iDx, iDy);
    // At the end of the range nothing moves, so there is neither a PageScrolled call nor a
    // repaint, and false tells the caller so.
    if (next == mScrollPosition) {
        return false;
    }
    const zan_SPoint delta(next.h - mScrollPosition.h, next.v - mScrollPosition.v);
    // Stored before PageScrolled, which therefore sees the new position along with the distance
    // actually moved, after clamping.
    mScrollPosition = next;
    PageScrolled(delta);
    InvalidateArea(rect());
    return true;
}

int zan_mfc_CView::PrivLineStep(double iTotal) {
    // A tenth of a tenth, with both divisions cut to whole pixels: a total of 1000 gives 100 and
    // then 10, and 250 gives 25 and then 2. The minimum of 1 keeps small content scrollable.
    return std::max(1, std::max(1, static_cast<int>(iTotal / 10.0)) / 10);
}

bool zan_mfc_CView::ScrollByCode(std::uint16_t iCode, bool iDoScroll) {
    const auto step = [](int iBarCode, double iTotal) {
        return iBarCode == UM::kSbLineUp     ? -PrivLineStep(iTotal)
               : iBarCode == UM::kSbLineDown ? PrivLineStep(iTotal)
                                             : 0;
    };
    // The low byte holds the horizontal code and the high byte the vertical one. Codes other than
    // line up and line down count as no movement on that axis.
    const int dx = step(iCode & 0xFF, mTotalSize.h);
    const int dy = step(iCode >> 8, mTotalSize.v);
    // With iDoScroll false this only tells whether the scroll would move anything, and changes
    // nothing.
    return iDoScroll ? ScrollByAmount(dx, dy) : !(PrivScrolledBy(dx, dy) == mScrollPosition);
}

bool zan_mfc_CView::PrivScrollByCode(bool iVertical, int iCode, int iThumb) {
    // The page is a tenth of the total size and a line a tenth of the page, as the scroll view's defaults.
    const double total = iVertical ? mTotalSize.v : mTotalSize.h;
    const int page = std::max(1, static_cast<int>(total / 10.0));
    const int line = PrivLineStep(total);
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
        // The thumb gives an absolute position, turned into a distance here: thumb 300 at position
        // 120 moves by 180.
        delta = iThumb - static_cast<int>(position);
        break;
    case UM::kSbTop:
        delta = -static_cast<int>(position);
        break;
    case UM::kSbBottom:
        // Deliberately more than can be scrolled; the clamp in PrivScrolledBy stops it at the end.
        delta = static_cast<int>(total);
        break;
    default:
        return false;
    }
    // A known code counts as handled even when the view is already at the limit and does not move.
    ScrollByAmount(iVertical ? 0 : delta, iVertical ? delta : 0);
    return true;
}

void zan_mfc_CView::ScrollRectIntoView(const zan_SRect& iRect) {
    // The whole content in window coordinates: scrolled by 100 with a total of 1000, it runs from
    // -100 to 900. Clipping to it keeps an oversized rectangle from asking for a scroll beyond the
    // content.
    const zan_SRect page(-mScrollPosition.h, -mScrollPosition.v, mTotalSize.h - mScrollPosition.h,
                         mTotalSize.v - mScrollPosition.v);
    zan_SRect r(std::max(iRect.left, page.left), std::max(iRect.top, page.top),
                std::min(iRect.right, page.right), std::min(iRect.bottom, page.bottom));
    // Comparisons with NaN are false, so a NaN edge would pass the empty test and reach the
    // integer casts; the finite checks stop it.
    if (r.left >= r.right || r.top >= r.bottom || !std::isfinite(r.left) || !std::isfinite(r.top) ||
        !std::isfinite(r.right) || !std::isfinite(r.bottom)) {
        return;
    }
    const zan_SRect c(0, 0, width(), height());
    // Gives the distance for one axis, with 5 pixels to spare. In a window 200 high, a bottom at
    // 230 gives 35 and a top at -20 gives -25. A rectangle past both edges gets the sum, here 10.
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
    // Climbs from this view through its parents and takes the first document found. The climb ends
    // at the first parent that is not such a view, so a document beyond it is not found.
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
    // Runs before the history is looked up, so the items are disabled even when there is no
    // document.
    ioMenuBar->DisableNonStandardItems();
    zan_CUndoHistory* history = GetUndoHistory();
    if (history == nullptr) {
        return false;
    }
    zan_CString undo;
    zan_CString redo;
    history->GetMenuTexts(undo, redo);
    ioMenuBar->SetItemText(zan_kCmdUndo, undo);
    ioMenuBar->EnableItem(zan_kCmdUndo, history->CanUndo());
    ioMenuBar->SetItemText(zan_kCmdRedo, redo);
    ioMenuBar->EnableItem(zan_kCmdRedo, history->CanRedo());
    return false;
}

bool zan_mfc_CView::DoMenuCommand(std::uint16_t iCommandId) {
    if (iCommandId != zan_kCmdUndo && iCommandId != zan_kCmdRedo) {
        return false;
    }
    zan_CUndoHistory* history = GetUndoHistory();
    // Without a history the command is reported as not handled, as are commands other than undo
    // and redo.
    if (history == nullptr) {
        return false;
    }
    if (iCommandId == zan_kCmdUndo) {
        history->Undo();
    } else {
        history->Redo();
    }
    return true;
}
