// zo_CFilterChangeCommand: the undoable change of a frame's filter formula.
#include "zo_CFilterChangeCommand.h"

#include "zo_CFormulaBarView.h"

#include "app/data/cases/zo_CCaseDataFilter.h"

#include "framework/core/zan_StringTable.h"
#include "framework/ui/zan_CComponentFrame.h"

// Swaps a filter formula in two places, the filter node and the bar that shows it, with one
// routine serving both do and undo. The old formula is copied from the bar, so the command must be
// made before the bar is given the new one. The filter is held by reference and must outlive the
// command.
zo_CFilterChangeCommand::zo_CFilterChangeCommand(zan_MCommandOwner* iOwner, zo_CFormulaBarView& iBar,
                                                 zo_CCaseDataFilter& ioFilter, const zo_CFormula& iNewFormula)
    : zo_CChangeFormulaCommand(iOwner, 1, true, true), mFilter(ioFilter), mUndoFormula(*iBar.GetFormula()) {
    mLink.Set(zan_GetComponentFrameOf(iBar));
    mNewFormula = std::make_unique<zo_CFormula>(iNewFormula);
    static_assert(zan_UsesStringItems(580, 22, 23));
    SetUndoRedoTextFromList(580, 22, 23);
}

void zo_CFilterChangeCommand::PrivPut(const zo_CFormula& iFormula) {
    mFilter.SetFilterFormula(std::make_unique<zo_CFormula>(iFormula));
    // The filter has already changed here, so a closed frame or absent bar only means there is
    // nothing to show.
    if (zan_CComponentFrame* frame = mLink.FindFrame())
        if (auto* bar = dynamic_cast<zo_CFormulaBarView*>(frame->FindViewById(zo_CFormulaBarView::kViewId)))
            bar->SetFormula(&iFormula);
}

void zo_CFilterChangeCommand::DoIt() { PrivPut(*mNewFormula); }

void zo_CFilterChangeCommand::UndoIt() { PrivPut(mUndoFormula); }
