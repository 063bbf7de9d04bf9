// zan_mfc_CTreeView: the native tree control of a tree view.
#include "zan_mfc_CTreeView.h"

#include "framework/graphics/zan_SRect.h"
#include "framework/ui/views/zan_CTreeView.h"
#include "platform/zan_win_CWnd.h"

#include <QEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Wraps a Qt tree widget in a host window and turns its signals and focus events into broadcast
// codes. Handles are the item pointers themselves, cast both ways by the two helpers below, so a
// handle is good only while its item exists. Navigation, data and text calls cast the handle back
// and ask the item, or the widget for top-level items, which have no parent item. The recursive
// walk is built on the first-child and next-sibling calls.
QTreeWidgetItem* PrivItem(zan_HTreeItem iItem) {
    return reinterpret_cast<QTreeWidgetItem*>(iItem);
}

zan_HTreeItem PrivHandle(QTreeWidgetItem* iItem) {
    return reinterpret_cast<zan_HTreeItem>(iItem);
}

// The caller's value lives in a role of its own, apart from the item's text.
constexpr int kDataRole = Qt::UserRole + 1;

} // namespace

zan_mfc_CTreeView::zan_mfc_CTreeView(const zan_SRect& iFrame, zan_CTreeView* iTreeView, std::int32_t)
    : mTreeView(iTreeView) {
    // The host becomes a child of the tree view's window, and the tree a child of the host, so
    // deleting mHost deletes the tree as well.
    zan_win_CWnd* parent = zan_win_CWnd::FromHandle(iTreeView->GetWindowHandle());
    mHost = std::make_unique<zan_win_CWnd>(parent);
    mTree = new QTreeWidget(mHost.get());
    mTree->setHeaderHidden(true);
    mTree->setRootIsDecorated(true);
    mTree->setFrameStyle(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(mHost.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTree);
    // Leaves one pixel free on each side: a frame from 10 to 110 puts the host at 11 to 109.
    zan_SRect inside = iFrame;
    inside.left += 1;
    inside.top += 1;
    inside.right -= 1;
    inside.bottom -= 1;
    SetFrame(inside);
    QObject::connect(mTree, &QTreeWidget::itemClicked, this, [this] { BroadcastCode(zan_kTreeClicked); });
    QObject::connect(mTree, &QTreeWidget::itemDoubleClicked, this,
                     [this] { BroadcastCode(zan_kTreeDoubleClicked); });
    QObject::connect(mTree, &QTreeWidget::currentItemChanged, this,
                     [this] { BroadcastCode(zan_kTreeSelectionChanged); });
    mTree->installEventFilter(this);
    // Without a parent the host would appear as a top-level window, so it stays hidden.
    if (parent != nullptr) {
        mHost->show();
    }
}

zan_mfc_CTreeView::~zan_mfc_CTreeView() {
    // The tree is destroyed with mHost, after this body. Its signals and events are cut off first,
    // so nothing it sends while going down can broadcast from a partly destroyed object.
    mTree->removeEventFilter(this);
    QObject::disconnect(mTree, nullptr, this, nullptr);
}

bool zan_mfc_CTreeView::eventFilter(QObject* iObject, QEvent* iEvent) {
    if (iObject == mTree && iEvent->type() == QEvent::FocusIn) {
        BroadcastCode(zan_kTreeGotFocus);
    }
    // False lets the tree handle the event itself; the filter only listens.
    return false;
}

void zan_mfc_CTreeView::SetFrame(const zan_SRect& iRect) {
    const zan_win_SIntRect rect = iRect.ToIntRect();
    // A frame narrower than the inset would give a negative size: left 1 and right 0 become a
    // width of 0.
    mHost->setGeometry(rect.left, rect.top, std::max(0, rect.right - rect.left),
                       std::max(0, rect.bottom - rect.top));
}

// Appends the item after its siblings, or at the top level when the parent is null. The tree owns
// it from then on.
zan_HTreeItem zan_mfc_CTreeView::InsertItem(const zan_CString& iText, zan_HTreeItem iParent) {
    const QString text = QString::fromUtf8(iText.CStr(), iText.GetLength());
    // The item is complete before the tree sees it: one insertion for the model, no data change after.
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    if (iParent != nullptr)
        PrivItem(iParent)->addChild(item);
    else
        mTree->addTopLevelItem(item);
    return PrivHandle(item);
}

// A null handle answers 0, the same as an item whose value was not set, so 0 alone does not tell
// them apart.
std::uintptr_t zan_mfc_CTreeView::GetItemData(zan_HTreeItem iItem) const {
    return iItem != nullptr ? static_cast<std::uintptr_t>(PrivItem(iItem)->data(0, kDataRole).toULongLong())
                            : 0;
}

void zan_mfc_CTreeView::SetItemData(zan_HTreeItem iItem, std::uintptr_t iValue) {
    if (iItem != nullptr) {
        PrivItem(iItem)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(iValue));
    }
}

// This is the widget's current item, the same one whose change is broadcast; null when there is
// none.
zan_HTreeItem zan_mfc_CTreeView::GetSelectedItem() const {
    return PrivHandle(mTree->currentItem());
}

zan_HTreeItem zan_mfc_CTreeView::GetParentItem(zan_HTreeItem iItem) const {
    return iItem != nullptr ? PrivHandle(PrivItem(iItem)->parent()) : nullptr;
}

zan_HTreeItem zan_mfc_CTreeView::GetFirstChild(zan_HTreeItem iItem) const {
    QTreeWidgetItem* item = PrivItem(iItem);
    return item != nullptr && item->childCount() > 0 ? PrivHandle(item->child(0)) : nullptr;
}

zan_HTreeItem zan_mfc_CTreeView::GetNextSibling(zan_HTreeItem iItem) const {
    QTreeWidgetItem* item = PrivItem(iItem);
    if (item == nullptr) {
        return nullptr;
    }
    QTreeWidgetItem* parent = item->parent();
    // Searches the siblings for the item's position, so each step costs time in proportion to
    // their number.
    const int index = parent != nullptr ? parent->indexOfChild(item) : mTree->indexOfTopLevelItem(item);
    const int count = parent != nullptr ? parent->childCount() : mTree->topLevelItemCount();
    if (index + 1 >= count) {
        return nullptr;
    }
    return PrivHandle(parent != nullptr ? parent->child(index + 1) : mTree->topLevelItem(index + 1));
}

zan_CString zan_mfc_CTreeView::GetItemText(zan_HTreeItem iItem) const {
    if (iItem == nullptr) {
        return zan_CString();
    }
    const QByteArray bytes = PrivItem(iItem)->text(0).toUtf8();
    return zan_CString(bytes.constData(), static_cast<std::int32_t>(bytes.size()));
}

bool zan_mfc_CTreeView::GetSelectedText(zan_CString& oText) const {
    // Cleared first, so the caller's old text does not survive a false answer.
    oText = zan_CString();
    zan_HTreeItem selected = GetSelectedItem();
    if (selected == nullptr) {
        return false;
    }
    oText = GetItemText(selected);
    return true;
}

bool zan_mfc_CTreeView::SelectedItemHasChildren() const {
    QTreeWidgetItem* item = mTree->currentItem();
    return item != nullptr && item->childCount() != 0;
}

void zan_mfc_CTreeView::SortChildren(zan_HTreeItem iItem) {
    if (iItem == nullptr) {
        mTree->sortItems(0, Qt::AscendingOrder);
        // The widget sorts every level; the levels below are sorted again by the walk, which changes
        // nothing.
        return;
    }
    PrivItem(iItem)->sortChildren(0, Qt::AscendingOrder);
}

void zan_mfc_CTreeView::SortAll() {
    // The widget's sort orders every level at once; walking the items to sort each again would only
    // cost a sibling search per item.
    SortChildren(nullptr);
}

void zan_mfc_CTreeView::ForEachItem(zan_NTreeView::CDoForEachItemFunc& ioFunc) {
    ForEachItemFrom(mTree->topLevelItemCount() > 0 ? PrivHandle(mTree->topLevelItem(0)) : nullptr, ioFunc);
}

// Visits the item, its descendants, then its later siblings with theirs. For A with children A1
// and A2, followed by B, the order is A, A1, A2, B; starting at A2 visits A2 alone. A null start
// visits nothing.
void zan_mfc_CTreeView::ForEachItemFrom(zan_HTreeItem iItem, zan_NTreeView::CDoForEachItemFunc& ioFunc) {
    for (zan_HTreeItem item = iItem; item != nullptr; item = GetNextSibling(item)) {
        // The children and the next sibling are read only after the call. The function may
        // therefore reorder the item's children, but it must not delete the item, and moving it
        // among its siblings changes what is visited next.
        ioFunc.Do(item);
        ForEachItemFrom(GetFirstChild(item), ioFunc);
    }
}
