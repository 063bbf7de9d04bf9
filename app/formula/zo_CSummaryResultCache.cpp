// The results of a namespace's aggregate call sites, kept until the data they summarise change.
#include "zo_CSummaryResultCache.h"

#include "zo_CFunctionRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

using KeyedValues = std::vector<std::pair<int32_t, zo_CAttributeValue>>;

// Binary search for the first pair whose key is not below iKey; the result may be the end or a
// larger key, so callers compare the key before using the value.
KeyedValues::const_iterator LowerBound(const KeyedValues& iValues, int32_t iKey)
{
    return std::lower_bound(iValues.begin(), iValues.end(), iKey,
                            [](const auto& iPair, int32_t iWanted) { return iPair.first < iWanted; });
}

} // namespace

// The returned number is also the entry's index in mEntries, and methods taking a call site index
// with it unchecked, so pass only numbers handed out since the last Clear.
int32_t zo_CSummaryResultCache::AddCallSite(int32_t iFunctionId)
{
    const auto& registry = zo_CFunctionRegistry::Instance();
    CEntry entry;
    entry.mFunctionId = iFunctionId;
    entry.mCallSite = mNextCallSite;
    // The range and null tests come first because they guard the indexing and the registry query;
    // an id that fails them gets an entry with one value per key.
    entry.mIsSummary = iFunctionId >= 0 && iFunctionId < static_cast<int32_t>(registry.GetEntries().size()) &&
                       registry.GetEntries()[static_cast<size_t>(iFunctionId)].mFunction &&
                       registry.IsSummaryFunction(iFunctionId);
    entry.mValue.SetDouble(0.0);
    mEntries.push_back(std::move(entry));
    return mNextCallSite++;
}

int32_t zo_CSummaryResultCache::GetKeyCount(int32_t /*iFunctionId*/, int32_t iCallSite) const
{
    const CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    return entry.mComputed && !entry.mIsSummary ? static_cast<int32_t>(entry.mKeyedValues.size()) : 0;
}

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
    const KeyedValues& values = entry.mKeyedValues;
    // Keys are unique and ascending: where every key below iKey is stored, iKey's value is at iKey; a key
    // past the last one is not stored.
    if (iKey >= 0 && static_cast<size_t>(iKey) < values.size() &&
        values[static_cast<size_t>(iKey)].first == iKey) {
        oValue = values[static_cast<size_t>(iKey)].second;
        return true;
    }
    if (values.empty() || values.back().first < iKey)
        return false;
    // Reached when the key is not at its own index: with only 2 and 5 stored, key 5 is found here
    // at index 1.
    const auto found = LowerBound(values, iKey);
    if (found == values.end() || found->first != iKey)
        return false;
    oValue = found->second;
    return true;
}

// The reference points into the cache: a later Store, AddCallSite, InvalidateAll or Clear can
// leave it dangling, so copy a value that must last longer.
const zo_CAttributeValue& zo_CSummaryResultCache::Store(int32_t /*iFunctionId*/, int32_t iCallSite, int32_t iKey,
                                                        const zo_CAttributeValue& iValue)
{
    CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    entry.mComputed = true;
    if (entry.mIsSummary) {
        entry.mValue = iValue;
        return entry.mValue;
    }
    KeyedValues& values = entry.mKeyedValues;
    // Per-case results are mostly stored in ascending case order: append without a search, and find a key
    // stored again at its index.
    if (values.empty() || values.back().first < iKey) {
        values.emplace_back(iKey, iValue);
        return values.back().second;
    }
    if (iKey >= 0 && static_cast<size_t>(iKey) < values.size() &&
        values[static_cast<size_t>(iKey)].first == iKey) {
        values[static_cast<size_t>(iKey)].second = iValue;
        return values[static_cast<size_t>(iKey)].second;
    }
    // Keeps the keys ascending, which the search and the index shortcut rely on: storing 3 among
    // 0, 1, 2, 5 finds key 5 at index 3 and inserts before it.
    const auto position = values.begin() + (LowerBound(values, iKey) - values.cbegin());
    if (position != values.end() && position->first == iKey) {
        position->second = iValue;
        return position->second;
    }
    return values.emplace(position, iKey, iValue)->second;
}

// Reads by index, so it serves only a run where key and index agree: with keys 0, 1, 2, 5 stored,
// asking for 4 keys from 1 returns 2, because index 3 holds key 5.
int32_t zo_CSummaryResultCache::LookupNumbers(int32_t iCallSite, int32_t iFirstKey, int32_t iCount,
                                              double* oNumbers) const {
    const CEntry& entry = mEntries[static_cast<size_t>(iCallSite)];
    if (!entry.mComputed || entry.mIsSummary || iFirstKey < 0)
        return 0;
    const KeyedValues& values = entry.mKeyedValues;
    static const uint16_t sPlainDouble = [] {
        zo_CAttributeValue value;
        value.SetDouble(0);
        return value.GetFlagWord();
    }();
    int32_t k = 0;
    for (auto i = static_cast<size_t>(iFirstKey);
         k < iCount && i < values.size() && values[i].first == iFirstKey + k; ++i, ++k) {
        const zo_CAttributeValue& value = values[i].second;
        // A NaN written here may be a stored NaN or a value of another kind; Lookup gives the
        // value itself.
        oNumbers[k] = value.GetFlagWord() == sPlainDouble ? value.GetDouble() : std::nan("");
    }
    return k;
}

void zo_CSummaryResultCache::InvalidateAll()
{
    for (CEntry& entry : mEntries) {
        // A summary's mValue keeps its old content, but Lookup tests this flag first, so the old
        // value is not returned before Store writes a new one.
        entry.mComputed = false;
        entry.mKeyedValues.clear();
    }
}

// The entries and the counter are reset together, since a call site's number must equal its index.
void zo_CSummaryResultCache::Clear()
{
    mEntries.clear();
    mNextCallSite = 0;
}
