// The results of a namespace's aggregate call sites, kept until the data they summarise change.
#include "zo_CSummaryResultCache.h"

#include "zo_CFunctionRegistry.h"

#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using KeyedValues = std::vector<std::pair<int32_t, zo_CAttributeValue>>;

// Finds the first pair whose key is not below iKey: the match if there is one, otherwise the place
// to insert it. The pairs must be sorted by key; keys 2, 5, 9 with iKey 6 give the pair of 9.
KeyedValues::iterator LowerBound(KeyedValues& iValues, int32_t iKey) {
    return std::lower_bound(iValues.begin(), iValues.end(), iKey,
                            [](const auto& iPair, int32_t iWanted) { return iPair.first < iWanted; });
}

KeyedValues::const_iterator LowerBound(const KeyedValues& iValues, int32_t iKey)
{
    return std::lower_bound(iValues.begin(), iValues.end(), iKey,
                            [](const auto& iPair, int32_t iWanted) { return iPair.first < iWanted; });
}

// Dense keys may leave this many absent ones past twice the number stored.
constexpr size_t kDenseSlack = 4096;

// The flag word of a value set from an ordinary double, taken once from a sample. PutDense
// compares against it to decide what can be kept as a bare number.
const uint16_t kPlainDouble = [] {
    zo_CAttributeValue value;
    value.SetDouble(0);
    return value.GetFlagWord();
}();

using CEntry = zo_CSummaryResultCache::CEntry;

// Writes one value into the dense arrays, which must already reach iKey, so PrivMakeDense comes
// first. A plain double is kept in mDenseNumbers itself. Any other value goes into mBoxedValues,
// and the number slot then holds its index as raw bits.
void PutDense(CEntry& ioEntry, size_t iKey, const zo_CAttributeValue& iValue) {
    uint8_t& kind = ioEntry.mDenseKinds[iKey];
    double& number = ioEntry.mDenseNumbers[iKey];
    // Overwriting a stored key must not count it twice.
    if (kind == zo_CSummaryResultCache::kAbsent)
        ++ioEntry.mDenseCount;
    if (iValue.GetFlagWord() == kPlainDouble) {
        kind = zo_CSummaryResultCache::kNumber;
        number = iValue.GetDouble();
    } else if (kind == zo_CSummaryResultCache::kBoxed) {
        // The slot already has a box, so its index is used again and mBoxedValues does not grow.
        ioEntry.mBoxedValues[std::bit_cast<uint64_t>(number)] = iValue;
    } else {
        kind = zo_CSummaryResultCache::kBoxed;
        // The index is the size before the push, so this must come before push_back. It is a bit
        // pattern, not a numeric value, and has to be read back with bit_cast.
        number = std::bit_cast<double>(static_cast<uint64_t>(ioEntry.mBoxedValues.size()));
        ioEntry.mBoxedValues.push_back(iValue);
    }
}

// How many of the iCount kinds from iKinds on are numbers before the first that is not.
int32_t NumberRun(const uint8_t* iKinds, int32_t iCount) {
    int32_t k = 0;
#if defined(__SSE2__)
    const __m128i number = _mm_set1_epi8(static_cast<char>(zo_CSummaryResultCache::kNumber));
    // Tests 16 kinds at a time; the mask is 0xFFFF when all of them are numbers. A mixed block
    // leaves k at its start, and the byte loop below finds the exact end.
    for (; k + 16 <= iCount; k += 16) {
        const __m128i kinds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iKinds + k));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(kinds, number)) != 0xFFFF)
            break;
    }
#endif
    while (k < iCount && iKinds[k] == zo_CSummaryResultCache::kNumber)
        ++k;
    return k;
}

// Copies the numbers; false when one of them is not finite.
bool CopyFinite(const double* iNumbers, int32_t iCount, double* oNumbers) {
    // Adding one to the exponent field carries into the sign bit exactly when every exponent bit is set.
    constexpr uint64_t kExponent = 0x7FF0000000000000ULL;
    constexpr uint64_t kExponentOne = 0x0010000000000000ULL;
    // The exponent bits of 1.0 are 0x3FF and become 0x400, leaving bit 63 clear; those of infinity
    // and NaN are 0x7FF and become 0x800, which sets it. Gathering the bits with OR spares the
    // loop a branch, and every number is copied either way.
    uint64_t any = 0;
    for (int32_t k = 0; k < iCount; ++k) {
        const double number = iNumbers[k];
        oNumbers[k] = number;
        any |= (std::bit_cast<uint64_t>(number) & kExponent) + kExponentOne;
    }
    return (any >> 63) == 0;
}

} // namespace

// Tries to grow the dense arrays so that they reach iLastKey. False leaves the entry unchanged,
// and the keys then belong in mKeyedValues. On true, the kinds from oRawFrom to iLastKey have not
// been marked absent: the caller must set each of them without reading it first.
bool zo_CSummaryResultCache::PrivMakeDense(CEntry& ioEntry, int32_t iFirstKey, int32_t iLastKey, bool iRaw,
                                           int32_t& oRawFrom) {
    oRawFrom = iLastKey + 1;
    if (iFirstKey < 0)
        return false;
    const size_t size = ioEntry.mDenseKinds.size();
    const auto wanted = static_cast<size_t>(iLastKey) + 1;
    if (wanted <= size)
        return true;
    const size_t stored = static_cast<size_t>(ioEntry.mDenseCount) + ioEntry.mKeyedValues.size();
    const auto filled = static_cast<size_t>(iLastKey - iFirstKey + 1);
    // Growth is allowed when it leaves no gap, or when the size stays within twice the stored keys
    // plus the slack. In an empty entry the limit for one key is 2 * 1 + 4096 = 4098: key 4000
    // needs 4001 places and becomes dense, key 5000 needs 5001 and is kept aside.
    if (wanted > size + filled && wanted > 2 * (stored + filled) + kDenseSlack)
        return false;
    KeyedValues& keyed = ioEntry.mKeyedValues;
    // Negative keys lie before this position and stay in mKeyedValues.
    const auto from = LowerBound(keyed, 0);
    const auto to = LowerBound(keyed, static_cast<int32_t>(wanted));
    // Only the keys about to be stored are left raw, and none when kept keys move in among them.
    const size_t raw = iRaw && from == to ? std::max(size, static_cast<size_t>(iFirstKey)) : wanted;
    ioEntry.mDenseKinds.resize(wanted);
    ioEntry.mDenseNumbers.resize(wanted);
    // With an old size of 10 and raw keys 12 to 20, keys 10 and 11 are marked absent here and
    // oRawFrom becomes 12.
    std::fill(ioEntry.mDenseKinds.begin() + static_cast<std::ptrdiff_t>(size),
              ioEntry.mDenseKinds.begin() + static_cast<std::ptrdiff_t>(raw), kAbsent);
    oRawFrom = static_cast<int32_t>(raw);
    // Keys kept aside that are now dense move over.
    for (auto it = from; it != to; ++it)
        PutDense(ioEntry, static_cast<size_t>(it->first), it->second);
    // A key must not stay in both stores, since GetKeyCount adds the two counts together.
    keyed.erase(from, to);
    return true;
}

// Adds an empty entry and returns its number. mNextCallSite advances with each entry added, which
// is what lets the other methods use a call site directly as an index into mEntries.
int32_t zo_CSummaryResultCache::AddCallSite(int32_t iFunctionId)
{
    const auto& registry = zo_CFunctionRegistry::Instance();
    CEntry entry;
    entry.mFunctionId = iFunctionId;
    entry.mCallSite = mNextCallSite;
    // The id is checked against the registry before IsSummaryFunction is asked; an id without a
    // function is treated as keyed, with one result per key.
    entry.mIsSummary = iFunctionId >= 0 && iFunctionId < static_cast<int32_t>(registry.GetEntries().size()) &&
                       registry.GetEntries()[static_cast<size_t>(iFunctionId)].mFunction &&
                       registry.IsSummaryFunction(iFunctionId);
    entry.mValue.SetDouble(0.0);
    mEntries.push_back(std::move(entry));
    return mNextCallSite++;
}

// A summary entry reports 0 even when it is computed, because its single value belongs to no key.
int32_t zo_CSummaryResultCache::GetKeyCount(int32_t /*iFunctionId*/, int32_t iCallSite) const
{
    const CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    return entry.mComputed && !entry.mIsSummary
               ? entry.mDenseCount + static_cast<int32_t>(entry.mKeyedValues.size())
               : 0;
}

// Gives the kept result, or returns false and leaves oValue alone. A summary entry answers with
// its one value whatever iKey is.
bool zo_CSummaryResultCache::Lookup(int32_t /*iFunctionId*/, int32_t iCallSite, int32_t iKey,
                                    zo_CAttributeValue& oValue) const
{
    const CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    if (!entry.mComputed)
        return false;
    if (entry.mIsSummary) {
        oValue = entry.mValue;
        return true;
    }
    // A key inside the dense range is settled here: absent means not stored, and mKeyedValues is
    // not searched.
    if (iKey >= 0 && static_cast<size_t>(iKey) < entry.mDenseKinds.size()) {
        const auto key = static_cast<size_t>(iKey);
        switch (entry.mDenseKinds[key]) {
        case kNumber: {
            zo_CAttributeValue number;
            number.SetDouble(entry.mDenseNumbers[key]);
            oValue = std::move(number);
            return true;
        }
        case kBoxed:
            oValue = entry.mBoxedValues[std::bit_cast<uint64_t>(entry.mDenseNumbers[key])];
            return true;
        default:
            return false;
        }
    }
    const KeyedValues& values = entry.mKeyedValues;
    // A key above the last one stored is turned away without a search.
    if (values.empty() || values.back().first < iKey)
        return false;
    const auto found = LowerBound(values, iKey);
    if (found == values.end() || found->first != iKey)
        return false;
    oValue = found->second;
    return true;
}

void zo_CSummaryResultCache::Store(int32_t /*iFunctionId*/, int32_t iCallSite, int32_t iKey,
                                   const zo_CAttributeValue& iValue) {
    CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    entry.mComputed = true;
    if (entry.mIsSummary) {
        entry.mValue = iValue;
        return;
    }
    int32_t rawFrom = 0;
    // Raw growth is not asked for, because PutDense reads the old kind of the slot and needs it to
    // be set.
    if (PrivMakeDense(entry, iKey, iKey, false, rawFrom)) {
        PutDense(entry, static_cast<size_t>(iKey), iValue);
        return;
    }
    KeyedValues& values = entry.mKeyedValues;
    // Keys that arrive in ascending order are simply appended; any other key needs the search
    // below, and inserting it moves the later pairs.
    if (values.empty() || values.back().first < iKey) {
        values.emplace_back(iKey, iValue);
        return;
    }
    const auto position = LowerBound(values, iKey);
    if (position != values.end() && position->first == iKey)
        position->second = iValue;
    else
        values.emplace(position, iKey, iValue);
}

// Stores a run of plain doubles, key iFirstKey + k taking iNumbers[k]. iNumbers must not point
// into this entry's own dense numbers, because growing them may move them before the copy.
void zo_CSummaryResultCache::StoreNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount,
                                          const double* iNumbers) {
    if (iCount <= 0)
        return;
    CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    const int32_t last = iFirstKey + iCount - 1;
    int32_t rawFrom = 0;
    // A summary entry, a negative first key or keys too sparse to be dense go through Store one at
    // a time; for a summary entry the last number is the one that remains.
    if (entry.mIsSummary || iFirstKey < 0 || !PrivMakeDense(entry, iFirstKey, last, true, rawFrom)) {
        zo_CAttributeValue value;
        for (int32_t k = 0; k < iCount; ++k) {
            value.SetDouble(iNumbers[k]);
            Store(entry.mFunctionId, iCallSite, iFirstKey + k, value);
        }
        return;
    }
    entry.mComputed = true;
    // Keys stored before are counted when they were absent; the raw keys the dense ones grew by all were.
    uint8_t* kinds = entry.mDenseKinds.data();
    // For keys 5 to 9 with rawFrom 8, keys 8 and 9 add 2 at once and only 5 to 7 are tested for
    // having been absent.
    int32_t added = last + 1 - rawFrom;
    for (int32_t k = iFirstKey; k < rawFrom; ++k) {
        added += kinds[k] == kAbsent;
        kinds[k] = kNumber;
    }
    std::fill(kinds + rawFrom, kinds + last + 1, kNumber);
    entry.mDenseCount += added;
    std::copy(iNumbers, iNumbers + iCount, entry.mDenseNumbers.data() + iFirstKey);
}

// Lends the caller the number slots of iCount keys to write directly, or returns null when they
// cannot be dense. The keys count as stored only after CommitNumbers. Writing over a boxed key
// destroys its index, so written slots must be committed before they are looked up. The pointer
// lasts until the arrays next grow or are cleared.
double* zo_CSummaryResultCache::ClaimNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount) {
    CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    int32_t rawFrom = 0;
    if (iCount <= 0 || entry.mIsSummary ||
        !PrivMakeDense(entry, iFirstKey, iFirstKey + iCount - 1, false, rawFrom))
        return nullptr;
    return entry.mDenseNumbers.data() + iFirstKey;
}

// Marks slots obtained from ClaimNumbers, and filled since, as numbers. Nothing is grown or
// checked against the array size here, so the range must lie within the one claimed.
void zo_CSummaryResultCache::CommitNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount) {
    if (iCount <= 0)
        return;
    CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    entry.mComputed = true;
    uint8_t* kinds = entry.mDenseKinds.data() + iFirstKey;
    int32_t added = 0;
    for (int32_t k = 0; k < iCount; ++k) {
        added += kinds[k] == kAbsent;
        kinds[k] = kNumber;
    }
    entry.mDenseCount += added;
}

// Copies results from iFirstKey up to the first absent key or the end of the dense range and
// returns how many there were. ioFinite is only ever cleared, so the caller sets it to true
// beforehand and can carry it over several calls.
int32_t zo_CSummaryResultCache::LookupNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount,
                                              double* oNumbers, bool& ioFinite) const {
    const CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    if (!entry.mComputed || entry.mIsSummary || iFirstKey < 0)
        return 0;
    const auto size = static_cast<int32_t>(entry.mDenseKinds.size());
    if (iFirstKey >= size)
        return 0;
    const int32_t end = std::min(size - iFirstKey, iCount);
    const uint8_t* kinds = entry.mDenseKinds.data() + iFirstKey;
    const double* numbers = entry.mDenseNumbers.data() + iFirstKey;
    // A run of numbers is copied as a whole.
    int32_t k = NumberRun(kinds, end);
    if (!CopyFinite(numbers, k, oNumbers))
        ioFinite = false;
    for (; k < end && kinds[k] != kAbsent; ++k) {
        // A boxed value is not available as a plain double, so NaN takes its place and clears
        // ioFinite. The kinds number, boxed, number, absent give 3 results.
        oNumbers[k] = kinds[k] == kNumber ? numbers[k] : std::nan("");
        ioFinite = ioFinite && std::isfinite(oNumbers[k]);
    }
    return k;
}

// The case count is part of the match, so a sum kept for another count is not returned.
bool zo_CSummaryResultCache::LookupColumnSum(int32_t iIdentifier, int32_t iCaseCount, double& oSum,
                                             int32_t& oNumbers) const
{
    for (const SColumnSum& kept : mColumnSums) {
        if (kept.mIdentifier == iIdentifier && kept.mCaseCount == iCaseCount) {
            oSum = kept.mSum;
            oNumbers = kept.mNumbers;
            return true;
        }
    }
    return false;
}

// Keeps one sum per identifier, replacing an older one even if its case count differs, and notes
// the mean for LookupColumnMeanGuess.
void zo_CSummaryResultCache::StoreColumnSum(int32_t iIdentifier, int32_t iCaseCount, double iSum,
                                            int32_t iNumbers)
{
    // Without numbers there is no mean to divide out, and an earlier guess is left standing.
    if (iNumbers > 0) {
        const double mean = iSum / iNumbers;
        const auto guess =
            std::find_if(mMeanGuesses.begin(), mMeanGuesses.end(), [iIdentifier](const SMeanGuess& iGuess) {
                return iGuess.mIdentifier == iIdentifier;
            });
        if (guess != mMeanGuesses.end())
            guess->mMean = mean;
        else
            mMeanGuesses.push_back({iIdentifier, mean});
    }
    for (SColumnSum& kept : mColumnSums) {
        if (kept.mIdentifier == iIdentifier) {
            // The whole record is replaced, deviations included, so deviations have to be stored
            // after the sum they go with.
            kept = {iIdentifier, iCaseCount, iSum, iNumbers};
            return;
        }
    }
    mColumnSums.push_back({iIdentifier, iCaseCount, iSum, iNumbers});
}

// The mean is matched by its bits, which also lets a NaN mean match itself.
bool zo_CSummaryResultCache::LookupColumnDeviations(int32_t iIdentifier, int32_t iCaseCount, double iMean,
                                                    double& oDeviations, double& oSquares) const {
    for (const SColumnSum& kept : mColumnSums) {
        // A mean of other bits (-0.0 for 0.0 included) may give other deviations.
        if (kept.mIdentifier == iIdentifier && kept.mCaseCount == iCaseCount && kept.mHasDeviations &&
            std::bit_cast<uint64_t>(kept.mAbout) == std::bit_cast<uint64_t>(iMean)) {
            oDeviations = kept.mDeviations;
            oSquares = kept.mSquares;
            return true;
        }
    }
    return false;
}

// Completes the record that StoreColumnSum made for the same identifier and case count; when there
// is none, nothing is kept.
void zo_CSummaryResultCache::StoreColumnDeviations(int32_t iIdentifier, int32_t iCaseCount, double iMean,
                                                   double iDeviations, double iSquares) {
    for (SColumnSum& kept : mColumnSums) {
        if (kept.mIdentifier == iIdentifier && kept.mCaseCount == iCaseCount) {
            kept.mHasDeviations = true;
            kept.mAbout = iMean;
            kept.mDeviations = iDeviations;
            kept.mSquares = iSquares;
            return;
        }
    }
}

// Gives the mean of the last non-empty sum stored for the identifier. Guesses outlive
// InvalidateAll, so the value may belong to earlier data and serves only as an estimate.
bool zo_CSummaryResultCache::LookupColumnMeanGuess(int32_t iIdentifier, double& oMean) const {
    for (const SMeanGuess& guess : mMeanGuesses) {
        if (guess.mIdentifier == iIdentifier) {
            oMean = guess.mMean;
            return true;
        }
    }
    return false;
}

// Drops the results but keeps the entries and the mean guesses, so call sites already handed out
// stay valid. A summary's mValue is not reset; mComputed hides it until the next Store.
void zo_CSummaryResultCache::InvalidateAll()
{
    mColumnSums.clear();
    for (CEntry& entry : mEntries) {
        entry.mComputed = false;
        // Kinds, numbers and boxes are emptied together, since boxed slots hold indices into
        // mBoxedValues. Clearing a vector keeps its capacity, so refilling to the same size needs
        // no new allocation.
        entry.mDenseKinds.clear();
        entry.mDenseNumbers.clear();
        entry.mBoxedValues.clear();
        entry.mDenseCount = 0;
        entry.mKeyedValues.clear();
    }
}

// Forgets the call sites as well and numbers them from 0 again, so call sites handed out earlier
// must no longer be used.
void zo_CSummaryResultCache::Clear()
{
    mEntries.clear();
    mNextCallSite = 0;
    mColumnSums.clear();
    mMeanGuesses.clear();
}
