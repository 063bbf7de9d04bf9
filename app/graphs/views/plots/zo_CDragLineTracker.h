// Drags a plot's movable line: turns it about its far end, or slides it by its middle.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zo_CCellLinearAxisView;
class zo_CMovableLine;
class zo_MStatusBarUpdater;

/**
 * While the button is held, each move to a new point shows the point's status and sets the line from the
 * value under the mouse: grabbed by its first or last third (part 1 or 3) it passes through the pivot and
 * the mouse, by its middle (part 2) it keeps its slope and passes through the mouse; with the intercept
 * locked it turns about the origin. A position that gives no finite line leaves the line where it was.
 * The line broadcasts 'MLCh' on each change. Ends true when the mouse ended elsewhere than it was pressed.
 */
class zo_CDragLineTracker : public zan_CInWindowTracker {
public:
    zo_CDragLineTracker(zan_CView& ioView, zo_MStatusBarUpdater& ioStatus, zo_CMovableLine& ioLine,
                        zo_CCellLinearAxisView& ioXView, zo_CCellLinearAxisView& ioYView, std::int32_t iPart,
                        double iPivotX, double iPivotY);
    ~zo_CDragLineTracker() override;

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;

    /// The line the mouse at (x, y) gives, from the line's present slope and intercept.
    void MoveLineTo(double iX, double iY);

private:
    zo_MStatusBarUpdater* mStatus;
    zo_CCellLinearAxisView* mXView;
    zo_CCellLinearAxisView* mYView;
    zo_CMovableLine* mLine;
    std::int32_t mPart;
    double mPivotX;
    double mPivotY;
};
