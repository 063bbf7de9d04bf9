// zo_CSimulationPanelView: the controls every simulation model's inspector tab shares.
#include "zo_CSimulationPanelView.h"

#include "zo_CSimulationModel.h"
#include "zo_CUntilFormulaHandler.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/controls/zan_CButtonNotification.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/controls/zan_CRadioClusterView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_CMenuBar.h"

namespace {

// Carries a simulation's settings between the model and the controls of its inspector tab. A
// user's change arrives in ReceiveNotification; ControlChanged finds the control by its view id,
// stores the value and marks a setting change only if the model's value then differs from before.
// In the other direction the model announces its count and until formula, and the matching control
// is rewritten. The controls are made with empty rectangles, so a subclass decides what is seen by
// calling Place for the ones it wants.
constexpr std::int32_t kTextList = 1024;
constexpr std::int32_t kEmptyFirstItem = 11;
constexpr std::int32_t kAnimationItem = 3;
constexpr std::uint16_t kStretchBinding = 0x35;
const zan_SRect kUnplaced(0, 0, 0, 0);

} // namespace

zo_CSimulationPanelView::zo_CSimulationPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                 zo_CSimulationModel& ioModel)
    : zo_COriginPanelView(iSuperView, iBounds, &ioModel, nullptr), mModel(ioModel) {
    ListenTo(static_cast<zan_MNotifier&>(ioModel), zo_kSimCountChanged);
    ListenTo(static_cast<zan_MNotifier&>(ioModel), zo_kSimUntilChanged);
    // A model without a collection has no lock to listen to.
    if (ioModel.GetCollection() != nullptr)
        ListenTo(ioModel.GetCollection(), zo_kLockChanged);
}

zo_CSimulationPanelView::~zo_CSimulationPanelView() {
    StopListeningToAllNotifiers();
}

void zo_CSimulationPanelView::CreateSubViews() {
    // The run button stands for the whole set of controls: once it exists, nothing is made or
    // registered again.
    if (mRunButton != nullptr)
        return;
    mModeCluster = new zan_CRadioClusterView(this, kUnplaced, kModeId);
    mModeCluster->SetItemHeight(20);
    // Only mode 1 picks the second item; any other stored value, 0 or 2 for instance, shows the
    // first.
    mModeCluster->SetChosenIndex(mModel.GetStopMode() == 1 ? 1 : 0);
    mModeCluster->SetBinding(kStretchBinding);
    mCountField = new zan_CEditFieldView(this, kUnplaced, kCountId, zan_CString(), 6);
    mCountField->SetBinding(kStretchBinding);
    zo_CFormula until;
    mModel.GetUntilFormula(until);
    mUntilBar = new zo_CFormulaBarView(this, kUnplaced, kUntilId, &until, false, true);
    mUntilBar->SetBinding(kStretchBinding);
    mUntilHandler = new zo_CUntilFormulaHandler(*mUntilBar, mModel);
    mUntilBar->AttachHandler(mUntilHandler);
    mAnimationBox = new zan_CCheckBoxView(this, kUnplaced, kAnimationId,
                                          zan_CString::LoadListItem(kTextList, kAnimationItem));
    // Made without a title, as is the run button: the wording depends on the kind, and the
    // scrambler's tab sets both in its Initialize.
    mSourceChangeBox = new zan_CCheckBoxView(this, kUnplaced, kSourceChangeId, zan_CString());
    mEmptyFirstBox = new zan_CCheckBoxView(this, kUnplaced, kEmptyFirstId,
                                           zan_CString::LoadListItem(kTextList, kEmptyFirstItem));
    mRunButton = new zan_CTextButtonView(this, kUnplaced, kRunId, zan_CString());
    UpdateRunButton();
    // Listening starts after the controls have their starting values, so nothing they send while
    // being set up is taken for a user's change. The casts give the braced list one common pointer
    // type.
    for (zan_MNotifier* control :
         {static_cast<zan_MNotifier*>(mModeCluster), static_cast<zan_MNotifier*>(mCountField),
          static_cast<zan_MNotifier*>(mAnimationBox), static_cast<zan_MNotifier*>(mSourceChangeBox),
          static_cast<zan_MNotifier*>(mEmptyFirstBox), static_cast<zan_MNotifier*>(mRunButton)})
        ListenTo(control, zan_kViewChangedCode);
    ListenTo(static_cast<zan_MNotifier*>(mUntilBar), zan_kEditAccepted);
}

void zo_CSimulationPanelView::UpdateRunButton() {
    if (mRunButton != nullptr)
        mRunButton->SetClickable(!IsCollectionLocked());
}

void zo_CSimulationPanelView::Place(zan_CView* ioView, const zan_SRect& iRect) {
    // A null view is let through, so a layout that runs before the controls exist does no harm
    // here.
    if (ioView == nullptr)
        return;
    (void)ioView->SetOrigin(zan_SPoint(iRect.left, iRect.top));
    // The rectangle holds edges while the view wants a size: (10, 30, 190, 50) becomes the origin
    // (10, 30) and a size of 180 by 20.
    ioView->SetSize(zan_SPoint(iRect.right - iRect.left, iRect.bottom - iRect.top));
}

void zo_CSimulationPanelView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SFillStyle face(zan_GetSystemColors().GetButtonFaceColor(), zan_SColor(255, 255, 255), 0);
    zan_DrawRect(context, bounds, 2, face, zan_kDefaultPen);
}

bool zo_CSimulationPanelView::DoMouseDown(zan_CMouseEvent& /*iEvent*/) {
    // A press on the panel closes a count that is still being typed.
    if (mCountField != nullptr)
        mCountField->EndEditing();
    return false;
}

// Visibility is judged by size, since a bar that was never placed is still 0 by 0. On such a tab
// the formula command is neither enabled nor handled. The bar is made just before its handler, so
// testing the handler covers both.
bool zo_CSimulationPanelView::PrivShowsUntilBar() const {
    if (mUntilHandler == nullptr)
        return false;
    zan_SPoint size;
    mUntilBar->GetSize(size);
    return size.h > 0 && size.v > 0;
}

bool zo_CSimulationPanelView::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (iApply && ioMenuBar != nullptr && PrivShowsUntilBar())
        ioMenuBar->EnableItem(zo_CFormulaBarView::kEditFormulaCommand, true);
    return false;
}

bool zo_CSimulationPanelView::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != zo_CFormulaBarView::kEditFormulaCommand || !PrivShowsUntilBar())
        return false;
    return mUntilHandler->HandleMenuCommand(iEvent);
}

// A button's notification carries the view id itself; for others the sender is asked. A sender
// that is not a view gives 0.
std::uint32_t zo_CSimulationPanelView::SenderId(const zan_CNotification& iNotification) {
    if (const auto* button = dynamic_cast<const zan_CButtonNotification*>(&iNotification))
        return button->GetViewId();
    if (const auto* view = dynamic_cast<const zan_CView*>(iNotification.GetSender()))
        return view->GetId();
    return 0;
}

void zo_CSimulationPanelView::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kLockChanged:
        UpdateRunButton();
        return;
    case zan_kViewChangedCode:
        (void)ControlChanged(ioNotification);
        return;
    case zan_kEditAccepted:
        if (mUntilBar != nullptr && mUntilBar->GetFormula() != nullptr) {
            // Fetched before the new formula is stored, because the comparison below needs the old
            // text. Accepting the same text again stores the formula but marks no change.
            zo_CFormula before;
            mModel.GetUntilFormula(before);
            mModel.SetUntilFormula(*mUntilBar->GetFormula());
            if (mUntilBar->GetFormula()->GetText() != before.GetText())
                MarkSettingChanged();
        }
        return;
    case zo_kSimCountChanged:
        // The model sends this code for an unchanged count too, so the field returns to the
        // model's number even after unusable text was typed.
        if (mCountField != nullptr)
            mCountField->SetInteger(mModel.GetCount());
        return;
    case zo_kSimUntilChanged:
        if (mUntilBar != nullptr) {
            zo_CFormula until;
            mModel.GetUntilFormula(until);
            // Brings the bar in line when the until formula was changed elsewhere than in this
            // bar.
            mUntilBar->SetFormula(&until);
        }
        return;
    default:
        return;
    }
}

bool zo_CSimulationPanelView::ControlChanged(zan_CNotification& ioNotification) {
    // Comes before the switch, so that a count still being typed is closed before another
    // control's change or a run is dealt with.
    if (mCountField != nullptr)
        mCountField->EndEditing();
    switch (SenderId(ioNotification)) {
    case kCountId: {
        zan_CString text;
        mCountField->GetText(text);
        const std::string digits = text.ToStdString();
        std::int32_t count = 0;
        // At most nine digits are taken: 999999999 fits a 32-bit integer, so std::stoi below
        // cannot overflow. Empty text, "-5", "12a" or ten digits leave the count at 0.
        bool whole = !digits.empty() && digits.size() < 10;
        for (const char c : digits)
            whole = whole && c >= '0' && c <= '9';
        if (whole)
            count = std::stoi(digits);
        const std::int32_t before = mModel.GetCount();
        mModel.SetCount(count);
        // Shows what the model holds, not what was typed: "007" turns into 7, and if the count was
        // 7 before, no change is marked.
        mCountField->SetInteger(mModel.GetCount());
        if (mModel.GetCount() != before)
            MarkSettingChanged();
        return true;
    }
    case kModeId: {
        const std::int32_t before = mModel.GetStopMode();
        mModel.SetStopMode(mModeCluster->GetChosenIndex());
        if (mModel.GetStopMode() != before)
            MarkSettingChanged();
        return true;
    }
    case kAnimationId: {
        // The old value must be read before the setter; the comparison then uses what the model
        // reports, not the state of the box. The cases beside this one follow the same order.
        const bool before = mModel.GetAnimate();
        mModel.SetAnimate(mAnimationBox->GetState());
        if (mModel.GetAnimate() != before)
            MarkSettingChanged();
        return true;
    }
    case kSourceChangeId: {
        const bool before = mModel.GetRerunOnSourceChange();
        mModel.SetRerunOnSourceChange(mSourceChangeBox->GetState());
        if (mModel.GetRerunOnSourceChange() != before)
            MarkSettingChanged();
        return true;
    }
    case kEmptyFirstId: {
        const bool before = mModel.GetReplaceCases();
        mModel.SetReplaceCases(mEmptyFirstBox->GetState());
        if (mModel.GetReplaceCases() != before)
            MarkSettingChanged();
        return true;
    }
    case kRunId:
        // The lock is asked again at the click, since the button's state dates from the last
        // UpdateRunButton. Run gets neither a window nor an owner from here, so a kind's Run must
        // work with both null.
        if (!IsCollectionLocked())
            mModel.Run(nullptr, nullptr);
        return true;
    default:
        return false;
    }
}
