// The drag that moves one category along a categorical axis.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>
#include <vector>

class zo_CCellAxis;
class zo_CCellAxisView;

/**
 * Carries the pressed category along the axis: each time the mouse enters another category's cell the
 * two change places, and the view draws the grabbed category's label at the mouse. Says 'AXch' and 'GRne'
 * after each move and at the end; reports a change when the order of the categories is not the one it
 * started with. Owns nothing; made by the categorical axis view for one press.
 */
class zo_CCellAxisTracker : public zan_CInWindowTracker {
public:
    zo_CCellAxisTracker(zo_CCellAxisView& ioView, bool iHorizontal);
    ~zo_CCellAxisTracker() override;

    [[nodiscard]] std::int32_t GetCategory() const { return mCategory; }

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

private:
    [[nodiscard]] double PrivCoordinate(const zan_SPoint& iPoint) const;
    [[nodiscard]] std::int32_t PrivCategoryAt(const zan_SPoint& iPoint) const;

    zo_CCellAxisView* mAxisView;
    zo_CCellAxis* mAxis;
    bool mHorizontal;
    std::vector<std::int32_t> mStartOrder;
    std::int32_t mCategory = 0;
};
