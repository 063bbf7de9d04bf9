// The formula commands on the summary formula chosen in a summary table's formula views.
#pragma once

#include "app/formula_editor/zo_CEditFormulaHandler.h"

class zo_CMTModel;
class zo_CMeasuresTableFrame;

/**
 * Edit, Cut, Copy, Paste and Clear Formula on the formula whose view was last clicked in the frame's
 * stacked formula view; nothing is enabled without one. A formula must keep case attributes inside summary
 * functions. An edit that clears the formula removes it.
 */
class zo_CMeasEditFormulaHandler : public zo_CEditFormulaHandler {
public:
    zo_CMeasEditFormulaHandler(zo_CMTModel& ioModel, zo_CMeasuresTableFrame& ioFrame);
    ~zo_CMeasEditFormulaHandler() override;

    [[nodiscard]] std::int16_t GetIndex() const { return mIndex; }

protected:
    void UpdateTarget() override;
    [[nodiscard]] bool CanEditFormula() override { return mIndex >= 0; }
    [[nodiscard]] bool HasFormula() override;
    [[nodiscard]] QWidget* GetEditorParentWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() override;
    bool ValidateFormula(zo_CFormula& ioFormula, zan_CString& oMessage) override {
        return CheckFormulaIsValid(ioFormula, oMessage);
    }
    [[nodiscard]] const zo_CFormula* GetTargetFormula() override;
    void ApplyFormula(const zo_CFormula& iFormula, bool iFinal) override;
    [[nodiscard]] std::unique_ptr<zo_MNamespace> GetFormulaNamespace() override;
    void GetEditorTitle(zan_CString& oTitle) override;
    [[nodiscard]] std::unique_ptr<zo_CChangeFormulaCommand>
    MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner, const zo_CFormula& iOldFormula,
                      const zo_CFormula& iNewFormula) override;
    void EditCancelled(bool iWasEmpty) override;

private:
    zo_CMTModel& mModel;
    zo_CMeasuresTableFrame& mFrame;
    std::int16_t mIndex = -2;
};
