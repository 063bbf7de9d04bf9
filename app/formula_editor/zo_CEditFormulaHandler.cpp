// zo_CEditFormulaHandler: Edit, Cut, Copy, Paste and Clear Formula for one formula of a document.
#include "zo_CEditFormulaHandler.h"

#include "zo_CFormulaEditWindow.h"
#include "zo_UEditFormulaInWindow.h"
#include "zo_UFormulaClipboard.h"

#include "app/formula/zo_CChangeFormulaCommand.h"
#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/data/zo_MNamespace.h"
#include "app/formula_editor_library/ME_Undo.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UPromptDialogs.h"

#include <utility>

namespace {

// Carries out the five formula commands on a formula that a derived handler supplies. Each command
// refreshes the target, checks whether it is allowed and then copies, or builds a change command
// and posts it. Editing takes longer: DoEditFormula keeps a working copy and a prepared command
// while the window is open, and ReceiveNotification updates both at each acceptance. mEditing
// marks that period and mAccepted records whether a formula got through; DoEditFormula reads them
// to decide what to post.
constexpr std::int32_t kMessageList = 1345;
constexpr std::int32_t kAggregateMessage = 2;

} // namespace

zo_CEditFormulaHandler::zo_CEditFormulaHandler() : zan_CMenuHandler(nullptr, 0) {}

zo_CEditFormulaHandler::~zo_CEditFormulaHandler() = default;

bool zo_CEditFormulaHandler::CheckFormulaIsValid(zo_CFormula& ioFormula, zan_CString& oMessage) {
    if (ioFormula.IsValid())
        return true;
    // The message is written only on failure; a valid formula leaves oMessage as it was.
    zan_CStringList(kMessageList).GetItem(kAggregateMessage, oMessage);
    return false;
}

bool zo_CEditFormulaHandler::HasFormula() {
    const zo_CFormula* formula = GetTargetFormula();
    // No target and an empty target count alike: there is nothing to cut, copy or clear.
    return formula != nullptr && !formula->IsEmpty();
}

bool zo_CEditFormulaHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    // Nothing is refreshed while the editor is open, since UpdateTarget could move the handler to
    // another formula in the middle of the edit.
    if (!iApply || ioMenuBar == nullptr || mEditing)
        return false;
    UpdateTarget();
    const bool hasFormula = HasFormula();
    const bool canEdit = CanEditFormula();
    const bool canPaste = canEdit && zo_IsFormulaOnClipboard();
    // Only enabling: the update greyed every item first, and an item an earlier handler on the chain
    // enabled (the inspector's until bar before the inspector's own handler) stays enabled.
    const std::pair<std::uint32_t, bool> items[] = {{kEditFormula, canEdit},
                                                    {kCutFormula, canEdit && hasFormula},
                                                    {kCopyFormula, hasFormula},
                                                    {kPasteFormula, canPaste},
                                                    {kClearFormula, canEdit && hasFormula}};
    for (const auto& [id, enabled] : items)
        if (enabled)
            ioMenuBar->EnableItem(id, true);
    return false;
}

bool zo_CEditFormulaHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    // The range test relies on kEditFormula being the lowest and kCopyFormula the highest of the
    // five ids; a new command outside them would be passed over.
    if (id < kEditFormula || id > kCopyFormula)
        return false;
    if (mEditing)
        return true; // the editor window of this handler is open already
    UpdateTarget();
    // The rules are checked again: accelerators and double clicks come without the menu's enabling.
    const bool canEdit = CanEditFormula();
    switch (id) {
    case kEditFormula:
        if (CanOpenEditor())
            DoEditFormula();
        break;
    case kCutFormula:
        if (canEdit && HasFormula())
            DoCutFormula();
        break;
    case kCopyFormula:
        if (HasFormula())
            DoCopyFormula();
        break;
    case kPasteFormula:
        if (canEdit && zo_IsFormulaOnClipboard())
            DoPasteFormula();
        break;
    case kClearFormula:
        if (canEdit && HasFormula())
            DoClearFormula(kClearFormula);
        break;
    default:
        break;
    }
    // True even when a rule refused the command, so it counts as handled.
    return true;
}

void zo_CEditFormulaHandler::DoEditFormula() {
    const zo_CFormula* target = GetTargetFormula();
    if (target == nullptr)
        return;
    mAccepted = false;
    // Held by value, because applying an accepted formula during the edit may replace the object
    // that target points to.
    const zo_CFormula oldFormula(*target);
    mWorkingFormula = oldFormula;
    // A namespace copied along with the formula is kept; a new one is fetched only when there is
    // none.
    if (mWorkingFormula.GetNamespace() == nullptr)
        mWorkingFormula.AdoptNamespace(GetFormulaNamespace());
    const bool wasEmpty = mWorkingFormula.IsEmpty();
    zan_CString title;
    GetEditorTitle(title);
    // Made before the window opens, so that each acceptance has a command to update. Null means
    // the change could not be recorded, and the editor does not open.
    mChangeCommand = MakeChangeCommand(kEditFormula, GetCommandOwner(), oldFormula, mWorkingFormula);
    if (mChangeCommand == nullptr)
        return;
    // Has to be set before the call, as ReceiveNotification ignores acceptances while it is false.
    mEditing = true;
    (void)zo_EditFormulaInWindow(GetEditorParentWindow(), title, mWorkingFormula, this, false);
    mEditing = false;
    // Two empty formulas are covered here and equal texts by the next test, which applies only if
    // there was a formula at the start. x+1 accepted as x+2 and then as x+1 again counts as
    // unchanged.
    const bool bothEmpty = wasEmpty && mWorkingFormula.IsEmpty();
    // An edit that ends where it began records nothing.
    const bool unchanged = !wasEmpty && mWorkingFormula.GetText() == oldFormula.GetText();
    std::unique_ptr<zo_CChangeFormulaCommand> command = std::move(mChangeCommand);
    if (mAccepted && !bothEmpty && !unchanged) {
        // An emptied formula is applied once more, marked as final, before its command is posted.
        if (mWorkingFormula.IsEmpty())
            ApplyFormula(mWorkingFormula, true);
        PrivPost(std::move(command));
    } else {
        EditCancelled(wasEmpty);
    }
}

void zo_CEditFormulaHandler::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zo_CFormulaEditWindow::kAccepted)
        return;
    auto* window = dynamic_cast<zo_CFormulaEditWindow*>(ioNotification.GetSender());
    if (window == nullptr || !mEditing)
        return;
    // Fetched before validation, so the working formula holds the refused text too. A refusal does
    // not set mAccepted, so a window closed after refusals alone posts nothing.
    window->GetFormula(mWorkingFormula);
    zan_CString message;
    if (!ValidateFormula(mWorkingFormula, message)) {
        // The window stays open for the user to correct the formula. The box is the editor's own, so that
        // the editor is active again, with the keys, once the box is answered.
        window->RefuseFormula();
        ShowRefusal(window, message);
        return;
    }
    // Applied at each acceptance while the window may still be open, hence not as final. The
    // command gets the same formula, so the last one accepted is the one posted.
    ApplyFormula(mWorkingFormula, false);
    mAccepted = true;
    if (zo_CChangeFormulaCommand* command = GetChangeCommand())
        command->SetNewFormula(mWorkingFormula);
}

void zo_CEditFormulaHandler::DoCopyFormula() {
    const zo_CFormula* target = GetTargetFormula();
    if (target == nullptr)
        return;
    // Selecting works on the current formula's editor, so a copy is made current and the target
    // stays untouched.
    zo_CFormula copy(*target);
    zo_CCurrentFormulaScope scope(copy);
    ME_SelectAll();
    zo_CopyFormulaSelectionToClipboard();
}

void zo_CEditFormulaHandler::DoCutFormula() {
    // Copying comes first, while the formula is still there. Only the clearing makes a command,
    // and it carries the cut id.
    DoCopyFormula();
    DoClearFormula(kCutFormula);
}

void zo_CEditFormulaHandler::DoClearFormula(std::uint32_t iCommandId) {
    const zo_CFormula* target = GetTargetFormula();
    if (target == nullptr)
        return;
    // Clearing is a change to an empty formula that still has a namespace, so it is posted like
    // any other change.
    zo_CFormula cleared;
    cleared.AdoptNamespace(GetFormulaNamespace());
    PrivPost(MakeChangeCommand(iCommandId, GetCommandOwner(), *target, cleared));
}

void zo_CEditFormulaHandler::DoPasteFormula() {
    zo_CFormula pasted;
    {
        // The paste goes into a separate formula, so text that does not parse, or is refused
        // below, never reaches the target.
        zo_CCurrentFormulaScope scope(pasted);
        ME_SelectAll();
        if (!zo_PasteFormulaFromClipboard())
            return; // nothing that parses: nothing changes
    }
    // The text arrived through the current editor, not through a call on the formula itself, so
    // the formula is told that it changed before it is validated.
    pasted.MarkChanged();
    pasted.AdoptNamespace(GetFormulaNamespace());
    zan_CString message;
    if (!ValidateFormula(pasted, message)) {
        ShowRefusal(GetEditorParentWindow(), message);
        return;
    }
    const zo_CFormula* target = GetTargetFormula();
    if (target == nullptr)
        return;
    PrivPost(MakeChangeCommand(kPasteFormula, GetCommandOwner(), *target, pasted));
}

void zo_CEditFormulaHandler::ShowRefusal(QWidget* iOver, const zan_CString& iMessage) {
    zan_AlertInfoForWindow(iOver, iMessage);
}

void zo_CEditFormulaHandler::PrivPost(std::unique_ptr<zo_CChangeFormulaCommand> iCommand) {
    // A null command, as from a handler without a target, is simply skipped. Otherwise ownership
    // is given up before posting, so the command is not deleted when this method returns.
    if (iCommand != nullptr)
        (void)iCommand.release()->Post(true);
}
