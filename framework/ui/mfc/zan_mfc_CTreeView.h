// zan_mfc_CTreeView: the native tree control of a tree view.
#pragma once

#include "framework/ui/views/zan_NTreeView.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/graphics/zan_SRect.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class zan_CTreeView;
class zan_win_CWnd;

/// A toolkit tree in a framework window of its own, a child of the tree view's window. It broadcasts
/// `CNcl`, `CNdc`, `CNgf` and `TVsd` for the control's clicks, double clicks, focus and selection
/// changes. Items carry one value of the caller's.
class zan_mfc_CTreeView : public QObject, public zan_MNotifier {
public:
    zan_mfc_CTreeView(const zan_SRect& iFrame, zan_CTreeView* iTreeView, std::int32_t iUnused);
    ~zan_mfc_CTreeView() override;

    void SetFrame(const zan_SRect& iRect);
    zan_HTreeItem InsertItem(const zan_CString& iText, zan_HTreeItem iParent);
    [[nodiscard]] std::uintptr_t GetItemData(zan_HTreeItem iItem) const;
    void SetItemData(zan_HTreeItem iItem, std::uintptr_t iValue);
    [[nodiscard]] zan_HTreeItem GetSelectedItem() const;
    [[nodiscard]] zan_HTreeItem GetParentItem(zan_HTreeItem iItem) const;
    [[nodiscard]] zan_HTreeItem GetFirstChild(zan_HTreeItem iItem) const;
    [[nodiscard]] zan_HTreeItem GetNextSibling(zan_HTreeItem iItem) const;
    [[nodiscard]] zan_CString GetItemText(zan_HTreeItem iItem) const;
    bool GetSelectedText(zan_CString& oText) const;
    [[nodiscard]] bool SelectedItemHasChildren() const;
    void SortChildren(zan_HTreeItem iItem);
    void SortAll();
    void ForEachItem(zan_NTreeView::CDoForEachItemFunc& ioFunc);
    void ForEachItemFrom(zan_HTreeItem iItem, zan_NTreeView::CDoForEachItemFunc& ioFunc);
    [[nodiscard]] QTreeWidget* GetTree() const noexcept { return mTree; }

    /// Sorts the children of each item it is run on.
    class CSortItemFunc : public zan_NTreeView::CDoForEachItemFunc {
    public:
        explicit CSortItemFunc(zan_mfc_CTreeView& iControl) : mControl(&iControl) {}
        void Do(zan_HTreeItem iItem) override { mControl->SortChildren(iItem); }

    private:
        zan_mfc_CTreeView* mControl;
    };

protected:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override;

private:
    zan_CTreeView* mTreeView;
    std::unique_ptr<zan_win_CWnd> mHost;
    QTreeWidget* mTree = nullptr;
};
