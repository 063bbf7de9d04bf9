// zo_CUntilFormulaHandler: the formula commands on a simulation panel's until formula bar.
#pragma once

#include "app/formula_editor/zo_CEditFormulaHandler.h"

class zo_CFormulaBarView;
class zo_CSimulationModel;

/// On the until bar's handler chain: Edit, Cut, Copy, Paste and Clear Formula act on the model's until
/// formula; each applied formula is shown in the bar and put in the settings, and the edit is one
/// undoable change.
class zo_CUntilFormulaHandler : public zo_CEditFormulaHandler {
public:
    zo_CUntilFormulaHandler(zo_CFormulaBarView& ioBar, zo_CSimulationModel& ioModel);

protected:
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
    zo_CFormulaBarView& mBar;
    zo_CSimulationModel& mModel;
};
