// zan_CKeyForwarder: an attached handler that passes chosen keys on to another handler.
#pragma once

#include "zan_MEventHandler.h"

#include <cstdint>
#include <vector>

/// Forwards key-down and key-up events of the keys it was given to the target's key handling and answers
/// the target's answer; other keys it declines.
class zan_CKeyForwarder : public zan_MEventHandler {
public:
    explicit zan_CKeyForwarder(zan_MEventHandler& iTarget, std::int32_t iPriority = 0)
        : zan_MEventHandler(nullptr, iPriority), mTarget(&iTarget) {}

    void AddVirtualKey(std::uint16_t iKey) { mKeys.push_back(iKey); }
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoKeyUp(zan_CKeyEvent& iEvent) override;

private:
    [[nodiscard]] bool PrivForwards(const zan_CKeyEvent& iEvent) const;

    zan_MEventHandler* mTarget;
    std::vector<std::uint16_t> mKeys;
};
