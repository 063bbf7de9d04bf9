// Joins the points of each legend group in case order.
#pragma once

#include "app/analysis/zo_UAnalysis.h"

#include <vector>

/**
 * The paired-value visitor behind the line scatter view: maps each finite point to pixels and hands on
 * the segment from the previous point of its legend group. One record per group, so a chain needs no
 * search for its previous point. The view's drawing function object derives from it.
 */
class zo_CLineChainFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    explicit zo_CLineChainFunc(std::int32_t iGroupCount);

    /** The engine passes the point's legend group third. */
    void operator()(double iX, double iY, std::int32_t iGroup, std::int32_t iUnused, std::int32_t iCase,
                    bool iSelected) final;

protected:
    /** The pixel position of the value pair. */
    virtual void MapToPixels(double iX, double iY, double& oH, double& oV) const = 0;
    /** One segment of a group's chain. */
    virtual void DrawSegment(double iFromH, double iFromV, double iToH, double iToV) = 0;

private:
    struct SPrevious {
        bool mFirst = true;
        double mH = 0.0;
        double mV = 0.0;
    };
    std::vector<SPrevious> mPreviousPoints;
};
