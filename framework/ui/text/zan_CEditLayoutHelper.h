// zan_CEditLayoutHelper: a standard layout helper whose cells are edited in place.
#pragma once

#include "framework/ui/views/zan_CStdLayoutHelper.h"

#include <memory>

class zan_CSimpleEditView;

/// Cells are editable: their texts come from and go to the table's storage, and one plain edit view is
/// kept for the table view it was made for and reused between edits.
class zan_CEditLayoutHelper : public zan_CStdLayoutHelper {
public:
    zan_CEditLayoutHelper() = default;
    ~zan_CEditLayoutHelper() override;

    /// The storage's text; empty without storage.
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    void SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) override;
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& /*iCell*/) const override { return true; }
    /// The kept edit view when it was made for this table view; otherwise a new one (CreateEditView).
    [[nodiscard]] zan_CEditView* GetEditView(zan_CTableView& ioView, const zan_CTableCell& iCell) override;
    void DeleteEditView() override;
    /// Deletes the kept edit view when it was made for the view (a subview it would otherwise take along).
    void TableViewDying(zan_CTableView& ioView) override;
    /// SetText with the cell's text, then SelectAll.
    void LoadEditText(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /// The edit view's text goes to SetCellText.
    void CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /// A hidden plain edit view over the table view.
    [[nodiscard]] virtual zan_CEditView* CreateEditView(zan_CTableView& ioView, const zan_CTableCell& iCell);

private:
    zan_CEditView* mEditView = nullptr;
    zan_CTableView* mEditViewOwner = nullptr;
};
