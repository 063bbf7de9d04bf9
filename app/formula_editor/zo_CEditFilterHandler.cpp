// zo_CEditFilterHandler: edits a filter's formula, in its frame's formula bar or in the editor window.
#include "zo_CEditFilterHandler.h"

#include "zo_CFilterChangeCommand.h"
#include "zo_CFormulaBarView.h"
#include "zo_CFormulaEditView.h"
#include "zo_CFormulaEditWindow.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_win_CWnd.h"

// Lets a filter's formula be changed in two ways: typed in the formula bar, or through the shared
// commands and the editor window. For typing, the menu command creates mInPlaceCommand, each
// acceptance updates it, and the bar's deselection posts or drops it. That pointer is set only
// while such an edit runs, and bar notifications at other times are ignored. Both ways end in a
// zo_CFilterChangeCommand.
zo_CEditFilterHandler::zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter)
    : mBar(ioBar), mFilter(iFilter) {
    ListenTo(&mBar, zo_CFormulaEditView::kAccepted);
    ListenTo(&mBar, zo_CFormulaEditView::kDeselected);
}

zo_CEditFilterHandler::~zo_CEditFilterHandler() = default;

bool zo_CEditFilterHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != kCommandId)
        return zo_CEditFormulaHandler::DoMenuCommand(iEvent);
    // Without a filter nothing starts and the result is false, so the command counts as not
    // handled.
    if (mFilter != nullptr)
        PrivBeginInPlace();
    return mFilter != nullptr;
}

void zo_CEditFilterHandler::ReceiveNotification(zan_CNotification& ioNotification) {
    // The sender tells the two ways of editing apart: the window's notifications belong to the
    // base class, the bar's to the edit in place.
    if (dynamic_cast<zo_CFormulaEditWindow*>(ioNotification.GetSender()) != nullptr) {
        zo_CEditFormulaHandler::ReceiveNotification(ioNotification);
        return;
    }
    if (!mInPlaceCommand)
        return;
    if (ioNotification.GetCode() == zo_CFormulaEditView::kAccepted) {
        // Must come before EndEditing, because the deselection that follows takes mInPlaceCommand
        // away.
        mInPlaceCommand->SetNewFormula(*mBar.GetFormula());
        // Return ends the typing as the editor window's OK does: the bar gives up the keys, and the
        // deselection that follows posts the change.
        mBar.EndEditing();
    } else if (ioNotification.GetCode() == zo_CFormulaEditView::kDeselected)
        PrivEndInPlace();
}

void zo_CEditFilterHandler::PrivBeginInPlace() {
    // Typing starts from the filter in force, not from whatever the bar showed before.
    mBar.SetFormula(mFilter->GetFilterFormula());
    mInPlaceCommand =
        std::make_unique<zo_CFilterChangeCommand>(mBar.GetCommandOwner(), mBar, *mFilter, zo_CFormula());
    mBar.BeginEditing();
}

void zo_CEditFilterHandler::PrivEndInPlace() {
    // Moved out first, so the member is already null if showing the formula or posting brings
    // another notification.
    std::unique_ptr<zo_CFilterChangeCommand> command = std::move(mInPlaceCommand);
    // Only the last accepted text counts: a filter x>1 accepted as x>2 and then as x>1 again posts
    // nothing.
    if (!command->IsApplied() || command->GetNewFormula().GetText() == command->GetUndoFormula().GetText()) {
        // Nothing changed: the bar shows the filter in force again.
        mBar.SetFormula(&command->GetUndoFormula());
        return;
    }
    (void)command.release()->Post(true);
}

QWidget* zo_CEditFilterHandler::GetEditorParentWindow() {
    return zan_win_CWnd::FromHandle(mBar.GetWindowHandle());
}

zan_MCommandOwner* zo_CEditFilterHandler::GetCommandOwner() {
    return mBar.GetCommandOwner();
}

// The formula comes from the bar, not from the filter. Null without a filter makes the base
// class's edit, copy, clear and paste stop.
const zo_CFormula* zo_CEditFilterHandler::GetTargetFormula() {
    return mFilter != nullptr ? mBar.GetFormula() : nullptr;
}

void zo_CEditFilterHandler::ApplyFormula(const zo_CFormula& iFormula, bool /*iFinal*/) {
    // Changes only what the bar shows; the filter itself is left to the posted command.
    mBar.SetFormula(&iFormula);
}

std::unique_ptr<zo_MNamespace> zo_CEditFilterHandler::GetFormulaNamespace() {
    return mFilter != nullptr ? mFilter->NewNamespace() : nullptr;
}

void zo_CEditFilterHandler::GetEditorTitle(zan_CString& oTitle) {
    zan_CStringList(512).GetItem(1, oTitle);
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CEditFilterHandler::MakeChangeCommand(std::uint32_t /*iCommandId*/, zan_MCommandOwner* iOwner,
                                         const zo_CFormula& /*iOldFormula*/, const zo_CFormula& iNewFormula) {
    // The command needs a filter to refer to, so there is none to make without one; the base class
    // then opens no editor and posts nothing.
    if (mFilter == nullptr)
        return nullptr;
    return std::make_unique<zo_CFilterChangeCommand>(iOwner, mBar, *mFilter, iNewFormula);
}
