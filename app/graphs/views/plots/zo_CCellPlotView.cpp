// The base of the plot views whose area is divided into cells by categories.
#include "zo_CCellPlotView.h"

#include "zo_UGraphDilation.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include "app/graphs/model/zo_CAxis.h"
#include "app/graphs/model/zo_CPlot.h"

#include "app/data/zo_CCaseDataNode.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_UWindowHelpers.h"

#include <limits>

namespace {

constexpr std::uint32_t kGraphRedrawCode = zan_FourCC("GRne");
constexpr std::uint16_t kInspectCommand = 38983;

} // namespace

void zo_CCellPlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    auto* axis = dynamic_cast<zo_CCellAxisView*>(mPrimaryAxisView);
    if (axis == nullptr)
        return;
    const double value = axis->PixelToCell(IsSwapped() ? iPoint.v : iPoint.h);
    ShowValueInStatusBar(-1, value, std::numeric_limits<double>::quiet_NaN());
}

bool zo_CCellPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    UpdateStatusBar(local);
    return true;
}

void zo_CCellPlotView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    auto* legend = new zo_CPointLegendView(iLayoutView, zan_SRect(0, 0, 0, 0));
    mLegendView = legend;
    mLegendAlive = legend->GetLifeToken();
    legend->SetBinding(0x35);
    zo_CPlot* plot = GetPlot();
    legend->SetNominalEngine(plot != nullptr ? plot->GetLegendEngine() : nullptr);
    legend->SetShown(plot != nullptr && plot->HasLegendCategories());
    legend->FinishCreate();
    ioViews.push_back(legend);
}

zo_CPointLegendView* zo_CCellPlotView::GetLegendView() const {
    return mLegendAlive.expired() ? nullptr : mLegendView;
}

void zo_CCellPlotView::GraphChanged() {
    zo_CPlotView::GraphChanged();
    if (zo_CPointLegendView* legend = GetLegendView()) {
        const zo_CPlot* plot = GetPlot();
        legend->SetShown(plot != nullptr && plot->HasLegendCategories());
    }
}

bool zo_CCellPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent))
        return false;
    const std::int32_t mode = GetZoomMode(iEvent);
    if (mode == 0)
        return false;
    return zo_UGraphDilation::DilatePlotAlongAxis(*this, mPrimaryAxisView, iEvent, mode);
}

void zo_CCellPlotView::ClickCase(zo_CCaseDataNode& ioSource, const zan_SPoint& /*iMark*/, std::int32_t iCase,
                                 bool iExtend, const zan_CMouseEvent& iEvent) {
    const bool wasSelected = ioSource.IsCaseSelected(iCase);
    if (!iExtend && iEvent.GetClickCount() > 1) {
        zan_SendCommand(GetWindowHandle(), kInspectCommand);
        return;
    }
    if (iExtend) {
        zan_CRunSet selection;
        if (const zan_CRunSet* current = ioSource.GetSelection())
            selection = *current;
        if (wasSelected)
            selection.Remove(iCase);
        else
            selection.Add(iCase);
        ioSource.SetSelection(selection);
    } else if (!wasSelected) {
        zan_CRunSet selection;
        selection.Add(iCase);
        ioSource.SetSelection(selection);
        if (auto* notifier = dynamic_cast<zan_MNotifier*>(mPrimaryAxisView))
            notifier->BroadcastCode(kGraphRedrawCode);
    }
}
