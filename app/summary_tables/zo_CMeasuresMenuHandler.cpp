// The summary table's own commands: Add Formula, Remove Attribute, Add Basic Statistics.
#include "zo_CMeasuresMenuHandler.h"

#include "zo_CMTModel.h"
#include "zo_CMeasuresTableComponent.h"
#include "zo_CMeasuresTableFrame.h"
#include "zo_CRemoveSelAttrCmd.h"
#include "zo_CShowBasicStatsCmd.h"

#include "app/data/zo_MNamespace.h"
#include "app/formula/functions/zo_CChangeFunctionCommand.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CWnd.h"

// The owner and the frame are held without ownership and must outlive the handler. The component
// and model are looked up through the frame on each use, so either may be missing and the methods
// check for that.
zo_CMeasuresMenuHandler::zo_CMeasuresMenuHandler(zan_MCommandOwner* iOwner, zo_CMeasuresTableFrame& ioFrame)
    : mOwner(iOwner), mFrame(ioFrame) {}

zo_CMeasuresMenuHandler::~zo_CMeasuresMenuHandler() = default;

zo_CMeasuresTableComponent* zo_CMeasuresMenuHandler::PrivComponent() const {
    return mFrame.GetMeasuresComponent();
}

bool zo_CMeasuresMenuHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    zo_CMTModel* model = mFrame.GetModel();
    // With no menu bar, no model or an update that is not to be applied, the items keep the state
    // they had.
    if (!iApply || ioMenuBar == nullptr || model == nullptr)
        return false;
    ioMenuBar->EnableItem(kAddFormula, true);
    // DoMenuCommand tests this condition and the next one again, so a command that arrives after
    // the state has changed posts nothing.
    ioMenuBar->EnableItem(kRemoveAttribute, !model->IsHeaderSelectionEmpty());
    ioMenuBar->EnableItem(kAddBasicStatistics, !model->HasBasicStatistics());
    return false;
}

bool zo_CMeasuresMenuHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    zo_CMeasuresTableComponent* component = PrivComponent();
    zo_CMTModel* model = mFrame.GetModel();
    if (component == nullptr || model == nullptr)
        return false;
    switch (iEvent.GetCommandId()) {
    case kAddFormula:
        // No formula belongs to this edit yet. GetTargetFormula appends one only while the index
        // is negative, so without this reset a second Add Formula would open the formula added by
        // the first.
        mIndex = -1;
        DoEditFormula();
        return true;
    case kRemoveAttribute:
        // With nothing selected the command still counts as handled; it just posts nothing.
        if (!model->IsHeaderSelectionEmpty())
            (void)(new zo_CRemoveSelAttrCmd(mOwner, *component))->Post(true);
        return true;
    case kAddBasicStatistics:
        if (!model->HasBasicStatistics())
            (void)(new zo_CShowBasicStatsCmd(mOwner, *component))->Post(true);
        return true;
    default:
        return false;
    }
}

QWidget* zo_CMeasuresMenuHandler::GetEditorParentWindow() {
    return zan_win_CWnd::FromHandle(mFrame.GetWindowHandle());
}

const zo_CFormula* zo_CMeasuresMenuHandler::GetTargetFormula() {
    // The new formula is appended empty now; an edit that stays empty takes it out again.
    zo_CMTModel* model = mFrame.GetModel();
    if (model == nullptr)
        return nullptr;
    zo_CMeasuresAnalysis& analysis = *model->GetAnalysis();
    // Once the first call has appended the formula, later calls in the same edit return that one
    // instead of appending another.
    if (mIndex >= 0)
        return analysis.GetFormula(mIndex);
    // The index is kept only when a formula was really added. After a failure mIndex stays -1, and
    // ApplyFormula and MakeChangeCommand then do nothing.
    std::int16_t index = -1;
    const zo_CFormula* formula = analysis.AddFormula(index);
    if (formula != nullptr)
        mIndex = index;
    return formula;
}

void zo_CMeasuresMenuHandler::ApplyFormula(const zo_CFormula& iFormula, bool iFinal) {
    if (zo_CMTModel* model = mFrame.GetModel(); model != nullptr && mIndex >= 0)
        model->GetAnalysis()->SetFormula(mIndex, iFormula, iFinal);
}

std::unique_ptr<zo_MNamespace> zo_CMeasuresMenuHandler::GetFormulaNamespace() {
    zo_CMTModel* model = mFrame.GetModel();
    return model != nullptr ? model->MakeNamespace() : nullptr;
}

void zo_CMeasuresMenuHandler::GetEditorTitle(zan_CString& oTitle) {
    // The lookup's result is ignored, so clearing first keeps the caller's earlier text from
    // standing as the title.
    oTitle.Clear();
    (void)zan_CStringList(768).TryGetItem(15, oTitle);
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CMeasuresMenuHandler::MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner,
                                           const zo_CFormula& /*iOldFormula*/, const zo_CFormula& iNewFormula) {
    // Null means there is nothing to change: the model is gone, or GetTargetFormula has not yet
    // given the edit an index. The old formula is not used; the command gets the model, the index
    // and the new formula.
    zo_CMTModel* model = mFrame.GetModel();
    if (model == nullptr || mIndex < 0)
        return nullptr;
    return std::make_unique<zo_CChangeFunctionCommand>(iOwner, model, 0, mIndex, iNewFormula,
                                                       static_cast<std::int32_t>(iCommandId));
}

void zo_CMeasuresMenuHandler::EditCancelled(bool iWasEmpty) {
    // An edit cancelled on a formula that already had content leaves the table as it is. For an
    // empty one, a final empty formula is applied at the index GetTargetFormula remembered.
    if (iWasEmpty)
        ApplyFormula(zo_CFormula(), true);
}
