// Drags the selected points of a scatter plot in two dimensions.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CCellLinearAxisView;
class zo_CCollectionOrder;
class zo_CPlotView;

/**
 * While the button is held, shifts the x and y values of the listed cases by the mouse's movement in
 * attribute units, in one batch of the source per move, shows the pressed case's values and adds the
 * shifts to the creator's totals. Shift keeps the larger of the two moves from the press (equal moves
 * count as vertical). Ends true when either total is not 0. Owns nothing it is given.
 */
class zo_CPointTracker : public zan_CInWindowTracker {
public:
    zo_CPointTracker(zo_CPlotView& ioView, zo_CCellLinearAxisView& ioXView, zo_CCellLinearAxisView& ioYView,
                     zo_CCaseDataNode& ioSource, std::int32_t iCase, const zo_CCollectionOrder& iCases,
                     const zo_CAttributeReference& iX, const zo_CAttributeReference& iY, double iXAtPress,
                     double iYAtPress, double& oTotalX, double& oTotalY);
    ~zo_CPointTracker() override;

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

    /// The point held to the larger of its moves from the anchor while Shift is down.
    [[nodiscard]] static zan_SPoint ConstrainToAxis(const zan_SPoint& iAnchor, const zan_SPoint& iPoint,
                                                    bool iShift);

private:
    zo_CPlotView* mPlotView;
    zo_CCellLinearAxisView* mXView;
    zo_CCellLinearAxisView* mYView;
    zo_CCaseDataNode* mSource;
    const zo_CCollectionOrder* mCases;
    std::int32_t mCase;
    const zo_CAttributeReference* mX;
    const zo_CAttributeReference* mY;
    double mXValue;
    double mYValue;
    double mXAtPress;
    double mYAtPress;
    std::int32_t mXCell = 0;
    std::int32_t mYCell = 0;
    double* mTotalX;
    double* mTotalY;
};
