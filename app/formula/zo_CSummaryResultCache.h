// The results of a namespace's aggregate call sites, kept until the data they summarise change.
#pragma once

#include "app/data/zo_CAttributeValue.h"

#include <cstdint>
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
    /** One call site's results. */
    struct CEntry {
        int32_t mFunctionId = -1;
        int32_t mCallSite = 0;
        bool mIsSummary = false;
        bool mComputed = false;
        zo_CAttributeValue mValue;
        /** Per key from 0: kAbsent, kNumber (the double in mDenseNumbers) or kBoxed (its index there). */
        std::vector<uint8_t> mDenseKinds;
        std::vector<double> mDenseNumbers;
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
    int32_t LookupNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount, double* oNumbers) const;
    void Store(int32_t iFunctionId, int32_t iCallSite, int32_t iKey, const zo_CAttributeValue& iValue);
    /** Stores keys iFirstKey ... iFirstKey + iCount - 1 of a non-summary entry as plain doubles. */
    void StoreNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount, const double* iNumbers);
    /** Every entry forgets its results; the call sites stay. */
    void InvalidateAll();
    /** Removes every call site; numbering starts at 0 again. */
    void Clear();

    [[nodiscard]] int32_t GetCallSiteCount() const { return mNextCallSite; }

private:
    /**
     * True when the key is kept densely, growing the dense keys to it where few of them stay absent: iFilled
     * is how many keys up to it are about to be stored.
     */
    static bool PrivMakeDense(CEntry& ioEntry, int32_t iKey, int32_t iFilled);

    std::vector<CEntry> mEntries;
    int32_t mNextCallSite = 0;
};
