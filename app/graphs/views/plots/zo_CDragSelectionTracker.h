// Drags the selected cases' values along a plot's numeric axis.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zo_CCaseDataNode;
class zo_CCellLinearAxisView;
class zo_CCollectionOrder;
class zo_CPlotView;

/**
 * While the button is held, adds the mouse's movement along the axis (h, or v when swapped), in attribute
 * units, to the attribute's value of every listed case, in one batch of the source per move; shows the
 * pressed case's new value (the value under the mouse without a case, index -1) and adds each shift to
 * the creator's total. A source that refuses the change leaves the cases and the total alone. Ends true
 * when the total is not 0. Keeps its own copy of the attribute reference; owns nothing it is given.
 */
class zo_CDragSelectionTracker : public zan_CInWindowTracker {
public:
    zo_CDragSelectionTracker(zo_CPlotView& ioView, zo_CCellLinearAxisView& ioAxisView,
                             zo_CCaseDataNode& ioSource, std::int32_t iCase,
                             const zo_CCollectionOrder& iCases, const zo_CAttributeReference& iAttribute,
                             double iValueAtPress, bool iSwapped, double& oTotalShift);
    ~zo_CDragSelectionTracker() override;

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

private:
    [[nodiscard]] double PrivAlong(const zan_SPoint& iPoint) const { return mSwapped ? iPoint.v : iPoint.h; }

    zo_CPlotView* mPlotView;
    zo_CCellLinearAxisView* mAxisView;
    zo_CCaseDataNode* mSource;
    std::int32_t mCase;
    const zo_CCollectionOrder* mCases;
    zo_CAttributeReference mAttribute;
    double mValue;
    double mValueAtPress;
    bool mSwapped;
    std::int32_t mCell = 0;
    double* mTotalShift;
};
