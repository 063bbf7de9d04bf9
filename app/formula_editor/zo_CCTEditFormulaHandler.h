// zo_CCTEditFormulaHandler: the formula commands on the attribute column selected in a case table.
#pragma once

#include "zo_CEditFormulaHandler.h"

#include "zo_MCaseTableFormulaHost.h"

#include "app/data/attributes/zo_CAttributeReference.h"

#include <memory>

/// Works on the current cell's column when that column is selected, else on the first selected column.
/// Edit, Cut, Paste and Clear need an unlocked collection and a selected attribute column; Copy needs
/// only a formula.
class zo_CCTEditFormulaHandler : public zo_CEditFormulaHandler {
public:
    explicit zo_CCTEditFormulaHandler(zo_MCaseTableFormulaHost& ioHost);
    /// Owns the host: the case table frame attaches the handler with a host of its own.
    explicit zo_CCTEditFormulaHandler(std::unique_ptr<zo_MCaseTableFormulaHost> iHost);
    ~zo_CCTEditFormulaHandler() override;

    /// The attribute worked on; false (and an empty reference) when there is none.
    bool FindTargetAttribute();
    [[nodiscard]] const zo_CAttributeReference& GetTargetReference() const noexcept { return mTarget; }

protected:
    void UpdateTarget() override;
    [[nodiscard]] bool CanEditFormula() override;
    [[nodiscard]] bool HasFormula() override;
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
    std::unique_ptr<zo_MCaseTableFormulaHost> mOwnedHost;
    zo_MCaseTableFormulaHost& mHost;
    zo_CAttributeReference mTarget;
    zo_CFormula mSpareFormula;
};
