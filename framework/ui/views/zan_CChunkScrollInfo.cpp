// zan_CChunkScrollInfo: a scroll info over chunks of varying size whose steps snap to chunk boundaries.
#include "zan_CChunkScrollInfo.h"

#include <cmath>

// Computes scroll steps from chunk sizes, adding them up from the first chunk on each call, with
// no cache. GetLineStep and GetPageStep find the chunk at an edge with FindChunkAt, ask
// GetChunkBounds for a neighbour, and return a distance, not a new position. Both walks truncate
// after each chunk and must stay alike: two chunks of 10.6 end at 10 and 20, not 21.
void zan_CChunkScrollInfo::GetChunkBounds(std::int32_t iIndex, double& oStart, double& oEnd) const {
    oStart = 0.0;
    oEnd = 0.0;
    for (std::int32_t i = 0; i <= iIndex; ++i) {
        oStart = oEnd;
        oEnd = std::trunc(oEnd + GetChunkSize(i));
    }
}

bool zan_CChunkScrollInfo::FindChunkAt(double iPosition, std::int32_t& oIndex, double& oStart,
                                       double& oEnd) const {
    const std::int32_t count = GetChunkCount();
    oIndex = count;
    oStart = 0.0;
    oEnd = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
        oStart = oEnd;
        oEnd = std::trunc(oEnd + GetChunkSize(i));
        // The end is exclusive, so a position on a boundary belongs to the later chunk, and a
        // chunk of size 0 is never found.
        if (oStart <= iPosition && iPosition < oEnd) {
            oIndex = i;
            return true;
        }
    }
    return false;
}

double zan_CChunkScrollInfo::GetLineStep(std::int32_t iDirection) const {
    const double position = GetPosition();
    std::int32_t index = 0;
    double start = 0.0;
    double end = 0.0;
    // Direction 2 steps towards the start. With chunks of 20, position 25 gives 5, back to 20;
    // position 22 is under 3 units into its chunk, so the previous start, 0, is the target and the
    // step is 22.
    if (iDirection == 2) {
        double target = GetMinimum();
        if (FindChunkAt(position, index, start, end)) {
            target = start;
            if (position - start < 3.0 && index > 0) {
                double previousEnd = 0.0;
                GetChunkBounds(index - 1, target, previousEnd);
            }
        }
        return position - target;
    }
    const double bottom = position + GetVisibleSize();
    double target = GetMaximum();
    // Nothing is found when the lower edge is at or past the last end; the maximum then stays the
    // target.
    if (FindChunkAt(bottom, index, start, end)) {
        target = end;
        if (end - bottom < 3.0 && index < GetChunkCount() - 1) {
            double nextStart = 0.0;
            GetChunkBounds(index + 1, nextStart, target);
        }
    }
    return target - bottom;
}

double zan_CChunkScrollInfo::GetPageStep(std::int32_t iDirection) const {
    const double position = GetPosition();
    const double visible = GetVisibleSize();
    std::int32_t index = 0;
    double start = 0.0;
    double end = 0.0;
    double step = 0.0;
    if (iDirection == 1) {
        const double bottom = position + visible;
        if (FindChunkAt(bottom, index, start, end)) {
            double target = start;
            // Goes one chunk further back if that still moves forward. With chunks of 20, position
            // 0 and 50 visible, the cut chunk starts at 40, but the target becomes 20.
            if (end > bottom && index > 0 && start - GetChunkSize(index - 1) > position) {
                target = start - GetChunkSize(index - 1);
            }
            step = target - position;
        }
    } else {
        double newTop = 0.0;
        if (FindChunkAt(position, index, start, end)) {
            // From the middle of the cut chunk on, the next chunk goes to the lower edge instead.
            // With chunks of 20 and 50 visible, position 45 gives a new top of 10, position 55 one
            // of 30.
            if ((start + end) * 0.5 <= position && index + 1 < GetChunkCount()) {
                GetChunkBounds(index + 1, start, end);
            }
            newTop = end - visible;
        }
        // The page would reach past the start, or no chunk was found; the step then leads exactly
        // to 0.
        if (newTop <= 0.0) {
            return position;
        }
        step = position - newTop;
    }
    // A chunk taller than the visible part can give no forward movement: at position 0 with 50
    // visible and a first chunk of 100, the page step is 0, and the line step of 50 is used
    // instead.
    return step > 0.0 ? step : GetLineStep(iDirection);
}
