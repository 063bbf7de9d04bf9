/*
 * Notes at construction what kind the entry has and whether a scatter plot shows residuals for it,
 * then leaves the formula change itself to the base command. DoIt, UndoIt and RedoIt each find the
 * plot again and set the kind first, because the base call that follows may make the entry anew.
 * Undo has one more step, which depends on the entry being back in the list.
 */
#include "zo_CChangePlotFunctionCmd.h"

#include "zo_CPlot.h"
#include "zo_CScatterPlot.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/formula/zo_MFormulaListOwner.h"

zo_CChangePlotFunctionCmd::zo_CChangePlotFunctionCmd(zan_MCommandOwner* iOwner,
                                                     zo_MFormulaListOwner* iListOwner, std::int32_t iListKey,
                                                     std::int16_t iFormulaIndex,
                                                     const zo_CFormula& iNewFormula, std::int32_t iCommandID,
                                                     zo_CGraphLayout* iLayout)
    : zo_CChangeFunctionCommand(iOwner, iListOwner, iListKey, iFormulaIndex, iNewFormula, iCommandID),
      mListOwner(iListOwner), mListKey(iListKey), mLayout(iLayout) {
    if (zo_CPlot* plot = ResolvePlot()) {
        // Index -1 stands for an entry that is not in the list yet, so its kind is the one the
        // plot has set for new formulas. With index 2, the kind is read from entry 2.
        mFormulaKind = iFormulaIndex == -1 ? plot->GetNewFormulaKind() : plot->GetFormulaKind(iFormulaIndex);
        const auto* scatter = dynamic_cast<const zo_CScatterPlot*>(plot);
        // Asked now because the change may take the residual plot away, and the plot could not
        // tell afterwards. An index of -1 has no line to ask about.
        mHadResidualPlot = scatter != nullptr && iFormulaIndex >= 0 &&
                           scatter->ResidualLineIs(zo_CScatterPlot::kFormulaLine, iFormulaIndex);
    }
}

zo_CChangePlotFunctionCmd::~zo_CChangePlotFunctionCmd() = default;

zo_CPlot* zo_CChangePlotFunctionCmd::ResolvePlot() const {
    zo_MFormulaList* list = mListOwner != nullptr ? mListOwner->GetFormulaList(mListKey) : nullptr;
    return dynamic_cast<zo_CPlot*>(list);
}

void zo_CChangePlotFunctionCmd::DoIt() {
    // Without a plot only the kind is skipped; the base change still runs, unlike in undo and
    // redo.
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
    // Removing the entry removed its residual plot: the entry back, the residual plot comes back with it.
    auto* scatter = dynamic_cast<zo_CScatterPlot*>(plot);
    // Runs after the base undo, so that GetIndex names a restored entry. Nothing is made if a
    // residual plot is already there or the layout's graph now has another main plot.
    if (mHadResidualPlot && mLayout != nullptr && scatter != nullptr && !scatter->HasResidualPlot() &&
        mLayout->GetGraph() != nullptr && mLayout->GetGraph()->GetPlot() == plot)
        mLayout->MakeResidualPlot(static_cast<std::int32_t>(zo_kCmdResidualPlot),
                                  zo_CScatterPlot::kFormulaLine, GetIndex());
}

void zo_CChangePlotFunctionCmd::RedoIt() {
    zo_CPlot* plot = ResolvePlot();
    if (plot == nullptr)
        return;
    plot->SetNewFormulaKind(mFormulaKind);
    zo_CChangeFunctionCommand::RedoIt();
}
