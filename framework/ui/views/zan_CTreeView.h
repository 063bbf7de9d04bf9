// zan_CTreeView: a view that shows a native tree control with user objects on its items.
#pragma once

#include "zan_CView.h"
#include "zan_NTreeView.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_STextStyle.h"

#include <memory>
#include <vector>

class zan_mfc_CTreeView;

/// The tree control fills the view one unit inside its frame; the view owns the control and the user
/// objects of the items, and passes the control's click, double click, focus and selection
/// notifications on from its own notifier.
class zan_CTreeView : public zan_CView, public zan_MNotifier, public zan_MReceiver {
public:
    zan_CTreeView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, const zan_STextStyle& iUnused,
                  std::uint32_t iId);
    ~zan_CTreeView() override;

    /// A new item at the end of the parent's children (top level for none); none when refused.
    zan_HTreeItem InsertItem(const zan_CString& iText, zan_HTreeItem iParent);
    /// Replaces (and deletes) the item's user object; the view owns the new one.
    void SetItemUserObject(zan_HTreeItem iItem, zan_NTreeView::MUserObject* iObject);
    [[nodiscard]] zan_NTreeView::MUserObject* GetItemUserObject(zan_HTreeItem iItem) const;
    [[nodiscard]] zan_HTreeItem GetSelectedItem() const;
    bool GetSelectedText(zan_CString& oText) const;
    [[nodiscard]] bool SelectedItemHasChildren() const;
    [[nodiscard]] zan_HTreeItem GetParentItem(zan_HTreeItem iItem) const;
    /// Sorts every level by the items' texts.
    void SortAll();
    void FinishUpdate() {}
    void UpdateControlFrame();
    [[nodiscard]] zan_mfc_CTreeView* GetTreeControl() const noexcept { return mTreeControl.get(); }
    [[nodiscard]] std::size_t CountUserObjects() const noexcept { return mUserObjects.size(); }

    void Draw(zan_CCanvas& ioCanvas) override;
    void OriginChanged(const zan_SPoint&) override { UpdateControlFrame(); }
    void SizeChanged(const zan_SPoint&) override { UpdateControlFrame(); }
    void WindowPositionChanged() override { UpdateControlFrame(); }
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    std::unique_ptr<zan_mfc_CTreeView> mTreeControl;
    std::vector<std::unique_ptr<zan_NTreeView::MUserObject>> mUserObjects;
};
