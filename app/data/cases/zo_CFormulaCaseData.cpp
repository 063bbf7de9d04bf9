// The storage kind whose values the column's formula computes ('FrCA').
#include "zo_CFormulaCaseData.h"

#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"
#include "zo_CStorageNumberScope.h"
#include "zo_UCaseDataVector.h"
#include "zo_UFreshMemory.h"
#include "zo_UNumberBlocks.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

zo_CFormulaCaseData::zo_CFormulaCaseData() : mFormula(zo_MFormula::New()) {}

zo_CFormulaCaseData::zo_CFormulaCaseData(const zo_CFormulaCaseData& iOther)
    : zo_CHomoCaseData(iOther), mFormula(iOther.mFormula->Clone()), mExtraWord(iOther.mExtraWord),
      mUnmade(iOther.GetCaseCount()) {
    PrivStaleEverywhere();
    mStaleOnwards = 0;
}

void zo_CFormulaCaseData::PrivMakeUnmadeEntries() const {
    zo_AppendEntries(mValues, mUnmade, zo_CAttributeValue());
    zo_AppendEntries(mNumbers, mUnmade, zo_CAttributeValue::kMissingDouble);
    mState.insert(mState.end(), static_cast<size_t>(mUnmade), kStale);
    mUnmade = 0;
}

void zo_CFormulaCaseData::PrivMarkThrough(int32_t iEnd) {
    const auto cases = static_cast<int32_t>(mState.size());
    const int32_t end = std::min(iEnd, cases);
    if (mUnmarkedFrom >= end)
        return;
    // Through a pointer of its own, so that the loop runs over vectors.
    uint8_t* const state = mState.data();
    for (int32_t i = mUnmarkedFrom; i < end; ++i)
        state[i] |= kStale;
    mUnmarkedFrom = end < cases ? end : INT32_MAX;
}

void zo_CFormulaCaseData::PrivStaleEverywhere() {
    mStaleFirst = 0;
    mStaleEnd = GetCaseCount();
    mStaleOnwards = INT32_MAX;
    ++mInvalidations;
}

void zo_CFormulaCaseData::PrivMakeValue(size_t iCase) const {
    zo_CAttributeValue& value = mValues[iCase];
    value.Clear();
    value.SetDouble(mNumbers[iCase]);
    mState[iCase] &= static_cast<uint8_t>(~kNumberOnly);
}

void zo_CFormulaCaseData::PrivMakeAllValues() const {
    for (size_t i = 0; i < mState.size(); ++i)
        if (mState[i] & kNumberOnly)
            PrivMakeValue(i);
}

zo_CFormulaCaseData::~zo_CFormulaCaseData() {
    zo_ReleaseFresh(mNumbers.data(), mNumbers.capacity() * sizeof(double));
}

void zo_CFormulaCaseData::PrepareCase(int32_t iEvalCase, int32_t iCase) {
    if (!IsStale(iCase))
        return;
    PrivMakeEntries();
    PrivMarkThrough(iCase + 1);
    zo_CAttributeValue value;
    if (!mFormula->IsEmpty()) {
        // A formula reading this column at other cases computes them here, inside this evaluation.
        if (mComputing > 0)
            ++mNestedEvaluations;
        const CComputingScope computing(mComputing);
        try {
            mFormula->Evaluate(value, iEvalCase);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            // A failed evaluation shows as the missing number until the case is invalidated again.
            value.Clear();
            value.SetDouble(zo_CAttributeValue::kMissingDouble);
        }
    }
    mValues[static_cast<size_t>(iCase)] = value;
    mNumbers[static_cast<size_t>(iCase)] = value.GetDouble();
    mState[static_cast<size_t>(iCase)] = 0;
    PrivMadeCurrent(iCase);
}

void zo_CFormulaCaseData::PrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount) {
    PrivPrepareCases(iEvalFirst, iFirst, iCount, kPrepareStretch);
}

void zo_CFormulaCaseData::PrivPrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount,
                                           int32_t iStretch, double* oNumbers) {
    PrivMakeEntries();
    // The numbers of current cases iFirst + b .. iFirst + e - 1 go out as they are.
    const auto copyOut = [&](int32_t b, int32_t e) {
        if (oNumbers && e > b)
            std::copy_n(mNumbers.data() + iFirst + b, e - b, oNumbers + b);
    };
    // Inside an evaluation of this column every case goes alone, in order: the formula reads the column.
    if (mComputing > 0 || mFormula->IsEmpty()) {
        zo_CHomoCaseData::PrepareCases(iEvalFirst, iFirst, iCount);
        copyOut(0, iCount);
        return;
    }
    // Only the part of the stretch where stale cases may lie is looked through.
    const int32_t from = std::max(iFirst, mStaleFirst);
    const int32_t to = std::min(iFirst + iCount, mStaleEnd);
    if (from >= to) {
        copyOut(0, iCount);
        return;
    }
    const uint32_t invalidations = mInvalidations;
    int32_t k = from - iFirst;
    int32_t copied = 0;
    const uint8_t* state = mState.data() + iFirst;
    while (k < to - iFirst) {
        if (iFirst + k < mStaleOnwards && !(state[k] & kStale)) {
            ++k;
            continue;
        }
        int32_t end = k + 1;
        const int32_t limit = static_cast<int32_t>(std::min<int64_t>(iCount, int64_t{k} + iStretch));
        // Past mStaleOnwards every state is stale; before it, thirty-two and then eight states at a time
        // while all of them are stale.
        if (iFirst + k >= mStaleOnwards)
            end = limit;
        constexpr uint64_t kAllStale = 0x0101010101010101ULL * kStale;
        for (uint64_t words[4] = {}; end + 32 <= limit; end += 32) {
            std::memcpy(words, state + end, sizeof words);
            if ((words[0] & words[1] & words[2] & words[3] & kAllStale) != kAllStale)
                break;
        }
        for (uint64_t word = 0; end + 8 <= limit; end += 8) {
            std::memcpy(&word, state + end, sizeof word);
            if ((word & kAllStale) != kAllStale)
                break;
        }
        while (end < limit && (state[end] & kStale))
            ++end;
        copyOut(copied, k);
        PrivComputeBlock(iEvalFirst + k, iFirst + k, end - k, oNumbers ? oNumbers + k : nullptr);
        PrivMadeCurrent(iFirst + end - 1);
        k = end;
        copied = end;
    }
    copyOut(copied, iCount);
    // Nothing is stale in from .. to - 1 any more, unless the computation made cases stale again.
    if (invalidations != mInvalidations)
        return;
    if (from <= mStaleFirst)
        mStaleFirst = std::min(std::max(mStaleFirst, to), mStaleEnd);
    else if (to >= mStaleEnd)
        mStaleEnd = from;
    if (mStaleFirst >= mStaleEnd)
        mStaleFirst = mStaleEnd = 0;
}

void zo_CFormulaCaseData::PrivComputeBlock(int32_t iEvalFirst, int32_t iFirst, int32_t iCount,
                                           double* oNumbers) {
    PrivMarkThrough(iFirst + iCount);
    double* kept = mNumbers.data() + iFirst;
    if (iCount == 1) {
        PrepareCase(iEvalFirst, iFirst);
        if (oNumbers)
            *oNumbers = *kept;
        return;
    }
    // A block that computed cases of this column inside itself (the formula reads the column, as a running
    // total does) may have used their numbers half-written: its cases are then computed one by one.
    const uint32_t nested = mNestedEvaluations;
    const auto aloneIfNested = [&] {
        if (mNestedEvaluations == nested)
            return false;
        std::fill_n(mState.data() + iFirst, iCount, kStale);
        for (int32_t k = 0; k < iCount; ++k)
            PrepareCase(iEvalFirst + k, iFirst + k);
        if (oNumbers)
            std::copy_n(kept, iCount, oNumbers);
        return true;
    };
    // Plain numbers go straight into their cases' numbers, or into oNumbers and from there (or at once,
    // bypassing the cache) into the cases' numbers (every case of the stretch is stale, and a failed block
    // writes them all again below); any other case is computed alone.
    double* numbers = oNumbers ? oNumbers : kept;
    // Long runs are kept around the cache, which the reader of oNumbers needs more.
    constexpr int32_t kKeepAroundCacheFrom = 1024;
    double* keepAround = oNumbers && iCount >= kKeepAroundCacheFrom ? kept : nullptr;
    bool nanFree = false;
    const bool numbered = PrivEvaluatePlainNumbers(iEvalFirst, iCount, numbers, nanFree, keepAround);
    if (aloneIfNested())
        return;
    if (numbered) {
        // The numbers are kept alone (their values are made when asked for); a NaN case is computed
        // alone, as a value, afterwards.
        if (oNumbers && !keepAround)
            std::copy_n(oNumbers, iCount, kept);
        std::fill_n(mState.data() + iFirst, iCount, kNumberOnly);
        if (nanFree || !zo_AnyNotFinite(numbers, iCount))
            return;
        // Every NaN case is stale again before the first is computed: one computed alone may read another
        // (through a column that reads this one), which must not find the block's NaN current. A case such
        // a read computed is current already, and PrepareCase leaves it.
        for (int32_t k = 0; k < iCount; ++k)
            if (const double x = numbers[k]; x != x)
                mState[static_cast<size_t>(iFirst + k)] = kStale;
        for (int32_t k = 0; k < iCount; ++k)
            if (const double x = numbers[k]; x != x) {
                PrepareCase(iEvalFirst + k, iFirst + k);
                if (oNumbers)
                    oNumbers[k] = kept[k];
            }
        return;
    }
    std::vector<zo_CAttributeValue> values(static_cast<size_t>(iCount));
    bool done = false;
    try {
        const CComputingScope computing(mComputing);
        mFormula->EvaluateBlock(iEvalFirst, iCount, values.data());
        done = true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        // Some case failed: every case goes alone, so that only the failing ones show as missing.
    }
    if (aloneIfNested())
        return;
    for (int32_t k = 0; k < iCount; ++k) {
        const auto i = static_cast<size_t>(iFirst + k);
        if (!done) {
            PrepareCase(iEvalFirst + k, iFirst + k);
            continue;
        }
        mValues[i] = std::move(values[static_cast<size_t>(k)]);
        mNumbers[i] = mValues[i].GetDouble();
        mState[i] = 0;
    }
    if (oNumbers)
        std::copy_n(kept, iCount, oNumbers);
}

bool zo_CFormulaCaseData::PrivEvaluatePlainNumbers(int32_t iEvalFirst, int32_t iCount, double* oNumbers,
                                                   bool& oNaNFree, double* oCopy) {
    try {
        const CComputingScope computing(mComputing);
        return mFormula->EvaluatePlainNumbers(iEvalFirst, iCount, oNumbers, oNaNFree, oCopy);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return false;
    }
}

bool zo_CFormulaCaseData::PrivComputeForReader(int32_t iEvalFirst, int32_t iCount, double* oNumbers) {
    const uint32_t invalidations = mInvalidations;
    const uint32_t nested = mNestedEvaluations;
    bool nanFree = false;
    const bool numbered = PrivEvaluatePlainNumbers(iEvalFirst, iCount, oNumbers, nanFree, nullptr);
    return numbered && invalidations == mInvalidations && nested == mNestedEvaluations &&
           (nanFree || !zo_AnyNotFinite(oNumbers, iCount));
}

void zo_CFormulaCaseData::PrivReadStretches(int32_t iEvalFirst, int32_t iFirst, int32_t iCount,
                                            double* oValues) {
    // Runs of stale cases are computed in longer stretches than a read of one case starts, each copied out
    // while its numbers are still in the cache.
    for (int32_t k = 0; k < iCount; k += kReadStretch) {
        const int32_t n = std::min(kReadStretch, iCount - k);
        PrivPrepareCases(iEvalFirst + k, iFirst + k, n, kReadStretch, oValues + k);
    }
}

void zo_CFormulaCaseData::GetPreparedDoubles(int32_t iEvalFirst, int32_t iFirst, int32_t iCount,
                                             double* oValues) {
    // The first long read of cases made stale together, by a formula of arithmetic alone, computes those from
    // mStaleOnwards on for the reader and leaves them stale: as a value the formula reads is dragged they are
    // stale again before any other read, and computing them again costs about a read of kept numbers. Another
    // read keeps them; a stretch that holds a case other than a plain number is computed and kept as any
    // other read does, and so is the rest.
    const int32_t head = std::clamp(mStaleOnwards - iFirst, 0, iCount);
    if (mComputedForReader || mComputing > 0 || iCount - head < kReadStretch ||
        !mFormula->IsPlainArithmetic()) {
        PrivReadStretches(iEvalFirst, iFirst, iCount, oValues);
        return;
    }
    mComputedForReader = true;
    PrivReadStretches(iEvalFirst, iFirst, head, oValues);
    int32_t k = head;
    while (k < iCount && iFirst + k >= mStaleOnwards &&
           PrivComputeForReader(iEvalFirst + k, std::min(kReadStretch, iCount - k), oValues + k))
        k += kReadStretch;
    k = std::min(k, iCount);
    PrivReadStretches(iEvalFirst + k, iFirst + k, iCount - k, oValues + k);
}

const double* zo_CFormulaCaseData::GetPreparedDoublesInPlace(int32_t iEvalFirst, int32_t iFirst,
                                                             int32_t iCount) {
    PrivMakeEntries();
    // A case made stale again while the stretch is computed may be computed again before its number is read.
    const uint32_t invalidations = mInvalidations;
    for (int32_t k = 0; k < iCount; k += kReadStretch)
        PrivPrepareCases(iEvalFirst + k, iFirst + k, std::min(kReadStretch, iCount - k), kReadStretch);
    return invalidations == mInvalidations ? mNumbers.data() + iFirst : nullptr;
}

bool zo_CFormulaCaseData::IsExternalOfType(int32_t iCase, uint32_t iType) const {
    return PrivValue(iCase).IsExternalOf(iType);
}

void zo_CFormulaCaseData::SetValue(int32_t iCase, const zo_CAttributeValue& iValue) {
    PrivMakeEntries();
    PrivMarkThrough(iCase + 1);
    mValues[static_cast<size_t>(iCase)] = iValue;
    mNumbers[static_cast<size_t>(iCase)] = iValue.GetDouble();
    mState[static_cast<size_t>(iCase)] = 0;
    PrivMadeCurrent(iCase);
}

void zo_CFormulaCaseData::InvalidateCases(int32_t iFirst, int32_t iCount) {
    if (iCount <= 0)
        return;
    PrivMakeEntries();
    for (int32_t i = iFirst; i < iFirst + iCount; ++i)
        mState[static_cast<size_t>(i)] |= kStale;
    if (mStaleFirst >= mStaleEnd) {
        mStaleFirst = iFirst;
        mStaleEnd = iFirst + iCount;
    } else {
        mStaleFirst = std::min(mStaleFirst, iFirst);
        mStaleEnd = std::max(mStaleEnd, iFirst + iCount);
    }
    ++mInvalidations;
}

void zo_CFormulaCaseData::InvalidateAllCases() {
    PrivStaleEverywhere();
    mStaleOnwards = 0;
    mComputedForReader = false;
    mUnmarkedFrom = mState.empty() ? INT32_MAX : 0;
}

void zo_CFormulaCaseData::InsertCases(int32_t iAt, int32_t iCount) {
    PrivMarkAll();
    // Into a column without entries the new cases count alone: every case would be made alike.
    if (mValues.empty() && iCount <= INT32_MAX - mUnmade) {
        mUnmade += std::max(iCount, 0);
        PrivStaleEverywhere();
        return;
    }
    PrivMakeEntries();
    if (iCount > 0) {
        zo_ReserveFresh(mValues, static_cast<size_t>(iCount));
        zo_ReserveFresh(mNumbers, static_cast<size_t>(iCount));
    }
    zo_InsertEntries(mValues, iAt, iCount, zo_CAttributeValue());
    zo_InsertEntries(mNumbers, iAt, iCount, zo_CAttributeValue::kMissingDouble);
    if (iCount > 0) {
        const auto at = std::min<size_t>(static_cast<size_t>(std::max(iAt, 0)), mState.size());
        mState.insert(mState.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(iCount), kStale);
    }
    PrivStaleEverywhere();
}

void zo_CFormulaCaseData::RemoveCases(int32_t iFirst, int32_t iCount) {
    // Cases without entries, all alike, are only counted off.
    if (mUnmade > 0 && iFirst >= 0 && iCount >= 0 && iCount <= mUnmade - iFirst) {
        mUnmade -= iCount;
        PrivStaleEverywhere();
        return;
    }
    PrivMakeEntries();
    PrivMarkAll();
    zo_RemoveEntries(mValues, iFirst, iCount);
    zo_RemoveEntries(mNumbers, iFirst, iCount);
    if (iCount > 0)
        mState.erase(mState.begin() + iFirst, mState.begin() + iFirst + iCount);
    PrivStaleEverywhere();
}

void zo_CFormulaCaseData::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    PrivMakeEntries();
    PrivMarkAll();
    zo_RemoveEntrySet(mValues, iRuns);
    zo_RemoveEntrySet(mNumbers, iRuns);
    zo_RemoveEntrySet(mState, iRuns);
    PrivStaleEverywhere();
}

void zo_CFormulaCaseData::InsertCaseRuns(const zan_CRunSet& iRuns) {
    PrivMakeEntries();
    PrivMarkAll();
    if (!zo_FitsAsInsertedPlaces(iRuns, GetCaseCount())) {
        zo_MCaseAttributeAPI::InsertCaseRuns(iRuns);
        return;
    }
    zo_InsertEntrySet(mValues, iRuns, zo_CAttributeValue());
    zo_InsertEntrySet(mNumbers, iRuns, zo_CAttributeValue::kMissingDouble);
    zo_InsertEntrySet(mState, iRuns, kStale);
    PrivStaleEverywhere();
}

void zo_CFormulaCaseData::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    // Cases without entries are all alike: moving them changes nothing but the stale range.
    if (mUnmade > 0) {
        PrivStaleEverywhere();
        return;
    }
    PrivMarkAll();
    zo_RotateEntries(mValues, iFirst, iMiddle, iLast);
    zo_RotateEntries(mNumbers, iFirst, iMiddle, iLast);
    if (iFirst != iMiddle && iMiddle != iLast)
        std::rotate(mState.begin() + iFirst, mState.begin() + iMiddle, mState.begin() + iLast);
    PrivStaleEverywhere();
}

void zo_CFormulaCaseData::SwapCases(int32_t iFirst, int32_t iSecond) {
    if (mUnmade > 0) {
        PrivStaleEverywhere();
        return;
    }
    PrivMarkAll();
    std::swap(mValues[static_cast<size_t>(iFirst)], mValues[static_cast<size_t>(iSecond)]);
    std::swap(mNumbers[static_cast<size_t>(iFirst)], mNumbers[static_cast<size_t>(iSecond)]);
    std::swap(mState[static_cast<size_t>(iFirst)], mState[static_cast<size_t>(iSecond)]);
    PrivStaleEverywhere();
}

std::unique_ptr<zo_CHomoCaseData> zo_CFormulaCaseData::Clone() const {
    return std::make_unique<zo_CFormulaCaseData>(*this);
}

void zo_CFormulaCaseData::SetFormula(std::unique_ptr<zo_MFormula> iFormula) {
    mFormula = iFormula ? std::move(iFormula) : zo_MFormula::New();
    if (mFormula->GetNamespace())
        mFormula->Check();
    InvalidateAllCases();
}

void zo_CFormulaCaseData::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) {
    mFormula->AdoptNamespace(std::move(iNamespace));
    mFormula->Check();
    InvalidateAllCases();
}

void zo_CFormulaCaseData::Validate() {
    PrivMakeEntries();
    PrivMakeAllValues();
    for (const auto& value : mValues)
        (void)value.GetDouble();
}

bool zo_CFormulaCaseData::HasActiveFormula() const {
    return !mFormula->IsEmpty();
}

bool zo_CFormulaCaseData::PrivWritesValues() const {
    return zo_CStorageNumberScope::GetStorageNumber() != 1;
}

int32_t zo_CFormulaCaseData::GetLevelSize() const {
    int32_t size = 12 + mFormula->GetStreamSize();
    if (PrivWritesValues()) {
        PrivMakeEntries();
        PrivMakeAllValues();
        for (const auto& value : mValues)
            size += value.GetStreamedSize();
    }
    return size;
}

void zo_CFormulaCaseData::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteUInt32(0);
    iStream.WriteInt32(GetCaseCount());
    mFormula->WriteTo(iStream);
    if (!PrivWritesValues()) {
        iStream.WriteInt32(0);
        return;
    }
    iStream.WriteInt32(GetCaseCount());
    PrivMakeEntries();
    PrivMakeAllValues();
    for (const auto& value : mValues)
        value.WriteTo(iStream);
}

void zo_CFormulaCaseData::ReadLevel(zan_CReadStream& iStream) {
    mFormula->Clear();
    mValues.clear();
    mNumbers.clear();
    mState.clear();
    mUnmade = 0;
    mUnmarkedFrom = INT32_MAX;
    (void)iStream.ReadUInt32();
    const int32_t count = iStream.ReadInt32();
    if (count < 0 || count > kMaxDefaultCases)
        throw zan_XFormatError("zo_CFormulaCaseData: bad case count");
    mValues.resize(static_cast<size_t>(count));
    mNumbers.assign(static_cast<size_t>(count), zo_CAttributeValue::kMissingDouble);
    mState.assign(static_cast<size_t>(count), kStale);
    PrivStaleEverywhere();
    mFormula->ReadFrom(iStream);
    const int32_t stored = iStream.ReadInt32();
    if (stored < 0 || stored > count)
        throw zan_XFormatError("zo_CFormulaCaseData: more values than cases");
    iStream.CheckReadable(int64_t{stored} * 2);
    for (int32_t i = 0; i < stored; ++i) {
        mValues[static_cast<size_t>(i)].ReadFrom(iStream);
        mNumbers[static_cast<size_t>(i)] = mValues[static_cast<size_t>(i)].GetDouble();
        mState[static_cast<size_t>(i)] = 0;
    }
}
