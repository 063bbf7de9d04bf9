// zo_CEditMenuHandler: the document's Edit menu: the clipboard items off, Preferences on.
#include "zo_CEditMenuHandler.h"

#include "app/shell/windows/zo_mfc_CPreferencesDialog.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/zan_UiCodes.h"

namespace {

// Gives the Edit menu its base state and runs the preferences dialog through a replaceable
// function pointer. That pointer is shared by every handler, so a runner set once serves them all
// until it is set again; null brings the modal dialog back.
bool RunModalDialog(zan_HWND iOwner) {
    return zo_mfc_CPreferencesDialog::Run(iOwner);
}

zo_CEditMenuHandler::DialogRunner sRunner = &RunModalDialog;

} // namespace

zo_CEditMenuHandler::zo_CEditMenuHandler(zan_HWND iWindow) : mWindow(iWindow) {}

void zo_CEditMenuHandler::SetDialogRunner(DialogRunner iRunner) noexcept {
    sRunner = iRunner != nullptr ? iRunner : &RunModalDialog;
}

bool zo_CEditMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr) {
        return false;
    }
    ioMenuBar->EnableItem(kRenameCollection, false);
    struct Item {
        std::uint32_t id;
        std::int32_t textItem;
    };
    static constexpr Item kItems[] = {
        {zan_kCmdCut, 1}, {zan_kCmdCopy, 2}, {zan_kCmdPaste, 3}, {zan_kCmdClear, 5}, {zan_kCmdSelectAll, 16}};
    // Texts are reset along with the state, so wording from an earlier update does not linger. A
    // handler that enables one of these items must run after this one.
    for (const Item& item : kItems) {
        ioMenuBar->EnableItem(item.id, false);
        ioMenuBar->SetItemTextFromList(item.id, 132, item.textItem);
    }
    ioMenuBar->EnableItem(kPreferences, true);
    return false;
}

bool zo_CEditMenuHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != kPreferences) {
        return false;
    }
    // The runner's answer is dropped: the command counts as taken however the dialog ended.
    sRunner(mWindow);
    return true;
}
