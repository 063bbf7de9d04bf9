// zo_mfc_CChildFrame: a document window of the main window, holding the document and its view.
#pragma once

#include <QMdiSubWindow>

#include <memory>
#include <vector>

class CLoomfieldDoc;
class CLoomfieldView;
class QScrollBar;

/// A document window: a sub-window of the main window's work area that shows its document's view with
/// the view's scroll bars (the mouse wheel scrolls it too). It owns the document; the view's frame
/// container is the document's. Every open document window is listed (`GetAll`), which is how windows
/// and documents find each other.
class zo_mfc_CChildFrame : public QMdiSubWindow {
public:
    explicit zo_mfc_CChildFrame(QWidget* iParent = nullptr);
    ~zo_mfc_CChildFrame() override;

    [[nodiscard]] CLoomfieldView* GetView() const noexcept { return mView; }
    [[nodiscard]] CLoomfieldDoc& GetDocument() const noexcept { return *mDocument; }
    [[nodiscard]] QScrollBar* GetScrollBar(bool iVertical) const noexcept { return iVertical ? mVBar : mHBar; }
    /// The title shown: the document's title, with "*" while it is modified.
    void UpdateTitle();

    [[nodiscard]] static const std::vector<zo_mfc_CChildFrame*>& GetAll();

protected:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override;

private:
    void PrivSyncScrollBars();

    std::unique_ptr<CLoomfieldDoc> mDocument;
    QWidget* mHolder;
    CLoomfieldView* mView;
    QScrollBar* mHBar;
    QScrollBar* mVBar;
    bool mSyncing = false;
};
