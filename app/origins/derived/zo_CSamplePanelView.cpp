// zo_CSamplePanelView: the "Sample" tab of a sample collection's inspector.
#include "zo_CSamplePanelView.h"

#include "zo_CSamplerModel.h"

#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/controls/zan_CRadioClusterView.h"
#include "framework/ui/text/zan_CTextButtonView.h"

namespace {

// Adds a replacement check box to the simulation controls and binds the panel to a sampler.
// Initialize copies the model into the controls and then calls LayOut, which needs the labels and
// the button title already set. In the other direction, ControlChanged writes the replacement
// choice to the model and starts runs, passing notifications from other controls to the base
// panel.
constexpr std::int32_t kTextList = 1024;
constexpr std::int32_t kReplacementItem = 2;
constexpr std::int32_t kSourceChangeItem = 4;
constexpr std::int32_t kRunItem = 5;
constexpr std::int32_t kFirstModeItem = 7;

} // namespace

zo_CSamplePanelView::zo_CSamplePanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                         zo_CSamplerModel& ioModel)
    : zo_CSimulationPanelView(iSuperView, iBounds, ioModel), mSampler(ioModel) {}

zo_CSamplePanelView::~zo_CSamplePanelView() = default;

void zo_CSamplePanelView::CreateSubViews() {
    // The replacement box doubles as the mark that the controls exist, so a second call creates no
    // duplicates.
    if (mReplacementBox != nullptr)
        return;
    zo_CSimulationPanelView::CreateSubViews();
    // Starts with an empty rectangle; LayOut gives the box its real bounds.
    mReplacementBox = new zan_CCheckBoxView(this, zan_SRect(0, 0, 0, 0), kReplacementId,
                                            zan_CString::LoadListItem(kTextList, kReplacementItem));
    // Without this registration a click on the box would not reach ControlChanged through this
    // panel.
    ListenTo(static_cast<zan_MNotifier*>(mReplacementBox), zan_kViewChangedCode);
}

void zo_CSamplePanelView::Initialize() {
    zo_CSimulationPanelView::Initialize();
    if (mReplacementBox == nullptr)
        CreateSubViews();
    mReplacementBox->SetState(mSampler.GetWithReplacement());
    GetCountField()->SetInteger(mSampler.GetSampleSize());
    // The cluster has two choices, so a stop mode other than 1 shows as the first: mode 2, for
    // instance, gives index 0.
    GetModeCluster()->SetChosenIndex(mSampler.GetStopMode() == 1 ? 1 : 0);
    GetEmptyFirstBox()->SetState(mSampler.GetReplaceCases());
    GetModeCluster()->SetLabels(kTextList, kFirstModeItem, 2);
    GetRunButton()->SetTitleFromList(kTextList, kRunItem);
    GetAnimationBox()->SetState(mSampler.GetAnimate());
    GetSourceChangeBox()->SetState(mSampler.GetRerunOnSourceChange());
    GetSourceChangeBox()->SetTitle(zan_CString::LoadListItem(kTextList, kSourceChangeItem));
    UpdateRunButton();
    LayOut();
}

void zo_CSamplePanelView::SizeChanged(const zan_SPoint& iOldSize) {
    zo_CSimulationPanelView::SizeChanged(iOldSize);
    LayOut();
}

void zo_CSamplePanelView::LayOut() {
    // A size change before the controls are created has nothing to lay out.
    if (mReplacementBox == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    const double w = size.h;
    // The two boxes share the top row with a gap of 10 between them: for w = 300 they span 10 to
    // 145 and 155 to 290.
    Place(GetAnimationBox(), zan_SRect(10, 5, w * 0.5 - 5, 25));
    Place(mReplacementBox, zan_SRect(w * 0.5 + 5, 5, w - 10, 25));
    Place(GetEmptyFirstBox(), zan_SRect(10, 25, w - 10, 45));
    Place(GetSourceChangeBox(), zan_SRect(10, 50, w - 10, 65));
    const zan_SRect cluster(10, 65, w - 10, 105);
    Place(GetModeCluster(), cluster);
    const zan_SRect label = GetModeCluster()->GetLabelRect(0);
    Place(GetCountField(), zan_SRect(label.left + 5, cluster.top + 2, label.left + 105, cluster.top + 22));
    Place(GetUntilBar(), zan_SRect(label.left, cluster.bottom + 5, cluster.right, cluster.bottom + 40));
    // Right-aligned by its title: w = 240 and a title of 90 put the button at 140 to 230.
    const double title = GetRunButton()->GetTitleWidth();
    Place(GetRunButton(), zan_SRect(w - 10 - title, cluster.bottom + 45, w - 10, cluster.bottom + 65));
}

bool zo_CSamplePanelView::ControlChanged(zan_CNotification& ioNotification) {
    switch (SenderId(ioNotification)) {
    case kReplacementId: {
        const bool before = mSampler.GetWithReplacement();
        mSampler.SetWithReplacement(mReplacementBox->GetState());
        // Compares the model with itself rather than with the box, because the setter has no
        // effect when the sampler lacks its own kind of spec; the setting is then not marked as
        // changed.
        if (mSampler.GetWithReplacement() != before)
            MarkSettingChanged();
        return true;
    }
    case kRunId:
        // Ends an edit in progress before the run reads the sample size.
        GetCountField()->EndEditing();
        // The sampler's Run also returns early on a locked collection, and it ignores both
        // arguments, so null is enough here.
        if (!IsCollectionLocked())
            mSampler.Run(nullptr, nullptr);
        return true;
    default:
        return zo_CSimulationPanelView::ControlChanged(ioNotification);
    }
}
