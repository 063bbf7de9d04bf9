// zo_CFilterChangeCommand: the undoable change of a filtered frame's filter formula.
#include "zo_CFilterChangeCommand.h"

#include "app/data/zo_CCaseDataFilter.h"
#include "app/data/zo_MFormula.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/ui/zan_CComponentFrame.h"

// Swaps a filter's formula for the new one on do and for a saved one on undo, both through
// PrivApply. The saved formula is cloned at construction, or newly made when none is given.
// SetNewFormula must come before the first DoIt, which dereferences mNewFormula.
zo_CFilterChangeCommand::zo_CFilterChangeCommand(zan_MCommandOwner* iOwner, const zan_CView& iView,
                                                 zo_CCaseDataFilter& ioFilter, const zo_MFormula* iRestore)
    : zo_CChangeFormulaCommand(iOwner, 1, true, true), mFilter(ioFilter),
      mOldFormula(iRestore != nullptr ? iRestore->Clone() : zo_MFormula::New()) {
    mFrameLink.Set(zan_GetComponentFrameOf(iView));
    SetUndoRedoTextFromList(580, 22, 23);
}

zo_CFilterChangeCommand::~zo_CFilterChangeCommand() = default;

void zo_CFilterChangeCommand::DoIt() {
    PrivApply(*mNewFormula);
}

void zo_CFilterChangeCommand::UndoIt() {
    PrivApply(*mOldFormula);
}

void zo_CFilterChangeCommand::PrivApply(const zo_MFormula& iFormula) {
    // The filter gets a clone, so the command keeps its own formula for later undo and redo steps.
    mFilter.SetFilterFormula(iFormula.Clone());
    zan_CComponentFrame* frame = mFrameLink.FindFrame();
    if (frame == nullptr)
        return;
    if (auto* bar = dynamic_cast<zo_CFormulaBarView*>(frame->FindViewInTree(zo_CFormulaBarView::kViewId)))
        bar->SetFormula(mFilter.GetFilterFormula());
}
