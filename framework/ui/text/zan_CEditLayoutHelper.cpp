// zan_CEditLayoutHelper: a standard layout helper whose cells are edited in place.
#include "zan_CEditLayoutHelper.h"

#include "zan_CSimpleEditView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableKeyForwarder.h"
#include "framework/ui/table/zan_CTableStorage.h"
#include "framework/ui/table/zan_CTableView.h"

#include "framework/graphics/zan_SDefaultTextStyles.h"

// Lets table cells be edited in place by lending the table view one edit view that is kept between
// edits. GetEditView makes or reuses it, LoadEditText fills it from the cell, and CommitEdit
// writes its text back through SetCellText. The edit view and its owner are set and cleared
// together, and DeleteEditView is the one place that destroys the pair.
zan_CEditLayoutHelper::~zan_CEditLayoutHelper() {
    DeleteEditView();
}

void zan_CEditLayoutHelper::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    oText.Clear();
    if (GetTable() != nullptr && GetTable()->GetStorage() != nullptr)
        (void)GetTable()->GetStorage()->GetCellText(iCell, oText);
}

void zan_CEditLayoutHelper::SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) {
    if (GetTable() != nullptr && GetTable()->GetStorage() != nullptr)
        GetTable()->GetStorage()->SetCellText(iCell, iText);
}

zan_CEditView* zan_CEditLayoutHelper::GetEditView(zan_CTableView& ioView, const zan_CTableCell& iCell) {
    if (mEditView != nullptr && mEditViewOwner == &ioView)
        return mEditView;
    // An edit view made for another table view cannot be reused, so it goes before the new one is
    // made.
    DeleteEditView();
    mEditView = CreateEditView(ioView, iCell);
    // When CreateEditView answers null no owner is kept, and the next call tries again.
    mEditViewOwner = mEditView != nullptr ? &ioView : nullptr;
    return mEditView;
}

void zan_CEditLayoutHelper::DeleteEditView() {
    // The table view drops its pointer before the edit view is deleted, or it would keep a
    // dangling one. Without an edit view the whole method does nothing, so repeated calls are
    // harmless.
    if (mEditViewOwner != nullptr)
        mEditViewOwner->ForgetEditView(mEditView);
    delete mEditView;
    mEditView = nullptr;
    mEditViewOwner = nullptr;
}

void zan_CEditLayoutHelper::TableViewDying(zan_CTableView& ioView) {
    if (mEditViewOwner == &ioView)
        DeleteEditView();
}

void zan_CEditLayoutHelper::LoadEditText(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    zan_CString text;
    GetCellText(iCell, text);
    ioEditView.SetText(text);
    // With the whole text selected, the first typed character replaces the old content.
    ioEditView.SelectAll();
}

void zan_CEditLayoutHelper::CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    zan_CString text;
    ioEditView.GetText(text);
    SetCellText(iCell, text);
}

zan_CEditView* zan_CEditLayoutHelper::CreateEditView(zan_CTableView& ioView,
                                                     const zan_CTableCell& /*iCell*/) {
    auto* view = new zan_CSimpleEditView(&ioView, zan_SRect(0.0, 0.0, 40.0, 16.0), zan_CString(),
                                         zan_GetStandardTextStyles()[0],
                                         zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 0, 0x7C00, 8);
    view->SetShown(false);
    // Tab and Return reach the table's key handler before the editor, which would only end the edit.
    view->AttachHandler(new zan_CTableKeyForwarder(ioView, 1));
    return view;
}
