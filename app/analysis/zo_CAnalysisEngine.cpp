// The base of every analysis engine: references by position, the source, statistics per position.
#include "zo_CAnalysisEngine.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseRunsNotification.h"
#include "app/data/cases/zo_CCaseIterator.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The source codes an engine follows, in the order it subscribes to them.
constexpr uint32_t kSourceCodes[] = {
    zo_kSourceAttached,    zo_kSourceRemoved,    zo_kSourceChanged,        zo_kCaseValuesChanged,
    zo_kCasesInserted,     zo_kCasesRemoved,     zo_kAttributesReplaced,   zo_kSelectionChanged,
    zo_kAttributeInserted, zo_kAttributeRemoved, zo_kAttributeNameChanged, zo_kFilterChanged,
    zan_kBracketBeginCode, zan_kBracketEndCode,  zan_kNotifierDyingCode,
};

// The root's codes an engine on a client source follows.
constexpr uint32_t kRootCodes[] = {zo_kCaseValuesChanged, zo_kCasesInserted, zo_kCasesRemoved,
                                   zan_kNotifierDyingCode};

bool IsStructural(uint32_t iCode) {
    return iCode == zo_kAttributesReplaced || iCode == zo_kSourceChanged || iCode == zo_kSourceRemoved ||
           iCode == zo_kAttributeRemoved;
}

bool ChangesData(uint32_t iCode) {
    return IsStructural(iCode) || iCode == zo_kCasesInserted || iCode == zo_kCasesRemoved ||
           iCode == zo_kCaseValuesChanged || iCode == zo_kSourceAttached;
}

/** The range, sum, wholeness and count of the finite values of a packed column, empties skipped. */
struct SPackedGauge {
    double mLow = zo_CAnalysisEngine::kNoLow;
    double mHigh = zo_CAnalysisEngine::kNoHigh;
    double mSum = 0.0;
    bool mAllWhole = true;
    int64_t mCount = 0;
};

bool IsCounted(double iValue, uint64_t iEmptyBits) {
    return std::bit_cast<uint64_t>(iValue) != iEmptyBits && std::isfinite(iValue);
}

// The loops below take their running totals as separate scalars and are kept out of line: inlined into the
// engine's long function, the range went through the stack each value, and held as one pair of a vector
// register, the low and the high went through two shuffles each value.

#if defined(__SSE2__)
// The extreme that a scan in order of iValues keeps (`x < low ? x : low` for the low, with iLess), from the
// extremes that lane 0 kept over the even places and lane 1 over the odd ones, both from the same start: the
// extreme of the two, and where they are equal with other bits (+0 and -0) the first value equal to them.
template <typename TLess>
double JoinLanes(__m128d iLanes, const double* iValues, int64_t iCount, TLess iLess) {
    const double even = _mm_cvtsd_f64(iLanes);
    const double odd = _mm_cvtsd_f64(_mm_unpackhi_pd(iLanes, iLanes));
    if (iLess(even, odd) || std::bit_cast<uint64_t>(even) == std::bit_cast<uint64_t>(odd))
        return even;
    if (iLess(odd, even))
        return odd;
    // Lanes equal to their start keep its bits, so the first value equal to them is a value of the run.
    for (int64_t i = 0; i < iCount; ++i)
        if (iValues[i] == even)
            return iValues[i];
    return even;
}
#endif

[[gnu::noinline]] int64_t GaugeCounted(const double* iValues, int64_t iCount, uint64_t iEmptyBits,
                                       double& ioLow, double& ioHigh, double& ioSum, bool& ioWhole) {
    int64_t i = 0;
    int64_t count = 0;
#if defined(__SSE2__)
    // Two values at a time where the empty bits are not finite, so that finite values are the counted ones:
    // each lane keeps the range of its places as the scan in order would (minpd and maxpd keep their second
    // operand on a tie, as the scan keeps the earlier value), and the sum adds the values one by one in
    // order.
    if (!std::isfinite(std::bit_cast<double>(iEmptyBits)) && iCount >= 2) {
        const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
        const __m128d infinity = _mm_set1_pd(std::numeric_limits<double>::infinity());
        // At and above 2^52 every double is whole; below it, adding and taking away 2^52 gives the nearest
        // whole number.
        const __m128d wholeFrom = _mm_set1_pd(4503599627370496.0);
        __m128d lows = _mm_set1_pd(ioLow);
        __m128d highs = _mm_set1_pd(ioHigh);
        double sum = ioSum;
        bool whole = ioWhole;
        for (; i + 2 <= iCount; i += 2) {
            const __m128d x = _mm_loadu_pd(iValues + i);
            const __m128d size = _mm_and_pd(x, magnitude);
            const __m128d finite = _mm_cmplt_pd(size, infinity);
            const int counted = _mm_movemask_pd(finite);
            if (counted == 3) [[likely]] {
                lows = _mm_min_pd(x, lows);
                highs = _mm_max_pd(x, highs);
                sum += _mm_cvtsd_f64(x);
                sum += _mm_cvtsd_f64(_mm_unpackhi_pd(x, x));
                count += 2;
            } else {
                // A lane whose value does not count compares its own extreme with itself.
                lows = _mm_min_pd(_mm_or_pd(_mm_and_pd(finite, x), _mm_andnot_pd(finite, lows)), lows);
                highs = _mm_max_pd(_mm_or_pd(_mm_and_pd(finite, x), _mm_andnot_pd(finite, highs)), highs);
                if (counted & 1)
                    sum += _mm_cvtsd_f64(x);
                if (counted & 2)
                    sum += _mm_cvtsd_f64(_mm_unpackhi_pd(x, x));
                count += (counted & 1) + (counted >> 1);
            }
            if (whole) {
                const __m128d rounded = _mm_sub_pd(_mm_add_pd(size, wholeFrom), wholeFrom);
                const __m128d isWhole = _mm_or_pd(_mm_cmpge_pd(size, wholeFrom), _mm_cmpeq_pd(rounded, size));
                whole = (_mm_movemask_pd(_mm_andnot_pd(isWhole, finite)) == 0);
            }
        }
        const auto less = [](double iLeft, double iRight) { return iLeft < iRight; };
        const auto more = [](double iLeft, double iRight) { return iLeft > iRight; };
        ioLow = JoinLanes(lows, iValues, i, less);
        ioHigh = JoinLanes(highs, iValues, i, more);
        ioSum = sum;
        ioWhole = whole;
    }
#endif
    double low = ioLow;
    double high = ioHigh;
    double sum = ioSum;
    bool whole = ioWhole;
    for (; i < iCount; ++i) {
        const double x = iValues[i];
        if (!IsCounted(x, iEmptyBits))
            continue;
        low = x < low ? x : low;
        high = x > high ? x : high;
        sum += x;
        if (whole && x != std::trunc(x))
            whole = false;
        ++count;
    }
    ioLow = low;
    ioHigh = high;
    ioSum = sum;
    ioWhole = whole;
    return count;
}

// Closes the run up over the values that do not count, so that the counted values lie at ioRun onwards.
[[gnu::noinline]] int64_t GaugeFiniteInPlace(double* ioRun, int64_t iCount, double& ioLow, double& ioHigh,
                                             double& ioSum, bool& ioWhole) {
    double low = ioLow;
    double high = ioHigh;
    double sum = ioSum;
    bool whole = ioWhole;
    int64_t kept = 0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double x = ioRun[i];
        if (!std::isfinite(x))
            continue;
        low = x < low ? x : low;
        high = x > high ? x : high;
        sum += x;
        if (whole && x != std::trunc(x))
            whole = false;
        ioRun[kept++] = x;
    }
    ioLow = low;
    ioHigh = high;
    ioSum = sum;
    ioWhole = whole;
    return kept;
}

SPackedGauge GaugePacked(const double* iValues, int64_t iCount, uint64_t iEmptyBits) {
    double low = zo_CAnalysisEngine::kNoLow;
    double high = zo_CAnalysisEngine::kNoHigh;
    double sum = 0.0;
    bool whole = true;
    const int64_t count = GaugeCounted(iValues, iCount, iEmptyBits, low, high, sum, whole);
    return SPackedGauge{low, high, sum, whole, count};
}

// Gauges a run of values that continues ioGauge's, in order, leaving its counted values at ioRun onwards.
void GaugeRunInPlace(double* ioRun, int64_t iCount, SPackedGauge& ioGauge) {
    double low = ioGauge.mLow;
    double high = ioGauge.mHigh;
    double sum = ioGauge.mSum;
    bool whole = ioGauge.mAllWhole;
    const int64_t kept = GaugeFiniteInPlace(ioRun, iCount, low, high, sum, whole);
    ioGauge = SPackedGauge{low, high, sum, whole, ioGauge.mCount + kept};
}

using CBlock = zo_UAnalysis::CBlock;
constexpr int64_t kBlock = zo_UAnalysis::kBlockValues;

CBlock BlockOf(const SPackedGauge& iGauge, const double* iCounted, double iShift) {
    CBlock block;
    if (iGauge.mCount == 0)
        return block;
    block.mLow = iGauge.mLow;
    block.mHigh = iGauge.mHigh;
    block.mSum = iGauge.mSum;
    block.mAllWhole = iGauge.mAllWhole;
    block.mCount = static_cast<int32_t>(iGauge.mCount);
    block.mSquares = zo_UAnalysis::SumSquaredDeviations(
        iCounted, iGauge.mCount, iGauge.mSum / static_cast<double>(iGauge.mCount), iShift, block.mShiftedSum);
    return block;
}

// Where a position's numbers are read: straight from the column's storage, from a formula column's kept
// numbers, or by runs of a formula column, case by case; any other column is read through its iterator, and
// its blocks are not kept.
enum EBlockedPath : int32_t { kIteratorPath = 0, kPackedPath = 1, kPreparedPath = 2, kRunPath = 3 };

struct SNumbers {
    EBlockedPath mPath = kIteratorPath;
    const double* mValues = nullptr;
    uint64_t mEmptyBits = 0;
    int64_t mCount = 0;
};

SNumbers LocateNumbers(zo_CCaseDataNode& ioSource, const zo_CAttributeReference& iReference,
                       zo_CCaseIterator& ioIterator) {
    const auto capacity = static_cast<int64_t>(std::max({0, ioSource.GetCaseCount(), ioIterator.GetCount()}));
    ioIterator.First();
    int64_t packedCount = 0;
    uint64_t emptyBits = 0;
    // A NaN is never counted, whatever its bits.
    const uint64_t nan = std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN());
    const auto formulaCases = static_cast<int32_t>(
        std::min<int64_t>(ioSource.GetCaseCount(), std::min<int64_t>(capacity, INT32_MAX)));
    if (const double* packed = ioIterator.GetPackedDoubles(packedCount, emptyBits))
        return SNumbers{kPackedPath, packed, emptyBits, std::min(packedCount, capacity)};
    if (!ioSource.HasAttributeFormula(iReference))
        return SNumbers{};
    if (formulaCases > 0)
        if (const double* computed = ioSource.GetPreparedCaseDoublesInPlace(0, formulaCases, iReference))
            return SNumbers{kPreparedPath, computed, nan, formulaCases};
    return SNumbers{kRunPath, nullptr, nan, std::max(0, formulaCases)};
}

// The numbers of the cases from iFirst over iCount, where they are kept or read into ioBuffer.
const double* CasesOf(zo_CCaseDataNode& ioSource, const zo_CAttributeReference& iReference,
                      const SNumbers& iNumbers, int64_t iFirst, int64_t iCount,
                      std::vector<double>& ioBuffer) {
    if (iNumbers.mValues)
        return iNumbers.mValues + iFirst;
    ioBuffer.resize(static_cast<size_t>(iCount));
    ioSource.GetCaseDoubles(static_cast<int32_t>(iFirst), static_cast<int32_t>(iCount), iReference,
                            ioBuffer.data());
    return ioBuffer.data();
}

// A block of values that all count, in order: the figures zo_UAnalysis::GaugeBlock gives them (the range
// started at the first value and at kNoLow agree for finite values).
CBlock BlockOfCounted(double* ioValues, int64_t iCount, double iShift) {
    SPackedGauge gauge;
    GaugeRunInPlace(ioValues, iCount, gauge);
    return BlockOf(gauge, ioValues, iShift);
}

// The first counted value of the cases (0 when none counts).
double FirstCounted(zo_CCaseDataNode& ioSource, const zo_CAttributeReference& iReference,
                    const SNumbers& iNumbers) {
    std::vector<double> buffer;
    for (int64_t first = 0; first < iNumbers.mCount; first += kBlock) {
        const int64_t length = std::min(kBlock, iNumbers.mCount - first);
        const double* values = CasesOf(ioSource, iReference, iNumbers, first, length, buffer);
        for (int64_t i = 0; i < length; ++i)
            if (IsCounted(values[i], iNumbers.mEmptyBits))
                return values[i];
    }
    return 0.0;
}

// The blocks of the record from block iBlock on, made again from its start case to the last case: every
// block but the last holds kBlock counted values; the cases that do not count belong to the block whose
// values follow them (or to the last).
void BlockCases(zo_CCaseDataNode& ioSource, const zo_CAttributeReference& iReference,
                const SNumbers& iNumbers, size_t iBlock, zo_CAnalysisEngine::CAttributeStats& ioStats) {
    const int64_t from = iBlock < ioStats.mBlockStarts.size() ? ioStats.mBlockStarts[iBlock] : 0;
    if (iBlock == 0)
        ioStats.mShift = FirstCounted(ioSource, iReference, iNumbers);
    const double shift = ioStats.mShift;
    ioStats.mBlocks.resize(iBlock);
    ioStats.mBlockStarts.resize(iBlock);
    std::vector<double> buffer;
    std::vector<double> counted(static_cast<size_t>(kBlock));
    int64_t kept = 0;
    int64_t start = from;
    for (int64_t first = from; first < iNumbers.mCount; first += kBlock) {
        const int64_t length = std::min(kBlock, iNumbers.mCount - first);
        const double* values = CasesOf(ioSource, iReference, iNumbers, first, length, buffer);
        if (kept == 0) {
            // A run whose every case counts is a block read where it is.
            const SPackedGauge gauge = GaugePacked(values, length, iNumbers.mEmptyBits);
            if (gauge.mCount == length && (length == kBlock || first + length == iNumbers.mCount)) {
                ioStats.mBlocks.push_back(BlockOf(gauge, values, shift));
                ioStats.mBlockStarts.push_back(first);
                start = first + length;
                continue;
            }
        }
        for (int64_t i = 0; i < length; ++i) {
            if (!IsCounted(values[i], iNumbers.mEmptyBits))
                continue;
            counted[static_cast<size_t>(kept++)] = values[i];
            if (kept == kBlock) {
                ioStats.mBlocks.push_back(BlockOfCounted(counted.data(), kept, shift));
                ioStats.mBlockStarts.push_back(start);
                start = first + i + 1;
                kept = 0;
            }
        }
    }
    if (kept > 0 || (start < iNumbers.mCount && ioStats.mBlocks.empty())) {
        ioStats.mBlocks.push_back(BlockOfCounted(counted.data(), kept, shift));
        ioStats.mBlockStarts.push_back(start);
    }
}

// Reads the record's stale blocks again. A block that still holds as many counted values stands for the
// same cases; one that does not makes the blocks from it on again.
void GaugeStaleBlocks(zo_CCaseDataNode& ioSource, const zo_CAttributeReference& iReference,
                      const SNumbers& iNumbers, zo_CAnalysisEngine::CAttributeStats& ioStats) {
    std::vector<int32_t>& stale = ioStats.mStaleBlocks;
    std::sort(stale.begin(), stale.end());
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    if (stale.empty())
        return;
    // A new first counted value shifts every block.
    if (!stale.empty() && stale.front() == 0 &&
        std::bit_cast<uint64_t>(FirstCounted(ioSource, iReference, iNumbers)) !=
            std::bit_cast<uint64_t>(ioStats.mShift)) {
        BlockCases(ioSource, iReference, iNumbers, 0, ioStats);
        stale.clear();
        return;
    }
    std::vector<double> buffer;
    std::vector<double> counted(static_cast<size_t>(kBlock));
    for (const int32_t index : stale) {
        const auto b = static_cast<size_t>(index);
        const bool last = b + 1 == ioStats.mBlocks.size();
        const int64_t first = ioStats.mBlockStarts[b];
        const int64_t end = last ? iNumbers.mCount : ioStats.mBlockStarts[b + 1];
        const double* values = CasesOf(ioSource, iReference, iNumbers, first, end - first, buffer);
        int64_t kept = 0;
        for (int64_t i = 0; i < end - first && kept <= kBlock; ++i) {
            if (IsCounted(values[i], iNumbers.mEmptyBits)) {
                if (kept < kBlock)
                    counted[static_cast<size_t>(kept)] = values[i];
                ++kept;
            }
        }
        if (last ? kept > kBlock : kept != kBlock) {
            BlockCases(ioSource, iReference, iNumbers, b, ioStats);
            break;
        }
        ioStats.mBlocks[b] = BlockOfCounted(counted.data(), kept, ioStats.mShift);
    }
    stale.clear();
}

// The blocks of a column read through its iterator, in order.
double BlockIteratedCases(zo_CCaseIterator& ioIterator, int64_t iCapacity, std::vector<CBlock>& oBlocks) {
    std::vector<double> counted(static_cast<size_t>(kBlock));
    oBlocks.clear();
    bool any = false;
    double shift = 0.0;
    int64_t kept = 0;
    int64_t seen = 0;
    for (ioIterator.First(); !ioIterator.IsDone() && seen < iCapacity; ioIterator.Next(), ++seen) {
        if (!ioIterator.IsNumber())
            continue;
        const double x = ioIterator.GetDouble();
        if (!std::isfinite(x))
            continue;
        if (!any) {
            any = true;
            shift = x;
        }
        counted[static_cast<size_t>(kept++)] = x;
        if (kept == kBlock) {
            oBlocks.push_back(BlockOfCounted(counted.data(), kept, shift));
            kept = 0;
        }
    }
    if (kept > 0)
        oBlocks.push_back(BlockOfCounted(counted.data(), kept, shift));
    return shift;
}

} // namespace

zo_CAnalysisEngine::zo_CAnalysisEngine(uint32_t iDocumentKey) : mDocumentKey(iDocumentKey) {}

zo_CAnalysisEngine::~zo_CAnalysisEngine() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CAnalysisEngine>(iDocumentKey);
}

void zo_CAnalysisEngine::GetRoleAttributeRef(int32_t iRole, zo_CAttributeReference& oReference) {
    GetAttributeRefAt(RoleToPosition(iRole), oReference);
}

void zo_CAnalysisEngine::GetAttributeRefAt(int32_t iPosition, zo_CAttributeReference& oReference) {
    ResolveReferences();
    if (HasAttributeAt(iPosition))
        oReference = mAttributeRefs[static_cast<size_t>(iPosition)];
    else
        oReference = zo_CAttributeReference();
}

void zo_CAnalysisEngine::GetRoleAttributeName(int32_t iRole, zan_CString& oName) {
    zo_CAttributeReference reference;
    GetRoleAttributeRef(iRole, reference);
    if (reference.IsResolved())
        reference.GetAttribute()->GetName(oName);
    else
        oName.Clear();
}

int32_t zo_CAnalysisEngine::GetCaseCount() const {
    return mSource ? mSource->GetCaseCount() : 0;
}

void zo_CAnalysisEngine::SetSource(zo_CCaseDataNode* iSource) {
    if (iSource == mSource)
        return;
    if (mSource)
        StopListeningToAll(mSource);
    mSource = iSource;
    if (mSource) {
        for (uint32_t code : kSourceCodes)
            ListenTo(mSource, code);
    }
    PrivFollowRoot();
    BroadcastCode(zo_kSourceAttached);
}

void zo_CAnalysisEngine::SetAttributeAt(int32_t iPosition, const zan_CString& iName) {
    if (!mSource || iPosition < 0)
        return;
    zo_CAttributeReference found;
    if (!mSource->FindAttribute(iName, found, true))
        return;
    SetAttributeRef(found, iPosition);
}

void zo_CAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                       const std::vector<bool>& /*iCategorical*/) {
    mAttributeRefs = iReferences;
    mAttributeStats.assign(mAttributeRefs.size(), CAttributeStats());
    PrivCountValid();
    UpdateRoleSwap();
}

void zo_CAnalysisEngine::SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference) {
    SetAttributeRef(iReference, RoleToPosition(iRole));
}

void zo_CAnalysisEngine::SetAttributeRef(const zo_CAttributeReference& iReference, int32_t iPosition) {
    if (iPosition < 0)
        return;
    PrivEnsurePosition(iPosition);
    mAttributeRefs[static_cast<size_t>(iPosition)] = iReference;
    mAttributeStats[static_cast<size_t>(iPosition)].Forget();
    PrivCountValid();
}

void zo_CAnalysisEngine::DropUnresolvableRefs() {
    for (size_t i = 0; i < mAttributeRefs.size(); ++i) {
        zo_CAttributeReference& reference = mAttributeRefs[i];
        if (!reference.IsResolved())
            continue;
        const bool held = mSource && mSource->HasAttribute(reference);
        if (!held || !reference.GetAttribute()->AsCaseAttribute()) {
            reference = zo_CAttributeReference();
            if (i < mAttributeStats.size())
                mAttributeStats[i].Forget();
        }
    }
    PrivCountValid();
}

void zo_CAnalysisEngine::SetCategoryEngine(int32_t /*iPosition*/, zo_CNominalAnalysisEngine* /*iEngine*/) {}

void zo_CAnalysisEngine::GetRange(int32_t iRole, double& oLow, double& oHigh, bool& oAllWhole) {
    zo_UAnalysis::CUnivariateSums sums;
    PrivComputeAttributeStats(iRole, sums, oAllWhole);
    if (sums.HasLowHigh()) {
        oLow = sums.mLow;
        oHigh = sums.mHigh;
    } else {
        oLow = kNoLow;
        oHigh = kNoHigh;
    }
}

bool zo_CAnalysisEngine::IsReady() {
    return mSource && mSource->HasRootSource();
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    if (IsFromRootOnly(ioNotification)) {
        if (code == zan_kNotifierDyingCode) {
            StopListeningToAll(mRoot);
            mRoot = nullptr;
        } else if (IsWholeColumnChange()) {
            InvalidateStats();
            BroadcastCode(zo_kCaseValuesChanged);
        }
        return;
    }
    if (code == zan_kNotifierDyingCode) {
        if (mSource && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mSource)) {
            StopListeningToAll(mSource);
            mSource = nullptr;
            PrivFollowRoot();
            InvalidateStats();
        }
        BroadcastCode(code);
        return;
    }
    if (code == zo_kSourceAttached || code == zo_kSourceChanged || code == zo_kSourceRemoved)
        PrivFollowRoot();
    if (IsStructural(code))
        PrivUnresolveAll();
    if (IsInBracket() && code != zan_kBracketEndCode) {
        // Inside a batch the statistics still follow every data change; references wait for its end.
        if (code == zo_kCaseValuesChanged && !IsWholeColumnChange())
            InvalidateStatsOfCases(ioNotification);
        else if (ChangesData(code))
            InvalidateStats();
        else if (code == zan_kBracketBeginCode)
            PrivMarkStatsStale();
        BroadcastCode(code);
        return;
    }
    if (IsStructural(code)) {
        ResolveReferences();
        InvalidateStats();
    } else if (code == zo_kCaseValuesChanged && !IsWholeColumnChange()) {
        InvalidateStatsOfCases(ioNotification);
    } else if (ChangesData(code)) {
        InvalidateStats();
    } else if (code == zo_kAttributeNameChanged) {
        ResolveReferences();
    } else if (code == zan_kBracketBeginCode) {
        PrivMarkStatsStale();
        BeginBracket();
        return;
    } else if (code == zan_kBracketEndCode) {
        PrivMarkStatsStale();
        ResolveReferences();
        if (!IsInBracket())
            BeginBracket();
        EndBracket();
    }
    BroadcastCode(code);
}

void zo_CAnalysisEngine::ResolveReferences() {
    if (!mSource)
        return;
    for (zo_CAttributeReference& reference : mAttributeRefs) {
        const bool was = reference.IsResolved();
        const bool found = mSource->ResolveAttribute(reference);
        if (!found || !reference.GetAttribute() || !reference.GetAttribute()->AsCaseAttribute())
            reference.Unresolve();
        const bool now = reference.IsResolved();
        if (now && !was)
            ++mValidRefCount;
        else if (was && !now)
            --mValidRefCount;
    }
}

void zo_CAnalysisEngine::ComputeAttributeStats(int32_t iRole, zo_UAnalysis::CUnivariateSums& oSums) {
    bool allWhole = true;
    PrivComputeAttributeStats(iRole, oSums, allWhole);
}

int32_t zo_CAnalysisEngine::GetFiniteValueCount(int32_t iRole) {
    zo_UAnalysis::CUnivariateSums sums;
    ComputeAttributeStats(iRole, sums);
    return sums.mCount;
}

void zo_CAnalysisEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    zan_CString().WriteTo(ioStream);
}

void zo_CAnalysisEngine::ReadLevel(zan_CReadStream& ioStream) {
    // An engine written before this level existed has none to read.
    if (ioStream.GetSink().GetReadableCount() == 0)
        return;
    zan_CString discarded;
    discarded.ReadFrom(ioStream);
}

void zo_CAnalysisEngine::InvalidateStats() {
    for (CAttributeStats& stats : mAttributeStats)
        stats.Forget();
}

[[gnu::hot]] void zo_CAnalysisEngine::InvalidateStatsOfCases(const zan_CNotification& iNotification) {
    const zo_CCaseDataNotification* change = zo_CCaseDataNotification::From(iNotification);
    if (!change || change->GetFirst() < 0 || change->GetCount() <= 0) {
        InvalidateStats();
        return;
    }
    const int64_t first = change->GetFirst();
    const int64_t last = first + change->GetCount() - 1;
    for (CAttributeStats& stats : mAttributeStats) {
        stats.mIsValid = false;
        if (stats.mBlockedCount < 0)
            continue;
        if (last >= stats.mBlockedCount || stats.mBlocks.empty()) {
            stats.Forget();
            continue;
        }
        const std::vector<int64_t>& starts = stats.mBlockStarts;
        const auto from =
            static_cast<int64_t>(std::upper_bound(starts.begin(), starts.end(), first) - starts.begin()) - 1;
        const auto to =
            static_cast<int64_t>(std::upper_bound(starts.begin(), starts.end(), last) - starts.begin()) - 1;
        // A change over many blocks costs what a whole computation costs.
        const auto blocks = static_cast<int64_t>(stats.mBlocks.size());
        if (from < 0 || static_cast<int64_t>(stats.mStaleBlocks.size()) + (to - from + 1) > blocks / 4 + 1) {
            stats.Forget();
            continue;
        }
        for (int64_t block = from; block <= to; ++block)
            stats.mStaleBlocks.push_back(static_cast<int32_t>(block));
    }
}

void zo_CAnalysisEngine::PrivMarkStatsStale() {
    for (CAttributeStats& stats : mAttributeStats)
        stats.mIsValid = false;
}

[[gnu::hot]] bool zo_CAnalysisEngine::IsWholeColumnChange() const {
    const zo_CAttrFormulaRegistry* registry = mSource ? mSource->GetFormulaRegistry() : nullptr;
    return registry && registry->HasAnyAggregate();
}

[[gnu::hot]] bool zo_CAnalysisEngine::IsFromRootOnly(const zan_CNotification& iNotification) const {
    return mRoot && mRoot != mSource && iNotification.GetSender() == static_cast<zan_MNotifier*>(mRoot);
}

void zo_CAnalysisEngine::PrivFollowRoot() {
    zo_CCaseDataNode* root = mSource ? mSource->GetRootSource(nullptr) : nullptr;
    if (root == mSource)
        root = nullptr;
    if (root == mRoot)
        return;
    if (mRoot)
        StopListeningToAll(mRoot);
    mRoot = root;
    if (mRoot) {
        for (uint32_t code : kRootCodes)
            ListenTo(mRoot, code);
    }
}

void zo_CAnalysisEngine::ListenToCaseRuns() {
    ListenTo(mSource, zo_kCaseRunsInserted);
    ListenTo(mSource, zo_kCaseRunsRemoved);
}

[[gnu::hot]] bool zo_CAnalysisEngine::ReceiveCaseRunsAsOne(zan_CNotification& ioNotification) {
    const uint32_t perRun = zo_CCaseRunsNotification::PerRunCodeOf(ioNotification.GetCode());
    if (perRun == 0)
        return false;
    const auto* runs = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
    zo_CCaseDataNotification whole(perRun, runs ? runs->GetFirst() : 0, runs ? runs->GetCount() : 0);
    whole.SetSender(ioNotification.GetSender());
    Receive(whole);
    return true;
}

bool zo_CAnalysisEngine::ResolveCopy(const zo_CAttributeReference& iReference,
                                     zo_CAttributeReference& oCopy) const {
    oCopy = iReference;
    if (!mSource)
        return false;
    oCopy.Unresolve();
    if (!mSource->ResolveAttribute(oCopy) || !oCopy.GetAttribute()) {
        oCopy.Unresolve();
        return false;
    }
    return true;
}

void zo_CAnalysisEngine::PrivEnsurePosition(int32_t iPosition) {
    const auto size = static_cast<size_t>(iPosition) + 1;
    if (mAttributeRefs.size() < size)
        mAttributeRefs.resize(size);
    if (mAttributeStats.size() < size)
        mAttributeStats.resize(size);
}

void zo_CAnalysisEngine::PrivComputeAttributeStats(int32_t iRole, zo_UAnalysis::CUnivariateSums& oSums,
                                                   bool& oAllWhole) {
    const int32_t position = RoleToPosition(iRole);
    if (position < 0) {
        oSums.Clear();
        oAllWhole = true;
        return;
    }
    PrivEnsurePosition(position);
    CAttributeStats& cached = mAttributeStats[static_cast<size_t>(position)];
    if (cached.mIsValid) {
        oSums = cached.mSums;
        oAllWhole = cached.mAllWhole;
        return;
    }
    zo_UAnalysis::CUnivariateSums sums;
    bool allWhole = true;
    zo_CAttributeReference reference = mAttributeRefs[static_cast<size_t>(position)];
    bool valid = false;
    if (IsReady() && mSource->ResolveAttribute(reference) && reference.GetAttribute()) {
        if (std::unique_ptr<zo_CCaseIterator> iterator = mSource->NewValueIterator(reference)) {
            const SNumbers numbers = LocateNumbers(*mSource, reference, *iterator);
            if (numbers.mPath == kIteratorPath) {
                cached.Forget();
                const auto capacity =
                    static_cast<int64_t>(std::max({0, mSource->GetCaseCount(), iterator->GetCount()}));
                const double shift = BlockIteratedCases(*iterator, capacity, cached.mBlocks);
                (void)zo_UAnalysis::JoinBlocks(cached.mBlocks.data(), cached.mBlocks.size(), shift, sums,
                                               allWhole);
                cached.mBlocks.clear();
            } else {
                // The kept blocks stand while they are of the same cases of the same attribute, read the
                // same way; then only the stale ones are read again.
                if (cached.mBlockedCount != numbers.mCount ||
                    cached.mBlockedCases != mSource->GetCaseCount() || cached.mBlockedPath != numbers.mPath ||
                    cached.mBlockedAttribute != reference.GetAttribute()) {
                    cached.Forget();
                    BlockCases(*mSource, reference, numbers, 0, cached);
                } else {
                    GaugeStaleBlocks(*mSource, reference, numbers, cached);
                }
                cached.mBlockedCount = numbers.mCount;
                cached.mBlockedCases = mSource->GetCaseCount();
                cached.mBlockedPath = numbers.mPath;
                cached.mBlockedAttribute = reference.GetAttribute();
                (void)zo_UAnalysis::JoinBlocks(cached.mBlocks.data(), cached.mBlocks.size(), cached.mShift,
                                               sums, allWhole);
            }
        }
        valid = true;
    } else {
        cached.Forget();
    }
    cached.mSums = sums;
    cached.mAllWhole = allWhole;
    cached.mIsValid = valid;
    oSums = sums;
    oAllWhole = allWhole;
}

void zo_CAnalysisEngine::PrivUnresolveAll() {
    for (zo_CAttributeReference& reference : mAttributeRefs)
        reference.Unresolve();
    mValidRefCount = 0;
}

void zo_CAnalysisEngine::PrivCountValid() {
    mValidRefCount = 0;
    for (const zo_CAttributeReference& reference : mAttributeRefs)
        mValidRefCount += reference.IsResolved() ? 1 : 0;
}
