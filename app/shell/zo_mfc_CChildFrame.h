// zo_mfc_CChildFrame: a document window of the main window, holding the document and its page.
#pragma once

#include <QMdiSubWindow>

#include <memory>
#include <vector>

class CLoomfieldDoc;
class QScrollArea;
class zo_mfc_CPageWindow;

/// A document window: a sub-window of the main window's work area whose scrolling view shows the page
/// of its document. It owns the document; the page's frame container is the document's. Every open
/// document window is listed (`GetAll`), which is how windows and documents find each other.
class zo_mfc_CChildFrame : public QMdiSubWindow {
public:
    explicit zo_mfc_CChildFrame(QWidget* iParent = nullptr);
    ~zo_mfc_CChildFrame() override;

    [[nodiscard]] QScrollArea* GetView() const noexcept { return mView; }
    [[nodiscard]] zo_mfc_CPageWindow* GetPage() const noexcept { return mPage; }
    [[nodiscard]] CLoomfieldDoc& GetDocument() const noexcept { return *mDocument; }
    /// The title shown: the document's title, with "*" while it is modified.
    void UpdateTitle();

    [[nodiscard]] static const std::vector<zo_mfc_CChildFrame*>& GetAll();

private:
    QScrollArea* mView;
    zo_mfc_CPageWindow* mPage;
    std::unique_ptr<CLoomfieldDoc> mDocument;
};
