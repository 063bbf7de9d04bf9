// zan_CCompoundTracker: a tracker that drives a list of sub-trackers along with itself.
#include "zan_CCompoundTracker.h"

void zan_CCompoundTracker::Begin(const zan_SPoint& iPoint) {
    for (const auto& tracker : mTrackers) {
        tracker->Begin(iPoint);
    }
    zan_CTracker::Begin(iPoint);
}

void zan_CCompoundTracker::Continue(const zan_SPoint& iPoint) {
    for (const auto& tracker : mTrackers) {
        tracker->Continue(iPoint);
    }
    zan_CTracker::Continue(iPoint);
}

bool zan_CCompoundTracker::End(const zan_SPoint& iPoint) {
    for (const auto& tracker : mTrackers) {
        tracker->End(iPoint);
    }
    return zan_CTracker::End(iPoint);
}
