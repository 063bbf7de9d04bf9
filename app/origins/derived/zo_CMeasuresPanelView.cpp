// zo_CMeasuresPanelView: the "Collect Measures" tab of a measures collection's inspector.
#include "zo_CMeasuresPanelView.h"

#include "zo_CMeasuresModel.h"

#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/core/zan_CString.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/controls/zan_CRadioClusterView.h"
#include "framework/ui/text/zan_CTextButtonView.h"

namespace {

// Fills the inherited simulation controls from the model and positions them for the panel's width.
// Initialize sets values and texts before it calls PrivLayout, because the layout measures the
// cluster's first label and the button's title; SizeChanged repeats just the layout. The run
// button's presence stands for the whole set of controls having been created.
constexpr std::int32_t kTextList = 1024;
constexpr std::int32_t kRecollectItem = 13;
constexpr std::int32_t kRunItem = 14;
constexpr std::int32_t kFirstModeItem = 15;

} // namespace

zo_CMeasuresPanelView::zo_CMeasuresPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                             zo_CMeasuresModel& ioModel)
    : zo_CSimulationPanelView(iSuperView, iBounds, ioModel) {}

zo_CMeasuresPanelView::~zo_CMeasuresPanelView() = default;

void zo_CMeasuresPanelView::Initialize() {
    zo_CSimulationPanelView::Initialize();
    // The lines below use the controls without further null checks, so they must exist from here
    // on.
    if (GetRunButton() == nullptr)
        CreateSubViews();
    zo_CSimulationModel& model = GetSimulationModel();
    GetCountField()->SetInteger(model.GetCount());
    GetEmptyFirstBox()->SetState(model.GetReplaceCases());
    GetAnimationBox()->SetState(model.GetAnimate());
    GetSourceChangeBox()->SetState(model.GetRerunOnSourceChange());
    GetModeCluster()->SetLabels(kTextList, kFirstModeItem, 2);
    GetRunButton()->SetTitleFromList(kTextList, kRunItem);
    GetSourceChangeBox()->SetTitle(zan_CString::LoadListItem(kTextList, kRecollectItem));
    UpdateRunButton();
    PrivLayout();
}

void zo_CMeasuresPanelView::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CSimulationPanelView::SizeChanged(iOldSize);
    PrivLayout();
}

void zo_CMeasuresPanelView::PrivLayout() {
    // A size change can arrive before the controls exist; there is then nothing to place.
    if (GetRunButton() == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    const double w = size.h;
    Place(GetAnimationBox(), zan_SRect(10, 5, w - 10, 25));
    Place(GetEmptyFirstBox(), zan_SRect(10, 30, w - 10, 50));
    Place(GetSourceChangeBox(), zan_SRect(10, 55, w - 10, 75));
    const zan_SRect cluster(10, 75, w - 10, 115);
    Place(GetModeCluster(), cluster);
    // The count field and the until bar start from the first label's left edge, so they move with
    // the cluster's own geometry.
    const double r = GetModeCluster()->GetLabelRect(0).left;
    Place(GetCountField(), zan_SRect(r + 5, cluster.top + 2, r + 105, cluster.top + 22));
    Place(GetUntilBar(), zan_SRect(r, cluster.bottom + 5, w - 10, cluster.bottom + 45));
    // The title's width sets the left edge: with w = 300 and a title of 120, the button spans 170
    // to 290.
    const double title = GetRunButton()->GetTitleWidth();
    Place(GetRunButton(), zan_SRect(w - 10 - title, cluster.bottom + 50, w - 10, cluster.bottom + 70));
}
