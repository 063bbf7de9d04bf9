// The undoable change of one plotted value or plotted function of a graph's plot.
#pragma once

#include "app/formula/functions/zo_CChangeFunctionCommand.h"

#include <cstdint>

class zo_CGraphLayout;
class zo_CPlot;

/**
 * A formula change on a plot's formula list that sets the plot's new-formula kind again before each do,
 * undo and redo, so that an entry made anew gets the kind ('pval', 'pfun' or none) it had when the command
 * was made. The plot is found again through the list owner and key every time; without it undo and redo
 * change nothing. Given the graph layout, undo makes again the residual plot of the entry that the change
 * had removed with its entry.
 */
class zo_CChangePlotFunctionCmd : public zo_CChangeFunctionCommand {
public:
    /** The plot must exist under the key. */
    zo_CChangePlotFunctionCmd(zan_MCommandOwner* iOwner, zo_MFormulaListOwner* iListOwner,
                              std::int32_t iListKey, std::int16_t iFormulaIndex,
                              const zo_CFormula& iNewFormula, std::int32_t iCommandID,
                              zo_CGraphLayout* iLayout = nullptr);
    ~zo_CChangePlotFunctionCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    [[nodiscard]] zo_CPlot* ResolvePlot() const;
    [[nodiscard]] std::uint32_t GetFormulaKind() const noexcept { return mFormulaKind; }

private:
    zo_MFormulaListOwner* mListOwner;
    std::int32_t mListKey;
    std::uint32_t mFormulaKind = 0;
    zo_CGraphLayout* mLayout;
    // The entry had a residual plot when the command was made.
    bool mHadResidualPlot = false;
};
