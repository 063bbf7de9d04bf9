// zo_CAttributeTableLayout: draws and edits one attribute table of the inspector.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/ui/text/zan_CEditLayoutHelper.h"
#include "framework/ui/table/zan_CTableCell.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>
#include <vector>

class zan_MCommandOwner;
class zo_CAttributeIterator;
class zo_CFormula;
class zo_CThing;
class zo_MAttributeOwnerImp;

/// One row per listed attribute of the inspected thing, in the thing's order, then a "<new>" row (none
/// while a thing whose lock is honoured is locked); columns name, value and formula. A name typed into
/// "<new>" adds an attribute, one typed over a name renames it, a value changes the thing's value (or
/// makes a case for the blank new case); each is one command posted to the command owner. The notifier
/// part only brackets a commit. Owned by its attribute table model.
class zo_CAttributeTableLayout : public zan_CEditLayoutHelper, public zan_MNotifier {
public:
    static constexpr std::int32_t kUndefined = zan_CTableCell::kUndefined;
    static constexpr std::uint16_t kContextMenuEmpty = 4608;
    static constexpr std::uint16_t kContextMenuRows = 4609;
    static constexpr std::uint16_t kEditFormulaCommand = zo_kCmdEditFormula;

    /// Kind 1 case attributes, 2 measures, 4 display attributes.
    zo_CAttributeTableLayout(zan_CTable* iTable, std::int32_t iKind, bool iHonoursLock);
    ~zo_CAttributeTableLayout() override;

    [[nodiscard]] virtual bool AcceptsAttribute(const zo_CAttributeReference& iReference) const;
    /// Rebuilds the rows from the iterator (none: no rows).
    virtual void SetAttributes(zo_CAttributeIterator* iIterator);
    /// Adds one row at the place the owner's order gives it (appended without an iterator).
    virtual void InsertAttribute(const zo_CAttributeReference& iReference, zo_CAttributeIterator* iIterator);
    virtual void RemoveAttribute(const zo_CAttributeReference& iReference);
    virtual void SetAttributeOwner(zo_MAttributeOwnerImp* iOwner) { mAttributeOwner = iOwner; }
    /// Binds every row's reference again through the thing (a renamed attribute takes its new name).
    virtual void ResolveAttributes();
    [[nodiscard]] virtual std::int32_t GetAttributeCount() const {
        return static_cast<std::int32_t>(mAttributes.size());
    }
    [[nodiscard]] virtual std::int32_t GetRowCount() const;
    [[nodiscard]] virtual std::int32_t GetSelectedRowCount() const;
    [[nodiscard]] virtual bool IsRowSelected(std::int32_t iRow) const;
    [[nodiscard]] virtual bool IsNewRow(std::int32_t iRow) const { return iRow == GetNewRowIndex(); }
    [[nodiscard]] virtual std::int32_t GetNewRowIndex() const;
    /// The formula shown in a formula cell; null elsewhere and without one.
    [[nodiscard]] virtual zo_CFormula* GetFormulaAt(const zan_CTableCell& iCell) const;
    /// Gives the row's attribute a copy of the formula; a measure formula that does not resolve in the
    /// thing's namespace is refused (list 1345 item 2).
    virtual void CommitFormula(const zan_CTableCell& iCell, const zo_CFormula& iFormula);
    virtual void ClickNameCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                               const zan_CTableCell& iCell);
    virtual void ClickValueCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                const zan_CTableCell& iCell);
    virtual void ClickFormulaCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                  const zan_CTableCell& iCell);

    void DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    void DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                         std::int32_t iLast) override;
    void DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                      std::int32_t iLast) override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    /// Builds and posts the command for a typed text.
    void SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) override;
    bool AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    void ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                   const zan_CTableCell& iCell) override;
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent, const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& iCell) const override;
    void LoadEditText(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /// Ignored while a commit runs; otherwise SetCellText inside a bracket of the notifier part.
    void CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /// A hidden plain one-line edit view in the plain default style, at most 63 characters.
    [[nodiscard]] zan_CEditView* CreateEditView(zan_CTableView& ioView, const zan_CTableCell& iCell) override;

    [[nodiscard]] zo_CAttributeReference GetAttributeAt(std::int32_t iRow) const;
    /// The first row whose reference names the same attribute; undefined when none does.
    [[nodiscard]] std::int32_t IndexOfAttribute(const zo_CAttributeReference& iReference) const;
    [[nodiscard]] std::int32_t ColumnOfField(std::int32_t iField) const;
    [[nodiscard]] std::int32_t FieldOfColumn(std::int32_t iColumn) const;
    /// Selects the row's value-to-formula cells.
    void SelectRow(std::int32_t iRow);
    /// Ends an edit in the table view, with what was typed committed, and clears the table's selection.
    void EndEditAndDeselect();

    [[nodiscard]] std::int32_t GetKind() const noexcept { return mKind; }
    [[nodiscard]] bool HonoursLock() const noexcept { return mHonoursLock; }
    [[nodiscard]] zo_CThing* GetThing() const noexcept { return mThing; }
    void SetThing(zo_CThing* iThing) noexcept { mThing = iThing; }
    [[nodiscard]] zo_MAttributeOwnerImp* GetAttributeOwner() const noexcept { return mAttributeOwner; }
    [[nodiscard]] const zan_CTableCell& GetContextCell() const noexcept { return mContextCell; }
    void SetContextCell(const zan_CTableCell& iCell) noexcept { mContextCell = iCell; }
    [[nodiscard]] zan_CTableView* GetTableView() const noexcept { return mTableView; }
    void SetTableView(zan_CTableView* iView) noexcept { mTableView = iView; }
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const noexcept { return mCommandOwner; }
    void SetCommandOwner(zan_MCommandOwner* iOwner) noexcept { mCommandOwner = iOwner; }
    /// Whether a bound thing is locked and its lock honoured: no "<new>" row, nothing editable.
    [[nodiscard]] bool IsLockedOut() const;

protected:
    [[nodiscard]] std::vector<zo_CAttributeReference>& Attributes() noexcept { return mAttributes; }
    /// The owner of new and renamed attributes: the collection for case attributes, else the thing.
    [[nodiscard]] zo_MAttributeOwnerImp* PrivNameOwner() const;
    /// Cleans the name in place; false (after an alert) when nothing is left or another attribute of the
    /// thing has it.
    bool PrivValidateName(zan_CString& ioName, const zo_CAttributeReference& iReference);

private:
    std::vector<zo_CAttributeReference> mAttributes;
    zo_CThing* mThing = nullptr;
    zo_MAttributeOwnerImp* mAttributeOwner = nullptr;
    zan_CTableCell mContextCell{kUndefined, kUndefined};
    zan_CTableView* mTableView = nullptr;
    std::int32_t mKind;
    zan_MCommandOwner* mCommandOwner = nullptr;
    bool mHonoursLock;
};
