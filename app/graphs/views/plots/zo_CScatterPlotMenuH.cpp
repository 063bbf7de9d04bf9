/*
 * Enables and checks the scatter plot items of the Graph menu from the plot's state, and turns a
 * chosen item into a posted command. DoMenuUpdate reads the plot and writes to the menu bar;
 * DoMenuCommand gathers what a command needs (axis bounds, the chosen line) and posts it, or
 * returns false when that is lacking or the item belongs to someone else. The two plotted formula
 * items take another path: StartPlottedFormula prepares the plot and sends a further menu command.
 * Plot, layout and frame are borrowed pointers, of which only the frame may be null.
 */
#include "zo_CScatterPlotMenuH.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpace.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CMakeResidualPlotCommand.h"
#include "app/graphs/model/lines/zo_CMovableLineCommand.h"
#include "app/graphs/model/plots/zo_CScatterMenuCommand.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/formula/zo_FormulaCodes.h"

namespace {

// Null both when the plot has no coordinate space and when the axis at the position (0 for x, 1
// for y) is not numeric, so one null test by the caller covers both.
const zo_CCellLinearAxis* NumericAxis(const zo_CPlot& iPlot, std::int32_t iPosition) {
    const zo_CCoordinateSpace* space = iPlot.GetCoordinateSpace();
    return space != nullptr ? dynamic_cast<const zo_CCellLinearAxis*>(space->GetAxis(iPosition)) : nullptr;
}

} // namespace

zo_CScatterPlotMenuH::zo_CScatterPlotMenuH(zan_CView& ioView, zan_CComponentFrame* iFrame,
                                           zo_CGraphLayout& iLayout, zo_CScatterPlot& iPlot)
    : mFrame(iFrame), mPlot(&iPlot), mLayout(&iLayout) {
    ioView.AttachHandler(this);
}

zo_CScatterPlotMenuH::~zo_CScatterPlotMenuH() = default;

bool zo_CScatterPlotMenuH::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr)
        return true;
    const zo_CScatterPlot& plot = *mPlot;
    for (std::uint32_t id : {zo_kCmdLeastSquares, zo_kCmdMedianMedian, zo_kCmdMovableLine, zo_kCmdPlotValue,
                             zo_kCmdPlotFunction})
        ioMenuBar->EnableItem(id, true);
    ioMenuBar->CheckItem(zo_kCmdLeastSquares, plot.ShowsLeastSquaresLine());
    ioMenuBar->CheckItem(zo_kCmdMedianMedian, plot.ShowsMedianMedianLine());
    ioMenuBar->CheckItem(zo_kCmdMovableLine, plot.IsMovableLineShown());
    ioMenuBar->EnableItem(zo_kCmdShowSquares, plot.ShowsFittedLine());
    ioMenuBar->CheckItem(zo_kCmdShowSquares, plot.ShowsSquares());
    // Without a residual plot the line must be unambiguous: a selected one, or the single one
    // shown. With two lines shown, neither selected and no residual plot, the item is disabled.
    ioMenuBar->EnableItem(zo_kCmdResidualPlot,
                          plot.HasSelectedLine() || plot.CountLines() == 1 || plot.HasResidualPlot());
    ioMenuBar->CheckItem(zo_kCmdResidualPlot, plot.HasResidualPlot() && plot.ResidualPlotShowsChosenLine());
    ioMenuBar->EnableItem(zo_kCmdLockIntercept, plot.ShowsFittedLine());
    ioMenuBar->CheckItem(zo_kCmdLockIntercept, plot.IsInterceptLocked());
    return true;
}

bool zo_CScatterPlotMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    zan_MCommandOwner* owner = mFrame != nullptr ? mFrame->GetCommandOwner() : nullptr;
    switch (id) {
    case zo_kCmdLeastSquares:
    case zo_kCmdShowSquares:
    case zo_kCmdMedianMedian:
    case zo_kCmdLockIntercept: {
        // The command takes the bounds of both axes as numbers, so it is posted only if both are
        // numeric; otherwise the event counts as not handled.
        const zo_CCellLinearAxis* x = NumericAxis(*mPlot, 0);
        const zo_CCellLinearAxis* y = NumericAxis(*mPlot, 1);
        if (x == nullptr || y == nullptr)
            return false;
        (new zo_CScatterMenuCommand(owner, static_cast<std::int32_t>(id), *mLayout, x->GetLowerBound(),
                                    y->GetLowerBound(), x->GetUpperBound(), y->GetUpperBound()))
            ->Post(true);
        return true;
    }
    case zo_kCmdMovableLine:
        (new zo_CMovableLineCommand(owner, *mLayout->GetGraph()))->Post(true);
        return true;
    case zo_kCmdResidualPlot: {
        std::int32_t kind = 0;
        std::int32_t index = 0;
        mPlot->GetChosenLine(kind, index);
        if (kind == zo_CScatterPlot::kNoLine)
            return false;
        // When the residual plot already shows the chosen line the item removes it, and kind and
        // index are then overwritten with the line the residual plot itself reports.
        const bool remove = mPlot->ResidualPlotShowsChosenLine();
        if (remove)
            mPlot->GetResidualPlotLine(kind, index);
        (new zo_CMakeResidualPlotCommand(owner, *mLayout, static_cast<std::int32_t>(id), kind, index, remove))
            ->Post(true);
        return true;
    }
    case zo_kCmdPlotValue:
    case zo_kCmdPlotFunction:
        StartPlottedFormula(*mLayout, *mPlot, mFrame, id);
        return true;
    default:
        return false;
    }
}

void zo_CScatterPlotMenuH::StartPlottedFormula(zo_CGraphLayout& ioLayout, zo_CPlot& ioPlot,
                                               const zan_CComponentFrame* iFrame, std::uint32_t iCommand) {
    // The plot is prepared before the command is sent, so the entry (-1 for a new one) and its
    // kind are in place by then. Without a frame the preparation still happens but no editing is
    // started.
    ioLayout.NotifyClearSelection();
    ioPlot.SetLastSetIndex(-1);
    ioPlot.SetNewFormulaKind(iCommand == zo_kCmdPlotValue ? zo_kPlottedValueKey : zo_kPlottedFunctionKey);
    if (iFrame != nullptr)
        zan_SendCommand(iFrame->GetWindowHandle(), zo_kCmdEditFormula);
}
