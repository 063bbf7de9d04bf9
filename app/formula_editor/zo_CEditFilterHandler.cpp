// zo_CEditFilterHandler: edits a filter's formula in its frame's formula bar.
#include "zo_CEditFilterHandler.h"

#include "zo_CFilterChangeCommand.h"
#include "zo_CFormulaBarView.h"
#include "zo_CFormulaEditView.h"
#include "zo_UEditFormulaInWindow.h"
#include "zo_UFormulaClipboard.h"

#include "app/formula/zo_CCurrentFormulaScope.h"
#include "platform/zan_win_CWnd.h"

#include "app/formula_editor/library/ME_Undo.h"

#include "app/data/zo_CCaseDataFilter.h"

#include "framework/core/zan_CNotification.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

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
        mCommand->SetNewFormula(*mBar.GetFormula());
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

bool zo_CEditFilterHandler::PrivHasFormula() const {
    return mFilter != nullptr && !mBar.GetFormula()->IsEmpty();
}

bool zo_CEditFilterHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr || mFilter == nullptr)
        return false;
    const bool has = PrivHasFormula();
    ioMenuBar->EnableItem(kEditFormula, true);
    ioMenuBar->EnableItem(kCutFormula, has);
    ioMenuBar->EnableItem(kCopyFormula, has);
    ioMenuBar->EnableItem(kClearFormula, has);
    ioMenuBar->EnableItem(kPasteFormula, zo_IsFormulaOnClipboard());
    return false;
}

bool zo_CEditFilterHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    if (mFilter == nullptr || id < kEditFormula || id > kCommandId)
        return false;
    // Each command checks its rule again: accelerators reach it without the menu's enabling.
    switch (id) {
    case kCommandId:
        return DoIt(iEvent);
    case kEditFormula:
        PrivEditInWindow();
        return true;
    case kCutFormula:
        if (PrivHasFormula()) {
            PrivCopy();
            PrivPost(zo_CFormula());
        }
        return true;
    case kCopyFormula:
        if (PrivHasFormula())
            PrivCopy();
        return true;
    case kClearFormula:
        if (PrivHasFormula())
            PrivPost(zo_CFormula());
        return true;
    case kPasteFormula:
        (void)PrivPaste();
        return true;
    default:
        return false;
    }
}

void zo_CEditFilterHandler::PrivEditInWindow() {
    const auto* filter = dynamic_cast<const zo_CFormula*>(mFilter->GetFilterFormula());
    zo_CFormula edited;
    if (filter != nullptr)
        edited = *filter;
    else if (mFilter->GetFilterFormula() == nullptr)
        edited.SetNamespaceFrom(*mBar.GetFormula());
    const zan_CString before = edited.GetText();
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(mBar.GetWindowHandle());
    if (zo_EditFormulaInWindow(window, zan_CString("Filter"), edited, nullptr, true) && edited.GetText() != before)
        PrivPost(edited);
}

void zo_CEditFilterHandler::PrivCopy() {
    zo_CFormula copy(*mBar.GetFormula());
    zo_CCurrentFormulaScope scope(copy);
    ME_SelectAll();
    zo_CopyFormulaSelectionToClipboard();
}

void zo_CEditFilterHandler::PrivPost(const zo_CFormula& iFormula) {
    (void)(new zo_CFilterChangeCommand(mBar.GetCommandOwner(), mBar, *mFilter, iFormula))->Post(true);
}

bool zo_CEditFilterHandler::PrivPaste() {
    zo_CFormula pasted;
    {
        zo_CCurrentFormulaScope scope(pasted);
        ME_SelectAll();
        if (!zo_PasteFormulaFromClipboard())
            return false;
    }
    pasted.MarkChanged();
    PrivPost(pasted);
    return true;
}
