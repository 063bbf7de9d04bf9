// zo_mfc_CChildFrame: a document window of the main window, holding the document's page.
#pragma once

#include <QMdiSubWindow>

class QScrollArea;

/// A document window: a sub-window of the main window's work area, maximized, whose view fills it. The
/// page is a white area of at least 640 by 480 inside a scrolling view.
class zo_mfc_CChildFrame : public QMdiSubWindow {
public:
    explicit zo_mfc_CChildFrame(QWidget* iParent = nullptr);
    [[nodiscard]] QScrollArea* GetView() const noexcept { return mView; }
    [[nodiscard]] QWidget* GetPage() const noexcept { return mPage; }

private:
    QScrollArea* mView;
    QWidget* mPage;
};
