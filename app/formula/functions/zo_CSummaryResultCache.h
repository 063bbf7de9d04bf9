// The results of a namespace's aggregate call sites, kept until the data they summarise change.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

/**
 * One entry per aggregate call site, numbered in the order compiled formulas asked for them. A summary
 * entry keeps one value for every key; any other keeps one value per key (the case). Keys from 0 up are
 * kept densely, by index: a plain double as itself, any other value boxed aside; keys far past them or
 * below 0 in a sorted array. The function id arguments are carried by callers but not used: the call site
 * selects the entry.
 */
class zo_CSummaryResultCache {
public:
    /** Leaves the elements a vector grows by uninitialised, where a value is not given. */
    template <typename T> struct CRawAllocator : std::allocator<T> {
        using value_type = T;
        template <typename U> struct rebind { using other = CRawAllocator<U>; };
        CRawAllocator() = default;
        template <typename U> explicit CRawAllocator(const CRawAllocator<U>& /*iOther*/) noexcept {}
        template <typename U> void construct(U* iAt) noexcept { ::new (static_cast<void*>(iAt)) U; }
        template <typename U, typename... TArgs> void construct(U* iAt, TArgs&&... iArgs) {
            ::new (static_cast<void*>(iAt)) U(std::forward<TArgs>(iArgs)...);
        }
    };

    /** One call site's results. */
    struct CEntry {
        int32_t mFunctionId = -1;
        int32_t mCallSite = 0;
        bool mIsSummary = false;
        bool mComputed = false;
        zo_CAttributeValue mValue;
        /**
         * Per key from 0: kAbsent, kNumber (the double in mDenseNumbers) or kBoxed (its index there). The
         * number of an absent key is undefined.
         */
        std::vector<uint8_t, CRawAllocator<uint8_t>> mDenseKinds;
        std::vector<double, CRawAllocator<double>> mDenseNumbers;
        std::vector<zo_CAttributeValue> mBoxedValues;
        int32_t mDenseCount = 0;
        /** Keys below 0 or at mDenseKinds.size() and past, ascending. */
        std::vector<std::pair<int32_t, zo_CAttributeValue>> mKeyedValues;
    };

    static constexpr uint8_t kAbsent = 0;
    static constexpr uint8_t kNumber = 1;
    static constexpr uint8_t kBoxed = 2;

    zo_CSummaryResultCache() = default;

    /** A new call site for the function; its summary flag comes from the function registry. */
    int32_t AddCallSite(int32_t iFunctionId);
    /** The number of keyed values of a computed non-summary entry; 0 otherwise. */
    [[nodiscard]] int32_t GetKeyCount(int32_t iFunctionId, int32_t iCallSite) const;
    /** True with the stored value; false (output unchanged) when none is stored. */
    bool Lookup(int32_t iFunctionId, int32_t iCallSite, int32_t iKey, zo_CAttributeValue& oValue) const;
    /**
     * For a computed non-summary entry, the values of the densely kept keys iFirstKey, iFirstKey + 1, ... up
     * to the first not stored (at most iCount of them): a plain double (no extra word) as itself, any other
     * value as NaN. The number of keys read; 0 for any other entry.
     */
    int32_t LookupNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount, double* oNumbers) const {
        bool finite = true;
        return LookupNumbers(iCallSite, iFirstKey, iCount, oNumbers, finite);
    }
    /** The same, clearing ioFinite when a number read is not finite (NaN included). */
    int32_t LookupNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount, double* oNumbers,
                          bool& ioFinite) const;
    void Store(int32_t iFunctionId, int32_t iCallSite, int32_t iKey, const zo_CAttributeValue& iValue);
    /** Stores keys iFirstKey ... iFirstKey + iCount - 1 of a non-summary entry as plain doubles. */
    void StoreNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount, const double* iNumbers);
    /**
     * Room for the numbers of keys iFirstKey ... iFirstKey + iCount - 1 of a non-summary entry, kept densely;
     * null when they cannot be. The keys stay as they were (new ones absent) until CommitNumbers; the room
     * lasts until the next call that stores.
     */
    [[nodiscard]] double* ClaimNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount);
    /** Stores keys iFirstKey ... iFirstKey + iCount - 1, claimed before, as the numbers written in their
     * room. */
    void CommitNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount);
    /**
     * The sum, added in case order from 0.0, and the count of the numbers of a plain column over every case,
     * kept beside the results and forgotten with them: true with them when kept for that case count.
     */
    bool LookupColumnSum(int32_t iIdentifier, int32_t iCaseCount, double& oSum, int32_t& oNumbers) const;
    void StoreColumnSum(int32_t iIdentifier, int32_t iCaseCount, double iSum, int32_t iNumbers);
    /**
     * The sums of the deviations d = x - iMean of the numbers of a kept column sum and of d × d, each added
     * in case order from 0.0: true with them when kept for that column and case count about the same mean
     * (the same bits).
     */
    bool LookupColumnDeviations(int32_t iIdentifier, int32_t iCaseCount, double iMean, double& oDeviations,
                                double& oSquares) const;
    /** Keeps them beside the column's kept sum for that case count; nothing is kept without it. */
    void StoreColumnDeviations(int32_t iIdentifier, int32_t iCaseCount, double iMean, double iDeviations,
                               double iSquares);
    /**
     * The mean of the column's numbers when its sum was last kept, remembered through InvalidateAll: a guess
     * of the mean after a change, so that one pass can add the numbers and their deviations from it (they
     * stand when the new mean has the same bits).
     */
    bool LookupColumnMeanGuess(int32_t iIdentifier, double& oMean) const;
    /** Every entry forgets its results, and the column sums go; the call sites and the mean guesses stay. */
    void InvalidateAll();
    /** Removes every call site; numbering starts at 0 again. */
    void Clear();

    [[nodiscard]] int32_t GetCallSiteCount() const { return mNextCallSite; }

private:
    /**
     * True when keys iFirstKey .. iLastKey, about to be stored, are kept densely: the dense keys grow to
     * them where few stay absent. Every key the dense keys grow by is absent, except with iRaw those from
     * oRawFrom to iLastKey: their kinds are undefined until the caller stores them.
     */
    static bool PrivMakeDense(CEntry& ioEntry, int32_t iFirstKey, int32_t iLastKey, bool iRaw,
                              int32_t& oRawFrom);

    /** A column's sum kept by StoreColumnSum, and the deviations kept by StoreColumnDeviations. */
    struct SColumnSum {
        int32_t mIdentifier = -1;
        int32_t mCaseCount = 0;
        double mSum = 0.0;
        int32_t mNumbers = 0;
        bool mHasDeviations = false;
        double mAbout = 0.0;
        double mDeviations = 0.0;
        double mSquares = 0.0;
    };
    /** A column's mean when its sum was last kept. */
    struct SMeanGuess {
        int32_t mIdentifier = -1;
        double mMean = 0.0;
    };

    std::vector<CEntry> mEntries;
    int32_t mNextCallSite = 0;
    std::vector<SColumnSum> mColumnSums;
    std::vector<SMeanGuess> mMeanGuesses;
};
