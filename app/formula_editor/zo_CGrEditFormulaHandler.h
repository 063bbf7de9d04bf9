// zo_CGrEditFormulaHandler: the formula commands on the plotted value or function selected in a graph.
#pragma once

#include "zo_CEditFormulaHandler.h"

#include <memory>

class zo_CExpressionView;
class zo_MFormulaList;
class zo_MFormulaListOwner;
class zo_MGraphFormulaHost;

/// Works on the formula of the selected expression view; without one, Edit Formula starts a new formula
/// of the current plot, which is removed again when the edit ends empty. A plotted value's formula must
/// keep case attributes inside aggregate functions.
class zo_CGrEditFormulaHandler : public zo_CEditFormulaHandler {
public:
    explicit zo_CGrEditFormulaHandler(zo_MGraphFormulaHost& ioHost);
    ~zo_CGrEditFormulaHandler() override;

    /// The list and index worked on: the selected view's, else the current plot's with index -1.
    bool FindFormulaList();
    [[nodiscard]] std::int16_t GetIndex() const noexcept { return mIndex; }

protected:
    void UpdateTarget() override;
    [[nodiscard]] bool CanEditFormula() override;
    [[nodiscard]] bool CanOpenEditor() override;
    [[nodiscard]] bool HasFormula() override { return CanEditFormula(); }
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
    void EditCancelled(bool iWasEmpty) override;

private:
    /// The selected view, or null once it is gone.
    [[nodiscard]] zo_CExpressionView* PrivSelected() const;
    /// The list of the owner and key worked on as the owner has it now.
    [[nodiscard]] zo_MFormulaList* PrivList() const;

    zo_MGraphFormulaHost& mHost;
    zo_CExpressionView* mSelected = nullptr;
    std::weak_ptr<void> mSelectedAlive;
    bool mTargetIsValue = false;
    zo_MFormulaList* mList = nullptr;
    zo_MFormulaListOwner* mListOwner = nullptr;
    std::int32_t mListKey = 0;
    std::int16_t mIndex = -1;
};
