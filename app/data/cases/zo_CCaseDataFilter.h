// A client that presents only the source cases for which its formula is true.
#pragma once

#include "zo_CCaseDataClient.h"

#include <vector>

class zo_MFormula;

/**
 * Keeps the sorted source indices that pass its formula (only a boolean true passes) and follows the
 * source's insertions, removals and value changes: the changed cases are evaluated again in one pass, and
 * the cases that come in, go out or stay are announced as runs (one notification for consecutive places),
 * with the list at each notification holding exactly the changes announced so far. A formula with an
 * aggregate (its own or one of a formula attribute it reads) is evaluated again for every case. Switched
 * off, the formula is set aside and every case passes. Level 'CDFl': enabled (u8), then the formula's
 * stream form.
 */
class zo_CCaseDataFilter : public zo_CCaseDataClient {
public:
    ZAN_STREAMABLE_CLASS(zo_CCaseDataFilter, zo_CCaseDataClient, zan_FourCC("CDFl"))

    zo_CCaseDataFilter();
    ~zo_CCaseDataFilter() override;

    [[nodiscard]] int32_t GetCaseCount() const override;
    [[nodiscard]] bool RemapsCaseIndices() const override { return GetSource() && !mFormulaEmpty; }
    /** The source's count while every case passes, as a client that does not remap counts it. */
    [[nodiscard]] int32_t GetSelectedCount() const override;
    [[nodiscard]] int32_t ToSourceIndex(int32_t iCase) const override;
    /** Works on the passing list as it stands, without bringing it up to date. */
    [[nodiscard]] int32_t FromSourceIndex(int32_t iSourceIndex) const override;
    /** The passing cases of a source range stand together in the list, in their order. */
    [[nodiscard]] bool MapsSourceRangeToOneRun(int32_t iFirst, int32_t iEnd, int32_t& oFirst,
                                               int32_t& oCount) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    /** The source's run of values when every case passes; else case by case. */
    void GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                        double* oValues) override;
    /** The source's packed doubles while every case passes, as GetCaseDoubles reads them then. */
    [[nodiscard]] const double* GetCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                                      const zo_CAttributeReference& iReference) override;
    /** The source's kept numbers while every case passes, as GetCaseDoubles reads them then. */
    [[nodiscard]] const double*
    GetPreparedCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                  const zo_CAttributeReference& iReference) override;
    [[nodiscard]] bool HasFilter() const override {
        return mFormula != nullptr || zo_CCaseDataClient::HasFilter();
    }
    [[nodiscard]] bool IsFiltering() const override {
        return !mFormulaEmpty || zo_CCaseDataClient::IsFiltering();
    }
    void SourceChanged() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void ReceiveCaseData(zo_CCaseDataNotification& ioNotification) override;
    /**
     * The set in one pass: while every case passes, passed on; else each source run's passing cases leave
     * or join the list, announced as the runs one at a time announce them (places of runs whose cases
     * between do not pass touch and stay apart), and a formula with an aggregate is evaluated again once.
     */
    bool ReceiveCaseRuns(const zo_CCaseRunsNotification& iNotification) override;
    void CasesInserted(zo_CCaseDataNotification& ioNotification) override;
    void CasesRemoved(zo_CCaseDataNotification& ioNotification) override;
    void CaseValuesChanged(zo_CCaseDataNotification& ioNotification) override;

    virtual void SetFilterEnabled(bool iOn);
    [[nodiscard]] bool IsFilterEnabled() const { return mEnabled; }
    [[nodiscard]] zo_MFormula* GetFilterFormula() const { return mFormula.get(); }
    void SetFilterFormula(std::unique_ptr<zo_MFormula> iFormula);
    [[nodiscard]] bool IsSourceCasePassing(int32_t iSourceIndex) const;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    /** Every case passes and every one is announced: indices and values are the source's. */
    [[nodiscard]] bool PrivPassesAll() const;
    void AttachNamespace(zo_CCaseDataNode* iSource);
    /** Whether one case's change can change every case's result (an aggregate, or one read through a
     * formula attribute). */
    [[nodiscard]] bool PrivReadsAggregate() const;
    /**
     * The source cases the passing list covers: the source's count, except inside a run of insertions or
     * removals the source made at once and announces piece by piece, where it counts those announced.
     */
    [[nodiscard]] int32_t PrivListedCount() const;
    void Recompute();
    void Update() const;
    void RebuildAll() const;
    /** Unchanged cases reported, the changes go out in place order as they are found; else as two sets. */
    void EvaluateRange(int32_t iFirst, int32_t iCount, bool iReportUnchanged);
    /**
     * The range evaluated whole, then its cases that stop passing announced as one set of removals and
     * those that start passing as one set of insertions; false when a receiver changed the list meanwhile.
     */
    bool PrivEvaluateRangeAsSets(int32_t iFirst, int32_t iCount);
    /**
     * Takes the removed source runs' entries out of the list; gives their places, each run's apart, and as
     * a set.
     */
    void PrivRemoveRuns(const zo_CCaseRunsNotification& iNotification,
                        std::vector<zan_CRunSet::SRun>& oPlaceList, zan_CRunSet& oPlaces);
    /**
     * Puts the inserted source runs' passing cases in the list; gives their places, each run's apart, and
     * as a set.
     */
    void PrivInsertRuns(const zo_CCaseRunsNotification& iNotification,
                        std::vector<zan_CRunSet::SRun>& oPlaceList, zan_CRunSet& oPlaces);
    /** Closes the gap a range evaluation leaves open and counts the change (receivers may change the list).
     */
    void PrivBeginEdit() const;
    /** Whether the source cases iFirst .. iFirst + iCount - 1 pass, evaluated in blocks of root cases. */
    void PassesBlock(int32_t iFirst, int32_t iCount, uint8_t* oPassing) const;

    std::unique_ptr<zo_MFormula> mFormula;
    std::unique_ptr<zo_MFormula> mStashedFormula;
    mutable std::vector<int32_t> mPassing;
    // While a range is evaluated: the entries [mGapStart, mGapStart + mGapLength) are not in the list.
    mutable size_t mGapStart = 0;
    mutable size_t mGapLength = 0;
    mutable uint64_t mEdits = 0;
    // The change of values the next range evaluation follows, for the attributes it names.
    const zo_CCaseDataNotification* mValueChange = nullptr;
    mutable bool mDirty = false;
    mutable int32_t mListedCount = 0;
    bool mEnabled = false;
    bool mFormulaEmpty = true;
    zan_MNotifier* mNamespaceNotifier = nullptr;
};
