// zo_CEditFilterHandler: edits a filter's formula, in its frame's formula bar or in the editor window.
#pragma once

#include "zo_CEditFormulaHandler.h"
#include "zo_FormulaEditorCodes.h"

#include <memory>

class zo_CCaseDataFilter;
class zo_CFilterChangeCommand;
class zo_CFormula;
class zo_CFormulaBarView;

/// On the bar's handler chain. Command 39037: the bar begins editing the filter's formula in place; each
/// accepted formula goes into the change command made when the edit began, and when the edit ends the
/// command is posted (and filters the cases) only when the formula differs from the filter in force, so
/// one edit records one command however often it was accepted. Edit, Cut, Copy, Paste and Clear Formula
/// (39032 to 39036) are the shared formula commands on the bar's formula.
class zo_CEditFilterHandler : public zo_CEditFormulaHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdEditFilter;

    zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter);
    ~zo_CEditFilterHandler() override;

    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

protected:
    [[nodiscard]] bool CanEditFormula() override { return mFilter != nullptr; }
    [[nodiscard]] QWidget* GetEditorParentWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() override;
    [[nodiscard]] const zo_CFormula* GetTargetFormula() override;
    void ApplyFormula(const zo_CFormula& iFormula, bool iFinal) override;
    [[nodiscard]] std::unique_ptr<zo_MNamespace> GetFormulaNamespace() override;
    void GetEditorTitle(zan_CString& oTitle) override;
    [[nodiscard]] std::unique_ptr<zo_CChangeFormulaCommand>
    MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner, const zo_CFormula& iOldFormula,
                      const zo_CFormula& iNewFormula) override;

private:
    void PrivBeginInPlace();
    void PrivEndInPlace();

    zo_CFormulaBarView& mBar;
    zo_CCaseDataFilter* mFilter;
    std::unique_ptr<zo_CFilterChangeCommand> mInPlaceCommand; // while the bar edits in place
};
