// Base of the commands that put a new formula in place.
#pragma once

#include "zo_CFormula.h"

#include "framework/core/zan_CCommand.h"

#include <memory>

/**
 * Owns the new formula (empty and without namespace until set) and an applied flag: a caller that has
 * already put the formula in place hands it over with SetNewFormula, and DoIt then does nothing.
 */
class zo_CChangeFormulaCommand : public zan_CCommand {
public:
    zo_CChangeFormulaCommand(zan_MCommandOwner* iOwner, int32_t iKind, bool iUndoable, bool iChangesOwner);

    /** The new formula becomes a copy of the one given, already in place. */
    virtual void SetNewFormula(const zo_CFormula& iFormula);
    [[nodiscard]] const zo_CFormula& GetNewFormula() const { return *mNewFormula; }
    [[nodiscard]] bool IsApplied() const { return mApplied; }

protected:
    std::unique_ptr<zo_CFormula> mNewFormula;
    bool mApplied = false;
};
