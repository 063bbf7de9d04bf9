// zan_CToolbarButtonView: a toolbar icon button that presses on mouse-down.
#include "zan_CToolbarButtonView.h"

#include "framework/ui/trackers/zan_CToolbarButtonTracker.h"

namespace {
// Turns a mouse-down into a press that is announced at once, before any tracking starts. One query
// shared by all these buttons can veto the click first.
bool (*sDocumentOpenQuery)() = nullptr;
} // namespace

void zan_CToolbarButtonView::SetDocumentOpenQuery(bool (*iQuery)()) {
    sDocumentOpenQuery = iQuery;
}

zan_CToolbarButtonView::zan_CToolbarButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               std::uint32_t iId, std::int32_t iNormalIcon,
                                               std::int32_t iPressedIcon, std::int32_t iSizeKind,
                                               bool iLatching, bool iTrackWhileHeld)
    : zan_CIconButtonView(iSuperView, iBounds, iId, iNormalIcon, iPressedIcon, iSizeKind, iLatching, -1),
      mTrackWhileHeld(iTrackWhileHeld) {}

bool zan_CToolbarButtonView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (sDocumentOpenQuery != nullptr && !sDocumentOpenQuery()) {
        // The click counts as handled although nothing happened.
        return true;
    }
    const std::weak_ptr<void> alive = GetLifeToken();
    // A button that is already pressed is not announced a second time, but it can still be tracked
    // below.
    if (!GetState()) {
        SetState(true);
        BroadcastViewChanged();
        if (alive.expired()) {
            return true;
        }
    }
    if (mTrackWhileHeld) {
        bool released = false;
        {
            // The inner scope ends the tracker, which refers to this view, before AfterClick runs.
            zan_CToolbarButtonTracker tracker(*this);
            released = tracker.Track(iEvent);
        }
        // A message dispatched while the button was held may have destroyed it.
        if (released && !alive.expired()) {
            AfterClick();
        }
    }
    return true;
}
