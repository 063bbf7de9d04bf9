// zo_mfc_CChildFrame: a document window of the main window, holding the document and its view.
#include "zo_mfc_CChildFrame.h"

#include "CLoomfieldDoc.h"
#include "CLoomfieldView.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

std::vector<zo_mfc_CChildFrame*>& AllFrames() {
    static std::vector<zo_mfc_CChildFrame*> frames;
    return frames;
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
    mView->SetScrollListener([this] { PrivSyncScrollBars(); });
    mView->installEventFilter(this);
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
    AllFrames().push_back(this);
}

zo_mfc_CChildFrame::~zo_mfc_CChildFrame() {
    std::vector<zo_mfc_CChildFrame*>& frames = AllFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    // The frames go before the components they show.
    mView->SetScrollListener(nullptr);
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
        const QPoint delta = static_cast<QWheelEvent*>(iEvent)->angleDelta();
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
