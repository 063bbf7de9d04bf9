// zan_mfc_MDocument: the mix-in that makes a document the owner and container of components.
#pragma once

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MComponentOwner.h"
#include "platform/zan_win_UMessages.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

class zan_CMenuBar;

/// What the document mix-in asks of the document it belongs to.
class zan_mfc_MDocumentHost {
public:
    zan_mfc_MDocumentHost() = default;
    zan_mfc_MDocumentHost(const zan_mfc_MDocumentHost&) = delete;
    zan_mfc_MDocumentHost& operator=(const zan_mfc_MDocumentHost&) = delete;
    virtual ~zan_mfc_MDocumentHost() = default;

    /// The path the document was last opened from or saved to; empty for a new document.
    [[nodiscard]] virtual std::string GetDocumentPath() const = 0;
    /// The window of the document's first view; none while it has no view.
    [[nodiscard]] virtual zan_HWND GetFirstViewWindow() const = 0;
    /// The menu bar its document template shares between its documents; none by default.
    [[nodiscard]] virtual zan_CMenuBar* GetTemplateMenuBar() const { return nullptr; }
};

/// The owner window and menu bar of a document: the top-level window above the view window, and the
/// template's shared menu bar, else that window's own; answered for the mix-in's template below.
[[nodiscard]] zan_HWND zan_mfc_TopLevelWindowOf(zan_HWND iWindow);
[[nodiscard]] zan_CMenuBar* zan_mfc_MenuBarOfWindow(zan_HWND iWindow);

/// The document mix-in over a component container (TContainer, a zan_MComponentOwner): the container
/// gets an undo history, made with the mix-in and destroyed before the container, and answers for the
/// document it belongs to: its owner window, its menu bar and whether it has a file.
template <typename TContainer> class zan_mfc_MDocument : public TContainer {
    static_assert(std::is_base_of_v<zan_MComponentOwner, TContainer>,
                  "the document mix-in goes over a component owner");

public:
    template <typename... Args>
    explicit zan_mfc_MDocument(zan_mfc_MDocumentHost& ioDocument, Args&&... iArgs)
        : TContainer(std::forward<Args>(iArgs)...), mDocument(ioDocument),
          mUndoHistory(std::make_unique<zan_CUndoHistory>()) {}
    ~zan_mfc_MDocument() override { mUndoHistory.reset(); }

    [[nodiscard]] zan_CUndoHistory* GetUndoHistory() override { return mUndoHistory.get(); }
    /// The top-level window of the document's first view; none without a view.
    [[nodiscard]] zan_HWND GetOwnerWindow() const {
        const zan_HWND view = mDocument.GetFirstViewWindow();
        return view != nullptr ? zan_mfc_TopLevelWindowOf(view) : nullptr;
    }
    /// The template's shared menu bar, else the owner window's.
    [[nodiscard]] zan_CMenuBar* GetMenuHandle() const {
        zan_CMenuBar* shared = mDocument.GetTemplateMenuBar();
        return shared != nullptr ? shared : zan_mfc_MenuBarOfWindow(GetOwnerWindow());
    }
    [[nodiscard]] bool HasFile() const { return !mDocument.GetDocumentPath().empty(); }
    [[nodiscard]] zan_mfc_MDocumentHost& GetDocument() const noexcept { return mDocument; }

private:
    zan_mfc_MDocumentHost& mDocument;
    std::unique_ptr<zan_CUndoHistory> mUndoHistory;
};
