// zo_mfc_CChildFrame: a document window of the main window, holding the document and its view.
#include "zo_mfc_CChildFrame.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/documents/zo_CDocumentMenuHandler.h"
#include "zo_mfc_CMainFrame.h"

#include "app/formula_editor/zo_CFormulaEditWindow.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_UpdateUndoMenuItems.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UFileDialog.h"
#include "platform/zan_win_UGdi.h"
#include "platform/zan_win_UMessages.h"

#include <QAction>
#include <QCloseEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QGridLayout>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

std::vector<zo_mfc_CChildFrame*>& AllFrames() {
    static std::vector<zo_mfc_CChildFrame*> frames;
    return frames;
}

zo_mfc_CChildFrame::CloseQuery& CloseQueryOfAll() {
    static zo_mfc_CChildFrame::CloseQuery query;
    return query;
}

std::function<QPrinter*()>& PrinterSource() {
    static std::function<QPrinter*()> source;
    return source;
}

} // namespace

zo_mfc_CChildFrame::zo_mfc_CChildFrame(QWidget* iParent)
    : QMdiSubWindow(iParent), mDocument(std::make_unique<CLoomfieldDoc>()), mHolder(new QWidget(this)),
      mView(new CLoomfieldView(mHolder)), mHBar(new QScrollBar(Qt::Horizontal, mHolder)),
      mVBar(new QScrollBar(Qt::Vertical, mHolder)) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(mHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mView, 0, 0);
    layout->addWidget(mVBar, 0, 1);
    layout->addWidget(mHBar, 1, 0);
    setWidget(mHolder);
    mView->setMinimumSize(100, 100);
    mView->OnInitialUpdate(*mDocument);
    mDocument->SetModifiedListener([this] { UpdateTitle(); });
    mView->SetScrollListener([this] { PrivSyncScrollBars(); });
    mView->installEventFilter(this);
    mView->SetCommandRouter([this](std::uint16_t iCommandId) { return DoCommand(iCommandId); });
    mView->SetPrintPathPrompt([this] {
        return zan_win_RunFileDialogWithFilterText(this, std::string(), "PDF (*.pdf)",
                                                   mDocument->GetTitle() + ".pdf", true);
    });
    const auto scrollTo = [this](bool iVertical, int iValue) {
        if (mSyncing)
            return;
        const zan_SPoint origin = mView->GetScrollOrigin();
        mView->ScrollByAmount(iVertical ? 0 : iValue - static_cast<int>(origin.h),
                              iVertical ? iValue - static_cast<int>(origin.v) : 0);
    };
    connect(mHBar, &QScrollBar::valueChanged, this, [scrollTo](int iValue) { scrollTo(false, iValue); });
    connect(mVBar, &QScrollBar::valueChanged, this, [scrollTo](int iValue) { scrollTo(true, iValue); });
    PrivSyncScrollBars();
    mHandlers = std::make_unique<zan_MEventHandlerAdopter>();
    CLoomfieldDoc* document = mDocument.get();
    auto documentHandler = std::make_unique<zo_CDocumentMenuHandler>(
        document, *document, mView->GetFrames(), mView->GetHandle(), mView->GetComponentMaker(),
        [document] { return document->GetPathName(); });
    // The same handler answers a right click on an empty part of the page; the page does not own it.
    mView->GetFrames().SetPageEventHandler(documentHandler.get());
    mHandlers->AdoptHandler(std::move(documentHandler));
    AllFrames().push_back(this);
}

zo_mfc_CChildFrame::~zo_mfc_CChildFrame() {
    std::vector<zo_mfc_CChildFrame*>& frames = AllFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    // The handlers and the frames go before the components they show.
    mView->GetFrames().SetPageEventHandler(nullptr);
    mHandlers.reset();
    mView->SetScrollListener(nullptr);
    mView->SetCommandRouter(nullptr);
    mDocument->SetModifiedListener(nullptr);
    delete mHolder;
    mDocument.reset();
}

void zo_mfc_CChildFrame::PrivSyncScrollBars() {
    mSyncing = true;
    const zan_SPoint total = mView->GetTotalSize();
    const zan_SPoint origin = mView->GetScrollOrigin();
    const auto sync = [](QScrollBar* ioBar, double iTotal, int iClient, double iPosition) {
        ioBar->setRange(0, std::max(0, static_cast<int>(iTotal) - iClient));
        ioBar->setPageStep(std::max(1, iClient));
        ioBar->setSingleStep(static_cast<int>(CLoomfieldView::kScrollLine));
        ioBar->setValue(static_cast<int>(iPosition));
    };
    sync(mHBar, total.h, mView->width(), origin.h);
    sync(mVBar, total.v, mView->height(), origin.v);
    mSyncing = false;
}

bool zo_mfc_CChildFrame::eventFilter(QObject* iObject, QEvent* iEvent) {
    if (iObject == mView && iEvent->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(iEvent);
        const QPoint delta = wheel->angleDelta();
        // The frame under the pointer scrolls first when it has a scroller there; the page takes the rest.
        if (delta.y() != 0) {
            namespace UM = zan_win_UMessages;
            const QPoint global = wheel->globalPosition().toPoint();
            zan_win_SMessage message;
            message.hwnd = mView->GetHandle();
            message.message = UM::kMouseWheel;
            message.wParam = static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta.y())) << 16;
            message.lParam = UM::MakePointParam(global.x(), global.y());
            message.pt = zan_win_SIntPoint{global.x(), global.y()};
            std::intptr_t result = 0;
            if (mView->DeliverMessage(message, result))
                return true;
        }
        const int lines = 3 * static_cast<int>(CLoomfieldView::kScrollLine);
        mView->ScrollByAmount(-delta.x() * lines / 120, -delta.y() * lines / 120);
        return true;
    }
    return QMdiSubWindow::eventFilter(iObject, iEvent);
}

void zo_mfc_CChildFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(mDocument->GetTitle()) +
                   (mDocument->IsModified() ? QStringLiteral("*") : QString()));
}

const std::vector<zo_mfc_CChildFrame*>& zo_mfc_CChildFrame::GetAll() {
    return AllFrames();
}

void zo_mfc_CChildFrame::SetCloseQuery(CloseQuery iQuery) {
    CloseQueryOfAll() = std::move(iQuery);
}

void zo_mfc_CChildFrame::closeEvent(QCloseEvent* iEvent) {
    // A formula edit runs its own loop over the documents: none closes until it ends.
    if (zo_CFormulaEditWindow::CountOpenWindows() > 0) {
        iEvent->ignore();
        return;
    }
    const CloseQuery& query = CloseQueryOfAll();
    if (query && !query(*this)) {
        iEvent->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(iEvent);
}

void zo_mfc_CChildFrame::UpdateMenus(zan_CMenuBar& ioMenuBar) {
    UpdateDocumentMenus(ioMenuBar);
    // Then the current frame's chain, whose handlers enable and name their own items over the document's;
    // while a component window is active, its frame's chain instead.
    if (zan_HWND floating = mView->GetActiveFloatingWindow()) {
        zan_win_SMessage message;
        message.hwnd = mView->GetHandle();
        message.message = zan_win_UMessages::kInitMenuPopup;
        (void)CLoomfieldView::DispatchToComponentWindow(zan_kEventMenuUpdate, message, floating, &ioMenuBar);
    } else if (zan_CComponentFrame* frame = mView->GetFrames().GetCurrentFrame()) {
        (void)zan_UpdateMenuAlongChain(frame->GetTarget(), &ioMenuBar, true);
    }
}

void zo_mfc_CChildFrame::UpdateDocumentMenus(zan_CMenuBar& ioMenuBar) {
    mView->SetInsertTool(CLoomfieldView::kPointerTool); // opening a menu ends a placement
    zan_UpdateUndoMenuItems(
        mDocument->GetUndoHistory(),
        [&](std::int32_t iId, const zan_CString& iText) {
            ioMenuBar.SetItemText(static_cast<std::uint32_t>(iId), iText);
        },
        [&](std::int32_t iId, bool iEnable) {
            ioMenuBar.EnableItem(static_cast<std::uint32_t>(iId), iEnable);
        });
    mHandlers->DispatchMenuUpdate(&ioMenuBar, true);
}

bool zo_mfc_CChildFrame::DoCommand(std::uint32_t iCommandId) {
    zan_win_SMessage message;
    message.hwnd = mView->GetHandle();
    message.message = zan_win_UMessages::kCommand;
    message.wParam = zan_win_UMessages::MakeCommandParam(static_cast<std::uint16_t>(iCommandId), 0);
    zan_CMenuEvent event(zan_kEventMenuCommand, message, mView->GetHandle());
    // The current frame's chain first: its own item (a frame's Re-randomize, say) wins over the document's.
    if (mView->DispatchEvent(zan_kEventMenuCommand, message) || mHandlers->DispatchMenuCommand(event)) {
        return true;
    }
    zan_CUndoHistory* history = mDocument->GetUndoHistory();
    if (iCommandId == static_cast<std::uint32_t>(zan_kCmdUndo) && history != nullptr && history->CanUndo()) {
        history->Undo();
        return true;
    }
    if (iCommandId == static_cast<std::uint32_t>(zan_kCmdRedo) && history != nullptr && history->CanRedo()) {
        history->Redo();
        return true;
    }
    if (iCommandId == CLoomfieldView::kPrintCommand || iCommandId == CLoomfieldView::kPrintDirectCommand ||
        iCommandId == CLoomfieldView::kPrintPreviewCommand) {
        // The chain above ended an edit in progress, committing what was typed, as for every command. The
        // page is printed as it stands and comes back unchanged: a cell editor opened again over the value
        // just stored would look like the typing still going on, with no Escape back to the old value.
        mView->GetFrames().ForgetKeptCellEdit();
    }
    QPrinter* printer = PrinterSource() ? PrinterSource()() : nullptr;
    if (printer != nullptr &&
        (iCommandId == CLoomfieldView::kPrintCommand || iCommandId == CLoomfieldView::kPrintDirectCommand)) {
        QPrintDialog dialog(printer, this);
        {
            const zan_win_CDeviceContext device(*printer, zan_win_UGdi::kRasterPrinter, true);
            dialog.setMinMax(1, mView->GetPrintPageCount(device));
        }
        if (iCommandId == CLoomfieldView::kPrintDirectCommand || dialog.exec() == QDialog::Accepted)
            PrintTo(*printer);
        // The range chosen is this job's: the next print without the dialog, and the preview, take every
        // page.
        printer->setPrintRange(QPrinter::AllPages);
        printer->setFromTo(0, 0);
        return true;
    }
    if (printer != nullptr && iCommandId == CLoomfieldView::kPrintPreviewCommand) {
        QPrintPreviewDialog preview(printer, this);
        PreparePreview(preview);
        preview.exec();
        return true;
    }
    return mView->DoViewCommand(static_cast<std::uint16_t>(iCommandId));
}

void zo_mfc_CChildFrame::showEvent(QShowEvent* iEvent) {
    QMdiSubWindow::showEvent(iEvent);
    if (auto* main = dynamic_cast<zo_mfc_CMainFrame*>(window()))
        mView->AttachToolbar(main->GetToolbarFrame());
}

void zo_mfc_CChildFrame::SetPrinterSource(std::function<QPrinter*()> iSource) {
    PrinterSource() = std::move(iSource);
}

void zo_mfc_CChildFrame::PreparePreview(QPrintPreviewDialog& ioPreview) {
    QPrintPreviewDialog* dialog = &ioPreview;
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this, dialog](QPrinter* iPrinter) {
        PrintTo(*iPrinter);
        // The pages are laid out after this: the mode applies to the pages just painted. The dialog's
        // mode buttons show it too.
        const bool two = mView->GetPreviewPages() > 1;
        if (auto* pages = dialog->findChild<QPrintPreviewWidget*>())
            pages->setViewMode(two ? QPrintPreviewWidget::FacingPagesView
                                   : QPrintPreviewWidget::SinglePageView);
        if (auto* mode = dialog->findChild<QAction*>(two ? QStringLiteral("facingModeAction")
                                                         : QStringLiteral("singleModeAction")))
            mode->setChecked(true);
    });
}

void zo_mfc_CChildFrame::PrintTo(QPrinter& ioPrinter) {
    zan_win_CDeviceContext device(ioPrinter, zan_win_UGdi::kRasterPrinter, true);
    // The job begins with the painter: a page with nothing on it is still a page of the job.
    if (device.GetPreparedPainter() == nullptr)
        return;
    // From and to are 0 when every page is to be printed. A printer that cannot make copies itself, PDF
    // output among them, leaves them to the program.
    CLoomfieldView::SPrintRange range;
    range.first = ioPrinter.fromPage();
    range.last = ioPrinter.toPage();
    if (!ioPrinter.supportsMultipleCopies()) {
        range.copies = ioPrinter.copyCount();
        range.collate = ioPrinter.collateCopies();
    }
    mView->PrintPages(
        device, [&] { return device.GetPreparedPainter() != nullptr && ioPrinter.newPage(); }, range);
}
