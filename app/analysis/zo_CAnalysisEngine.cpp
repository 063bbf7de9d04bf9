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

#include <bit>
#include <cmath>
#include <limits>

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
    mAttributeStats[static_cast<size_t>(iPosition)].mIsValid = false;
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
                mAttributeStats[i].mIsValid = false;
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

void zo_CAnalysisEngine::Receive(zan_CNotification& ioNotification) {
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
        if (ChangesData(code) || code == zan_kBracketBeginCode)
            InvalidateStats();
        BroadcastCode(code);
        return;
    }
    if (IsStructural(code)) {
        ResolveReferences();
        InvalidateStats();
    } else if (ChangesData(code)) {
        InvalidateStats();
    } else if (code == zo_kAttributeNameChanged) {
        ResolveReferences();
    } else if (code == zan_kBracketBeginCode) {
        InvalidateStats();
        BeginBracket();
        return;
    } else if (code == zan_kBracketEndCode) {
        InvalidateStats();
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
        stats.mIsValid = false;
}

bool zo_CAnalysisEngine::IsWholeColumnChange() const {
    const zo_CAttrFormulaRegistry* registry = mSource ? mSource->GetFormulaRegistry() : nullptr;
    return registry && registry->HasAnyAggregate();
}

bool zo_CAnalysisEngine::IsFromRootOnly(const zan_CNotification& iNotification) const {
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

bool zo_CAnalysisEngine::ReceiveCaseRunsAsOne(zan_CNotification& ioNotification) {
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
        std::unique_ptr<zo_CCaseIterator> iterator = mSource->NewValueIterator(reference);
        if (iterator) {
            // One buffer serves every engine, so that a million values do not map fresh pages each time;
            // a computation that starts inside another (through a formula) takes its own.
            static std::vector<double> sShared;
            static bool sSharedInUse = false;
            std::vector<double> own;
            const bool shared = !sSharedInUse;
            std::vector<double>& values = shared ? sShared : own;
            sSharedInUse = sSharedInUse || shared;
            struct SRelease {
                bool mShared;
                ~SRelease() {
                    if (mShared)
                        sSharedInUse = false;
                }
            } release{shared};
            const auto capacity =
                static_cast<size_t>(std::max({0, mSource->GetCaseCount(), iterator->GetCount()}));
            if (values.size() < capacity)
                values.resize(capacity);
            double* stored = values.data();
            const double* kept = stored;
            size_t n = 0;
            double low = kNoLow;
            double high = kNoHigh;
            double sum = 0.0;
            auto take = [&](double x) {
                if (!std::isfinite(x))
                    return;
                low = x < low ? x : low;
                high = x > high ? x : high;
                sum += x;
                if (allWhole && x != std::trunc(x))
                    allWhole = false;
                stored[n++] = x;
            };
            // Numbers read where they are kept, and read there again for the squared deviations when every
            // value counts; only otherwise are the values gathered.
            const auto gaugeInPlace = [&](const double* iNumbers, int64_t iCount, uint64_t iEmptyBits) {
                const SPackedGauge gauge = GaugePacked(iNumbers, iCount, iEmptyBits);
                low = gauge.mLow;
                high = gauge.mHigh;
                sum = gauge.mSum;
                allWhole = gauge.mAllWhole;
                n = static_cast<size_t>(gauge.mCount);
                if (gauge.mCount == iCount) {
                    kept = iNumbers;
                } else {
                    size_t next = 0;
                    for (int64_t i = 0; i < iCount; ++i) {
                        if (IsCounted(iNumbers[i], iEmptyBits))
                            stored[next++] = iNumbers[i];
                    }
                }
            };
            iterator->First();
            int64_t packedCount = 0;
            uint64_t emptyBits = 0;
            const double* computed = nullptr;
            const auto formulaCases = static_cast<int32_t>(std::min<int64_t>(
                mSource->GetCaseCount(), static_cast<int64_t>(std::min<size_t>(capacity, INT32_MAX))));
            if (const double* packed = iterator->GetPackedDoubles(packedCount, emptyBits)) {
                // A column of plain doubles is read straight from its storage.
                gaugeInPlace(packed, std::min<int64_t>(packedCount, static_cast<int64_t>(capacity)),
                             emptyBits);
            } else if (mSource->HasAttributeFormula(reference) && formulaCases > 0 &&
                       (computed = mSource->GetPreparedCaseDoublesInPlace(0, formulaCases, reference))) {
                // A formula column that keeps its numbers is computed and then read where they are; a NaN is
                // never counted, whatever its bits.
                gaugeInPlace(computed, formulaCases,
                             std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN()));
            } else if (mSource->HasAttributeFormula(reference)) {
                // Any other formula column reads faster by runs of cases than through its iterator; each run
                // is read straight to where its counted values are kept.
                constexpr int32_t kRun = 4096;
                const auto count = static_cast<int32_t>(std::min<size_t>(capacity, INT32_MAX));
                SPackedGauge gauge;
                for (int32_t first = 0; first < mSource->GetCaseCount() && first < count; first += kRun) {
                    const int32_t length = std::min({kRun, mSource->GetCaseCount() - first, count - first});
                    double* run = stored + gauge.mCount;
                    mSource->GetCaseDoubles(first, length, reference, run);
                    GaugeRunInPlace(run, length, gauge);
                }
                low = gauge.mLow;
                high = gauge.mHigh;
                sum = gauge.mSum;
                allWhole = gauge.mAllWhole;
                n = static_cast<size_t>(gauge.mCount);
            } else {
                for (; !iterator->IsDone() && n < capacity; iterator->Next()) {
                    if (iterator->IsNumber())
                        take(iterator->GetDouble());
                }
            }
            if (n > 0) {
                sums.SetCountAndSum(static_cast<int32_t>(n), sum);
                sums.SetLowHigh(low, high);
                sums.SetSumOfSquares(zo_UAnalysis::SumSquaredDeviations(kept, static_cast<int64_t>(n),
                                                                        sum / static_cast<double>(n)));
            }
        }
        valid = true;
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
