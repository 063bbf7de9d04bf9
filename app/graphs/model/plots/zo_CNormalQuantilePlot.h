// The values of one numeric attribute against their normal scores.
#pragma once

#include "zo_CPercentilePlot.h"

/** A percentile plot whose second coordinate is the normal score of the value's rank in its cell;
 *  adds an empty 'plnq' level. */
class zo_CNormalQuantilePlot : public zo_CPercentilePlot {
public:
    explicit zo_CNormalQuantilePlot(std::uint32_t iDocumentKey) : zo_CPercentilePlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CNormalQuantilePlot, zo_CPercentilePlot, zan_FourCC("plnq"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CNormalQuantilePlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** Axis 1: "Normal Quantile". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    /** Role 0 the values' range; any other the extent of the scores over the cells, inverted (largest
     *  double, its negative) when no cell holds a value. */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    /** (value, score, cell, legend, case, selected), cells in order, values ascending. */
    void DoToEachNormalQuantilePoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc);
    [[nodiscard]] std::int32_t TestEachNormalQuantilePoint(zo_UAnalysis::CTestEachPairedValueFunc& ioTest);
    /** Over all cells; the mean is missing without values, the deviation below two. */
    void GetMeanAndStdDev(double& oMean, double& oStdDev);

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
