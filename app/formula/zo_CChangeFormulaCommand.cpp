// Base of the commands that put a new formula in place.
#include "zo_CChangeFormulaCommand.h"

zo_CChangeFormulaCommand::zo_CChangeFormulaCommand(zan_MCommandOwner* iOwner, int32_t iKind, bool iUndoable,
                                                   bool iChangesOwner)
    : zan_CCommand(iOwner, iKind, iUndoable, iChangesOwner), mNewFormula(std::make_unique<zo_CFormula>()) {}

void zo_CChangeFormulaCommand::SetNewFormula(const zo_CFormula& iFormula) {
    *mNewFormula = iFormula;
    mApplied = true;
}
