// zan_CCompoundTracker: a tracker that drives a list of sub-trackers along with itself.
#pragma once

#include "zan_CTracker.h"

#include <memory>
#include <vector>

/// Begins, continues and ends each sub-tracker, in list order, before itself. It owns them.
class zan_CCompoundTracker : public zan_CTracker {
public:
    using zan_CTracker::zan_CTracker;

    /// Appends the tracker and takes it over.
    void AddTracker(std::unique_ptr<zan_CTracker> iTracker) { mTrackers.push_back(std::move(iTracker)); }
    [[nodiscard]] const std::vector<std::unique_ptr<zan_CTracker>>& GetTrackers() const noexcept {
        return mTrackers;
    }

    void Begin(const zan_SPoint& iPoint) override;
    void Continue(const zan_SPoint& iPoint) override;
    bool End(const zan_SPoint& iPoint) override;

private:
    std::vector<std::unique_ptr<zan_CTracker>> mTrackers;
};
