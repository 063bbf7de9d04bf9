// zo_MAttributeFormulaPanel: what the inspector's formula handler needs of one attribute panel.
#pragma once

#include <cstdint>

class zo_CAttributeReference;
class zo_CCollection;
class zo_MAttributeOwnerImp;

/// One attribute panel of the inspector (Cases, Measures or Display): its table's selection, the rows of
/// its layout and the thing whose attributes it lists.
class zo_MAttributeFormulaPanel {
public:
    zo_MAttributeFormulaPanel() = default;
    zo_MAttributeFormulaPanel(const zo_MAttributeFormulaPanel&) = delete;
    zo_MAttributeFormulaPanel& operator=(const zo_MAttributeFormulaPanel&) = delete;
    virtual ~zo_MAttributeFormulaPanel() = default;

    [[nodiscard]] virtual bool IsSelectionEmpty() const = 0;
    [[nodiscard]] virtual bool SelectionContains(std::int32_t iColumn, std::int32_t iRow) const = 0;
    /// The top-left cell of the selection.
    virtual void GetFirstSelectedCell(std::int32_t& oColumn, std::int32_t& oRow) const = 0;
    /// The cell last clicked in the table, as the layout records it; false when there is none.
    virtual bool GetClickedCell(std::int32_t& oColumn, std::int32_t& oRow) const = 0;
    /// True for a row that holds no attribute, such as "<new>".
    [[nodiscard]] virtual bool RowHoldsNoAttribute(std::int32_t iRow) const = 0;
    virtual void GetRowAttribute(std::int32_t iRow, zo_CAttributeReference& oReference) const = 0;
    /// True for the Measures tab, whose attributes are the collection's own.
    [[nodiscard]] virtual bool IsMeasuresPanel() const = 0;
    [[nodiscard]] virtual zo_MAttributeOwnerImp* GetAttributeOwner() = 0;
    [[nodiscard]] virtual zo_CCollection* GetCollection() = 0;
    /// Whether the panel's editing stops while the collection is locked.
    [[nodiscard]] virtual bool FollowsLock() const = 0;
};
