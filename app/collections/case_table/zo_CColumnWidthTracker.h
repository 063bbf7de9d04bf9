// zo_CColumnWidthTracker: drags the right edge of a table column to a new width.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zan_CTable;

/// Shows the prospective right edge as an inverting line down the tracked view's super view while the
/// button is held, and posts a width change of the column (never below 20.0) when it is let go at a new
/// width. Points are the tracked view's content coordinates, which are the table's.
class zo_CColumnWidthTracker : public zan_CInWindowTracker {
public:
    static constexpr double kMinimumWidth = 20.0;

    zo_CColumnWidthTracker(zan_CView& iView, zan_CTable& ioTable, std::int32_t iColumn);
    ~zo_CColumnWidthTracker() override;

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

    /// The point held right of the view's left edge and of the minimum column width.
    [[nodiscard]] zan_SPoint PrivConstrainPoint(const zan_SPoint& iAnchor, const zan_SPoint& iPoint) const;

private:
    void PrivDrawFeedback(const zan_SPoint& iPoint);
    void PrivDrawLineAt(double iFeedbackX);

    zan_CTable* mTable;
    std::int32_t mColumn;
    double mColumnLeft = 0.0;
    double mColumnRight = 0.0;
    zan_CView* mFeedbackView;
    double mLastLineX = 0.0;
};
