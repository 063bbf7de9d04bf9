// The undoable change of a thing attribute's formula, such as a collection's measure.
#pragma once

#include "zo_CChangeFormulaCommand.h"
#include "zo_FormulaCodes.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"

class zo_CThing;

/**
 * Keeps the old formula, and the attribute's value when the old formula is empty, so that Undo gives a
 * typed value back. DoIt does nothing once the formula was applied live; Redo always puts it in place.
 * Serves Edit, Cut, Paste and Clear Formula (39032 to 39035), which differ in the undo texts.
 */
class zo_CThingAttrFormulaChgCmd : public zo_CChangeFormulaCommand {
public:
    static constexpr int32_t kEditFormulaCommand = zo_kCmdEditFormula;

    zo_CThingAttrFormulaChgCmd(zan_MCommandOwner* iOwner, zo_CThing& ioThing,
                               const zo_CAttributeReference& iReference, const zo_CFormula& iNewFormula,
                               int32_t iCommandId);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    void PrivPutFormula(const zo_CFormula& iFormula);

    zo_CThing& mThing;
    zo_CAttributeReference mReference;
    zo_CFormula mOldFormula;
    zo_CAttributeValue mSavedValue;
};
