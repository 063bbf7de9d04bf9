// Base of the aggregates computed from the count, mean and squared deviations of the numbers in range.
#include "zo_CSpreadFunction.h"

#include "app/data/zo_ErrorValues.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <emmintrin.h>

namespace {

/// The count, sum and mean of one piece of numbers less a shift, and their squared deviations.
struct SPiece {
    int32_t mCount = 0;
    double mSum = 0.0;
    double mMean = 0.0;
    double mSquares = 0.0;
};

/// The lanes of four pairs added in a fixed order.
double Total(__m128d iA, __m128d iB, __m128d iC, __m128d iD) {
    const __m128d pairs = _mm_add_pd(_mm_add_pd(iA, iB), _mm_add_pd(iC, iD));
    return _mm_cvtsd_f64(_mm_add_sd(pairs, _mm_unpackhi_pd(pairs, pairs)));
}

/// Two passes over a piece small enough to stay in the cache, each in eight interleaved sums so that the
/// additions do not wait on one another. The numbers less the shift have a mean near zero, which the sums
/// keep to more digits than a mean far from it.
SPiece PieceOf(const double* iNumbers, int32_t iCount, double iShift) {
    const __m128d shift = _mm_set1_pd(iShift);
    __m128d a = _mm_setzero_pd(), b = a, c = a, d = a;
    int32_t k = 0;
    for (; k + 8 <= iCount; k += 8) {
        a = _mm_add_pd(a, _mm_sub_pd(_mm_loadu_pd(iNumbers + k), shift));
        b = _mm_add_pd(b, _mm_sub_pd(_mm_loadu_pd(iNumbers + k + 2), shift));
        c = _mm_add_pd(c, _mm_sub_pd(_mm_loadu_pd(iNumbers + k + 4), shift));
        d = _mm_add_pd(d, _mm_sub_pd(_mm_loadu_pd(iNumbers + k + 6), shift));
    }
    double sum = Total(a, b, c, d);
    for (int32_t j = k; j < iCount; ++j)
        sum += iNumbers[j] - iShift;
    const double mean = sum / iCount;
    // The deviations are taken from the rounded mean; the correction below takes out its rounding.
    const __m128d centre = _mm_set1_pd(iShift + mean);
    __m128d da = _mm_setzero_pd(), db = da, dc = da, dd = da;
    __m128d sa = _mm_setzero_pd(), sb = sa, sc = sa, sd = sa;
    for (k = 0; k + 8 <= iCount; k += 8) {
        const __m128d xa = _mm_sub_pd(_mm_loadu_pd(iNumbers + k), centre);
        const __m128d xb = _mm_sub_pd(_mm_loadu_pd(iNumbers + k + 2), centre);
        const __m128d xc = _mm_sub_pd(_mm_loadu_pd(iNumbers + k + 4), centre);
        const __m128d xd = _mm_sub_pd(_mm_loadu_pd(iNumbers + k + 6), centre);
        da = _mm_add_pd(da, xa);
        db = _mm_add_pd(db, xb);
        dc = _mm_add_pd(dc, xc);
        dd = _mm_add_pd(dd, xd);
        sa = _mm_add_pd(sa, _mm_mul_pd(xa, xa));
        sb = _mm_add_pd(sb, _mm_mul_pd(xb, xb));
        sc = _mm_add_pd(sc, _mm_mul_pd(xc, xc));
        sd = _mm_add_pd(sd, _mm_mul_pd(xd, xd));
    }
    double deviations = Total(da, db, dc, dd);
    double squares = Total(sa, sb, sc, sd);
    for (int32_t j = k; j < iCount; ++j) {
        const double x = iNumbers[j] - (iShift + mean);
        deviations += x;
        squares += x * x;
    }
    return {iCount, sum, mean, squares - deviations * deviations / iCount};
}

/// Whether any of the numbers is a NaN.
bool AnyNaN(const double* iNumbers, int32_t iCount) {
    __m128d a = _mm_setzero_pd(), b = a;
    int32_t k = 0;
    for (; k + 4 <= iCount; k += 4) {
        const __m128d x = _mm_loadu_pd(iNumbers + k);
        const __m128d y = _mm_loadu_pd(iNumbers + k + 2);
        a = _mm_or_pd(a, _mm_cmpunord_pd(x, x));
        b = _mm_or_pd(b, _mm_cmpunord_pd(y, y));
    }
    bool found = _mm_movemask_pd(_mm_or_pd(a, b)) != 0;
    for (; k < iCount; ++k)
        found = found || std::isnan(iNumbers[k]);
    return found;
}

/// The running count, sum, mean and squared deviations of numbers added in order. They are taken in pieces
/// of kPiece numbers counted from the first, in place where a piece lies whole in what is added and copied
/// together otherwise, so that the sums depend only on the numbers and their order. A full piece is merged
/// only once a number follows it: no more numbers than one piece are summed in list order, one pass for the
/// sum and one for the deviations, as a list is.
class CSpreadSums {
public:
    void Add(const double* iNumbers, int32_t iCount) {
        constexpr int32_t kPiece = zo_CSpreadFunction::kPiece;
        while (iCount > 0) {
            PrivMergeFull();
            if (mFill == 0 && mCount > 0 && iCount >= kPiece) {
                PrivMerge(PieceOf(iNumbers, kPiece, mShift));
                iNumbers += kPiece;
                iCount -= kPiece;
                continue;
            }
            const int32_t taken = std::min(iCount, kPiece - mFill);
            std::memcpy(mPiece + mFill, iNumbers, static_cast<size_t>(taken) * sizeof(double));
            mFill += taken;
            iNumbers += taken;
            iCount -= taken;
        }
    }

    /// Add, unless a number is a NaN: then nothing is added and the answer is false. A whole piece in place
    /// is looked through for NaNs only when its sum is one.
    bool AddUnlessNaN(const double* iNumbers, int32_t iCount) {
        PrivMergeFull();
        if (mFill == 0 && mCount > 0 && iCount == zo_CSpreadFunction::kPiece) {
            const SPiece piece = PieceOf(iNumbers, iCount, mShift);
            if (std::isnan(piece.mSum) && AnyNaN(iNumbers, iCount))
                return false;
            PrivMerge(piece);
            return true;
        }
        if (AnyNaN(iNumbers, iCount))
            return false;
        Add(iNumbers, iCount);
        return true;
    }

    [[nodiscard]] zo_UFunctionLibrary::SUnivariateSums Finish() {
        if (mCount == 0)
            return zo_UFunctionLibrary::ComputeUnivariateSums(std::vector<double>(mPiece, mPiece + mFill));
        if (mFill > 0)
            PrivMerge(PieceOf(mPiece, mFill, mShift));
        mFill = 0;
        zo_UFunctionLibrary::SUnivariateSums sums;
        sums.mCount = mCount;
        sums.mMean = mShift + mMean;
        sums.mSum = sums.mMean * mCount;
        // A number that is not finite leaves the sums so.
        sums.mSquares = std::isfinite(mSum) && std::isfinite(sums.mMean)
                            ? mSquares
                            : std::numeric_limits<double>::quiet_NaN();
        return sums;
    }

private:
    void PrivMergeFull() {
        if (mFill == zo_CSpreadFunction::kPiece) {
            // Every piece is shifted by the first number.
            if (mCount == 0)
                mShift = mPiece[0];
            mFill = 0;
            PrivMerge(PieceOf(mPiece, zo_CSpreadFunction::kPiece, mShift));
        }
    }

    // Merges a piece into the running sums (Chan, Golub and LeVeque).
    void PrivMerge(const SPiece& iPiece) {
        mSum += iPiece.mSum;
        if (mCount == 0) {
            mMean = iPiece.mMean;
            mSquares = iPiece.mSquares;
        } else {
            const double count = mCount;
            const double total = count + iPiece.mCount;
            const double delta = iPiece.mMean - mMean;
            mMean += delta * (iPiece.mCount / total);
            mSquares += iPiece.mSquares + delta * delta * (count * iPiece.mCount / total);
        }
        mCount += iPiece.mCount;
    }

    double mPiece[zo_CSpreadFunction::kPiece];
    int32_t mFill = 0;
    int32_t mCount = 0;
    double mShift = 0.0;
    // Of the numbers less the shift.
    double mSum = 0.0;
    double mMean = 0.0;
    double mSquares = 0.0;
};

} // namespace

void zo_CSpreadFunction::Accumulate(const zo_CCaseRange& iRange) {
    CSpreadSums sums;
    zo_CAttributeValue failure;
    zo_UFunctionLibrary::ForEachArgumentNumberRunTrying(
        iRange, 0,
        // A piece with a NaN is refused before any of it is taken.
        [&sums](int32_t, const double* iNumbers, int32_t iCount) {
            return sums.AddUnlessNaN(iNumbers, iCount);
        },
        [&sums](int32_t, const double* iNumbers, int32_t iCount) {
            sums.Add(iNumbers, iCount);
            return true;
        },
        [&sums, &failure](int32_t, const zo_CAttributeValue& iValue) {
            double x = 0.0;
            if (zo_UFunctionLibrary::GetNumber(iValue, x)) {
                sums.Add(&x, 1);
                return true;
            }
            if (iValue.IsEmpty())
                return true;
            if (zo_UFunctionLibrary::IsError(iValue))
                failure = iValue;
            else
                failure.SetDouble(zo_TypeErrorValue());
            return false;
        },
        mResult, mParameter);
    const zo_UFunctionLibrary::SUnivariateSums totals = sums.Finish();
    if (!failure.IsEmpty())
        mResult = failure;
    else if (totals.mCount == 0)
        mResult.SetDouble(zo_EvaluationErrorValue());
    else
        mResult.SetDouble(ComputeFromSums(totals));
}
