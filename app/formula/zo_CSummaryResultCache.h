// The results of a namespace's aggregate call sites, kept until the data they summarise change.
#pragma once

#include "app/data/zo_CAttributeValue.h"

#include <cstdint>
#include <utility>
#include <vector>

/**
 * One entry per aggregate call site, numbered in the order compiled formulas asked for them. A summary
 * entry keeps one value for every key; any other keeps one value per key (the case), in a sorted array.
 * The function id arguments are carried by callers but not used: the call site selects the entry.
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
        std::vector<std::pair<int32_t, zo_CAttributeValue>> mKeyedValues;
    };

    zo_CSummaryResultCache() = default;

    /** A new call site for the function; its summary flag comes from the function registry. */
    int32_t AddCallSite(int32_t iFunctionId);
    /** The number of keyed values of a computed non-summary entry; 0 otherwise. */
    [[nodiscard]] int32_t GetKeyCount(int32_t iFunctionId, int32_t iCallSite) const;
    /** True with the stored value; false (output unchanged) when none is stored. */
    bool Lookup(int32_t iFunctionId, int32_t iCallSite, int32_t iKey, zo_CAttributeValue& oValue) const;
    /**
     * For a computed non-summary entry, the values of keys iFirstKey, iFirstKey + 1, ... where they are all
     * stored at the index of their key (at most iCount of them): a plain double (no extra word) as itself,
     * any other value as NaN. The number of keys read; 0 for any other entry.
     */
    int32_t LookupNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount, double* oNumbers) const;
    const zo_CAttributeValue& Store(int32_t iFunctionId, int32_t iCallSite, int32_t iKey,
                                    const zo_CAttributeValue& iValue);
    /** Every entry forgets its results; the call sites stay. */
    void InvalidateAll();
    /** Removes every call site; numbering starts at 0 again. */
    void Clear();

    [[nodiscard]] int32_t GetCallSiteCount() const { return mNextCallSite; }

private:
    std::vector<CEntry> mEntries;
    int32_t mNextCallSite = 0;
};
