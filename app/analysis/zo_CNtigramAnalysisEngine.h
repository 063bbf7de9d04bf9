// The Ntigram's engine: each cell's sorted values cut into bins that hold equal shares of them.
#pragma once

#include "zo_CDistributionAE.h"

#include <vector>

class zo_CDoToEachDistBinFunc;
class zo_CTestDistBinFunc;

/**
 * For every cell the edges of its k bins are the cell's percentiles 0, 1/k, ... 1, so that every bin holds
 * n / k values and a bar's height is that share over the bin's width. Each cell keeps its own k (5 at
 * first, never more than its values), the only state streamed ('annt'). Rebuilt lazily after any
 * notification, except that a few changed values move within their sorted cells and only those cells'
 * bins are made again; a change of the number of categories gives every cell k = 5 again.
 */
class zo_CNtigramAnalysisEngine : public zo_CDistributionAE {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CNtigramAnalysisEngine, zo_CDistributionAE, zan_FourCC("annt"))

    static constexpr int32_t kDefaultBinCount = 5;

    struct CValue {
        int32_t mCaseIndex = -1;
        int32_t mBin = -1;
        double mFraction = 1.0;
        double mValue = 0.0;
        bool mSelected = false;
    };
    struct CEdge {
        double mSelectedWeight = 0.0;
        double mEdge = zo_UAnalysis::kMissing;
    };
    struct CCell {
        std::vector<CValue> mValues;
        int32_t mBinCount = kDefaultBinCount;
        std::vector<CEdge> mEdges = std::vector<CEdge>(kDefaultBinCount + 1);
    };

    explicit zo_CNtigramAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CNtigramAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    /** Role 0: the lowest first and highest last edge; role 1: 0 to the tallest finite bar. Never whole. */
    void GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) override;
    void Receive(zan_CNotification& ioNotification) override;

    /** Which 1: the bin's low edge, 2: its high edge; missing otherwise or outside the cells. */
    virtual double GetBinEdge(int32_t iCell, int32_t iBin, int32_t iWhich);
    /** The values per bin of the cell, n / k. */
    virtual double GetBinValue(int32_t iCell, int32_t iBin);
    /** k of the cell: its edges less one. */
    virtual int32_t GetBinCount(int32_t iCell);
    /** Limited to 1..n; a change sends 'Aech' and the bins are rebuilt at the next update. */
    virtual void SetBinCount(int32_t iCell, int32_t iCount);
    /** Dragging an edge into its bin adds a bin, outward removes one, whatever the distance. */
    virtual void DragBinEdge(int32_t iCell, int32_t& ioBin, int32_t iWhich, double iPosition);
    /** The edges stay at the percentiles: a shift only rebuilds and sends 'Aech'. */
    virtual void ShiftBins(double iOffset);
    /** (cell, bin, low, high, height, selected height) of every bin, cells in order. */
    virtual void DoToEachBin(zo_CDoToEachDistBinFunc& iFunc);
    /** The first bin the test accepts; -1 and -1 and false when none. */
    virtual bool FindBin(int32_t& oCell, int32_t& oBin, zo_CTestDistBinFunc& iFunc);
    /** Add or remove the cases counted in the bin, with the bins as they stand. */
    virtual void SelectBin(int32_t iCell, int32_t iBin);
    virtual void DeselectBin(int32_t iCell, int32_t iBin);
    /** Collects every cell's values in one visit and builds each cell's bins. */
    virtual void RebuildBins();

    void ChangeBinCount(int32_t iCell, int32_t iChange) { SetBinCount(iCell, GetBinCount(iCell) + iChange); }
    [[nodiscard]] int32_t GetCellCount() const { return static_cast<int32_t>(mCells.size()); }
    /** The tallest bar of finite height; 0 when none. */
    [[nodiscard]] double GetMaxBinHeight();
    [[nodiscard]] const CCell* GetCell(int32_t iCell) const;

    [[nodiscard]] int32_t GetLevelSize() const { return 4 + 4 * static_cast<int32_t>(mCells.size()); }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** Counts are checked against the level's bytes before the cells are made (zan_XFormatError). */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivUpdate();
    /** Moves the values of changed cases within and between their sorted cells; false to rebuild. */
    bool PrivApplyPending();
    /** The bins of one cell; its values are sorted first unless they are sorted already. */
    static void PrivBuildCell(CCell& ioCell, bool iSorted = false);
    template <class Visit> bool PrivVisitBins(Visit iVisit);
    void PrivChangeSelection(int32_t iCell, int32_t iBin, bool iAdd);
    [[nodiscard]] CCell* PrivCell(int32_t iCell);

    std::vector<CCell> mCells;
    bool mCellsValid = false;
    // Where each source case's value sits (cell -1: in none), for moving single values.
    std::vector<int32_t> mCaseCell;
    std::vector<double> mCaseValue;
    std::vector<int32_t> mPending;
};
