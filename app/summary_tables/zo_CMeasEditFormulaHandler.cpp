// The formula commands on the summary formula chosen in a summary table's formula views.
#include "zo_CMeasEditFormulaHandler.h"

#include "zo_CMTModel.h"
#include "zo_CMeasuresTableFrame.h"

#include "app/data/zo_MNamespace.h"
#include "app/formula/functions/zo_CChangeFunctionCommand.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula_editor/zo_CExpressionView.h"
#include "app/formula_editor/zo_CStackedFormulaView.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/views/zan_CSelectableView.h"
#include "platform/zan_win_CWnd.h"

// Holds references only, so the model and the frame must outlive the handler. The formula to work
// on is chosen by UpdateTarget.
zo_CMeasEditFormulaHandler::zo_CMeasEditFormulaHandler(zo_CMTModel& ioModel, zo_CMeasuresTableFrame& ioFrame)
    : mModel(ioModel), mFrame(ioFrame) {}

zo_CMeasEditFormulaHandler::~zo_CMeasEditFormulaHandler() = default;

// Finds the formula the other methods act on by looking for the selected expression view. They use
// the stored index and do not look at the selection again, so this has to run after the selection
// changes and before them.
void zo_CMeasEditFormulaHandler::UpdateTarget() {
    // Negative stands for no target: each method that uses the index tests for it first, so a
    // missing formula view or selection turns them into no-ops.
    mIndex = -2;
    zo_CStackedFormulaView* formulas = mFrame.GetFormulaView();
    if (formulas == nullptr)
        return;
    for (zan_CView* view : formulas->GetSubViews()) {
        auto* expression = dynamic_cast<zo_CExpressionView*>(view);
        auto* selectable = dynamic_cast<zan_CSelectableView*>(view);
        // The loop does not stop at a match, so with several selected views the last one counts.
        if (expression != nullptr && selectable != nullptr && selectable->IsSelected())
            mIndex = expression->GetIndex();
    }
}

// The analysis may have no formula at the index; that null counts as having none, just like an
// empty formula.
bool zo_CMeasEditFormulaHandler::HasFormula() {
    const zo_CFormula* formula = mIndex >= 0 ? mModel.GetAnalysis()->GetFormula(mIndex) : nullptr;
    return formula != nullptr && !formula->IsEmpty();
}

QWidget* zo_CMeasEditFormulaHandler::GetEditorParentWindow() {
    return zan_win_CWnd::FromHandle(mFrame.GetWindowHandle());
}

zan_MCommandOwner* zo_CMeasEditFormulaHandler::GetCommandOwner() {
    return mFrame.GetCommandOwner();
}

// Unlike HasFormula this also returns an empty formula; null means no target or nothing at the
// index.
const zo_CFormula* zo_CMeasEditFormulaHandler::GetTargetFormula() {
    return mIndex >= 0 ? mModel.GetAnalysis()->GetFormula(mIndex) : nullptr;
}

// Writes straight to the analysis without making a command; iFinal is passed on unchanged.
void zo_CMeasEditFormulaHandler::ApplyFormula(const zo_CFormula& iFormula, bool iFinal) {
    if (mIndex >= 0)
        mModel.GetAnalysis()->SetFormula(mIndex, iFormula, iFinal);
}

std::unique_ptr<zo_MNamespace> zo_CMeasEditFormulaHandler::GetFormulaNamespace() {
    return mModel.MakeNamespace();
}

void zo_CMeasEditFormulaHandler::GetEditorTitle(zan_CString& oTitle) {
    oTitle.Clear();
    (void)zan_CStringList(1181).TryGetItem(1, oTitle);
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CMeasEditFormulaHandler::MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner,
                                              const zo_CFormula& /*iOldFormula*/, const zo_CFormula& iNewFormula) {
    // Without a target there is no command, so callers must expect null. The old formula is not
    // used; the command gets the model, the index and the new formula.
    if (mIndex < 0)
        return nullptr;
    return std::make_unique<zo_CChangeFunctionCommand>(iOwner, &mModel, 0, mIndex, iNewFormula,
                                                       static_cast<std::int32_t>(iCommandId));
}

// A formula that was empty before the edit is set back to empty, as a final change, which removes
// anything applied meanwhile. For one that had content, nothing is done here.
void zo_CMeasEditFormulaHandler::EditCancelled(bool iWasEmpty) {
    if (iWasEmpty)
        ApplyFormula(zo_CFormula(), true);
}
