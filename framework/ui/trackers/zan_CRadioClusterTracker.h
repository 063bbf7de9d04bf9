// zan_CRadioClusterTracker: follows a click on a radio cluster.
#pragma once

#include "zan_CButtonTracker.h"

#include <cstdint>

class zan_CRadioClusterView;

/// Presses the item where the click began while the mouse stays over it; the release over that item,
/// when it is not the chosen one, chooses it and answers true.
class zan_CRadioClusterTracker : public zan_CButtonTracker {
public:
    explicit zan_CRadioClusterTracker(zan_CRadioClusterView& iView);
    ~zan_CRadioClusterTracker() override = default;

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

private:
    zan_CRadioClusterView* mView;
    std::int32_t mChoiceAtStart = 0;
    std::int32_t mPressedItem = -1;
};
