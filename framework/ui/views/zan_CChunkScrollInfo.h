// zan_CChunkScrollInfo: a scroll info over chunks of varying size whose steps snap to chunk boundaries.
#pragma once

#include "zan_CScrollInfo.h"

#include <cstdint>

/// Scrolls over a sequence of chunks (lines, rows); boundaries are whole numbers accumulated chunk by
/// chunk. A line step brings the chunk cut by the edge fully into view, or the next one when less than
/// 3 units of it are hidden; a page step puts the cut chunk at the other edge.
class zan_CChunkScrollInfo : public zan_CScrollInfo {
public:
    explicit zan_CChunkScrollInfo(std::int32_t iOrientation) : zan_CScrollInfo(iOrientation) {}

    [[nodiscard]] double GetLineStep(std::int32_t iDirection) const override;
    [[nodiscard]] double GetPageStep(std::int32_t iDirection) const override;
    [[nodiscard]] virtual std::int32_t GetChunkCount() const = 0;
    [[nodiscard]] virtual double GetChunkSize(std::int32_t iIndex) const = 0;
    /// Start and end of the chunk (0, 0 below index 0).
    virtual void GetChunkBounds(std::int32_t iIndex, double& oStart, double& oEnd) const;
    /// The chunk with start <= position < end; false (index = count) when none holds it.
    virtual bool FindChunkAt(double iPosition, std::int32_t& oIndex, double& oStart, double& oEnd) const;
};
