// The analysis engine of one categorical attribute: categories in their fixed order, counts and cases.
#pragma once

#include "zo_CAnalysisEngine.h"
#include "zo_LUnsetAllocator.h"
#include "zo_UNominal.h"
#include "zo_AnalysisCodes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class zo_CCaseIterator;
class zo_CNominalCellNode;

/**
 * Finds the categories that the values of its category attribute (role 0) form in its source, in the
 * category order (numbers by value, then texts with A-Z folded), with their counts, selected counts and
 * cases, and the category of each case. Computes lazily: notifications only mark the tables stale. A value
 * change that keeps the category names moves the changed cases between categories without a rebuild, and
 * a selection change of a few cases recounts only theirs.
 * Broadcasts 'NMcc' when the category attribute is replaced or the list of names changed.
 */
class zo_CNominalAnalysisEngine : public zo_CAnalysisEngine {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CNominalAnalysisEngine, zo_CAnalysisEngine, zan_FourCC("annm"))

    static constexpr uint32_t kCategoriesChanged = zo_kCategoriesChangedCode;

    struct CCategory {
        zan_CString mName;
        int32_t mCount = 0;
        int32_t mSelectedCount = 0;
        /** The category's case indices, ascending, once filed; room made for filing is left unset. */
        std::vector<int32_t, zo_LUnsetAllocator<int32_t>> mCases;
        /** The category's first case, whose value names it. */
        int32_t mFirstCase = -1;
    };
    /** What one rebuild counts for a name: first-met order, cases, selected cases and the first case. */
    struct CCategoryTally {
        int32_t mFirstIndex = 0;
        int32_t mCount = 0;
        int32_t mSelectedCount = 0;
        int32_t mFirstCase = -1;
    };
    /**
     * The category of each case, -1 for none: one signed byte a case while every category is at most
     * kNarrowMost, else four. Read as a vector of ints; room made for a rebuild is left unset until written.
     */
    class CCaseTable {
    public:
        static constexpr int32_t kNarrowMost = 127;

        [[nodiscard]] size_t size() const { return mCount; }
        [[nodiscard]] bool empty() const { return mCount == 0; }
        [[nodiscard]] int32_t operator[](size_t iCase) const {
            return mWide ? mWideEntries[iCase] : int32_t{mNarrowEntries[iCase]};
        }
        [[nodiscard]] bool IsWide() const { return mWide; }
        /** Calls iFunc with the entries, as int8_t* or int32_t*. */
        template <class Func> decltype(auto) Visit(Func&& iFunc) {
            return mWide ? iFunc(mWideEntries.data()) : iFunc(mNarrowEntries.data());
        }
        template <class Func> decltype(auto) Visit(Func&& iFunc) const {
            return mWide ? iFunc(static_cast<const int32_t*>(mWideEntries.data()))
                         : iFunc(static_cast<const int8_t*>(mNarrowEntries.data()));
        }
        /** Holds iCount unset entries, in bytes unless iWide; the room of a width left goes back. */
        void Reset(size_t iCount, bool iWide);
        /** Holds iCount entries of iCategory. */
        void Assign(size_t iCount, int32_t iCategory);
        /** Stores the case's category, widening the table first when a byte does not hold it. */
        void Set(size_t iCase, int32_t iCategory) {
            if (!mWide && iCategory > kNarrowMost)
                Widen(mCount);
            if (mWide)
                mWideEntries[iCase] = iCategory;
            else
                mNarrowEntries[iCase] = static_cast<int8_t>(iCategory);
        }
        /** Goes over to four bytes an entry, keeping the first iKept entries; the rest are left unset. */
        void Widen(size_t iKept);
        /** No entries; the width and its room stay for the next rebuild. */
        void clear() {
            mCount = 0;
            mNarrowEntries.clear();
            mWideEntries.clear();
        }

    private:
        std::vector<int8_t, zo_LUnsetAllocator<int8_t>> mNarrowEntries;
        std::vector<int32_t, zo_LUnsetAllocator<int32_t>> mWideEntries;
        size_t mCount = 0;
        bool mWide = false;
    };
    /** Answers true, storing the index, for the category whose name equals mName exactly. */
    class CCategoryNameEqualsFunc : public zo_UNominal::CTestCategoryFunc {
    public:
        CCategoryNameEqualsFunc(const zan_CString& iName, int32_t& oResult)
            : mName(iName), mResult(oResult) {}
        bool operator()(int32_t iCategory, const zan_CString& iName, int32_t iCount,
                        int32_t iSelectedCount) override;

    private:
        const zan_CString& mName;
        int32_t& mResult;
    };

    explicit zo_CNominalAnalysisEngine(uint32_t iDocumentKey);
    ~zo_CNominalAnalysisEngine() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);

    /** The category order: names that read whole as finite numbers first, by value; then zan_LessNoCase. */
    [[nodiscard]] static bool CategoryNameLess(const zan_CString& iA, const zan_CString& iB);

    /** Replaces the category attribute; a different one empties the tables and broadcasts 'NMcc'. */
    void SetCategoryAttribute(const zo_CAttributeReference& iReference);
    /** Ignored: the category attribute is set through SetCategoryAttribute only. */
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    /** Leaves the outputs as they are. */
    void GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) override;
    /** The base's answer, and the source holds the category attribute (re-resolved by name). */
    [[nodiscard]] bool IsReady() override;
    void Receive(zan_CNotification& ioNotification) override;
    /**
     * Also hears the source's cases inserted or removed in many runs as one notification: the engines
     * that use these categories, which hear them so, find the categories stale, not those of before.
     */
    void SetSource(zo_CCaseDataNode* iSource) override;

    /** Once per category in order; without categories once with (0, empty, 0, 0). */
    virtual void DoToEachCategory(zo_UNominal::CDoToEachCategoryFunc& iFunc);
    /** Once per entry of the case table, in case order. */
    virtual void DoToEachCase(zo_UNominal::CDoToEachCaseFunc& iFunc);

    [[nodiscard]] int32_t GetCategoryCount();
    [[nodiscard]] bool HasNoCategories() { return GetCategoryCount() == 0; }
    void GetCategoryName(int32_t iCategory, zan_CString& oName);
    void GetCellName(int32_t iCategory, zan_CString& oName);
    [[nodiscard]] int32_t GetCellCount(int32_t iCategory);
    /** The category's count; for an index not below the count, every case of the source. */
    [[nodiscard]] int32_t GetCellCaseCount(int32_t iCategory);
    [[nodiscard]] int32_t GetTotalCount();
    [[nodiscard]] int32_t GetMaxCategoryCount();
    [[nodiscard]] int32_t GetSelectedCount(int32_t iCategory);
    /** -1 for the empty name; else the first category of exactly that name, -1 when none. */
    [[nodiscard]] int32_t FindCategoryIndex(const zan_CString& iName);
    /** 0 when there is no case table; else the case's category, -1 for none or a case past the table. */
    [[nodiscard]] int32_t GetCaseCategory(int32_t iCase);
    /**
     * Whether a change of values may move cases between categories: the change names no attributes or
     * names the categories' attribute, the attribute computes its values by a formula, or it is not known.
     */
    [[nodiscard]] bool MayChangeCategories(const zan_CNotification& iNotification) const;
    /** Brought up to date, the category of each case by position (GetCaseCategory of a case past its end
     *  is -1); empty when every case is in category 0. Valid until the engine changes. */
    [[nodiscard]] const CCaseTable& GetCaseCategories() {
        PrivUpdate();
        return mCaseCategories;
    }
    /** Case j of the category from the tables as they stand; -1 past the end. */
    [[nodiscard]] int32_t GetCategoryCase(int32_t iCategory, int32_t iPosition) const;
    [[nodiscard]] int32_t GetDegreesOfFreedom() { return GetCategoryCount() - 1; }
    /** Goodness of fit of the counts against equal shares, or against the proportions given (one each). */
    [[nodiscard]] double GetChiSquare(const std::vector<double>* iProportions = nullptr);
    /** The index of the first category the test accepts, -1 when none. */
    int32_t TestEachCategory(zo_UNominal::CTestCategoryFunc& iFunc);
    /** Selects the category's cases in the source inside one bracket. */
    void SelectCategory(int32_t iCategory, bool iExclusive, bool iToggle);

    /** A new cell node for this engine's categories, category not chosen; the caller owns it. */
    [[nodiscard]] std::unique_ptr<zo_CNominalCellNode> NewCellNode();
    /** No per-category iterator: null. */
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewCategoryCaseIterator(int32_t iCategory, const zo_CAttributeReference& iReference);
    [[nodiscard]] int32_t CountCategoryValues(int32_t iCategory, const zo_CAttributeReference& iReference);

    /**
     * Counts the updates that changed which category a case is in. When the latest one only moved cases
     * (no renumbering), GetLastMoveBase answers the revision before it and GetLastMovedCases those cases.
     */
    [[nodiscard]] uint64_t GetRevision() const { return mRevision; }
    [[nodiscard]] uint64_t GetLastMoveBase() const { return mLastMoveBase; }
    [[nodiscard]] const std::vector<int32_t>& GetLastMovedCases() const { return mLastMoved; }
    /** Brings the tables up to date. */
    void Update() { PrivUpdate(); }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

private:
    /** A name parsed once: numeric names carry their value. */
    struct SNameKey {
        bool mNumeric = false;
        double mValue = 0.0;
        zan_CString mName;
    };
    struct SNameKeyLess {
        bool operator()(const SNameKey& iA, const SNameKey& iB) const;
    };
    [[nodiscard]] static SNameKey PrivMakeKey(const zan_CString& iName);

    void PrivUpdate();
    void PrivClearCategories();
    void PrivComputeCategories(const zo_CAttributeReference& iReference, bool& oChanged);
    void PrivCollectCategories(const zo_CAttributeReference& iReference,
                               std::map<SNameKey, CCategoryTally, SNameKeyLess>& ioTally);
    /** Moves the pending cases; false when a name comes or goes and a rebuild must run instead. */
    bool PrivApplyPending(const zo_CAttributeReference& iReference, bool& oChanged);
    void PrivCountSelected();
    /** Files each category's cases from the case table, unless they are filed. */
    void PrivFileCategoryCases();
    /** Notes that the flags of the cases [iLow, iHigh) may be set. */
    void PrivNoteFlags(size_t iLow, size_t iHigh);
    /** Counts the selection changes of the named cases; false when the tables do not cover them. */
    bool PrivCountSelectedOf(const std::vector<int32_t>& iCases);
    void PrivCaseName(const zo_CAttributeReference& iReference, int32_t iCase, zan_CString& oName);
    void PrivMarkStale();
    /** Records what a notice of the source changes: pending cases, stale categories or selection. */
    void PrivNoteSourceChange(const zan_CNotification& iNotification);

    std::vector<CCategory> mCategories;
    CCaseTable mCaseCategories;
    // Whether the categories' case lists are made: they are filed the first time they are read.
    bool mCasesFiled = true;
    bool mCategoriesValid = false;
    bool mSelectionValid = false;
    // The current categories by name, for moving single cases.
    std::map<SNameKey, int32_t, SNameKeyLess> mKeyIndex;
    // Whether each case was selected when the selected counts were last made; empty when none was.
    std::vector<uint8_t> mCaseSelected;
    // Whether some flag of mCaseSelected is set; every set flag then lies in [mFlagLow, mFlagHigh).
    bool mAnyCaseSelected = false;
    size_t mFlagLow = 0;
    size_t mFlagHigh = 0;
    // Cases whose values changed since the tables were last current.
    std::vector<int32_t> mPending;
    // Cases whose selection changed since the selected counts were last current.
    std::vector<int32_t> mPendingSelection;
    uint64_t mRevision = 0;
    uint64_t mLastMoveBase = UINT64_MAX;
    std::vector<int32_t> mLastMoved;
    // The attribute of the last full update, until the categories go stale; never read through.
    const zo_CAttribute* mResolvedAttribute = nullptr;
    zan_CString mResolvedName;
    bool mResolvedByFormula = false;
};
