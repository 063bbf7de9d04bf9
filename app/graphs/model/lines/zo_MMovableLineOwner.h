// The mix-in of plots that offer a movable line.
#pragma once

#include "zo_CMovableLine.h"

#include <memory>

class zan_MReceiver;

/** Owns a plot's movable line and subscribes the plot to its 'MLCh'. */
class zo_MMovableLineOwner {
public:
    // Calls ListenTo on the receiver at once, so a plot that is itself the receiver must have that
    // base constructed before this mix-in.
    explicit zo_MMovableLineOwner(zan_MReceiver& ioReceiver);
    zo_MMovableLineOwner(const zo_MMovableLineOwner&) = delete;
    zo_MMovableLineOwner& operator=(const zo_MMovableLineOwner&) = delete;
    virtual ~zo_MMovableLineOwner() = default;

    // Const, yet it gives a line that can be changed: the commands work on the line through it.
    // The reference is good for as long as the owner lives.
    [[nodiscard]] zo_CMovableLine& GetMovableLine() const { return *mMovableLine; }
    [[nodiscard]] bool IsMovableLineShown() const { return mMovableLine->IsShown(); }
    [[nodiscard]] bool IsInterceptLocked() const { return mMovableLine->IsInterceptLocked(); }
    // Not const, because the test may set the line's placement flag.
    bool MovableLineNeedsPlacement(const zo_CCellLinearAxis& iXAxis, const zo_CCellLinearAxis& iYAxis) {
        return mMovableLine->NeedsPlacement(iXAxis, iYAxis);
    }
    void GetMovableLineParameters(double& oSlope, double& oIntercept) const {
        mMovableLine->GetLine(oSlope, oIntercept);
    }
    void SetMovableLineParameters(double iSlope, double iIntercept) {
        mMovableLine->SetLine(iSlope, iIntercept);
    }
    void ToggleMovableLine() { mMovableLine->ToggleShown(); }
    // A plot can override this one, but a change made directly on the line from GetMovableLine
    // goes past the override.
    virtual void ToggleInterceptLock() { mMovableLine->ToggleInterceptLock(); }

private:
    // Made in the constructor and not replaced afterwards, so the methods use it without a null
    // test.
    std::unique_ptr<zo_CMovableLine> mMovableLine;
};
