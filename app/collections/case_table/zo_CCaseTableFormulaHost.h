// zo_CCaseTableFormulaHost: the case table frame as its Edit Formula handler sees it.
#pragma once

#include "app/formula_editor/zo_MCaseTableFormulaHost.h"

class zo_CTableFrame;

/// Answers from the frame's shared layout on every call: its selected attribute columns, its target cell
/// as the current cell, and the root collection of its source, whose attributes carry the formulas.
/// Changes are recorded as `zo_CAttrFormulaChangeCmd`s on that collection.
class zo_CCaseTableFormulaHost : public zo_MCaseTableFormulaHost {
public:
    explicit zo_CCaseTableFormulaHost(zo_CTableFrame& ioFrame) : mFrame(ioFrame) {}

    [[nodiscard]] QWidget* GetFormulaWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetFormulaCommandOwner() override;
    [[nodiscard]] zo_CCollection* GetCollection() override;
    [[nodiscard]] std::int32_t CountSelectedAttributes() const override;
    [[nodiscard]] bool IsColumnSelected(std::int32_t iColumn) const override;
    void GetColumnAttribute(std::int32_t iColumn, zo_CAttributeReference& oReference) const override;
    bool GetFirstSelectedAttribute(zo_CAttributeReference& oReference) const override;
    void GetCurrentCell(std::int32_t& oColumn, std::int32_t& oRow) const override;
    [[nodiscard]] std::unique_ptr<zo_CChangeFormulaCommand>
    MakeAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                             const zo_CAttributeReference& iReference, const zo_CFormula& iFormula,
                             std::uint32_t iCommandId) override;

private:
    zo_CTableFrame& mFrame;
};
