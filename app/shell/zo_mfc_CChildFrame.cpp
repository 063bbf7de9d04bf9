// zo_mfc_CChildFrame: a document window of the main window, holding the document's page.
#include "zo_mfc_CChildFrame.h"

#include <QPalette>
#include <QScrollArea>

zo_mfc_CChildFrame::zo_mfc_CChildFrame(QWidget* iParent)
    : QMdiSubWindow(iParent), mView(new QScrollArea(this)), mPage(new QWidget) {
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = mPage->palette();
    palette.setColor(QPalette::Window, Qt::white);
    mPage->setPalette(palette);
    mPage->setAutoFillBackground(true);
    mPage->setMinimumSize(640, 480);
    mView->setWidget(mPage);
    mView->setWidgetResizable(true);
    setWidget(mView);
}
