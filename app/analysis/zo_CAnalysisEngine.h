// The base of every analysis engine: references by position, the source, statistics per position.
#pragma once

#include "zo_UAnalysis.h"

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CCaseDataNode;
class zo_CNominalAnalysisEngine;

/**
 * Sits between one case-data node (its source, not owned) and the owner that shows results. Keeps the
 * owner's attribute references by position resolved against the source, drops its cached statistics when
 * the source's data change, passes every notification of the source on with the same code, brackets the
 * source's batches and sends 'NSen' a second time after re-resolving. Roles map to positions through the
 * role swap, which exchanges roles 0 and 1. Streamed as the 'anen' level (one empty text); nothing else.
 * A source that dies (-102) is forgotten, with the results drawn from it.
 */
class zo_CAnalysisEngine : public zan_LArchivable<zo_CAnalysisEngine>,
                           public zan_MReceiver,
                           public zan_MNotifier {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CAnalysisEngine, zan_LArchivable<zo_CAnalysisEngine>, zan_FourCC("anen"))

    /** The range of a role without finite values is (kNoLow, kNoHigh). */
    static constexpr double kNoLow = 1.7976931348623157e308;
    static constexpr double kNoHigh = -1.7976931348623157e308;

    /** The cached statistics of one position. */
    struct CAttributeStats {
        zo_UAnalysis::CUnivariateSums mSums;
        bool mIsValid = false;
        bool mAllWhole = true;
        /**
         * The blocks of the last computation, of the counted values of mBlockedCount cases read one way
         * (mBlockedPath) from one attribute, kept where a block can be read again alone (none: -1); block b
         * stands for the cases from mBlockStarts[b] to the next block's start. The blocks a change of values
         * made stale since are listed.
         */
        std::vector<zo_UAnalysis::CBlock> mBlocks;
        std::vector<int64_t> mBlockStarts;
        std::vector<int32_t> mStaleBlocks;
        int64_t mBlockedCount = -1;
        /** The first counted value, which the blocks' shifted sums are taken from. */
        double mShift = 0.0;
        int32_t mBlockedCases = -1;
        int32_t mBlockedPath = 0;
        const void* mBlockedAttribute = nullptr;

        /** Drops the statistics and the blocks. */
        void Forget() {
            mIsValid = false;
            mBlocks.clear();
            mBlockStarts.clear();
            mStaleBlocks.clear();
            mBlockedCount = -1;
        }
    };

    explicit zo_CAnalysisEngine(uint32_t iDocumentKey);
    zo_CAnalysisEngine(const zo_CAnalysisEngine&) = delete;
    zo_CAnalysisEngine& operator=(const zo_CAnalysisEngine&) = delete;
    ~zo_CAnalysisEngine() override;

    /** The creator of the 'anen' tag and of the fallback key. */
    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    [[nodiscard]] virtual zo_CCaseDataNode* GetSource() const { return mSource; }
    virtual void GetRoleAttributeRef(int32_t iRole, zo_CAttributeReference& oReference);
    /** Resolves the references, then copies the one at the position (an empty one past the end). */
    virtual void GetAttributeRefAt(int32_t iPosition, zo_CAttributeReference& oReference);
    /** The attribute's name when the role's reference resolves, else empty. */
    virtual void GetRoleAttributeName(int32_t iRole, zan_CString& oName);
    /** The source's case count; 0 without a source. */
    [[nodiscard]] virtual int32_t GetCaseCount() const;
    /** Follows the node (not owned); broadcasts 'Csin', also for null. Nothing when it is the source. */
    virtual void SetSource(zo_CCaseDataNode* iSource);
    /** Stores the source's attribute of that name (sub-attributes included) when there is one. */
    virtual void SetAttributeAt(int32_t iPosition, const zan_CString& iName);
    /** Replaces every reference; the flags mark the categorical positions. Ends with UpdateRoleSwap. */
    virtual void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                               const std::vector<bool>& iCategorical);
    virtual void SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference);
    /** Empties every resolved reference whose attribute the source does not hold as a case attribute. */
    virtual void DropUnresolvableRefs();
    /** The category engine of position 0, 1 or 2 (not owned); the base ignores it. */
    virtual void SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine);
    [[nodiscard]] virtual int32_t GetValidAttributeCount() const { return mValidRefCount; }
    /** Low and high of the role's finite values and whether all are whole; (kNoLow, kNoHigh) for none. */
    virtual void GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole);
    /** Whether the engine may compute: it has a source that reaches a source of cases. */
    [[nodiscard]] virtual bool IsReady();
    [[nodiscard]] virtual bool HasLegendCategories() { return false; }
    [[nodiscard]] virtual zo_CNominalAnalysisEngine* GetLegendEngine() const { return nullptr; }
    virtual void Receive(zan_CNotification& ioNotification);
    /** Called as the last step of SetAttributes; the base clears the role swap. */
    virtual void UpdateRoleSwap() { mRolesSwapped = false; }
    /** Stores a copy at the position (growing the lists) and drops that position's statistics. */
    virtual void SetAttributeRef(const zo_CAttributeReference& iReference, int32_t iPosition);

    void ReceiveNotification(zan_CNotification& ioNotification) final { Receive(ioNotification); }

    [[nodiscard]] uint32_t GetDocumentKey() const { return mDocumentKey; }
    [[nodiscard]] bool HasAttributeAt(int32_t iPosition) const {
        return iPosition >= 0 && iPosition < static_cast<int32_t>(mAttributeRefs.size());
    }
    [[nodiscard]] int32_t GetAttributeRefCount() const { return static_cast<int32_t>(mAttributeRefs.size()); }
    [[nodiscard]] bool IsRoleSwapped() const { return mRolesSwapped; }
    [[nodiscard]] int32_t RoleToPosition(int32_t iRole) const {
        if (mRolesSwapped && (iRole == 0 || iRole == 1))
            return 1 - iRole;
        return iRole;
    }
    /** Re-resolves every reference against the source; without a source nothing changes. */
    void ResolveReferences();
    /** The running statistics of the role's finite values, through the cache. */
    void ComputeAttributeStats(int32_t iRole, zo_UAnalysis::CUnivariateSums& oSums);
    [[nodiscard]] int32_t GetFiniteValueCount(int32_t iRole);

    [[nodiscard]] int32_t GetLevelSize() const { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    void SetRolesSwapped(bool iSwapped) { mRolesSwapped = iSwapped; }
    /** Marks every cached statistics record invalid, its blocks with it. */
    void InvalidateStats();
    /**
     * Marks the records invalid after a change of the values of the notification's cases only: the blocks
     * of those cases are computed again at the next read, the others are kept.
     */
    void InvalidateStatsOfCases(const zan_CNotification& iNotification);
    /** Whether a 'Ccvl' changes values beyond the cases it names: the source has an aggregate formula. */
    [[nodiscard]] bool IsWholeColumnChange() const;
    /**
     * Whether the notification comes from the source's root through a client source. The engine hears
     * the root's case changes because a client does not pass on those of cases it does not show, yet with
     * an aggregate formula they change the values of every case.
     */
    [[nodiscard]] bool IsFromRootOnly(const zan_CNotification& iNotification) const;
    /**
     * Also hears the source's cases inserted or removed in many runs as one notification each, before any
     * engine that hears them run by run: those who follow the engine hear of the runs once. Called when
     * the source is set.
     */
    void ListenToCaseRuns();
    /**
     * Passes a notification of runs on to Receive as one of its per-run code, from the runs' first case
     * over their count of cases; false for any other notification.
     */
    [[nodiscard]] bool ReceiveCaseRunsAsOne(zan_CNotification& ioNotification);
    /** A copy of the reference resolved against the source by name; false when it does not resolve. */
    [[nodiscard]] bool ResolveCopy(const zo_CAttributeReference& iReference,
                                   zo_CAttributeReference& oCopy) const;

private:
    void PrivEnsurePosition(int32_t iPosition);
    void PrivComputeAttributeStats(int32_t iRole, zo_UAnalysis::CUnivariateSums& oSums, bool& oAllWhole);
    void PrivUnresolveAll();
    void PrivCountValid();
    void PrivFollowRoot();
    /** Marks every record invalid, keeping its blocks: nothing changed values. */
    void PrivMarkStatsStale();

    std::vector<zo_CAttributeReference> mAttributeRefs;
    std::vector<CAttributeStats> mAttributeStats;
    int32_t mValidRefCount = 0;
    uint32_t mDocumentKey;
    zo_CCaseDataNode* mSource = nullptr;
    // The source's root when the source is a client, listened to for its case changes.
    zo_CCaseDataNode* mRoot = nullptr;
    bool mRolesSwapped = false;
};
