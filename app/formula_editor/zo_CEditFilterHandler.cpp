// zo_CEditFilterHandler: edits a filter's formula in its frame's formula bar.
#include "zo_CEditFilterHandler.h"

#include "zo_CFilterChangeCommand.h"
#include "zo_CFormulaBarView.h"
#include "zo_CFormulaEditView.h"

#include "app/data/zo_CCaseDataFilter.h"

#include "framework/core/zan_CNotification.h"

zo_CEditFilterHandler::zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter)
    : zan_CMenuItemHandler(kCommandId), mBar(ioBar), mFilter(iFilter) {
    ListenTo(&mBar, zo_CFormulaEditView::kAccepted);
    ListenTo(&mBar, zo_CFormulaEditView::kDeselected);
}

zo_CEditFilterHandler::~zo_CEditFilterHandler() = default;

bool zo_CEditFilterHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    if (mFilter == nullptr)
        return false;
    mBar.SetFormula(mFilter->GetFilterFormula());
    mCommand = std::make_unique<zo_CFilterChangeCommand>(mBar.GetCommandOwner(), mBar, *mFilter, zo_CFormula());
    mBar.BeginEditing();
    return true;
}

void zo_CEditFilterHandler::ReceiveNotification(zan_CNotification& ioNotification) {
    if (!mCommand)
        return;
    if (ioNotification.GetCode() == zo_CFormulaEditView::kAccepted)
        mCommand->SetNewFormula(mBar.GetFormula());
    else if (ioNotification.GetCode() == zo_CFormulaEditView::kDeselected)
        PrivEndEdit();
}

void zo_CEditFilterHandler::PrivEndEdit() {
    std::unique_ptr<zo_CFilterChangeCommand> command = std::move(mCommand);
    if (!command->IsApplied() || command->GetNewFormula().GetText() == command->GetUndoFormula().GetText()) {
        // Nothing changed: the bar shows the filter in force again.
        mBar.SetFormula(&command->GetUndoFormula());
        return;
    }
    (void)command.release()->Post(true);
}
