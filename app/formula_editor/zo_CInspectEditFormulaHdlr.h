// zo_CInspectEditFormulaHdlr: the formula commands on the attribute row selected in the inspector.
#pragma once

#include "zo_CEditFormulaHandler.h"

#include "app/data/attributes/zo_CAttributeReference.h"

#include <optional>

class zo_MAttributeFormulaPanel;
class zo_MInspectorFormulaHost;

/// Works on the row of the cell last clicked when the selection holds it, else on the selection's first
/// row; a row without an attribute ("<new>") is no target. A measure's formula is changed as a thing
/// attribute's and must keep case attributes inside aggregate functions.
class zo_CInspectEditFormulaHdlr : public zo_CEditFormulaHandler {
public:
    explicit zo_CInspectEditFormulaHdlr(zo_MInspectorFormulaHost& ioHost);
    ~zo_CInspectEditFormulaHdlr() override;

    [[nodiscard]] std::optional<std::int32_t> GetTargetRow() const noexcept { return mTargetRow; }

protected:
    void UpdateTarget() override;
    [[nodiscard]] bool CanEditFormula() override;
    [[nodiscard]] QWidget* GetEditorParentWindow() override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() override;
    bool ValidateFormula(zo_CFormula& ioFormula, zan_CString& oMessage) override;
    [[nodiscard]] const zo_CFormula* GetTargetFormula() override;
    void ApplyFormula(const zo_CFormula& iFormula, bool iFinal) override;
    [[nodiscard]] std::unique_ptr<zo_MNamespace> GetFormulaNamespace() override;
    void GetEditorTitle(zan_CString& oTitle) override;
    [[nodiscard]] std::unique_ptr<zo_CChangeFormulaCommand>
    MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner, const zo_CFormula& iOldFormula,
                      const zo_CFormula& iNewFormula) override;

private:
    zo_MInspectorFormulaHost& mHost;
    zo_MAttributeFormulaPanel* mPanel = nullptr;
    std::optional<std::int32_t> mTargetRow;
    zo_CAttributeReference mTarget;
    zo_CFormula mSpareFormula;
};
