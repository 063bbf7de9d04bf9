// zo_CUntilFormulaHandler: the formula commands on a simulation panel's until formula bar.
#include "zo_CUntilFormulaHandler.h"

#include "zo_CSimulationModel.h"
#include "zo_CUntilFormulaChangeCmd.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MNamespace.h"
#include "app/formula_editor/zo_CFormulaBarView.h"

#include "framework/core/zan_CString.h"
#include "platform/zan_win_CWnd.h"

// Supplies the base handler with what a formula edit needs: window, command owner and current
// formula come from the bar, the namespace from the model's collection. Applied formulas go to
// both bar and model, and the change command is made against the model. Both are held by reference
// and must outlive the handler.
zo_CUntilFormulaHandler::zo_CUntilFormulaHandler(zo_CFormulaBarView& ioBar, zo_CSimulationModel& ioModel)
    : mBar(ioBar), mModel(ioModel) {}

QWidget* zo_CUntilFormulaHandler::GetEditorParentWindow() {
    return zan_win_CWnd::FromHandle(mBar.GetWindowHandle());
}

zan_MCommandOwner* zo_CUntilFormulaHandler::GetCommandOwner() {
    return mBar.GetCommandOwner();
}

const zo_CFormula* zo_CUntilFormulaHandler::GetTargetFormula() {
    return mBar.GetFormula();
}

// Treats final and earlier calls alike. Unlike the change command, it sends no zo_kSimUntilChanged
// itself, so the bar is set here directly.
void zo_CUntilFormulaHandler::ApplyFormula(const zo_CFormula& iFormula, bool /*iFinal*/) {
    mBar.SetFormula(&iFormula);
    mModel.SetUntilFormula(iFormula);
}

std::unique_ptr<zo_MNamespace> zo_CUntilFormulaHandler::GetFormulaNamespace() {
    // A model without a collection gives no namespace, and the caller gets null.
    return mModel.GetCollection() != nullptr ? mModel.GetCollection()->NewNamespace() : nullptr;
}

void zo_CUntilFormulaHandler::GetEditorTitle(zan_CString& oTitle) {
    oTitle = zan_CString("until formula");
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CUntilFormulaHandler::MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner,
                                           const zo_CFormula& iOldFormula, const zo_CFormula& iNewFormula) {
    return std::make_unique<zo_CUntilFormulaChangeCmd>(iOwner, mModel, iOldFormula, iNewFormula, iCommandId);
}
