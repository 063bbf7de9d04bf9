// zo_CCaseTableColHeaderLayout: draws and edits the column header of a case table.
#pragma once

#include "framework/ui/text/zan_CEditLayoutHelper.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>

class zan_CMouseEvent;
class zan_CString;
class zan_CSuperView;
class zan_MCommandOwner;
class zo_CCaseTableSharedLayout;
class zo_CFormula;
class zo_CFormulaEditView;

/// Column c of the header is visible column c of the shared layout, the last one "<new>" while the layout
/// has it. Row 0 shows the attribute names (editable while the source is not locked), row 1 the formulas in
/// math notation, a grey checkerboard where there is none. Presses select attribute columns; a double
/// click in the formula cell of a selected column sends Edit Formula (39032) with the target cell set.
/// Names are committed by the column header view; a formula edited in place comes back through SetFormula
/// as an undoable formula change.
class zo_CCaseTableColHeaderLayout : public zan_CEditLayoutHelper {
public:
    static constexpr std::int32_t kNameRow = 0;
    static constexpr std::int32_t kFormulaRow = 1;
    static constexpr std::uint16_t kEditFormulaCommand = zo_kCmdEditFormula;

    zo_CCaseTableColHeaderLayout(zan_CTable* iTable, zo_CCaseTableSharedLayout* iSharedLayout);
    ~zo_CCaseTableColHeaderLayout() override = default;

    /// Button face behind the names, white behind "<new>" and the formula row.
    void DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) override;
    void DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) override;
    /// The attribute's name in row 0, "<new>" for the new column; empty elsewhere.
    void GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const override;
    bool AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;
    void ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                   const zan_CTableCell& iCell) override;
    /// Selects as a press does; the target cell names a selected column for the menu's commands.
    [[nodiscard]] zan_CPopupMenu* GetContextMenu(zan_CMouseEvent& iEvent, const zan_CTableCell& iCell) override;
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& iCell) const override;
    void GetEditRect(const zan_CTableCell& iCell, zan_SRect& oRect) const override;
    /// A name as it stands, without selecting it; the "<new>" column starts empty.
    void LoadEditText(const zan_CTableCell& iCell, zan_CEditView& ioEditView) override;
    /// Nothing: the column header view commits names and formulas.
    void CommitEdit(const zan_CTableCell& /*iCell*/, zan_CEditView& /*ioEditView*/) override {}
    [[nodiscard]] zan_STextStyle GetTextStyle(const zan_CTableCell& iCell) const override;
    /// A hidden plain edit view for a name; none for a formula (the formula editor is no text editor: see
    /// CreateFormulaEditView).
    [[nodiscard]] zan_CEditView* CreateEditView(zan_CTableView& ioView, const zan_CTableCell& iCell) override;
    /// A hidden formula edit view over the view, with an empty formula and no namespace, for a formula
    /// edited in place.
    [[nodiscard]] zo_CFormulaEditView* CreateFormulaEditView(zan_CSuperView& ioView) const;
    /// Gives the formula edit view the formula of the cell (an empty one when it shows none).
    void LoadFormula(const zan_CTableCell& iCell, zo_CFormulaEditView& ioEditView) const;

    /// The formula shown in a formula-row cell; null for the "<new>" column or an attribute without one.
    [[nodiscard]] virtual zo_CFormula* GetFormula(const zan_CTableCell& iCell) const;
    /// Posts to the owner the undoable change of the cell's attribute's formula (39032); an empty formula
    /// clears it. Only for the formula row of a resolved attribute while the source is not locked.
    virtual void SetFormula(const zan_CTableCell& iCell, const zo_CFormula& iFormula, zan_MCommandOwner* iOwner);

    /// Copies "<new>".
    static void GetNewColumnTitle(zan_CString& oTitle);
    /// The selection a press in the cell makes: extending with Shift or Ctrl.
    void SelectColumnOnClick(const zan_CTableCell& iCell, bool iExtending);

private:
    [[nodiscard]] bool PrivIsNewColumn(std::int32_t iColumn) const;

    zo_CCaseTableSharedLayout* mSharedLayout;
};
