// cdc_mfc_CContainerInterface: the program's container interface over its open document windows.
#include "cdc_mfc_CContainerInterface.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "zo_mfc_CChildFrame.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/container/cdc_CSingleFrameContainer.h"

#include "framework/core/zan_CComponent.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

// Answers questions about documents and windows by walking the list of open child frames, either
// by the handle of a frame's view or by its document's key. Nothing is cached, so a window that
// has left the list is no longer found. Component windows have no child frame; the methods that
// serve them ask for one first and return early. What comes back points into the live document or
// view and stays theirs. No match gives null, zero, false or the zero point.
zo_mfc_CChildFrame* FrameOfWindow(zan_HWND iWindow) {
    for (zo_mfc_CChildFrame* frame : zo_mfc_CChildFrame::GetAll()) {
        if (frame->GetView()->GetHandle() == iWindow) {
            return frame;
        }
    }
    return nullptr;
}

// Returns the first match in list order, so for a document shown in several windows one of them
// stands for all.
zo_mfc_CChildFrame* FrameOfDocument(std::uint32_t iDocumentKey) {
    for (zo_mfc_CChildFrame* frame : zo_mfc_CChildFrame::GetAll()) {
        if (frame->GetDocument().GetDocumentKey() == iDocumentKey) {
            return frame;
        }
    }
    return nullptr;
}

} // namespace

// The document is itself the component container, so its address is the answer.
cdc_CComponentContainer* cdc_mfc_CContainerInterface::GetComponentContainer(std::uint32_t iDocumentKey) {
    zo_mfc_CChildFrame* frame = FrameOfDocument(iDocumentKey);
    return frame != nullptr ? &frame->GetDocument() : nullptr;
}

// Below the component window case the handle must be the view's own. A window inside a view gets
// null here, whereas GetDocumentKeyOfWindow accepts it.
cdc_CFrameContainer* cdc_mfc_CContainerInterface::GetFrameContainer(zan_HWND iWindow) {
    if (zan_CComponentWindow* window = zan_CComponentWindow::FromHandle(iWindow))
        return window->GetFrameContainer();
    zo_mfc_CChildFrame* frame = FrameOfWindow(iWindow);
    return frame != nullptr ? &frame->GetView()->GetFrames() : nullptr;
}

void cdc_mfc_CContainerInterface::GetScrollPosition(zan_HWND iWindow, zan_SPoint& oPoint) {
    zo_mfc_CChildFrame* frame = FrameOfWindow(iWindow);
    // The output is written in both cases, so the caller never reads an old value.
    oPoint = frame != nullptr ? frame->GetView()->GetScrollOrigin() : zan_SPoint();
}

std::uint32_t cdc_mfc_CContainerInterface::GetDocumentKeyOfWindow(zan_HWND iWindow) {
    // A component window is a window of its own: its document is its component's.
    if (const zan_CComponentWindow* window = zan_CComponentWindow::FromHandle(iWindow))
        return window->GetComponent()->GetReference().GetDocumentKey();
    // Goes from a window inside a view to the view first, since FrameOfWindow matches only the
    // view's handle.
    zo_mfc_CChildFrame* frame = FrameOfWindow(zan_FindOwningViewWindow(iWindow));
    return frame != nullptr ? frame->GetDocument().GetDocumentKey() : 0;
}

zan_HWND cdc_mfc_CContainerInterface::GetDocumentWindow(std::uint32_t iDocumentKey) {
    zo_mfc_CChildFrame* frame = FrameOfDocument(iDocumentKey);
    return frame != nullptr ? frame->GetView()->GetHandle() : nullptr;
}

bool cdc_mfc_CContainerInterface::ScrollFrameIntoView(zan_CComponentFrame* iFrame) {
    zo_mfc_CChildFrame* frame = iFrame != nullptr ? FrameOfWindow(iFrame->GetWindowHandle()) : nullptr;
    // Finding the window is not enough: the page must also hold the frame, otherwise its rectangle
    // would say nothing about this view.
    if (frame == nullptr || !frame->GetView()->GetFrames().HoldsFrame(iFrame))
        return false;
    frame->GetView()->ScrollRectIntoView(iFrame->GetFrameRect());
    return true;
}

// The result tells whether the window belongs to a document, not whether a menu changed: the
// view's own answer is dropped.
bool cdc_mfc_CContainerInterface::UpdateMenus(zan_HWND iWindow, zan_CMenuBar* ioMenu) {
    zo_mfc_CChildFrame* frame = FrameOfWindow(zan_FindOwningViewWindow(iWindow));
    if (frame == nullptr)
        return false;
    (void)frame->GetView()->PrepareMenuBar(ioMenu);
    // The view accepts the pointer as it is, but the frame takes a reference, which a null menu
    // cannot give.
    if (ioMenu != nullptr)
        frame->UpdateDocumentMenus(*ioMenu);
    return true;
}
