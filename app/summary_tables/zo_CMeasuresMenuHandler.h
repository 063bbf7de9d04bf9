// The summary table's own commands: Add Formula, Remove Attribute, Add Basic Statistics.
#pragma once

#include "app/formula_editor/zo_CEditFormulaHandler.h"
#include "zo_SummaryTablesCodes.h"

class zo_CMeasuresTableComponent;
class zo_CMeasuresTableFrame;

/**
 * "&Add Formula" (41984, always enabled) opens the formula editor on a new formula appended to the table's
 * formulas ("Create Summary Formula"), removed again when the edit ends empty; "&Remove Attribute" (41985,
 * while a header attribute is selected) and "Add &Basic Statistics" (41986, while not all five are shown)
 * post their commands. Handles none of the standard formula commands.
 */
class zo_CMeasuresMenuHandler : public zo_CEditFormulaHandler {
public:
    static constexpr std::uint32_t kAddFormula = zo_kCmdAddFormula;
    static constexpr std::uint32_t kRemoveAttribute = zo_kCmdRemoveMeasuresAttribute;
    static constexpr std::uint32_t kAddBasicStatistics = zo_kCmdAddBasicStatistics;

    zo_CMeasuresMenuHandler(zan_MCommandOwner* iOwner, zo_CMeasuresTableFrame& ioFrame);
    ~zo_CMeasuresMenuHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

protected:
    [[nodiscard]] QWidget* GetEditorParentWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() override { return mOwner; }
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
    [[nodiscard]] zo_CMeasuresTableComponent* PrivComponent() const;

    zan_MCommandOwner* mOwner;
    zo_CMeasuresTableFrame& mFrame;
    std::int16_t mIndex = -1;
};
