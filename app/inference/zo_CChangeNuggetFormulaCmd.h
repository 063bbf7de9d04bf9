// The undoable change of a formula value's formula through the formula editor.
#pragma once

#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_CCommand.h"
#include "framework/ui/text/zo_SViewLink.h"

#include <cstdint>

class zan_CControlTextView;
class zo_CFormulaValueNugget;

/**
 * Finds its nugget again by the report view's link and the nugget's position each time. DoIt keeps the
 * formula as it was, then runs the editor: applies and an accept change the formula at once, and the
 * whole edit is one step. Undo and redo swap the kept formula with the one in force; when the view or a
 * formula value nugget at the position is gone they do nothing.
 */
class zo_CChangeNuggetFormulaCmd : public zan_CCommand {
public:
    zo_CChangeNuggetFormulaCmd(zan_MCommandOwner* iOwner, zan_CControlTextView* iView, int32_t iNuggetIndex);

    [[nodiscard]] zo_CFormulaValueNugget* GetNugget() const;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    zo_SViewLink mViewLink;
    int32_t mNuggetIndex;
    zo_CFormula mSavedFormula;
};
