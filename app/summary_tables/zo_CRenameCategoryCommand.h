// The undoable renaming of a typed-in category of a summary table.
#pragma once

#include "app/collections/zo_CTypedCellStoreLink.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

#include <cstdint>

class zo_CMTSharedLayout;

/**
 * Swaps the category's label with the stored name on every run, so undo and redo are the same step.
 * Reaches the table through its shared layout (not owned). Should the layout go first (an undo put another
 * table in its place), the owner, when it is a zo_MTypedCellStoreOwner, gives the layout that holds the
 * categories then; without one the step does nothing. Texts "Undo Category Change" / "Redo Category
 * change". The header layout refuses empty and duplicate names before it posts one.
 */
class zo_CRenameCategoryCommand : public zan_CCommand {
public:
    zo_CRenameCategoryCommand(zan_MCommandOwner* iOwner, zo_CMTSharedLayout* iLayout, int32_t iAxis,
                              int32_t iCategory, const zan_CString& iName);
    ~zo_CRenameCategoryCommand() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

private:
    zo_CTypedCellStoreLink mLayout;
    int32_t mAxis;
    int32_t mCategory;
    zan_CString mName;
};
