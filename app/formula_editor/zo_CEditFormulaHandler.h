// zo_CEditFormulaHandler: Edit, Cut, Copy, Paste and Clear Formula for one formula of a document.
#pragma once

#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zan_CMenuHandler.h"
#include "app/formula/zo_FormulaCodes.h"
#include "zo_FormulaEditorCodes.h"

#include <cstdint>
#include <memory>

class QWidget;
class zan_CString;
class zan_MCommandOwner;
class zo_CChangeFormulaCommand;
class zo_MNamespace;

/// A menu handler on the chain of the view or frame that shows a formula. It enables the five formula
/// commands, opens the formula editor window on a working copy, applies every formula the window accepts
/// at once and records the whole edit as one change command, posted when the window closes. Subclasses
/// say where the formula lives and how a change is recorded. Each command checks its rule again when it
/// arrives (an accelerator or a double click reaches it without the menu's enabling).
class zo_CEditFormulaHandler : public zan_CMenuHandler, public zan_MReceiver {
public:
    static constexpr std::uint32_t kEditFormula = zo_kCmdEditFormula;
    static constexpr std::uint32_t kCutFormula = zo_kCmdCutFormula;
    static constexpr std::uint32_t kPasteFormula = zo_kCmdPasteFormula;
    static constexpr std::uint32_t kClearFormula = zo_kCmdClearFormula;
    static constexpr std::uint32_t kCopyFormula = zo_kCmdCopyFormula;

    zo_CEditFormulaHandler();
    ~zo_CEditFormulaHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    /// 'EDac' from the editor window: validates, applies and hands the formula to the change command.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// True when every name of the formula resolves; else the message says that case attributes must
    /// occur inside aggregate functions.
    static bool CheckFormulaIsValid(zo_CFormula& ioFormula, zan_CString& oMessage);

    [[nodiscard]] const zo_CFormula& GetWorkingFormula() const noexcept { return mWorkingFormula; }

protected:
    virtual void UpdateTarget() {}
    [[nodiscard]] virtual bool CanEditFormula() { return true; }
    /// Whether Edit Formula can open the editor when the command arrives; CanEditFormula unless a
    /// subclass also edits new formulas (a double click on an expression view for a new one).
    [[nodiscard]] virtual bool CanOpenEditor() { return CanEditFormula(); }
    virtual void DoEditFormula();
    virtual void DoCutFormula();
    virtual void DoCopyFormula();
    virtual void DoPasteFormula();
    virtual void DoClearFormula(std::uint32_t iCommandId);
    [[nodiscard]] virtual QWidget* GetEditorParentWindow() = 0;
    [[nodiscard]] virtual zan_MCommandOwner* GetCommandOwner() = 0;
    virtual bool ValidateFormula(zo_CFormula& /*ioFormula*/, zan_CString& /*oMessage*/) { return true; }
    [[nodiscard]] virtual bool HasFormula();
    /// The formula worked on; null when there is none.
    [[nodiscard]] virtual const zo_CFormula* GetTargetFormula() = 0;
    virtual void ApplyFormula(const zo_CFormula& iFormula, bool iFinal) = 0;
    /// A new namespace for formulas of the target (null when there is none).
    [[nodiscard]] virtual std::unique_ptr<zo_MNamespace> GetFormulaNamespace() = 0;
    virtual void GetEditorTitle(zan_CString& oTitle) = 0;
    /// Makes (does not perform) the change; null when the target cannot record one.
    [[nodiscard]] virtual std::unique_ptr<zo_CChangeFormulaCommand>
    MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner, const zo_CFormula& iOldFormula,
                      const zo_CFormula& iNewFormula) = 0;
    /// An edit ended without a change; `iWasEmpty` tells whether the formula was empty when it began.
    virtual void EditCancelled(bool /*iWasEmpty*/) {}
    [[nodiscard]] virtual zo_CChangeFormulaCommand* GetChangeCommand() { return mChangeCommand.get(); }

    /// Shows a refusal: an information alert over the window, the one active when the formula is refused.
    virtual void ShowRefusal(QWidget* iOver, const zan_CString& iMessage);

private:
    void PrivPost(std::unique_ptr<zo_CChangeFormulaCommand> iCommand);

    bool mAccepted = false;
    bool mEditing = false;
    zo_CFormula mWorkingFormula;
    std::unique_ptr<zo_CChangeFormulaCommand> mChangeCommand;
};
