// zo_mfc_CChildFrame: a document window of the main window, holding the document and its page.
#include "zo_mfc_CChildFrame.h"

#include "CLoomfieldDoc.h"
#include "zo_mfc_CPageWindow.h"

#include <QScrollArea>

#include <algorithm>

namespace {

std::vector<zo_mfc_CChildFrame*>& AllFrames() {
    static std::vector<zo_mfc_CChildFrame*> frames;
    return frames;
}

} // namespace

zo_mfc_CChildFrame::zo_mfc_CChildFrame(QWidget* iParent)
    : QMdiSubWindow(iParent), mView(new QScrollArea(this)), mPage(new zo_mfc_CPageWindow),
      mDocument(std::make_unique<CLoomfieldDoc>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    mView->setWidget(mPage);
    mView->setWidgetResizable(true);
    setWidget(mView);
    mDocument->SetFrameContainer(&mPage->GetFrames());
    AllFrames().push_back(this);
}

zo_mfc_CChildFrame::~zo_mfc_CChildFrame() {
    std::vector<zo_mfc_CChildFrame*>& frames = AllFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    // The frames go before the components they show.
    mDocument->SetFrameContainer(nullptr);
    delete mView;
    mDocument.reset();
}

void zo_mfc_CChildFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(mDocument->GetTitle()) +
                   (mDocument->IsModified() ? QStringLiteral("*") : QString()));
}

const std::vector<zo_mfc_CChildFrame*>& zo_mfc_CChildFrame::GetAll() {
    return AllFrames();
}
