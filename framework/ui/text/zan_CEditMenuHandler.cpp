// zan_CEditMenuHandler: the reusable handler of the Edit menu's clipboard and selection commands.
#include "zan_CEditMenuHandler.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "platform/zan_CMenuBar.h"

namespace {

// Connects the Edit menu to an object that can be copied, cleared, pasted into or selected.
// DoMenuUpdate asks the Can queries and names the items they allow, and DoMenuCommand asks the
// same queries again before it calls the matching Do method. Cut, Paste and Clear get their
// command from a Make method and post it through this function, which skips the null that the base
// class answers.
void PrivPost(zan_CCommand* iCommand) {
    if (iCommand != nullptr) {
        iCommand->Post(true);
    }
}

} // namespace

zan_CEditMenuHandler::zan_CEditMenuHandler(zan_MCommandOwner* iOwner, zan_MEventHandler* iNextHandler,
                                           std::int32_t iPriority)
    : zan_MEventHandler(iNextHandler, iPriority), mOwner(iOwner) {}

zan_CEditMenuHandler::~zan_CEditMenuHandler() = default;

bool zan_CEditMenuHandler::PrivItemText(std::int32_t iItem, std::uint16_t iCommandId,
                                        zan_CString& oText) const {
    // The list entry is a pattern whose first placeholder takes the noun from GetItemName. An
    // empty result answers false, and DoMenuUpdate then leaves the item's present text alone.
    oText = zan_CString::LoadListItem(132, iItem);
    zan_CString name;
    GetItemName(iCommandId, name);
    oText.ReplacePlaceholder(1, name);
    return !oText.IsEmpty();
}

bool zan_CEditMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iUpdate) {
    if (!iUpdate || ioMenuBar == nullptr) {
        return false;
    }
    struct Item {
        std::uint16_t id;
        bool (zan_CEditMenuHandler::*can)() const;
        bool (zan_CEditMenuHandler::*text)(zan_CString&) const;
    };
    // The queries are virtual, so calls through these member pointers reach a subclass's
    // overrides.
    static constexpr Item kItems[] = {
        {zan_kCmdCut, &zan_CEditMenuHandler::CanCut, &zan_CEditMenuHandler::GetCutText},
        {zan_kCmdCopy, &zan_CEditMenuHandler::CanCopy, &zan_CEditMenuHandler::GetCopyText},
        {zan_kCmdPaste, &zan_CEditMenuHandler::CanPaste, &zan_CEditMenuHandler::GetPasteText},
        {zan_kCmdClear, &zan_CEditMenuHandler::CanClear, &zan_CEditMenuHandler::GetClearText},
        {zan_kCmdSelectAll, &zan_CEditMenuHandler::CanSelectAll, &zan_CEditMenuHandler::GetSelectAllText},
    };
    zan_CString text;
    for (const Item& item : kItems) {
        // An item whose query answers no is left as it is, not disabled, so it has to arrive
        // greyed to appear greyed.
        if ((this->*item.can)()) {
            ioMenuBar->EnableItem(item.id, true);
            if ((this->*item.text)(text)) {
                ioMenuBar->SetItemText(item.id, text);
            }
        }
    }
    return false;
}

bool zan_CEditMenuHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    switch (iEvent.GetCommandId()) {
    case zan_kCmdClear:
        if (CanClear()) {
            DoClear();
            return true;
        }
        return false;
    case zan_kCmdCopy:
        if (CanCopy()) {
            DoCopy();
            return true;
        }
        return false;
    case zan_kCmdCut:
        if (CanCut()) {
            DoCut();
            return true;
        }
        return false;
    case zan_kCmdPaste:
        if (CanPaste()) {
            DoPaste();
            return true;
        }
        return false;
    case zan_kCmdSelectAll:
        if (CanSelectAll()) {
            DoSelectAll();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void zan_CEditMenuHandler::DoCut() {
    // The copy comes first because the clear command removes what it reads. Only the clearing is
    // posted as a command.
    DoCopy();
    PrivPost(MakeClearCommand(mOwner, zan_kCmdCut));
}

void zan_CEditMenuHandler::DoPaste() {
    PrivPost(MakePasteCommand(mOwner, zan_kCmdPaste));
}

void zan_CEditMenuHandler::DoPasteReplacing() {
    // The group joins the two posted commands into one undo step and is closed once both are in.
    // Without an owner it gets a null history.
    zan_CUndoGroup group(mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr, mOwner);
    PrivPost(MakeClearCommand(mOwner, zan_kCmdPaste));
    PrivPost(MakePasteCommand(mOwner, zan_kCmdPaste));
    group.Close();
}

void zan_CEditMenuHandler::DoClear() {
    PrivPost(MakeClearCommand(mOwner, zan_kCmdClear));
}
