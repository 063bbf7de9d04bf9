// Shared steps of the built-in functions: value tests, guarded argument runs, sums and quantiles.
#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// The run of IsFractional numbers from iNumbers on, copied to oRun when it is given; with kFinite, *ioFinite
// is cleared when one of the run is infinite.
template <bool kCopy, bool kFinite = false>
int32_t FractionalRunOf(const double* iNumbers, int32_t iCount, double* oRun, bool* ioFinite = nullptr) {
    int32_t k = 0;
    bool finite = true;
#if defined(__SSE2__)
    // Four at a time: ordered, and not a whole number below 2^31 in magnitude (its truncation to 32 bits
    // and back gives it again).
    const __m128d limit = _mm_set1_pd(2147483648.0);
    const __m128d largest = _mm_set1_pd(std::numeric_limits<double>::max());
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    __m128d bounded = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    const auto fractional = [&](__m128d iX) {
        const __m128d size = _mm_and_pd(iX, magnitude);
        if constexpr (kFinite)
            bounded = _mm_and_pd(bounded, _mm_cmple_pd(size, largest));
        const __m128d small = _mm_cmplt_pd(size, limit);
        const __m128d whole = _mm_cmpeq_pd(iX, _mm_cvtepi32_pd(_mm_cvttpd_epi32(iX)));
        return _mm_andnot_pd(_mm_and_pd(small, whole), _mm_cmpord_pd(iX, iX));
    };
    for (; k + 4 <= iCount; k += 4) {
        const __m128d low = _mm_loadu_pd(iNumbers + k);
        const __m128d high = _mm_loadu_pd(iNumbers + k + 2);
        if (_mm_movemask_pd(_mm_and_pd(fractional(low), fractional(high))) != 3)
            break;
        if constexpr (kCopy) {
            _mm_storeu_pd(oRun + k, low);
            _mm_storeu_pd(oRun + k + 2, high);
        }
    }
    // The four that ended the run were tested too, so a number just past it may clear the flag.
    if constexpr (kFinite)
        finite = _mm_movemask_pd(bounded) == 3;
#endif
    for (; k < iCount && zo_UFunctionLibrary::IsFractional(iNumbers[k]); ++k) {
        if constexpr (kCopy)
            oRun[k] = iNumbers[k];
        if constexpr (kFinite)
            finite = finite && std::isfinite(iNumbers[k]);
    }
    if constexpr (kFinite)
        *ioFinite = *ioFinite && finite;
    return k;
}

} // namespace

int32_t zo_UFunctionLibrary::FractionalRun(const double* iNumbers, int32_t iCount) {
    return FractionalRunOf<false>(iNumbers, iCount, nullptr);
}

int32_t zo_UFunctionLibrary::CopyFractionalRun(const double* iNumbers, int32_t iCount, double* oRun) {
    return FractionalRunOf<true>(iNumbers, iCount, oRun);
}

int32_t zo_UFunctionLibrary::CopyFractionalRun(const double* iNumbers, int32_t iCount, double* oRun,
                                               bool& ioFinite) {
    return FractionalRunOf<true, true>(iNumbers, iCount, oRun, &ioFinite);
}

int32_t zo_UFunctionLibrary::StoreFractionalRun(const zo_CCaseRange& iRange, int32_t iFirstCase,
                                                const double* iNumbers, int32_t iCount) {
    if (double* room = iRange.ClaimNumbers(iFirstCase, iCount)) {
        const int32_t n = CopyFractionalRun(iNumbers, iCount, room);
        iRange.CommitNumbers(iFirstCase, n);
        return n;
    }
    const int32_t n = FractionalRun(iNumbers, iCount);
    iRange.SetNumbers(iFirstCase, n, iNumbers);
    return n;
}

void zo_UFunctionLibrary::AddNumber(zo_CAttributeValue& ioResult, const zo_CAttributeValue& iValue) {
    if (IsError(ioResult))
        return;
    if (IsError(iValue)) {
        ioResult = iValue;
        return;
    }
    if (!ioResult.IsNumber() || !iValue.IsNumber()) {
        ioResult.SetDouble(zo_TypeErrorValue());
        return;
    }
    ioResult.SetDouble(ioResult.GetDouble() + iValue.GetDouble());
}

bool zo_UFunctionLibrary::Contains(const zo_CCaseRange& iRange, int32_t iCase) {
    if (!iRange.HasList())
        return iCase >= 0 && iCase < GetCaseCount(iRange);
    int32_t low = 0;
    int32_t high = iRange.GetCount();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (iRange.GetCase(middle) < iCase)
            low = middle + 1;
        else
            high = middle;
    }
    return low < iRange.GetCount() && iRange.GetCase(low) == iCase;
}

zo_CSummaryResultCache* zo_UFunctionLibrary::GetWholeColumnCache(const zo_CCaseRange& iRange,
                                                                 int32_t iArgument, int32_t& oIdentifier) {
    const zo_SAggregateContext& context = iRange.GetContext();
    oIdentifier = -1;
    if (iRange.HasList() || !context.mNamespace || !context.mArguments || iArgument < 0 ||
        iArgument >= context.mArgCount)
        return nullptr;
    oIdentifier = zo_PlainIdentifierOf(context.mArguments[iArgument]);
    return oIdentifier >= 0 ? &context.mNamespace->GetData()->mResultCache : nullptr;
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

[[nodiscard]] bool HasAvx() {
    static const bool sAvx = __builtin_cpu_supports("avx");
    return sAvx;
}

// The three running sums as the lanes 0 .. 2 of one vector, four numbers at a time: number k adds (x, d, d ×
// d) to them in one step, the same operations on the same operands as one number at a time. Lane 3 is not
// used. The numbers left over are for the caller.
[[gnu::target("avx")]] int32_t AddQuadsWithDeviations(double& ioSum, const double* iNumbers, int32_t iCount,
                                                      double iMean, double& ioDeviations, double& ioSquares) {
    __m256d sums = _mm256_setr_pd(ioSum, ioDeviations, ioSquares, 0.0);
    const __m256d mean = _mm256_set1_pd(iMean);
    int32_t k = 0;
    for (; k + 4 <= iCount; k += 4) {
        const __m256d x = _mm256_loadu_pd(iNumbers + k);
        const __m256d d = _mm256_sub_pd(x, mean);
        const __m256d q = _mm256_mul_pd(d, d);
        // (x0, d0, x2, d2), (x1, d1, x3, d3), (q0, q0, q2, q2), (q1, q1, q3, q3).
        const __m256d xdEven = _mm256_unpacklo_pd(x, d);
        const __m256d xdOdd = _mm256_unpackhi_pd(x, d);
        const __m256d qEven = _mm256_unpacklo_pd(q, q);
        const __m256d qOdd = _mm256_unpackhi_pd(q, q);
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(xdEven, qEven, 0x20));
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(xdOdd, qOdd, 0x20));
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(xdEven, qEven, 0x31));
        sums = _mm256_add_pd(sums, _mm256_permute2f128_pd(xdOdd, qOdd, 0x31));
    }
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, sums);
    ioSum = lanes[0];
    ioDeviations = lanes[1];
    ioSquares = lanes[2];
    return k;
}

// The deviations' and squares' running sums as the two lanes of one pair, four numbers at a time, as
// AddQuadsWithDeviations adds them; the numbers left over are for the caller.
[[gnu::target("avx")]] int32_t AddQuadsOfDeviations(const double* iNumbers, int32_t iCount, double iMean,
                                                    double& ioDeviations, double& ioSquares) {
    __m128d sums = _mm_setr_pd(ioDeviations, ioSquares);
    const __m256d mean = _mm256_set1_pd(iMean);
    int32_t k = 0;
    for (; k + 4 <= iCount; k += 4) {
        const __m256d d = _mm256_sub_pd(_mm256_loadu_pd(iNumbers + k), mean);
        const __m256d q = _mm256_mul_pd(d, d);
        // (d0, q0, d2, q2) and (d1, q1, d3, q3).
        const __m256d even = _mm256_unpacklo_pd(d, q);
        const __m256d odd = _mm256_unpackhi_pd(d, q);
        sums = _mm_add_pd(sums, _mm256_castpd256_pd128(even));
        sums = _mm_add_pd(sums, _mm256_castpd256_pd128(odd));
        sums = _mm_add_pd(sums, _mm256_extractf128_pd(even, 1));
        sums = _mm_add_pd(sums, _mm256_extractf128_pd(odd, 1));
    }
    alignas(16) double lanes[2];
    _mm_store_pd(lanes, sums);
    ioDeviations = lanes[0];
    ioSquares = lanes[1];
    return k;
}

} // namespace
#endif

double zo_UFunctionLibrary::AddInOrder(double iStart, const double* iNumbers, int32_t iCount) {
    // Out of line, so that the running sum stays in a register whatever the caller's sum may alias.
    double sum = iStart;
    for (int32_t k = 0; k < iCount; ++k)
        sum += iNumbers[k];
    return sum;
}

void zo_UFunctionLibrary::AddDeviationsInOrder(const double* iNumbers, int32_t iCount, double iMean,
                                               double& ioDeviations, double& ioSquares) {
    double deviations = ioDeviations;
    double squares = ioSquares;
    int32_t k = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx())
        k = AddQuadsOfDeviations(iNumbers, iCount, iMean, deviations, squares);
#endif
    for (; k < iCount; ++k) {
        const double d = iNumbers[k] - iMean;
        deviations += d;
        squares += d * d;
    }
    ioDeviations = deviations;
    ioSquares = squares;
}

double zo_UFunctionLibrary::AddInOrderWithDeviations(double iStart, const double* iNumbers, int32_t iCount,
                                                     double iMean, double& ioDeviations, double& ioSquares) {
    // Three independent running sums: the pass costs about what the sum alone does.
    double sum = iStart;
    double deviations = ioDeviations;
    double squares = ioSquares;
    int32_t k = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx())
        k = AddQuadsWithDeviations(sum, iNumbers, iCount, iMean, deviations, squares);
#endif
    for (; k < iCount; ++k) {
        const double x = iNumbers[k];
        sum += x;
        const double d = x - iMean;
        deviations += d;
        squares += d * d;
    }
    ioDeviations = deviations;
    ioSquares = squares;
    return sum;
}

zo_UFunctionLibrary::SUnivariateSums
zo_UFunctionLibrary::ComputeUnivariateSums(const std::vector<double>& iValues) {
    double sum = 0.0;
    for (double x : iValues)
        sum += x;
    return ComputeUnivariateSums(iValues, sum);
}

zo_UFunctionLibrary::SUnivariateSums
zo_UFunctionLibrary::ComputeUnivariateSums(const std::vector<double>& iValues, double iSum) {
    SUnivariateSums sums;
    sums.mSum = iSum;
    sums.mCount = static_cast<int32_t>(iValues.size());
    sums.mSquares = std::nan("");
    if (sums.mCount > 0) {
        sums.mMean = sums.mSum / sums.mCount;
        double deviations = 0.0;
        double squares = 0.0;
        for (double x : iValues) {
            const double d = x - sums.mMean;
            deviations += d;
            squares += d * d;
        }
        sums.mSquares = squares - deviations * deviations / sums.mCount;
    }
    return sums;
}

zo_UFunctionLibrary::SBivariateSums zo_UFunctionLibrary::ComputeBivariateSums(const std::vector<double>& iX,
                                                                              const std::vector<double>& iY) {
    SBivariateSums sums;
    sums.mX = ComputeUnivariateSums(iX);
    sums.mY = ComputeUnivariateSums(iY);
    double cross = 0.0;
    for (size_t i = 0; i < iX.size(); ++i)
        cross += (iX[i] - sums.mX.mMean) * (iY[i] - sums.mY.mMean);
    sums.mCrossProducts = cross;
    return sums;
}

namespace {

// The rank for the product p × n of a proportion and the count: k + 0.5 (the mean of x(k) and x(k + 1))
// when the product is the whole number k, else the next whole number.
double RankOfProduct(int32_t iCount, double iProduct) {
    const double t = iProduct + 0.5;
    const double rank = t - std::trunc(t) == 0.5 ? t : std::round(t);
    return std::min(std::max(rank, 1.0), static_cast<double>(iCount));
}

} // namespace

double zo_UFunctionLibrary::GetQuantileRank(int32_t iCount, double iP) {
    if (iP <= 0)
        return 1.0;
    if (iP >= 1)
        return iCount;
    return RankOfProduct(iCount, iP * iCount);
}

double zo_UFunctionLibrary::GetPercentileRank(int32_t iCount, double iPercent) {
    if (iPercent <= 0)
        return 1.0;
    if (iPercent >= 100)
        return iCount;
    double product = iPercent * iCount / 100;
    const double whole = std::round(product);
    if (std::abs(product - whole) <= 4 * std::numeric_limits<double>::epsilon() * std::max(whole, 1.0))
        product = whole;
    return RankOfProduct(iCount, product);
}

double zo_QuantileOfSorted(std::vector<double>& ioValues, double iP) {
    return zo_QuantileAtRank(ioValues,
                             zo_UFunctionLibrary::GetQuantileRank(static_cast<int32_t>(ioValues.size()), iP));
}

double zo_QuantileAtRank(std::vector<double>& ioValues, double iRank) {
    const int32_t n = static_cast<int32_t>(ioValues.size());
    const auto k = static_cast<int32_t>(iRank);
    const auto at = ioValues.begin() + (k - 1);
    std::nth_element(ioValues.begin(), at, ioValues.end());
    if (iRank - k < 0.5 || k >= n)
        return *at;
    const double next = *std::min_element(at + 1, ioValues.end());
    return (*at + next) * 0.5;
}
