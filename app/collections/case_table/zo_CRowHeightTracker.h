// zo_CRowHeightTracker: drags the bottom edge of a table row to a new height.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zan_CTable;

/// Shows the prospective bottom edge as an inverting line across the tracked view's super view while the
/// button is held, and posts a height change of the row (never below 10.0) when it is let go at a new
/// height. Points are the tracked view's content coordinates, which are the table's.
class zo_CRowHeightTracker : public zan_CInWindowTracker {
public:
    static constexpr double kMinimumHeight = 10.0;

    zo_CRowHeightTracker(zan_CView& iView, zan_CTable& ioTable, std::int32_t iRow);
    ~zo_CRowHeightTracker() override;

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

    /// The point with its height held above the view's top and at the minimum row height.
    [[nodiscard]] zan_SPoint PrivConstrainPoint(const zan_SPoint& iAnchor, const zan_SPoint& iPoint) const;

private:
    void PrivDrawFeedback(const zan_SPoint& iPoint);
    void PrivEraseFeedback();
    void PrivDrawLineAt(double iSuperV);

    zan_CTable* mTable;
    std::int32_t mRow;
    zan_CView* mSuperView;
    double mRowTop = 0.0;
    double mRowBottom = 0.0;
    double mFeedbackHeight = 0.0;
};
