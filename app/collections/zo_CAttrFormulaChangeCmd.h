// zo_CAttrFormulaChangeCmd: the undoable change of one attribute's formula.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/formula/zo_CChangeFormulaCommand.h"
#include "app/formula_editor/zo_FormulaEditorCodes.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CCaseDataNode;
class zo_MFormula;

/// Gives the attribute a copy of the new formula and back the old one; when the attribute had typed
/// values and no formula, they are kept and come back on undo. Each step binds the reference first and
/// is skipped when the attribute is gone. Texts by command id (list 1408): 39032 "Formula Change", 39033
/// "Cut Formula", 39034 "Paste Formula", 39035 "Clear Formula"; any other id counts as 39032.
class zo_CAttrFormulaChangeCmd : public zo_CChangeFormulaCommand {
public:
    static constexpr std::uint32_t kEditFormula = zo_kCmdEditFormula;
    static constexpr std::uint32_t kClearFormula = zo_kCmdClearFormula;

    zo_CAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                             const zo_CAttributeReference& iAttribute, const zo_CFormula& iFormula,
                             std::uint32_t iCommandId);
    ~zo_CAttrFormulaChangeCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    /// Binds the reference; false when the attribute no longer exists.
    bool PrivResolve();

    zo_CCaseDataNode& mNode;
    zo_CAttributeReference mAttributeRef;
    std::unique_ptr<zo_MFormula> mOldFormula;
    /// The typed values of the cases, kept only when the attribute had no formula.
    std::vector<zo_CAttributeValue> mSavedValues;
};
