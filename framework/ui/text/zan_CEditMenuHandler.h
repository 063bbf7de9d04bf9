// zan_CEditMenuHandler: the reusable handler of the Edit menu's clipboard and selection commands.
#pragma once

#include "framework/ui/zan_MEventHandler.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_CString.h"

#include <cstdint>

class zan_CCommand;
class zan_MCommandOwner;

/// Enables Cut, Copy, Paste, Clear (shown as "D&elete") and Select All when its object can carry them
/// out, names them after what they act on, and runs them. The base class answers no to every question;
/// subclasses say what the commands mean and build the clear and paste commands, which are posted through
/// the owner so that every change is undoable.
class zan_CEditMenuHandler : public zan_MEventHandler {
public:
    zan_CEditMenuHandler(zan_MCommandOwner* iOwner, zan_MEventHandler* iNextHandler, std::int32_t iPriority);
    ~zan_CEditMenuHandler() override;

    /// Enables and names the items whose query answers true; always false.
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iUpdate) override;
    /// True when the command was carried out here.
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] virtual bool IsReadOnly() const { return false; }
    [[nodiscard]] virtual bool CanCut() const { return !IsReadOnly() && CanCopy(); }
    [[nodiscard]] virtual bool CanCopy() const { return false; }
    [[nodiscard]] virtual bool CanPaste() const { return !IsReadOnly() && HasPasteData(); }
    [[nodiscard]] virtual bool CanClear() const { return !IsReadOnly() && CanCopy(); }
    [[nodiscard]] virtual bool CanSelectAll() const { return false; }
    [[nodiscard]] virtual bool HasPasteData() const { return false; }
    virtual bool GetCutText(zan_CString& oText) const { return PrivItemText(6, zan_kCmdCut, oText); }
    virtual bool GetCopyText(zan_CString& oText) const { return PrivItemText(7, zan_kCmdCopy, oText); }
    virtual bool GetPasteText(zan_CString& oText) const { return PrivItemText(8, zan_kCmdPaste, oText); }
    virtual bool GetClearText(zan_CString& oText) const { return PrivItemText(10, zan_kCmdClear, oText); }
    virtual bool GetSelectAllText(zan_CString& oText) const {
        return PrivItemText(11, zan_kCmdSelectAll, oText);
    }
    /// The noun of what the command acts on; empty in the base.
    virtual void GetItemName(std::uint16_t, zan_CString& oName) const { oName = zan_CString(); }
    virtual void DoCut();
    virtual void DoCopy() {}
    virtual void DoPaste();
    /// Clear and paste as one undo step.
    virtual void DoPasteReplacing();
    virtual void DoClear();
    virtual void DoSelectAll() {}
    [[nodiscard]] virtual zan_CCommand* MakeClearCommand(zan_MCommandOwner*, std::uint16_t) {
        return nullptr;
    }
    [[nodiscard]] virtual zan_CCommand* MakePasteCommand(zan_MCommandOwner*, std::uint16_t) {
        return nullptr;
    }

    [[nodiscard]] zan_MCommandOwner* GetOwner() const noexcept { return mOwner; }

private:
    bool PrivItemText(std::int32_t iItem, std::uint16_t iCommandId, zan_CString& oText) const;

    zan_MCommandOwner* mOwner;
};
