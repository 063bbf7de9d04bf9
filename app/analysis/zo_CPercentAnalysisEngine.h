// The univariate engine that keeps each cell's values sorted and answers order statistics.
#pragma once

#include "zo_CUnivariateAE.h"

#include <vector>

/**
 * Keeps, per cell, the cell's finite values sorted (by value, then case index) with their cases and
 * selection states, and answers percentiles, adjacent values, percentile and normal-score positions, range
 * tests and range selections from them. A change of a few values moves them within their sorted cells; a
 * selection change refreshes the selection states only (of the cases it names, when they are few);
 * anything else rebuilds at the next query. Its
 * 'anpc' level is empty: the cells are never streamed.
 */
class zo_CPercentAnalysisEngine : public zo_CUnivariateAE {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CPercentAnalysisEngine, zo_CUnivariateAE, zan_FourCC("anpc"))

    /** One value of a cell (laid out value first, to keep it 16 bytes). */
    struct CValue {
        double mValue = 0.0;
        int32_t mCaseIndex = -1;
        bool mSelected = false;
    };
    struct CCell {
        std::vector<CValue> mValues;
        double mSum = 0.0;
        double mSumOfSquaredValues = 0.0;
        double mMean = zo_UAnalysis::kMissing;
        double mStdDev = zo_UAnalysis::kMissing;
    };

    explicit zo_CPercentAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CPercentAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    void Receive(zan_CNotification& ioNotification) override;
    /** The first category of the cell axis engine that passes the test; -1 without one. */
    int32_t FindCell(zo_UNominal::CTestCategoryFunc& iFunc) override;
    /** The values of every cell, cells in order, each in sorted order, with legend index 0. */
    void DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& iFunc) override;
    /** Makes the cell values current. */
    virtual void BuildCells();
    /** Selects exactly the cases in low..high that were not selected; all others become unselected. */
    virtual void SelectValueRange(int32_t iCell, double iLow, double iHigh);
    [[nodiscard]] virtual bool HasSelectedValueInRange(int32_t iCell, double iLow, double iHigh);
    /** Toggles the cases strictly inside; adds those on a bound. */
    virtual void ToggleValueRange(int32_t iCell, double iLow, double iHigh);

    /** The number of cells once built (0 while the engine cannot analyse). */
    [[nodiscard]] int32_t GetCellCount();
    /** The cell as built, null for an index outside the cells. */
    [[nodiscard]] const CCell* GetCell(int32_t iCell);
    /** The p-th percentile of the cell; missing when the cell is empty or cannot be analysed. */
    [[nodiscard]] double GetPercentile(int32_t iCell, double iProportion);
    /** The largest value not above the bound; missing when none. */
    [[nodiscard]] double GetUpperAdjacentValue(int32_t iCell, double iBound);
    /** The smallest value not below the bound; missing when none. */
    [[nodiscard]] double GetLowerAdjacentValue(int32_t iCell, double iBound);
    void GetNormalScoreRange(int32_t iCell, double& oLow, double& oHigh);
    void DoToEachValueInCell(int32_t iCell, zo_UAnalysis::CDoToEachValueFunc& iFunc);
    void DoToEachPercentilePointInCell(int32_t iCell, zo_UAnalysis::CDoToEachPairedValueFunc& iFunc);
    void DoToEachNormalScorePointInCell(int32_t iCell, zo_UAnalysis::CDoToEachPairedValueFunc& iFunc);
    void DoToEachPercentilePoint(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc);
    void DoToEachNormalScorePoint(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc);
    /** The case of the first value (sorted order) that passes; -1 when none. */
    [[nodiscard]] int32_t TestEachValueInCell(int32_t iCell, zo_UAnalysis::CTestEachValueFunc& iFunc);
    /** The case of the first value below low or above high that passes; -1 when none. */
    [[nodiscard]] int32_t FindValueOutside(int32_t iCell, double iLow, double iHigh,
                                           zo_UAnalysis::CTestEachValueFunc& iFunc);
    [[nodiscard]] int32_t FindPercentilePointInCell(int32_t iCell,
                                                    zo_UAnalysis::CTestEachPairedValueFunc& iFunc);
    [[nodiscard]] int32_t FindNormalScorePointInCell(int32_t iCell,
                                                     zo_UAnalysis::CTestEachPairedValueFunc& iFunc);
    [[nodiscard]] int32_t FindPercentilePoint(zo_UAnalysis::CTestEachPairedValueFunc& iFunc);
    [[nodiscard]] int32_t FindNormalScorePoint(zo_UAnalysis::CTestEachPairedValueFunc& iFunc);

    /** The normal score of rank i (from 1) of n: the standard normal quantile at (i - 0.5) / n. */
    [[nodiscard]] static double NormalScore(int32_t iRank, int32_t iCount);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    /** The cells are built again at the next query. */
    void InvalidateCells() { mCellsValid = false; }

private:
    /** Resolves, answers false when the engine cannot analyse, else builds the cells. */
    bool PrivPrepare();
    [[nodiscard]] CCell* PrivCell(int32_t iCell);
    void PrivBuildAll();
    bool PrivApplyPending();
    void PrivRefreshSelection();
    /** Refreshes the selection states of the named cases only; false when one is not where expected. */
    bool PrivRefreshSelectionOf(const std::vector<int32_t>& iCases);
    static void PrivFinishCell(CCell& ioCell);
    template <class Position>
    void PrivVisitPoints(int32_t iCell, zo_UAnalysis::CDoToEachPairedValueFunc& iFunc, Position iPosition);
    template <class Position>
    int32_t PrivFindPoint(int32_t iCell, zo_UAnalysis::CTestEachPairedValueFunc& iFunc, Position iPosition);

    std::vector<CCell> mCells;
    int32_t mCellCount = 0;
    bool mCellsValid = false;
    bool mSelectionValid = false;
    // Where each source case's value sits (cell -1: in none), for moving single values.
    std::vector<int32_t> mCaseCell;
    std::vector<double> mCaseValue;
    std::vector<int32_t> mPending;
    // Cases whose selection changed while the selection states are otherwise current.
    std::vector<int32_t> mPendingSelection;
    const zo_CNominalAnalysisEngine* mSyncedEngine = nullptr;
    uint64_t mSyncedRevision = 0;
};
