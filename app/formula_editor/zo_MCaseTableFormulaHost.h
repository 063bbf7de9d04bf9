// zo_MCaseTableFormulaHost: what the case table's formula handler needs of the case table.
#pragma once

#include <cstdint>
#include <memory>

class QWidget;
class zan_MCommandOwner;
class zo_CAttributeReference;
class zo_CChangeFormulaCommand;
class zo_CCollection;
class zo_CFormula;

/// The case table frame and its shared layout, as the formula handler sees them. Column selection counts
/// only whole attribute columns; a negative coordinate of the current cell means none.
class zo_MCaseTableFormulaHost {
public:
    zo_MCaseTableFormulaHost() = default;
    zo_MCaseTableFormulaHost(const zo_MCaseTableFormulaHost&) = delete;
    zo_MCaseTableFormulaHost& operator=(const zo_MCaseTableFormulaHost&) = delete;
    virtual ~zo_MCaseTableFormulaHost() = default;

    [[nodiscard]] virtual QWidget* GetFormulaWindow() = 0;
    [[nodiscard]] virtual zan_MCommandOwner* GetFormulaCommandOwner() = 0;
    /// The table's collection, or null.
    [[nodiscard]] virtual zo_CCollection* GetCollection() = 0;
    /// The number of selected attribute columns; 0 when the selection is not made of columns.
    [[nodiscard]] virtual std::int32_t CountSelectedAttributes() const = 0;
    [[nodiscard]] virtual bool IsColumnSelected(std::int32_t iColumn) const = 0;
    virtual void GetColumnAttribute(std::int32_t iColumn, zo_CAttributeReference& oReference) const = 0;
    virtual bool GetFirstSelectedAttribute(zo_CAttributeReference& oReference) const = 0;
    virtual void GetCurrentCell(std::int32_t& oColumn, std::int32_t& oRow) const = 0;
    /// The undoable change of the attribute's formula (and, when it had none, its values).
    [[nodiscard]] virtual std::unique_ptr<zo_CChangeFormulaCommand>
    MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                             const zo_CAttributeReference& iReference, const zo_CFormula& iFormula,
                             std::uint32_t iCommandId) = 0;
};
