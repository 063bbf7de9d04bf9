// The histogram's engine: counts of one numeric attribute in bins of equal width, per cell.
#pragma once

#include "zo_CDistributionAE.h"
#include "zo_AnalysisCodes.h"

#include "framework/core/zan_LNotifyingValue.h"

#include <memory>
#include <vector>

class zo_CDoToEachDistBinFunc;
class zo_CTestDistBinFunc;

/**
 * Bin i covers [start + i * width, start + (i + 1) * width). Every query first brings the bins up to date:
 * the start moves by whole widths so that the first bin holds the smallest value, and the counts are made
 * again after any notification. The start and the width are notifying doubles the histogram's number
 * fields store into directly; a change of either invalidates the counts and sends 'Aech'. A width or start
 * the engine chooses itself is announced through them too, once its bins stand. Sends 'NBch'
 * when the number of bins changes and 'HSsc' when the scale kind does. Streams 'anfd' (21 bytes).
 */
class zo_CFreqDistAnalysisEngine : public zo_CDistributionAE {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CFreqDistAnalysisEngine, zo_CDistributionAE, zan_FourCC("anfd"))

    static constexpr uint32_t kBinCountChanged = zo_kBinCountChangedCode;
    static constexpr uint32_t kScaleKindChanged = zo_kScaleKindChangedCode;
    static constexpr int32_t kMaxBinCount = 1000;
    static constexpr int32_t kDefaultBinCount = 10;

    /** The count of values in a bin and how many of those cases are selected. */
    struct CBin {
        int32_t mCount = 0;
        int32_t mSelectedCount = 0;
    };
    enum EScaleKind : int32_t { kCount = 0, kDensity = 1, kRelativeFrequency = 2 };

    explicit zo_CFreqDistAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CFreqDistAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    /** The distribution engine's, then the default bins unless bins were chosen already. */
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    /** Role 0: the span of the bins (whole when start and width are); role 1: 0 to the largest count. */
    void GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) override;
    void Receive(zan_CNotification& ioNotification) override;
    /** Reads every level, then sizes the table and, with a source, recounts and sends 'Aech'. */
    void Read(zan_CReadStream& ioStream) override;

    /** Side 1 the lower edge of the bin, side 2 the upper; NaN for another side. */
    virtual double GetBinEdge(int32_t iCell, int32_t iBin, int32_t iSide);
    /** The unscaled count; 0 outside the table. */
    virtual double GetCountInBin(int32_t iCell, int32_t iBin);
    [[nodiscard]] virtual double GetBinStart() const { return mBinStart->GetValue(); }
    /** The width; a width of zero or less is first replaced by the default bins. */
    virtual double GetBinWidth();
    /** Store, recount and send 'Aech'. */
    virtual void SetBinStart(double iStart);
    virtual void SetBinWidth(double iWidth);
    /** Moves edge iSide (1 lower, 2 upper) of bin ioBin to x; ioBin becomes the dragged bin's new index. */
    virtual void DragBinEdge(int32_t& ioBin, int32_t iSide, double iX);
    /** Moves every edge by the delta, keeping the width. */
    virtual void ShiftBins(double iDelta);
    /** Every bin of every cell with its edges and scaled counts. */
    virtual void DoToEachBin(zo_CDoToEachDistBinFunc& iFunc);
    /** The first bin the test accepts; -1 and false when none. */
    virtual bool FindBin(int32_t& oCell, int32_t& oBin, zo_CTestDistBinFunc& iFunc);
    virtual void SelectBin(int32_t iCell, int32_t iBin);
    virtual void DeselectBin(int32_t iCell, int32_t iBin);
    virtual void ToggleBinSelection(int32_t iCell, int32_t iBin);
    /** The table loses all its cells. */
    virtual void ClearBins();
    /** Realigns the start to the data and recounts, when a notification made the counts stale. */
    virtual void ComputeBins();
    /** Recounts every bin with the bins as they stand, the table sized to the cells first. */
    virtual void FillBins();

    /** At most 1000 bins (more gives the default bins); sends 'NBch' when the table is rebuilt. */
    void SetBinCount(int32_t iCount);
    void SetCellCount(int32_t iCount);
    /** A nice width near a tenth of the range and a start that centres bins on its multiples. */
    void ComputeDefaultBins();
    /** Ten bins, then the default bins. */
    void ResetBins();
    void SetScaleKind(int32_t iKind);
    [[nodiscard]] int32_t GetScaleKind() const { return mScaleKind; }
    /** The count as a count, a density or a relative frequency of the cell's cases. */
    [[nodiscard]] double GetScaledCount(int32_t iCell, double iCount) const;
    [[nodiscard]] int32_t GetMaxCount();
    [[nodiscard]] int32_t GetBinCount() const { return mBinCount; }
    [[nodiscard]] zan_LNotifyingValue<double>& GetBinStartValue() { return *mBinStart; }
    [[nodiscard]] zan_LNotifyingValue<double>& GetBinWidthValue() { return *mBinWidth; }

    [[nodiscard]] int32_t GetLevelSize() const { return 21; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    static void PrivWiden(double& ioLow, double& ioHigh);
    /** The bin count of a double: what SetBinCount makes of it without overflowing the conversion. */
    void PrivSetBinCount(double iCount);
    /** The start realigned to the data's range (the start held when that is not finite) and the count of
     * bins from it over the range; false without a range. */
    bool PrivAlignBins(double& oStart, double& oCount);
    /** The recount of ComputeBins, once the counts are stale. */
    void PrivCountBins();
    /** Tells the receivers of the start and the width, such as the fields showing them, of a value the engine
     * chose itself since they were iStart and iWidth; deferred to the end of a recount. */
    void PrivAnnounceBins(double iStart, double iWidth);
    /** Whether the width held would need more than kMaxBinCount bins over the data. */
    [[nodiscard]] bool PrivNeedsTooManyBins();
    void PrivChangeBinSelection(int32_t iCell, int32_t iBin, int32_t iMode);

    std::vector<std::vector<CBin>> mBins;
    std::unique_ptr<zan_LNotifyingValue<double>> mBinStart;
    std::unique_ptr<zan_LNotifyingValue<double>> mBinWidth;
    int32_t mBinCount = kDefaultBinCount;
    bool mCountsValid = false;
    bool mBinsInitialized = false;
    /** Above zero while the engine sets its own width or start: those wait for the next count to realign. */
    int32_t mOwnSettings = 0;
    /** Above zero while ComputeBins recounts: announcements wait for its end. */
    int32_t mCounting = 0;
    /** Above zero while the engine announces its own bins, which it does not hear. */
    int32_t mAnnouncing = 0;
    int32_t mScaleKind = kCount;
};
