#include "zo_CScatterPlotMenuH.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpace.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CMakeResidualPlotCommand.h"
#include "app/graphs/model/lines/zo_CMovableLineCommand.h"
#include "app/graphs/model/plots/zo_CScatterMenuCommand.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"

#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

constexpr std::uint32_t kLeastSquares = 41216;
constexpr std::uint32_t kSquares = 41217;
constexpr std::uint32_t kPlotValue = 41219;
constexpr std::uint32_t kMovableLine = 41220;
constexpr std::uint32_t kMedianMedian = 41221;
constexpr std::uint32_t kLockIntercept = 41229;
constexpr std::uint32_t kPlotFunction = 41230;
constexpr std::uint32_t kResidualPlot = 41231;
constexpr std::uint16_t kEditFormula = 39032;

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
    for (std::uint32_t id : {kLeastSquares, kMedianMedian, kMovableLine, kPlotValue, kPlotFunction})
        ioMenuBar->EnableItem(id, true);
    ioMenuBar->CheckItem(kLeastSquares, plot.ShowsLeastSquaresLine());
    ioMenuBar->CheckItem(kMedianMedian, plot.ShowsMedianMedianLine());
    ioMenuBar->CheckItem(kMovableLine, plot.IsMovableLineShown());
    ioMenuBar->EnableItem(kSquares, plot.ShowsFittedLine());
    ioMenuBar->CheckItem(kSquares, plot.ShowsSquares());
    ioMenuBar->EnableItem(kResidualPlot, plot.HasSelectedLine() || plot.CountLines() == 1 || plot.HasResidualPlot());
    ioMenuBar->CheckItem(kResidualPlot, plot.HasResidualPlot() && plot.ResidualPlotShowsChosenLine());
    ioMenuBar->EnableItem(kLockIntercept, plot.ShowsFittedLine());
    ioMenuBar->CheckItem(kLockIntercept, plot.IsInterceptLocked());
    return true;
}

bool zo_CScatterPlotMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    zan_MCommandOwner* owner = mFrame != nullptr ? mFrame->GetCommandOwner() : nullptr;
    switch (id) {
    case kLeastSquares:
    case kSquares:
    case kMedianMedian:
    case kLockIntercept: {
        const zo_CCellLinearAxis* x = NumericAxis(*mPlot, 0);
        const zo_CCellLinearAxis* y = NumericAxis(*mPlot, 1);
        if (x == nullptr || y == nullptr)
            return false;
        (new zo_CScatterMenuCommand(owner, static_cast<std::int32_t>(id), *mLayout, x->GetLowerBound(),
                                    y->GetLowerBound(), x->GetUpperBound(), y->GetUpperBound()))
            ->Post(true);
        return true;
    }
    case kMovableLine:
        (new zo_CMovableLineCommand(owner, *mLayout->GetGraph()))->Post(true);
        return true;
    case kResidualPlot: {
        std::int32_t kind = 0;
        std::int32_t index = 0;
        mPlot->GetChosenLine(kind, index);
        if (kind == zo_CScatterPlot::kNoLine)
            return false;
        const bool remove = mPlot->ResidualPlotShowsChosenLine();
        if (remove)
            mPlot->GetResidualPlotLine(kind, index);
        (new zo_CMakeResidualPlotCommand(owner, *mLayout, static_cast<std::int32_t>(id), kind, index, remove))
            ->Post(true);
        return true;
    }
    case kPlotValue:
    case kPlotFunction:
        StartPlottedFormula(*mLayout, *mPlot, mFrame, id);
        return true;
    default:
        return false;
    }
}

void zo_CScatterPlotMenuH::StartPlottedFormula(zo_CGraphLayout& ioLayout, zo_CPlot& ioPlot,
                                               const zan_CComponentFrame* iFrame, std::uint32_t iCommand) {
    ioLayout.NotifyClearSelection();
    ioPlot.SetLastSetIndex(-1);
    ioPlot.SetNewFormulaKind(iCommand == kPlotValue ? zo_kPlottedValueKey : zo_kPlottedFunctionKey);
    if (iFrame != nullptr)
        zan_SendCommand(iFrame->GetWindowHandle(), kEditFormula);
}
