// zo_CGrEditFormulaHandler: the formula commands on the plotted value or function selected in a graph.
#include "zo_CGrEditFormulaHandler.h"

#include "zo_CCalculatedValueView.h"
#include "zo_CExpressionView.h"
#include "zo_MGraphFormulaHost.h"

#include "app/data/zo_MNamespace.h"
#include "app/formula/functions/zo_CChangeFunctionCommand.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"
#include "app/formula/namespaces/zo_MNamespaceSource.h"

zo_CGrEditFormulaHandler::zo_CGrEditFormulaHandler(zo_MGraphFormulaHost& ioHost) : mHost(ioHost) {}

zo_CGrEditFormulaHandler::~zo_CGrEditFormulaHandler() = default;

void zo_CGrEditFormulaHandler::UpdateTarget() {
    mSelected = mHost.GetSelectedExpressionView();
    mSelectedAlive = mSelected != nullptr ? mSelected->GetLifeToken() : std::weak_ptr<void>();
    mTargetIsValue = dynamic_cast<zo_CCalculatedValueView*>(mSelected) != nullptr;
}

zo_CExpressionView* zo_CGrEditFormulaHandler::PrivSelected() const {
    return mSelectedAlive.expired() ? nullptr : mSelected;
}

zo_MFormulaList* zo_CGrEditFormulaHandler::PrivList() const {
    return mListOwner != nullptr ? mListOwner->GetFormulaList(mListKey) : nullptr;
}

bool zo_CGrEditFormulaHandler::FindFormulaList() {
    if (zo_CExpressionView* selected = PrivSelected()) {
        mListOwner = selected->GetOwner();
        mListKey = selected->GetListKey();
        mList = selected->GetFormulaList();
        mIndex = selected->GetIndex();
    } else {
        mListKey = 0;
        mListOwner = mHost.GetCurrentPlotListOwner(mListKey);
        mList = mListOwner != nullptr ? mListOwner->GetFormulaList(mListKey) : nullptr;
        mIndex = -1;
    }
    return mList != nullptr;
}

bool zo_CGrEditFormulaHandler::CanEditFormula() {
    zo_CExpressionView* selected = PrivSelected();
    return selected != nullptr && selected->HasFormula();
}

bool zo_CGrEditFormulaHandler::CanOpenEditor() {
    // A selected view without a formula (a new one) and a plot without a selected view start a formula.
    return FindFormulaList() && (mIndex == -1 || mList->GetFormula(mIndex) != nullptr);
}

QWidget* zo_CGrEditFormulaHandler::GetEditorParentWindow() {
    return mHost.GetFormulaWindow();
}

zan_MCommandOwner* zo_CGrEditFormulaHandler::GetCommandOwner() {
    return mHost.GetFormulaCommandOwner();
}

bool zo_CGrEditFormulaHandler::ValidateFormula(zo_CFormula& ioFormula, zan_CString& oMessage) {
    // The kind of the target when the edit began: its view may be made again while the editor is open.
    if (mTargetIsValue)
        return CheckFormulaIsValid(ioFormula, oMessage);
    return true;
}

const zo_CFormula* zo_CGrEditFormulaHandler::GetTargetFormula() {
    if (!FindFormulaList())
        return nullptr;
    if (mIndex != -1)
        return mList->GetFormula(mIndex);
    std::int16_t index = mIndex;
    zo_CFormula* formula = mList->AddFormula(index);
    if (formula != nullptr)
        mIndex = index;
    return formula;
}

void zo_CGrEditFormulaHandler::ApplyFormula(const zo_CFormula& iFormula, bool iFinal) {
    // The list is found again through its owner: the plot it belonged to may have gone meanwhile.
    mList = PrivList();
    if (mList != nullptr && mIndex >= 0)
        mList->SetFormula(mIndex, iFormula, iFinal);
}

std::unique_ptr<zo_MNamespace> zo_CGrEditFormulaHandler::GetFormulaNamespace() {
    if (auto* source = dynamic_cast<zo_MNamespaceSource*>(mList))
        return source->NewNamespace();
    return nullptr;
}

void zo_CGrEditFormulaHandler::GetEditorTitle(zan_CString& oTitle) {
    oTitle.Clear();
    if (mList != nullptr)
        mList->GetFormulaPrompt(mIndex, oTitle);
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CGrEditFormulaHandler::MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner,
                                            const zo_CFormula& /*iOldFormula*/,
                                            const zo_CFormula& iNewFormula) {
    // The list and index are those the target formula came from (a new entry has its index by now).
    if (mList == nullptr || mListOwner == nullptr)
        return nullptr;
    if (auto command = mHost.MakePlotFormulaCommand(iOwner, mListOwner, mListKey, mIndex, iNewFormula,
                                                    static_cast<std::int32_t>(iCommandId)))
        return command;
    return std::make_unique<zo_CChangeFunctionCommand>(iOwner, mListOwner, mListKey, mIndex, iNewFormula,
                                                       static_cast<std::int32_t>(iCommandId));
}

void zo_CGrEditFormulaHandler::EditCancelled(bool iWasEmpty) {
    // A new plotted formula that stayed empty is removed again.
    if (iWasEmpty)
        ApplyFormula(zo_CFormula(), true);
}
