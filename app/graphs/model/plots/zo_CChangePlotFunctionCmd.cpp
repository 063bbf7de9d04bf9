#include "zo_CChangePlotFunctionCmd.h"

#include "zo_CPlot.h"

#include "app/formula/zo_MFormulaListOwner.h"

zo_CChangePlotFunctionCmd::zo_CChangePlotFunctionCmd(zan_MCommandOwner* iOwner, zo_MFormulaListOwner* iListOwner,
                                                     std::int32_t iListKey, std::int16_t iFormulaIndex,
                                                     const zo_CFormula& iNewFormula, std::int32_t iCommandID)
    : zo_CChangeFunctionCommand(iOwner, iListOwner, iListKey, iFormulaIndex, iNewFormula, iCommandID),
      mListOwner(iListOwner), mListKey(iListKey) {
    if (zo_CPlot* plot = ResolvePlot())
        mFormulaKind = iFormulaIndex == -1 ? plot->GetNewFormulaKind() : plot->GetFormulaKind(iFormulaIndex);
}

zo_CChangePlotFunctionCmd::~zo_CChangePlotFunctionCmd() = default;

zo_CPlot* zo_CChangePlotFunctionCmd::ResolvePlot() const {
    zo_MFormulaList* list = mListOwner != nullptr ? mListOwner->GetFormulaList(mListKey) : nullptr;
    return dynamic_cast<zo_CPlot*>(list);
}

void zo_CChangePlotFunctionCmd::DoIt() {
    if (zo_CPlot* plot = ResolvePlot())
        plot->SetNewFormulaKind(mFormulaKind);
    zo_CChangeFunctionCommand::DoIt();
}

void zo_CChangePlotFunctionCmd::UndoIt() {
    zo_CPlot* plot = ResolvePlot();
    if (plot == nullptr)
        return;
    plot->SetNewFormulaKind(mFormulaKind);
    zo_CChangeFunctionCommand::UndoIt();
}

void zo_CChangePlotFunctionCmd::RedoIt() {
    zo_CPlot* plot = ResolvePlot();
    if (plot == nullptr)
        return;
    plot->SetNewFormulaKind(mFormulaKind);
    zo_CChangeFunctionCommand::RedoIt();
}
