/*
 * Carries out one scatter plot menu option as a command that can be undone and redone. The
 * constructor picks the undo and redo texts from the plot's state before anything changes, and
 * DoIt then toggles the option. Most options are undone by toggling again, but the intercept lock
 * also swaps the movable line's slope and intercept with a saved pair. The plot is looked up
 * afresh through the layout for each step, not kept.
 */
#include "zo_CScatterMenuCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CScatterPlot.h"
#include "app/graphs/model/zo_GraphsCodes.h"

namespace {

constexpr std::int32_t kTextList = 704;

} // namespace

zo_CScatterMenuCommand::zo_CScatterMenuCommand(zan_MCommandOwner* iOwner, std::int32_t iCommandID,
                                               zo_CGraphLayout& iLayout, double iX1, double iY1, double iX2,
                                               double iY2)
    : zan_CCommand(iOwner, 1, true, true), mCommandID(iCommandID), mLayout(&iLayout), mX1(iX1), mY1(iY1),
      mX2(iX2), mY2(iY2) {
    const zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot)
        return;
    // The first item of the pair for a shown option, the second pair for one not shown.
    auto texts = [&](std::int32_t iShownItem, bool iShown) {
        // For least squares, a shown line uses items 12 and 13, and a hidden one 14 and 15.
        const std::int32_t item = iShown ? iShownItem : iShownItem + 2;
        SetUndoRedoTextFromList(kTextList, item, item + 1);
    };
    switch (mCommandID) {
    case zo_kCmdLeastSquares:
        texts(12, plot->ShowsLeastSquaresLine());
        break;
    case zo_kCmdShowSquares:
        texts(16, plot->ShowsSquares());
        break;
    case zo_kCmdMovableLine:
        texts(30, plot->IsMovableLineShown());
        break;
    case zo_kCmdMedianMedian:
        texts(42, plot->ShowsMedianMedianLine());
        break;
    case zo_kCmdLockIntercept:
        SetUndoRedoTextFromList(kTextList, 52, 53);
        break;
    default:
        break;
    }
}

zo_CScatterMenuCommand::~zo_CScatterMenuCommand() = default;

zo_CScatterPlot* zo_CScatterMenuCommand::GetScatterPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    // Only the first plot counts; an empty graph or a first plot of another class gives null,
    // which callers must check.
    return graph && graph->CountPlots() > 0 ? dynamic_cast<zo_CScatterPlot*>(graph->GetPlotAt(0)) : nullptr;
}

void zo_CScatterMenuCommand::DoIt() {
    zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot)
        return;
    switch (mCommandID) {
    case zo_kCmdLeastSquares:
        plot->ToggleLeastSquaresLine();
        break;
    case zo_kCmdShowSquares:
        plot->ToggleSquares();
        break;
    case zo_kCmdMovableLine:
        // Placing comes before the toggle, and equal x values skip it because the slope would
        // divide by zero. Points (1, 3) and (3, 7) give slope -4 / -2 = 2 and intercept (7 - 9) /
        // -2 = 1.
        if (plot->MovableLineNeedsPlacing() && mX1 != mX2)
            plot->SetMovableLineParameters((mY1 - mY2) / (mX1 - mX2), (mX1 * mY2 - mX2 * mY1) / (mX1 - mX2));
        plot->ToggleMovableLine();
        break;
    case zo_kCmdMedianMedian:
        plot->ToggleMedianMedianLine();
        break;
    case zo_kCmdLockIntercept: {
        // Saved before the toggle, so that undo has the line as it was.
        plot->GetMovableLineParameters(mSavedSlope, mSavedIntercept);
        plot->ToggleInterceptLock();
        // Only turning the lock on changes the slope; the intercept is read again after the
        // toggle, and a zero mX2 leaves the line alone.
        if (plot->IsInterceptLocked() && mX2 != 0.0) {
            double slope = 0.0;
            double intercept = 0.0;
            plot->GetMovableLineParameters(slope, intercept);
            plot->SetMovableLineParameters(mY2 / mX2, intercept);
        }
        break;
    }
    default:
        break;
    }
}

void zo_CScatterMenuCommand::UndoIt() {
    if (mCommandID != zo_kCmdLockIntercept) {
        DoIt();
        return;
    }
    zo_CScatterPlot* plot = GetScatterPlot();
    if (!plot)
        return;
    double slope = 0.0;
    double intercept = 0.0;
    // The current line is read before it is replaced and then becomes the saved one. RedoIt also
    // runs this code, so each call exchanges the two lines.
    plot->GetMovableLineParameters(slope, intercept);
    plot->ToggleInterceptLock();
    plot->SetMovableLineParameters(mSavedSlope, mSavedIntercept);
    mSavedSlope = slope;
    mSavedIntercept = intercept;
}
