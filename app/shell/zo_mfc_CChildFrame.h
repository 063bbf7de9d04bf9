// zo_mfc_CChildFrame: a document window of the main window, holding the document and its page.
#pragma once

#include "zan_MEventHandlerAdopter.h"

#include <QMdiSubWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CLoomfieldDoc;
class QScrollArea;
class zan_CMenuBar;
class zo_mfc_CPageWindow;

/// A document window: a sub-window of the main window's work area whose scrolling view shows the page
/// of its document. It owns the document; the page's frame container is the document's. Every open
/// document window is listed (`GetAll`), which is how windows and documents find each other. It owns the
/// document's menu handlers, which see every menu update and command of the window.
class zo_mfc_CChildFrame : public QMdiSubWindow {
public:
    /// Asked before the window closes (the save question); false keeps it open.
    using CloseQuery = std::function<bool(zo_mfc_CChildFrame&)>;

    explicit zo_mfc_CChildFrame(QWidget* iParent = nullptr);
    ~zo_mfc_CChildFrame() override;

    [[nodiscard]] QScrollArea* GetView() const noexcept { return mView; }
    [[nodiscard]] zo_mfc_CPageWindow* GetPage() const noexcept { return mPage; }
    [[nodiscard]] CLoomfieldDoc& GetDocument() const noexcept { return *mDocument; }
    /// The title shown: the document's title, with "*" while it is modified.
    void UpdateTitle();

    [[nodiscard]] static const std::vector<zo_mfc_CChildFrame*>& GetAll();
    /// The question every document window asks before it closes; none closes at once.
    static void SetCloseQuery(CloseQuery iQuery);

    /// The menu update of the window: Undo and Redo from the document's history, then the document's
    /// menu handlers.
    void UpdateMenus(zan_CMenuBar& ioMenuBar);
    /// A menu command: the document's menu handlers first, then Undo and Redo; answers whether it ran.
    bool DoCommand(std::uint32_t iCommandId);
    [[nodiscard]] zan_MEventHandlerAdopter& GetHandlers() noexcept { return *mHandlers; }

protected:
    void closeEvent(QCloseEvent* iEvent) override;

private:
    QScrollArea* mView;
    zo_mfc_CPageWindow* mPage;
    std::unique_ptr<CLoomfieldDoc> mDocument;
    std::unique_ptr<zan_MEventHandlerAdopter> mHandlers;
};
