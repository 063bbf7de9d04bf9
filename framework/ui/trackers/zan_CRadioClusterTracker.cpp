// zan_CRadioClusterTracker: follows a click on a radio cluster.
#include "zan_CRadioClusterTracker.h"

#include "framework/ui/controls/zan_CRadioClusterView.h"

// Turns a click into a change of choice by way of the view's pressed and chosen indexes, where -1
// stands for no item. The begin hook remembers the chosen item and the one under the mouse, the
// continue hook shows the press only over that item, and the end hook tests the release against
// both.
zan_CRadioClusterTracker::zan_CRadioClusterTracker(zan_CRadioClusterView& iView)
    : zan_CButtonTracker(iView), mView(&iView) {}

void zan_CRadioClusterTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    mChoiceAtStart = mView->GetChosenIndex();
    mPressedItem = mView->ItemAt(iPoint);
    mView->SetPressedIndex(mPressedItem);
}

void zan_CRadioClusterTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                          const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (mPressedItem == -1 || iPoint == iLast)
        return;
    mView->SetPressedIndex(mView->ItemAt(iPoint) == mPressedItem ? mPressedItem : -1);
}

bool zan_CRadioClusterTracker::OnEnd(const zan_SPoint& /*iStart*/, const zan_SPoint& iPoint) {
    // The press is cleared before the tests, so no way out leaves an item pressed. With item 1
    // chosen and item 2 pressed, only a release over 2 changes the choice.
    mView->SetPressedIndex(-1);
    const std::int32_t item = mView->ItemAt(iPoint);
    if (item == -1 || item != mPressedItem || item == mChoiceAtStart)
        return false;
    mView->SetChosenIndex(item);
    return true;
}
