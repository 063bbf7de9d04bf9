// zo_mfc_CChildFrame: a document window of the main window, holding the document and its page.
#include "zo_mfc_CChildFrame.h"

#include "CLoomfieldDoc.h"
#include "zo_CDocumentMenuHandler.h"
#include "zo_mfc_CPageWindow.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_UpdateUndoMenuItems.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

#include <QCloseEvent>
#include <QScrollArea>

#include <algorithm>

namespace {

// Built at its first use, so it does not depend on the order in which static objects are
// initialized. The list owns no window: the constructor adds each one and the destructor takes it
// out.
std::vector<zo_mfc_CChildFrame*>& AllFrames() {
    static std::vector<zo_mfc_CChildFrame*> frames;
    return frames;
}

zo_mfc_CChildFrame::CloseQuery& CloseQueryOfAll() {
    static zo_mfc_CChildFrame::CloseQuery query;
    return query;
}

} // namespace

zo_mfc_CChildFrame::zo_mfc_CChildFrame(QWidget* iParent)
    : QMdiSubWindow(iParent), mView(new QScrollArea(this)), mPage(new zo_mfc_CPageWindow),
      mDocument(std::make_unique<CLoomfieldDoc>()) {
    // Qt deletes the window once a close is accepted, so it has to be created with new, and
    // pointers to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The scroll area takes ownership of the page, which is why the destructor deletes only mView.
    mView->setWidget(mPage);
    mView->setWidgetResizable(true);
    setWidget(mView);
    mDocument->SetFrameContainer(&mPage->GetFrames());
    mPage->EnableDrops(*mDocument);
    mHandlers = std::make_unique<zan_MEventHandlerAdopter>();
    // The handler is given the document and the page's frames by reference, so both must exist for
    // as long as it does.
    mHandlers->AdoptHandler(std::make_unique<zo_CDocumentMenuHandler>(nullptr, *mDocument, mPage->GetFrames(),
                                                                     mPage->GetHandle(), nullptr));
    AllFrames().push_back(this);
}

zo_mfc_CChildFrame::~zo_mfc_CChildFrame() {
    std::vector<zo_mfc_CChildFrame*>& frames = AllFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    // The handlers and the frames go before the components they show.
    mHandlers.reset();
    // Done while the page still exists, so that the document does not keep a pointer to a
    // container that the next statement destroys.
    mDocument->SetFrameContainer(nullptr);
    // Takes the page with it. Left to Qt, the view would go only in the base class destructor,
    // after the document had already been destroyed.
    delete mView;
    mDocument.reset();
}

void zo_mfc_CChildFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(mDocument->GetTitle()) +
                   (mDocument->IsModified() ? QStringLiteral("*") : QString()));
}

// This is the live list, not a copy. Creating or destroying a window changes it, so a loop that
// may do either should run over a copy.
const std::vector<zo_mfc_CChildFrame*>& zo_mfc_CChildFrame::GetAll() {
    return AllFrames();
}

void zo_mfc_CChildFrame::SetCloseQuery(CloseQuery iQuery) {
    CloseQueryOfAll() = std::move(iQuery);
}

void zo_mfc_CChildFrame::closeEvent(QCloseEvent* iEvent) {
    const CloseQuery& query = CloseQueryOfAll();
    // Without a query the window closes at once. Ignoring the event keeps the window and its
    // document open.
    if (query && !query(*this)) {
        iEvent->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(iEvent);
}

void zo_mfc_CChildFrame::UpdateMenus(zan_CMenuBar& ioMenuBar) {
    zan_UpdateUndoMenuItems(
        mDocument->GetUndoHistory(),
        [&](std::int32_t iId, const zan_CString& iText) {
            ioMenuBar.SetItemText(static_cast<std::uint32_t>(iId), iText);
        },
        [&](std::int32_t iId, bool iEnable) { ioMenuBar.EnableItem(static_cast<std::uint32_t>(iId), iEnable); });
    mHandlers->DispatchMenuUpdate(&ioMenuBar, true);
}

bool zo_mfc_CChildFrame::DoCommand(std::uint32_t iCommandId) {
    zan_win_SMessage message;
    message.hwnd = mPage->GetHandle();
    message.message = zan_win_UMessages::kCommand;
    // The handlers receive the id cut to 16 bits, while the Undo and Redo tests below compare the
    // full value.
    message.wParam = zan_win_UMessages::MakeCommandParam(static_cast<std::uint16_t>(iCommandId), 0);
    zan_CMenuEvent event(zan_kEventMenuCommand, message, mPage->GetHandle());
    if (mHandlers->DispatchMenuCommand(event)) {
        return true;
    }
    zan_CUndoHistory* history = mDocument->GetUndoHistory();
    // With no history or nothing to undo, control falls through to the final false, which tells
    // the caller that the command did not run.
    if (iCommandId == static_cast<std::uint32_t>(zan_kCmdUndo) && history != nullptr && history->CanUndo()) {
        history->Undo();
        return true;
    }
    if (iCommandId == static_cast<std::uint32_t>(zan_kCmdRedo) && history != nullptr && history->CanRedo()) {
        history->Redo();
        return true;
    }
    return false;
}
