// zan_CTreeView: a view that shows a native tree control with user objects on its items.
#include "zan_CTreeView.h"

#include "zan_CViewContext.h"
#include "framework/ui/mfc/zan_mfc_CTreeView.h"

#include "framework/graphics/zan_UDrawing.h"

#include <algorithm>

// Wraps a native tree control in a view: item calls go straight to the control, while this class
// keeps its frame in step and owns the objects attached to items. The control stores each object
// as a plain integer in its item data, and mUserObjects holds the ownership, so the two must
// change together. Control notifications arrive through ReceiveNotification and go out again as
// bare codes to the view's own listeners.
zan_CTreeView::zan_CTreeView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, const zan_STextStyle&,
                             std::uint32_t iId)
    : zan_CView(iSuperView, iFrame, iId) {
    zan_SRect frame;
    GetFrameInWindow(frame);
    mTreeControl = std::make_unique<zan_mfc_CTreeView>(frame, this, 0);
    for (std::uint32_t code :
         {zan_kTreeClicked, zan_kTreeDoubleClicked, zan_kTreeGotFocus, zan_kTreeSelectionChanged}) {
        ListenTo(mTreeControl.get(), code);
    }
    // The control was made with the full frame; this moves it inside the rim.
    UpdateControlFrame();
}

zan_CTreeView::~zan_CTreeView() {
    // The control goes first, so its items never point at deleted objects while it still exists.
    mTreeControl.reset();
    mUserObjects.clear();
}

zan_HTreeItem zan_CTreeView::InsertItem(const zan_CString& iText, zan_HTreeItem iParent) {
    return mTreeControl->InsertItem(iText, iParent);
}

void zan_CTreeView::SetItemUserObject(zan_HTreeItem iItem, zan_NTreeView::MUserObject* iObject) {
    // The caller has given the object away even when there is no item, so it is deleted here.
    if (iItem == nullptr) {
        delete iObject;
        return;
    }
    // Owns the object until the list takes it, so an exception on the way still deletes it. A null
    // object clears the item data and adds no entry.
    std::unique_ptr<zan_NTreeView::MUserObject> owned(iObject);
    if (zan_NTreeView::MUserObject* current = GetItemUserObject(iItem)) {
        mUserObjects.erase(std::remove_if(mUserObjects.begin(), mUserObjects.end(),
                                          [current](const auto& iOwn) { return iOwn.get() == current; }),
                           mUserObjects.end());
    }
    mTreeControl->SetItemData(iItem, reinterpret_cast<std::uintptr_t>(iObject));
    if (owned) {
        mUserObjects.push_back(std::move(owned));
    }
}

zan_NTreeView::MUserObject* zan_CTreeView::GetItemUserObject(zan_HTreeItem iItem) const {
    return reinterpret_cast<zan_NTreeView::MUserObject*>(mTreeControl->GetItemData(iItem));
}

zan_HTreeItem zan_CTreeView::GetSelectedItem() const {
    return mTreeControl->GetSelectedItem();
}

bool zan_CTreeView::GetSelectedText(zan_CString& oText) const {
    return mTreeControl->GetSelectedText(oText);
}

bool zan_CTreeView::SelectedItemHasChildren() const {
    return mTreeControl->SelectedItemHasChildren();
}

zan_HTreeItem zan_CTreeView::GetParentItem(zan_HTreeItem iItem) const {
    return mTreeControl->GetParentItem(iItem);
}

void zan_CTreeView::SortAll() {
    mTreeControl->SortAll();
}

void zan_CTreeView::UpdateControlFrame() {
    // There is no control once the destructor has reset it.
    if (!mTreeControl) {
        return;
    }
    zan_SRect frame;
    GetFrameInWindow(frame);
    frame.Inset(1.0, 1.0);
    mTreeControl->SetFrame(frame);
}

void zan_CTreeView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // The control sits one unit inside, so the rim of this rectangle is what shows around it.
    zan_DrawRect(context, bounds, 1, zan_kBlackOnWhiteFill, zan_kDefaultPen);
}

void zan_CTreeView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zan_kTreeClicked || code == zan_kTreeDoubleClicked || code == zan_kTreeGotFocus ||
        code == zan_kTreeSelectionChanged) {
        BroadcastCode(code);
    }
}
