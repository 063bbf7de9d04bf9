// zo_mfc_CChildFrame: a document window of the main window, holding the document and its view.
#pragma once

#include "app/shell/menus/zan_MEventHandlerAdopter.h"

#include <QMdiSubWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CLoomfieldDoc;
class CLoomfieldView;
class QPrinter;
class QPrintPreviewDialog;
class QScrollBar;
class zan_CMenuBar;

/// A document window: a sub-window of the main window's work area that shows its document's view with
/// the view's scroll bars (the mouse wheel scrolls it too). It owns the document; the view's frame
/// container is the document's. Every open document window is listed (`GetAll`), which is how windows
/// and documents find each other. It owns the document's menu handlers, which see every menu update and
/// command of the window.
class zo_mfc_CChildFrame : public QMdiSubWindow {
public:
    /// Asked before the window closes (the save question); false keeps it open.
    using CloseQuery = std::function<bool(zo_mfc_CChildFrame&)>;

    explicit zo_mfc_CChildFrame(QWidget* iParent = nullptr);
    ~zo_mfc_CChildFrame() override;

    [[nodiscard]] CLoomfieldView* GetView() const noexcept { return mView; }
    [[nodiscard]] CLoomfieldDoc& GetDocument() const noexcept { return *mDocument; }
    [[nodiscard]] QScrollBar* GetScrollBar(bool iVertical) const noexcept {
        return iVertical ? mVBar : mHBar;
    }
    /// The title shown: the document's title, with "*" while it is modified.
    void UpdateTitle();

    [[nodiscard]] static const std::vector<zo_mfc_CChildFrame*>& GetAll();
    /// The question every document window asks before it closes; none closes at once.
    static void SetCloseQuery(CloseQuery iQuery);
    /// The printer that Print and Print Preview use (the application's, set up by Print Setup); without
    /// one, Print writes the page to a PDF file.
    static void SetPrinterSource(std::function<QPrinter*()> iSource);
    /// Prints the view's page on the printer, as a grid of printer pages: the printer's range of them (all
    /// when it has none), with the copies that the printer does not make itself.
    void PrintTo(QPrinter& ioPrinter);
    /// The preview paints the page with PrintTo and then shows two pages at a time when the page takes
    /// more than one, else one.
    void PreparePreview(QPrintPreviewDialog& ioPreview);

    /// The menu update of the window: Undo and Redo from the document's history, then the document's
    /// menu handlers.
    void UpdateMenus(zan_CMenuBar& ioMenuBar);
    /// The document view's part of a menu update: the Undo and Redo items and the document's handlers
    /// (Delete, View In Window, ...). A frame's context menu is updated through it too.
    void UpdateDocumentMenus(zan_CMenuBar& ioMenuBar);
    /// A menu command: the document's menu handlers first, then Undo and Redo, then the view's own
    /// commands (printing); answers whether it ran.
    bool DoCommand(std::uint32_t iCommandId);
    [[nodiscard]] zan_MEventHandlerAdopter& GetHandlers() noexcept { return *mHandlers; }

protected:
    void closeEvent(QCloseEvent* iEvent) override;
    /// Shown in a main window: the view places components with that window's toolbar.
    void showEvent(QShowEvent* iEvent) override;
    bool eventFilter(QObject* iObject, QEvent* iEvent) override;

private:
    void PrivSyncScrollBars();

    std::unique_ptr<CLoomfieldDoc> mDocument;
    QWidget* mHolder;
    CLoomfieldView* mView;
    QScrollBar* mHBar;
    QScrollBar* mVBar;
    bool mSyncing = false;
    std::unique_ptr<zan_MEventHandlerAdopter> mHandlers;
};
