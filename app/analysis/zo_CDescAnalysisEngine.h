// The engine of descriptive-statistics plots and the one-way analysis of variance.
#pragma once

#include "zo_CPercentAnalysisEngine.h"

/**
 * Per-cell counts, means, standard deviations and standard errors of the percent engine's cells, the sums
 * of deviations of every value from a movable value, a t comparison of the first two cells and the
 * analysis of variance of all cells. A p that cannot be formed (no degrees of freedom, a NaN statistic)
 * is missing; an infinite F has p 0. Streams the movable value as 'ands' (8 bytes).
 */
class zo_CDescAnalysisEngine : public zo_CPercentAnalysisEngine {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CDescAnalysisEngine, zo_CPercentAnalysisEngine, zan_FourCC("ands"))

    /** The analysis-of-variance table; p is 0 where no finite F can be formed. */
    struct CAnova {
        int32_t mDFBetween = 0;
        int32_t mDFWithin = 0;
        double mSSBetween = zo_UAnalysis::kMissing;
        double mSSWithin = zo_UAnalysis::kMissing;
        double mF = zo_UAnalysis::kMissing;
        double mP = zo_UAnalysis::kMissing;
    };

    explicit zo_CDescAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CDescAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    void SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference) override;
    /** The numeric attribute at position 0. */
    virtual void SetAttribute(const zo_CAttributeReference& iReference);

    /** The cell's finite values; -1 when the engine cannot analyse, 0 for a cell that does not exist. */
    [[nodiscard]] int32_t GetCellValueCount(int32_t iCell);
    [[nodiscard]] double GetCellMean(int32_t iCell);
    [[nodiscard]] double GetCellSD(int32_t iCell);
    [[nodiscard]] double GetCellSE(int32_t iCell);
    [[nodiscard]] double GetMovableValue() const { return mMovableValue; }
    /** Stores the value and sends 'Aech', also when it did not change. */
    void SetParameters(double iValue);
    /** Over every case of the source: the sum and the sum of squares of value - x. */
    void SumDeviationsFrom(double iX, double& oSum, double& oSumOfSquares);
    /** t of the second cell's mean against the first's, its degrees of freedom and P(T <= t). */
    void CompareFirstTwoCells(double& oMean0, double& oMean1, int32_t& oDF, double& oT, double& oP);
    void ComputeAnova(int32_t& oDFBetween, int32_t& oDFWithin, double& oSSBetween, double& oSSWithin,
                      double& oF, double& oP);
    [[nodiscard]] CAnova ComputeAnova();

    [[nodiscard]] int32_t GetLevelSize() const { return 8; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    /** Resolves and answers whether the engine can analyse. */
    bool PrivReady();

    double mMovableValue = 0.0;
};
