// The engine of two paired numeric attributes: lines, residuals, sums and passes over the pairs.
#include "zo_CBivariateAE.h"

#include "zo_CFunctionEvaluator.h"
#include "zo_CLinearEvaluator.h"
#include "zo_CNominalAnalysisEngine.h"
#include "zo_AnalysisCodes.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseIterator.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Fits lines to and passes over the pairs of x (role 0) and y (role 1) of a source's cases.
// Results are built on demand in layers: pairs, then sums over them, then the line, residual sums
// and median line, each kept until PrivDropCaches clears them together. When every case holds a
// finite pair and the source can lend its columns, sums and line residuals are read from those
// columns and no pair list is built. The passes hand values to a function object; the residual
// variants wrap the caller's function in one that replaces y by y minus the fitted value.
double ValueOf(const zo_CCaseIterator& iIterator) {
    return iIterator.IsNumber() ? iIterator.GetDouble() : zo_UAnalysis::kMissing;
}

/** The median of g sorted values from position s, read through the accessor. */
template <class Get> double MedianOf(size_t iStart, size_t iCount, Get iGet) {
    // For 5 values from position 10 the middle is position 12; for 4 values positions 11 and 12
    // are averaged. The count must be at least 1, since zero would read the position before the
    // start.
    const size_t half = iStart + iCount / 2;
    if (iCount % 2 == 1)
        return iGet(half);
    return 0.5 * (iGet(half - 1) + iGet(half));
}

/**
 * The range of the residuals y - (slope * x + intercept) of the pairs, as CGetMaxAndMinResidualsFunc::Take
 * folds them in order (NaNs skipped, a tie taken). The lanes fold the same way; only a range ending at
 * zero depends on the order (the last zero's sign), and is folded again in order.
 */
void RangeOfResiduals(const double* iXs, const double* iYs, size_t iCount, double iSlope, double iIntercept,
                      zo_CBivariateAE::CGetMaxAndMinResidualsFunc& ioRange, double& ioMin, double& ioMax) {
    // Shared by the lanes, their tail and the plain loop at the end, so each knows where to go on.
    // The range object must be built over the same two variables as ioMin and ioMax, as the plain
    // loop returns its result only through it.
    size_t i = 0;
#if defined(__SSE2__)
    // The incoming range is kept, because the fold in order has to begin again from it.
    const double startMin = ioMin;
    const double startMax = ioMax;
    const __m128d slope = _mm_set1_pd(iSlope);
    const __m128d intercept = _mm_set1_pd(iIntercept);
    __m128d low[2] = {_mm_set1_pd(startMin), _mm_set1_pd(startMin)};
    __m128d high[2] = {_mm_set1_pd(startMax), _mm_set1_pd(startMax)};
    // Four pairs a step, two in each of two independent accumulators; up to three pairs are left
    // for the tail.
    for (; i + 4 <= iCount; i += 4)
        for (size_t k = 0; k < 2; ++k) {
            const __m128d x = _mm_loadu_pd(iXs + i + 2 * k);
            const __m128d r =
                _mm_sub_pd(_mm_loadu_pd(iYs + i + 2 * k), _mm_add_pd(_mm_mul_pd(slope, x), intercept));
            // A comparison with NaN gives an empty mask, so a NaN residual leaves the lane as it
            // was, while an equal one replaces it.
            const __m128d below = _mm_cmple_pd(r, low[k]);
            low[k] = _mm_or_pd(_mm_and_pd(below, r), _mm_andnot_pd(below, low[k]));
            const __m128d above = _mm_cmpge_pd(r, high[k]);
            high[k] = _mm_or_pd(_mm_and_pd(above, r), _mm_andnot_pd(above, high[k]));
        }
    double lanes[8];
    _mm_storeu_pd(lanes, low[0]);
    _mm_storeu_pd(lanes + 2, low[1]);
    _mm_storeu_pd(lanes + 4, high[0]);
    _mm_storeu_pd(lanes + 6, high[1]);
    for (size_t k = 0; k < 4; ++k) {
        // The order of merging lanes cannot change a nonzero end, as equal nonzero doubles are the
        // same value.
        ioMin = std::min(ioMin, lanes[k]);
        ioMax = std::max(ioMax, lanes[4 + k]);
    }
    for (size_t k = i; k < iCount; ++k)
        ioRange.Take(iYs[k] - (iSlope * iXs[k] + iIntercept));
    // Negative zero also compares equal to 0.0, so an end of either sign of zero leads to the
    // second fold.
    if (ioMin != 0.0 && ioMax != 0.0)
        return;
    ioMin = startMin;
    ioMax = startMax;
    i = 0;
#endif
    // Without SSE2 this is the only pass; with it, the loop is reached only after a range ending
    // at zero, from the first pair again.
    for (; i < iCount; ++i)
        ioRange.Take(iYs[i] - (iSlope * iXs[i] + iIntercept));
}

} // namespace

// Function objects.

void zo_CBivariateAE::CComputeSums::operator()(double iX, double iY, int32_t /*iCategory*/,
                                               int32_t /*iReserved*/, int32_t iCase, bool /*iSelected*/) {
    // Only NaN is refused; an infinite coordinate is kept, so readers that need finite pairs must
    // test for themselves. The three lists grow together and share one index.
    if (std::isnan(iX) || std::isnan(iY))
        return;
    mX.push_back(iX);
    mY.push_back(iY);
    mCases.push_back(iCase);
}

void zo_CBivariateAE::CComputeSums::AddToSums(zo_UAnalysis::CBivariateSums& ioSums) const {
    ioSums.Fill(mX.data(), mY.data(), static_cast<int64_t>(mX.size()));
    // The bounds are blanked after the fill, so these sums cannot be used for the range of x or y.
    ioSums.mX.mLow = ioSums.mX.mHigh = ioSums.mY.mLow = ioSums.mY.mHigh = zo_UAnalysis::kMissing;
}

zo_CBivariateAE::CSumSquaredResiduals::CSumSquaredResiduals(double iSlope, double iIntercept, int32_t& oCount,
                                                            double& oSum)
    : mSlope(iSlope), mIntercept(iIntercept), mCount(oCount), mSum(oSum) {
    // The count and sum belong to the caller and are zeroed here, so each pass needs a new object.
    mCount = 0;
    mSum = 0.0;
}

void zo_CBivariateAE::CSumSquaredResiduals::operator()(double iX, double iY, int32_t, int32_t, int32_t,
                                                       bool) {
    if (std::isnan(iX) || std::isnan(iY))
        return;
    // The sign is the reverse of the other residuals here, which squaring hides: with slope 2,
    // intercept 1 and the pair (3, 5) it is 7 - 5 = 2 and adds 4.
    const double residual = mSlope * iX + mIntercept - iY;
    ++mCount;
    mSum += residual * residual;
}

void zo_CBivariateAE::CGetMaxAndMinResidualsFunc::operator()(double iValue, int32_t, int32_t, int32_t, bool) {
    Take(iValue);
}

// The target is called without a null test, so whoever builds this must have made one, as
// DoToEachResidual does.
zo_CBivariateAE::CPassResidualsFunc::CPassResidualsFunc(double iSlope, double iIntercept,
                                                        zo_CFormula* iFormula,
                                                        zo_UAnalysis::CDoToEachValueFunc* iTarget)
    : mEvaluator(NewEvaluator(iSlope, iIntercept, iFormula)), mTarget(iTarget) {}

// The target gets y minus the fitted value as its single value; x is dropped, while category, case
// and selection go through unchanged.
void zo_CBivariateAE::CPassResidualsFunc::operator()(double iX, double iY, int32_t iCategory,
                                                     int32_t iReserved, int32_t iCase, bool iSelected) {
    (*mTarget)(iY - mEvaluator->Evaluate(iX), iCategory, iReserved, iCase, iSelected);
}

zo_CBivariateAE::CPassPairedResidualsFunc::CPassPairedResidualsFunc(
    double iSlope, double iIntercept, zo_CFormula* iFormula, zo_UAnalysis::CDoToEachPairedValueFunc* iTarget)
    : mEvaluator(NewEvaluator(iSlope, iIntercept, iFormula)), mTarget(iTarget) {}

// The target sees the residual in the place of y: for slope 2 and intercept 1 the pair (3, 5)
// arrives as (3, -2).
void zo_CBivariateAE::CPassPairedResidualsFunc::operator()(double iX, double iY, int32_t iCategory,
                                                           int32_t iReserved, int32_t iCase, bool iSelected) {
    (*mTarget)(iX, iY - mEvaluator->Evaluate(iX), iCategory, iReserved, iCase, iSelected);
}

zo_CBivariateAE::CPassTestPairedResidualsFunc::CPassTestPairedResidualsFunc(
    double iSlope, double iIntercept, zo_CFormula* iFormula, zo_UAnalysis::CTestEachPairedValueFunc* iTarget)
    : mEvaluator(NewEvaluator(iSlope, iIntercept, iFormula)), mTarget(iTarget) {}

// The target's answer is returned as it is, so a true ends the walk of TestEachPairedValue at that
// case.
bool zo_CBivariateAE::CPassTestPairedResidualsFunc::operator()(double iX, double iY, int32_t iCase,
                                                               bool iSelected) {
    return (*mTarget)(iX, iY - mEvaluator->Evaluate(iX), iCase, iSelected);
}

// The engine.

zo_CBivariateAE::zo_CBivariateAE(uint32_t iDocumentKey)
    : zo_CAnalysisEngine(iDocumentKey), mDataVersion(PrivNextDataVersion()) {}

// Counting up before returning makes 1 the first number given out.
uint64_t zo_CBivariateAE::PrivNextDataVersion() {
    // Numbered across every engine, so that no two versions of any engines' data share a number.
    static uint64_t sVersions = 0;
    return ++sVersions;
}

// The legend engine is not deleted here, only no longer listened to.
zo_CBivariateAE::~zo_CBivariateAE() {
    PrivForgetLegendEngine();
}

std::unique_ptr<zo_CAnalysisEngine> zo_CBivariateAE::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CBivariateAE>(iDocumentKey);
}

// A formula takes precedence, and the slope and intercept are then ignored. The caller owns the
// evaluator and can call Evaluate at once, because it is prepared here.
std::unique_ptr<zo_CEvaluator> zo_CBivariateAE::NewEvaluator(double iSlope, double iIntercept,
                                                             zo_CFormula* iFormula) {
    std::unique_ptr<zo_CEvaluator> evaluator;
    if (iFormula)
        evaluator = std::make_unique<zo_CFunctionEvaluator>(iFormula);
    else
        evaluator = std::make_unique<zo_CLinearEvaluator>(iSlope, iIntercept);
    evaluator->Prepare();
    return evaluator;
}

// The caches are dropped even when the node is already the source and the base changes nothing.
void zo_CBivariateAE::SetSource(zo_CCaseDataNode* iSource) {
    zo_CAnalysisEngine::SetSource(iSource);
    PrivDropCaches();
}

void zo_CBivariateAE::SetAttributeAt(int32_t iPosition, const zan_CString& iName) {
    zo_CAnalysisEngine::SetAttributeAt(iPosition, iName);
    PrivDropCaches();
}

// The drop follows the base call here and in the other setters, so anything computed while the
// references were changing is discarded as well.
void zo_CBivariateAE::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                    const std::vector<bool>& iCategorical) {
    zo_CAnalysisEngine::SetAttributes(iReferences, iCategorical);
    PrivDropCaches();
}

void zo_CBivariateAE::SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference) {
    zo_CAnalysisEngine::SetRoleAttributeRef(iRole, iReference);
    PrivDropCaches();
}

void zo_CBivariateAE::SetAttributeRef(const zo_CAttributeReference& iReference, int32_t iPosition) {
    zo_CAnalysisEngine::SetAttributeRef(iReference, iPosition);
    PrivDropCaches();
}

// Only position 2 is taken, and setting the same engine again keeps the caches. The engine
// supplies categories; the legend's numeric values come separately, from the attribute of role 4.
void zo_CBivariateAE::SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) {
    if (iPosition != 2 || iEngine == mLegendEngine)
        return;
    // This must come before the new pointer is stored, because it uses the old one to know whom to
    // stop listening to.
    PrivForgetLegendEngine();
    mLegendEngine = iEngine;
    if (mLegendEngine) {
        // The dying code is needed as much as the two change codes: on it Receive clears the
        // pointer, which would otherwise dangle.
        ListenTo(*mLegendEngine, zo_kEngineChangedCode);
        ListenTo(*mLegendEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
        ListenTo(*mLegendEngine, zan_kNotifierDyingCode);
    }
    // The pairs do not depend on the legend, but the drop also renews the data version.
    PrivDropCaches();
}

// Both x and y must be resolved besides what the base asks. The references are taken as they
// stand, so the walks call ResolveReferences first.
bool zo_CBivariateAE::IsReady() {
    if (!zo_CAnalysisEngine::IsReady())
        return false;
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    GetRoleAttributeRef(0, x);
    GetRoleAttributeRef(1, y);
    return x.IsResolved() && y.IsResolved();
}

bool zo_CBivariateAE::HasLegendCategories() {
    return mLegendEngine && !mLegendEngine->HasNoCategories();
}

void zo_CBivariateAE::Receive(zan_CNotification& ioNotification) {
    // The pairs, sums and lines do not depend on which cases are selected, and a bracket alone changes
    // nothing.
    const uint32_t code = ioNotification.GetCode();
    // Any other code, known or not, costs a new computation at the next read. Selection can be
    // left out because the passes read it from the source each time and it is not stored with the
    // pairs.
    if (code != zo_kSelectionChanged && code != zan_kBracketBeginCode && code != zan_kBracketEndCode)
        PrivDropCaches();
    // The sender is compared as a zan_MNotifier because the engine's address can differ from that
    // of its notifier base. A dying source does not match and goes on to the base, which forgets
    // it.
    if (ioNotification.GetCode() == zan_kNotifierDyingCode && mLegendEngine &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mLegendEngine)) {
        PrivForgetLegendEngine();
        BroadcastCode(zo_kEngineChangedCode);
        return;
    }
    zo_CAnalysisEngine::Receive(ioNotification);
}

// A record can change the locked intercept, so nothing computed before it may survive, and
// followers are told once the caches are dropped.
void zo_CBivariateAE::Read(zan_CReadStream& ioStream) {
    zo_CAnalysisEngine::Read(ioStream);
    PrivDropCaches();
    BroadcastCode(zo_kEngineChangedCode);
}

// The roles passed in are ignored: the line is that of role 1 on role 0. Both results are kMissing
// when there are fewer than two pairs or, with a free intercept, when all x are equal.
void zo_CBivariateAE::GetLeastSquaresLine(int32_t /*iXRole*/, int32_t /*iYRole*/, double& oSlope,
                                          double& oIntercept) {
    if (!mLineValid) {
        const zo_UAnalysis::CBivariateSums& sums = PrivSums();
        mLineSlope = zo_UAnalysis::kMissing;
        mLineIntercept = zo_UAnalysis::kMissing;
        if (sums.GetCount() > 1) {
            if (mInterceptLocked) {
                // Through the origin the slope divides by the sum of squares of x itself.
                const double squares = sums.mX.mSumOfSquares + sums.mX.GetMean() * sums.mX.mSum;
                if (squares != 0.0)
                    sums.GetSlopeThroughOrigin(mLineSlope);
                // A locked intercept is 0 even when all x are 0 and the slope stays kMissing.
                mLineIntercept = 0.0;
            } else if (sums.mX.mSumOfSquares != 0.0) {
                (void)sums.GetLeastSquaresLine(mLineSlope, mLineIntercept);
            }
        }
        // Set for a line that could not be found too, so the failure is remembered until the data
        // or the lock change.
        mLineValid = true;
    }
    oSlope = mLineSlope;
    oIntercept = mLineIntercept;
}

// Answers are found again by exact equality of slope and intercept. The list is emptied by
// PrivDropCaches, so an answer cannot outlive its pairs.
double zo_CBivariateAE::GetSumOfSquaredResiduals(int32_t /*iXRole*/, int32_t /*iYRole*/, double iSlope,
                                                 double iIntercept) {
    // The texts ask again about the same few lines on every refresh: the last answers are kept with the
    // pairs.
    for (const SResidualSum& kept : mResidualSums)
        if (kept.mSlope == iSlope && kept.mIntercept == iIntercept)
            return kept.mSum;
    int32_t count = 0;
    double sum = 0.0;
    CSumSquaredResiduals squares(iSlope, iIntercept, count, sum);
    const double* xs = nullptr;
    const double* ys = nullptr;
    int32_t cases = 0;
    // Columns are lent only when every case holds a finite pair, so the position in the column is
    // also the case number.
    if (PrivColumnsInPlace(xs, ys, cases)) {
        for (int32_t i = 0; i < cases; ++i)
            squares(xs[i], ys[i], 0, 0, i, false);
    } else {
        const CComputeSums& pairs = PrivPairs();
        for (size_t i = 0; i < pairs.mX.size(); ++i)
            squares(pairs.mX[i], pairs.mY[i], 0, 0, pairs.mCases[i], false);
    }
    // No pairs gives kMissing rather than 0, which would read as a perfect fit.
    const double result = count == 0 ? zo_UAnalysis::kMissing : sum;
    // The list is short and bounded: the oldest answer leaves first, whether or not it was asked
    // for again.
    if (mResidualSums.size() >= kKeptResidualSums)
        mResidualSums.erase(mResidualSums.begin());
    mResidualSums.push_back({iSlope, iIntercept, result});
    return result;
}

// Sorts the pairs by x, cuts them into three groups and takes the median x and median y of each.
// The slope joins the outer two points, and the line is then moved a third of the way towards the
// middle one. The points are appended to oPoints, which is not cleared.
void zo_CBivariateAE::GetMedianMedianLine(int32_t /*iXRole*/, int32_t /*iYRole*/, double& oSlope,
                                          double& oIntercept, std::vector<CPair>* oPoints) {
    if (!mMedianValid) {
        mMedianSlope = zo_UAnalysis::kMissing;
        mMedianIntercept = zo_UAnalysis::kMissing;
        mMedianPoints.clear();
        const CComputeSums& stash = PrivPairs();
        const size_t m = stash.mX.size();
        // With fewer than three pairs a third would be empty and have no median.
        if (GetCaseCount() >= 3 && m > 2) {
            std::vector<CPair> pairs(m);
            for (size_t i = 0; i < m; ++i)
                pairs[i] = {stash.mX[i], stash.mY[i]};
            std::sort(pairs.begin(), pairs.end(),
                      [](const CPair& iA, const CPair& iB) { return iA.first < iB.first; });
            // The outer groups are equal and the middle one takes the remainder: 8 pairs split
            // into 2, 4, 2 and 10 pairs into 3, 4, 3.
            const size_t k = m / 3;
            const size_t starts[3] = {0, k, m - k};
            const size_t sizes[3] = {k, m - 2 * k, k};
            for (int g = 0; g < 3; ++g) {
                const auto begin = pairs.begin() + static_cast<std::ptrdiff_t>(starts[g]);
                const auto end = begin + static_cast<std::ptrdiff_t>(sizes[g]);
                // The median x has to be read now, while the group is still in x order; the sort
                // by y below destroys that order, though only within this group.
                const double x = MedianOf(starts[g], sizes[g], [&](size_t i) { return pairs[i].first; });
                std::sort(begin, end, [](const CPair& iA, const CPair& iB) { return iA.second < iB.second; });
                const double y = MedianOf(starts[g], sizes[g], [&](size_t i) { return pairs[i].second; });
                mMedianPoints.emplace_back(x, y);
            }
            const auto& [xL, yL] = mMedianPoints[0];
            const auto& [xM, yM] = mMedianPoints[1];
            const auto& [xR, yR] = mMedianPoints[2];
            // Outer points with the same x give no slope; the line stays kMissing while the three
            // points are still kept.
            if (xR != xL) {
                mMedianSlope = (yR - yL) / (xR - xL);
                // The height of the outer line at the middle x. For the points (1, 2), (2, 6), (3,
                // 4) the slope is 1 and p is 3; a third of the gap to 6 gives 4, and the intercept
                // is 4 - 1 * 2 = 2.
                const double p = yL + mMedianSlope * (xM - xL);
                mMedianIntercept = p + (yM - p) * 0.3333333333333333 - mMedianSlope * xM;
            }
        }
        mMedianValid = true;
    }
    oSlope = mMedianSlope;
    oIntercept = mMedianIntercept;
    if (oPoints)
        oPoints->insert(oPoints->end(), mMedianPoints.begin(), mMedianPoints.end());
}

// At least 1, so that without an engine or categories the cases still form one group, in line with
// category 0 from GetLegendCategoryOfCase.
int32_t zo_CBivariateAE::GetLegendCategoryCount() {
    return mLegendEngine ? std::max(1, mLegendEngine->GetCategoryCount()) : 1;
}

int32_t zo_CBivariateAE::GetLegendCategoryOfCase(int32_t iCase) const {
    return mLegendEngine ? mLegendEngine->GetCaseCategory(iCase) : 0;
}

// Asks for the attribute of role 4, not for the legend engine; one can be there without the other.
bool zo_CBivariateAE::HasLegendAttribute() {
    zo_CAttributeReference legend;
    GetRoleAttributeRef(4, legend);
    return legend.IsResolved();
}

void zo_CBivariateAE::ComputeSums(zo_UAnalysis::CBivariateSums& ioSums) {
    ioSums = PrivSums();
}

double zo_CBivariateAE::GetSumOfSquaredDeviations(int32_t iRole) {
    // x and y deviate about the means of the pairs the lines are fitted to: a case missing the other value
    // counts for neither. Pairs holding an infinity have no finite sums, and the role's finite values serve.
    if (iRole == 0 || iRole == 1) {
        const zo_UAnalysis::CBivariateSums& pairs = PrivSums();
        // With x of 1, 2, 3 and no y for the third case, x deviates about 1.5 and the result is
        // 0.5, not the 2 that all three values would give.
        const double squares = iRole == 0 ? pairs.mX.mSumOfSquares : pairs.mY.mSumOfSquares;
        if (pairs.GetCount() > 0 && std::isfinite(squares))
            return squares;
    }
    // Other roles come here directly, and x and y when there are no pairs or their sum is not
    // finite.
    zo_UAnalysis::CUnivariateSums sums;
    ComputeAttributeStats(iRole, sums);
    return sums.mSumOfSquares;
}

// Without a usable residual the results stay inverted, with oMin the largest double and oMax its
// negative, so a caller can tell an empty range by oMin > oMax.
void zo_CBivariateAE::GetMinAndMaxResiduals(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                            double& oMin, double& oMax) {
    oMin = std::numeric_limits<double>::max();
    oMax = -std::numeric_limits<double>::max();
    // Works on the two results directly, so they must hold their starting values before it is
    // used.
    CGetMaxAndMinResidualsFunc range(oMin, oMax);
    const double* xs = nullptr;
    const double* ys = nullptr;
    int32_t cases = 0;
    if (!iFormula && PrivColumnsInPlace(xs, ys, cases)) {
        RangeOfResiduals(xs, ys, static_cast<size_t>(cases), iSlope, iIntercept, range, oMin, oMax);
        return;
    }
    // A pair with a NaN coordinate has a NaN residual, which the range skips: the kept pairs serve.
    const CComputeSums& pairs = PrivPairs();
    if (!iFormula) {
        // The line's residuals as its evaluator computes them, without a call per pair.
        RangeOfResiduals(pairs.mX.data(), pairs.mY.data(), pairs.mX.size(), iSlope, iIntercept, range, oMin,
                         oMax);
        return;
    }
    const std::unique_ptr<zo_CEvaluator> evaluator = NewEvaluator(iSlope, iIntercept, iFormula);
    for (size_t i = 0; i < pairs.mX.size(); ++i)
        range(pairs.mY[i] - evaluator->Evaluate(pairs.mX[i]), 0, 0, pairs.mCases[i], false);
}

// Reads the attribute itself and not the kept pairs, so a case without the other coordinate is
// still passed on. Even so, x and y must both be resolved, whatever the role, because IsReady asks
// for them.
void zo_CBivariateAE::DoToEachValue(int32_t iRole, zo_UAnalysis::CDoToEachValueFunc& iFunc) {
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return;
    zo_CAttributeReference reference;
    GetRoleAttributeRef(iRole, reference);
    if (!reference.IsResolved())
        return;
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source->GetSelection();
    std::unique_ptr<zo_CCaseIterator> iterator = source->NewValueIterator(reference);
    if (!iterator)
        return;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        const double value = ValueOf(*iterator);
        // Infinities are left out here along with missing values, unlike in the kept pairs.
        if (!std::isfinite(value))
            continue;
        const int32_t c = iterator->GetIndex();
        iFunc(value, 0, 0, c, selection && selection->Contains(c));
    }
}

namespace {

/// Whether each case of an increasing run of cases is selected: the selection's runs are stepped through
/// as the cases pass them, and searched only when a case lies many runs ahead.
class CSelectionCursor {
public:
    // An empty selection is treated like none. The run iterator needs a set to refer to in either
    // case, hence the shared empty one.
    explicit CSelectionCursor(const zan_CRunSet* iSelection)
        : mSelection(iSelection != nullptr && !iSelection->IsEmpty() ? iSelection : nullptr),
          mRuns(mSelection != nullptr ? *mSelection : kNoRuns) {
        if (mSelection != nullptr)
            PrivTake(mRuns.First());
    }
    // Cases must be asked in increasing order, as the cursor does not go back. With runs 2 to 4
    // and 10 to 11, case 3 lies in the first run; case 7 moves on to the second and, being below
    // 10, is not selected.
    bool IsSelected(int32_t iCase) {
        if (mSelection == nullptr)
            return false;
        if (mSearching)
            return PrivSearch(iCase);
        for (int step = 0; iCase >= mEnd; ++step) {
            // After eight steps for one case, or with no valid run left, the cursor changes to
            // searching and stays with it for the rest of the walk.
            if (step == kSteps || !mRuns.IsValid()) {
                mSearching = true;
                return PrivSearch(iCase);
            }
            PrivTake(mRuns.Next());
        }
        return iCase >= mFirst;
    }

private:
    static constexpr int kSteps = 8;
    static inline const zan_CRunSet kNoRuns;

    void PrivTake(const zan_CRunSet::SRun& iRun) {
        mFirst = iRun.mFirst;
        // The end is computed in 64 bits, so a run reaching the largest case number does not
        // overflow.
        mEnd = std::int64_t{iRun.mFirst} + iRun.mCount;
    }
    // mNext is the selected case found by the last search, and it is searched again only once the
    // cases have passed it: with mNext at 40, cases 20 to 39 are answered by comparison alone. The
    // lowest integer as its start forces the first search.
    bool PrivSearch(int32_t iCase) {
        if (mNext != mSelection->GetEndValue() && mNext < iCase)
            mNext = mSelection->FirstFrom(iCase);
        return mNext != mSelection->GetEndValue() && mNext == iCase;
    }

    const zan_CRunSet* mSelection;
    zan_CRunSetRunIterator mRuns;
    std::int64_t mFirst = 0;
    std::int64_t mEnd = 0;
    bool mSearching = false;
    int32_t mNext = INT32_MIN;
};

/// The legend engine's case table, read as GetCaseCategory reads it: category 0 without an engine or a
/// table, -1 past the table.
class CLegendTable {
public:
    // The table is fetched once and held by pointer, so an object is meant for one walk, during
    // which the legend engine has to stay alive.
    explicit CLegendTable(zo_CNominalAnalysisEngine* iEngine)
        : mTable(iEngine ? &iEngine->GetCaseCategories() : nullptr) {}
    [[nodiscard]] int32_t CategoryOf(int32_t iCase) const {
        if (!mTable || mTable->empty())
            return 0;
        return iCase >= 0 && static_cast<size_t>(iCase) < mTable->size()
                   ? (*mTable)[static_cast<size_t>(iCase)]
                   : -1;
    }

private:
    const zo_CNominalAnalysisEngine::CCaseTable* mTable;
};

} // namespace

// Visits, in case order, each case that has both an x and a y. A value that is present but NaN is
// visited too, which the kept pairs leave out, so visitors must expect NaN.
template <class Visit> void zo_CBivariateAE::PrivWalkPairs(bool iWithLegend, Visit iVisit) {
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return;
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    zo_CAttributeReference legend;
    GetRoleAttributeRef(0, x);
    GetRoleAttributeRef(1, y);
    if (iWithLegend)
        GetRoleAttributeRef(4, legend);
    zo_CCaseDataNode* source = GetSource();
    // The iterators are only made to learn whether the source can read the attributes; the values
    // are read in blocks below.
    if (!source->NewValueIterator(x) || !source->NewValueIterator(y))
        return;
    // A legend that cannot be read does not stop the walk: the pairs are visited with kMissing as
    // their third value.
    const bool withLegend = iWithLegend && legend.IsResolved() && source->NewValueIterator(legend);
    CSelectionCursor selected(source->GetSelection());
    // Read in blocks. Only a case without a value reads NaN besides an empty or NaN value, so the case's
    // presence is asked only where a NaN was read.
    const auto present = [&](double iValue, int32_t iCase, const zo_CAttributeReference& iReference) {
        return !std::isnan(iValue) || source->IsValidCaseValue(iCase, iReference);
    };
    const int32_t count = source->GetCaseCount();
    constexpr int32_t kBlock = 4096;
    std::vector<double> xs(kBlock);
    std::vector<double> ys(kBlock);
    std::vector<double> zs(withLegend ? kBlock : 0);
    for (int32_t first = 0; first < count; first += kBlock) {
        // The last block is shorter: 10000 cases are read as 4096, 4096 and 1808.
        const int32_t n = std::min(kBlock, count - first);
        source->GetCaseDoubles(first, n, x, xs.data());
        source->GetCaseDoubles(first, n, y, ys.data());
        if (withLegend)
            source->GetCaseDoubles(first, n, legend, zs.data());
        for (int32_t i = 0; i < n; ++i) {
            const auto at = static_cast<size_t>(i);
            const int32_t c = first + i;
            if (!present(xs[at], c, x) || !present(ys[at], c, y))
                continue;
            const double z = withLegend && present(zs[at], c, legend) ? zs[at] : zo_UAnalysis::kMissing;
            iVisit(xs[at], ys[at], z, c, selected.IsSelected(c));
        }
    }
}

// The function gets the category from the legend engine's table; the legend attribute is not read.
void zo_CBivariateAE::DoToEachPairedValue(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc) {
    const CLegendTable legend(mLegendEngine);
    PrivWalkPairs(false, [&](double iX, double iY, double, int32_t iCase, bool iSelected) {
        iFunc(iX, iY, legend.CategoryOf(iCase), 0, iCase, iSelected);
    });
}

void zo_CBivariateAE::DoToEachTripletValue(zo_UAnalysis::CDoToEachTripletValueFunc& iFunc) {
    if (!HasLegendAttribute())
        return;
    PrivWalkPairs(true, [&](double iX, double iY, double iZ, int32_t iCase, bool iSelected) {
        iFunc(iX, iY, iZ, iCase, iSelected);
    });
}

// The reference is to the cache itself and holds only until the caches are dropped and the pairs
// walked again. An engine that is not ready returns early, so that no empty list is marked as
// valid.
const zo_CBivariateAE::CComputeSums& zo_CBivariateAE::GetKeptPairs() {
    static const CComputeSums kNone;
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return kNone;
    return PrivPairs();
}

// Gives what DoToEachPairedValue gives, less the pairs with a NaN, without reading x and y again.
// The function must not make the engine rebuild its pairs, because the loop runs over the cached
// lists.
void zo_CBivariateAE::DoToEachKeptPair(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc) {
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return;
    const CComputeSums& pairs = PrivPairs();
    CSelectionCursor selected(GetSource()->GetSelection());
    const CLegendTable legend(mLegendEngine);
    for (size_t i = 0; i < pairs.mX.size(); ++i) {
        const int32_t c = pairs.mCases[i];
        iFunc(pairs.mX[i], pairs.mY[i], legend.CategoryOf(c), 0, c, selected.IsSelected(c));
    }
}

void zo_CBivariateAE::DoToEachKeptTriplet(zo_UAnalysis::CDoToEachTripletValueFunc& iFunc) {
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0 || !HasLegendAttribute())
        return;
    zo_CAttributeReference legend;
    GetRoleAttributeRef(4, legend);
    const CComputeSums& pairs = PrivPairs();
    zo_CCaseDataNode* source = GetSource();
    const int32_t count = source->GetCaseCount();
    CSelectionCursor selected(source->GetSelection());
    // The legend values are read in blocks of cases as the pairs reach them.
    constexpr int32_t kBlock = 4096;
    std::vector<double> zs(kBlock);
    // An empty block contains no case, so the first pair causes the first read.
    int32_t blockFirst = 0;
    int32_t blockCount = 0;
    for (size_t i = 0; i < pairs.mX.size(); ++i) {
        const int32_t c = pairs.mCases[i];
        if (c < blockFirst || c >= blockFirst + blockCount) {
            // A block begins at the case that needed it, not at a multiple of the size, so long
            // gaps between pairs are not read: case 5000 loads cases 5000 to 9095, or up to the
            // last case.
            blockFirst = c;
            blockCount = std::min(kBlock, count - c);
            source->GetCaseDoubles(blockFirst, blockCount, legend, zs.data());
        }
        iFunc(pairs.mX[i], pairs.mY[i], zs[static_cast<size_t>(c - blockFirst)], c, selected.IsSelected(c));
    }
}

// Returns the first case the function accepts, in case order, or -1 when there is none or the
// engine is not ready.
int32_t zo_CBivariateAE::TestEachPairedValue(zo_UAnalysis::CTestEachPairedValueFunc& iFunc) {
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return -1;
    const CComputeSums& pairs = PrivPairs();
    const zan_CRunSet* selection = GetSource()->GetSelection();
    const bool anySelected = selection && !selection->IsEmpty();
    for (size_t i = 0; i < pairs.mX.size(); ++i) {
        const double x = pairs.mX[i];
        const double y = pairs.mY[i];
        // Kept pairs can hold infinities, which the test function is not shown.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        const int32_t c = pairs.mCases[i];
        if (iFunc(x, y, c, anySelected && selection->Contains(c)))
            return c;
    }
    return -1;
}

// Goes through the walk over the source, so the function may receive a NaN residual for a case
// whose value is NaN.
void zo_CBivariateAE::DoToEachResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                       zo_UAnalysis::CDoToEachValueFunc* iFunc) {
    if (!iFunc)
        return;
    CPassResidualsFunc pass(iSlope, iIntercept, iFormula, iFunc);
    DoToEachPairedValue(pass);
}

void zo_CBivariateAE::DoToEachPairedResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                             zo_UAnalysis::CDoToEachPairedValueFunc* iFunc) {
    if (!iFunc)
        return;
    CPassPairedResidualsFunc pass(iSlope, iIntercept, iFormula, iFunc);
    DoToEachPairedValue(pass);
}

// The y of each kept triplet is replaced by its residual, while x and the legend value pass
// unchanged. The local object owns the evaluator and only refers to the target, so both last for
// this one pass.
void zo_CBivariateAE::DoToEachKeptTripletResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                                  zo_UAnalysis::CDoToEachTripletValueFunc& iFunc) {
    class CPass final : public zo_UAnalysis::CDoToEachTripletValueFunc {
    public:
        CPass(std::unique_ptr<zo_CEvaluator> iEvaluator, zo_UAnalysis::CDoToEachTripletValueFunc& iTarget)
            : mEvaluator(std::move(iEvaluator)), mTarget(iTarget) {}
        void operator()(double iX, double iY, double iZ, int32_t iCase, bool iSelected) override {
            mTarget(iX, iY - mEvaluator->Evaluate(iX), iZ, iCase, iSelected);
        }

    private:
        std::unique_ptr<zo_CEvaluator> mEvaluator;
        zo_UAnalysis::CDoToEachTripletValueFunc& mTarget;
    } pass(NewEvaluator(iSlope, iIntercept, iFormula), iFunc);
    DoToEachKeptTriplet(pass);
}

// A missing function gives -1, the same answer as when no case is accepted.
int32_t zo_CBivariateAE::TestEachPairedResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                                zo_UAnalysis::CTestEachPairedValueFunc* iFunc) {
    if (!iFunc)
        return -1;
    CPassTestPairedResidualsFunc pass(iSlope, iIntercept, iFormula, iFunc);
    return TestEachPairedValue(pass);
}

// Pairs, sums and the median line do not depend on the lock, so only the fitted line is computed
// again. Neither the data version changes nor is a notification sent here.
void zo_CBivariateAE::SetInterceptLocked(bool iLocked) {
    mInterceptLocked = iLocked;
    mLineValid = false;
}

void zo_CBivariateAE::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt8(mInterceptLocked ? 1 : 0);
}

// A level with no byte left keeps the present setting instead of failing.
void zo_CBivariateAE::ReadLevel(zan_CReadStream& ioStream) {
    if (ioStream.GetSink().GetReadableCount() < 1)
        return;
    mInterceptLocked = ioStream.ReadUInt8() != 0;
    mLineValid = false;
}

const zo_CBivariateAE::CComputeSums& zo_CBivariateAE::PrivPairs() {
    if (!mPairsValid) {
        ++mPairWalks;
        // Set before the readiness test, so an engine that is not ready keeps its empty list until
        // the next drop and does not try again at each call.
        mPairsValid = true;
        ResolveReferences();
        if (!IsReady() || GetCaseCount() <= 0) {
            mPairs = CComputeSums();
            return mPairs;
        }
        zo_CAttributeReference x;
        zo_CAttributeReference y;
        GetRoleAttributeRef(0, x);
        GetRoleAttributeRef(1, y);
        // Read in blocks: a case without a value reads NaN, and pairs with a NaN are not kept anyway. Each
        // pair is written at the end and kept by advancing past it, as CComputeSums would push it. The
        // vectors keep their room from the last walk, so only the growth past its pairs is cleared.
        zo_CCaseDataNode* source = GetSource();
        const int32_t count = source->GetCaseCount();
        constexpr int32_t kBlock = 4096;
        // Full length first, because each block is read straight into its final place; the pairs
        // are then moved down within the same arrays.
        mPairs.mX.resize(static_cast<size_t>(count));
        mPairs.mY.resize(static_cast<size_t>(count));
        mPairs.mCases.resize(static_cast<size_t>(count));
        double* keptX = mPairs.mX.data();
        double* keptY = mPairs.mY.data();
        int32_t* keptCases = mPairs.mCases.data();
        size_t kept = 0;
        for (int32_t first = 0; first < count; first += kBlock) {
            const int32_t n = std::min(kBlock, count - first);
            source->GetCaseDoubles(first, n, x, keptX + first);
            source->GetCaseDoubles(first, n, y, keptY + first);
            for (int32_t i = 0; i < n; ++i) {
                const auto at = static_cast<size_t>(first + i);
                const double xValue = keptX[at];
                const double yValue = keptY[at];
                // The write position never passes the read position, so no unread value is
                // overwritten. With x of 1, NaN, 3 and every y present, the NaN is written to slot
                // 1 but not counted, 3 then overwrites it, and the cases kept are 0 and 2.
                keptX[kept] = xValue;
                keptY[kept] = yValue;
                keptCases[kept] = first + i;
                kept += std::isnan(xValue) || std::isnan(yValue) ? 0 : 1;
            }
        }
        // Cuts off what lies beyond the kept pairs, leaving the three lists equal in length.
        mPairs.mX.resize(kept);
        mPairs.mY.resize(kept);
        mPairs.mCases.resize(kept);
    }
    return mPairs;
}

const zo_UAnalysis::CBivariateSums& zo_CBivariateAE::PrivSums() {
    if (!mSumsValid) {
        if (!PrivSumsInPlace(mSums)) {
            // Whatever the attempt in place left behind is cleared before the sums are taken from
            // the pairs.
            mSums.Clear();
            PrivPairs().AddToSums(mSums);
        }
        mSumsValid = true;
    }
    return mSums;
}

// False tells PrivSums to take the sums from the pairs instead, whether because these exist
// already, the engine is not ready or the columns cannot serve.
bool zo_CBivariateAE::PrivSumsInPlace(zo_UAnalysis::CBivariateSums& oSums) {
    // Kept pairs already walked serve as they are.
    if (mPairsValid)
        return false;
    ResolveReferences();
    if (!IsReady() || GetCaseCount() <= 0)
        return false;
    const double* xs = nullptr;
    const double* ys = nullptr;
    int32_t count = 0;
    return PrivStoredColumns(xs, ys, count) && oSums.FillWithoutBounds(xs, ys, count);
}

// Both columns or nothing: on false oXs may still be set, so the pointers may be used only after
// true.
bool zo_CBivariateAE::PrivStoredColumns(const double*& oXs, const double*& oYs, int32_t& oCount) {
    zo_CCaseDataNode* source = GetSource();
    oCount = source ? source->GetCaseCount() : 0;
    if (oCount <= 0)
        return false;
    zo_CAttributeReference x;
    zo_CAttributeReference y;
    GetRoleAttributeRef(0, x);
    GetRoleAttributeRef(1, y);
    oXs = source->GetCaseDoublesInPlace(0, oCount, x);
    oYs = oXs ? source->GetCaseDoublesInPlace(0, oCount, y) : nullptr;
    return oYs != nullptr;
}

// As many pairs as cases means that no case lacks a value, and finite sums mean that no value is
// infinite. It judges by the cached sums and answers false before these are computed.
bool zo_CBivariateAE::PrivSumsCoverEveryCase() const {
    const zo_CCaseDataNode* source = GetSource();
    return mSumsValid && source && mSums.GetCount() > 0 && mSums.GetCount() == source->GetCaseCount() &&
           std::isfinite(mSums.mX.mSum) && std::isfinite(mSums.mY.mSum);
}

bool zo_CBivariateAE::PrivColumnsInPlace(const double*& oXs, const double*& oYs, int32_t& oCount) {
    if (mPairsValid)
        return false;
    (void)PrivSums();
    // The pairs are tested again because computing the sums may have walked them, and then they
    // serve instead. The cover test needs the sums, so it cannot come earlier.
    return !mPairsValid && PrivSumsCoverEveryCase() && PrivStoredColumns(oXs, oYs, oCount);
}

// Everything derived from the pairs is dropped with them, and the new version lets a holder of
// earlier results see that they are old. The pair lists are only marked invalid, which keeps their
// memory for the next walk.
void zo_CBivariateAE::PrivDropCaches() {
    mDataVersion = PrivNextDataVersion();
    mResidualSums.clear();
    mPairsValid = false;
    mSumsValid = false;
    mLineValid = false;
    mMedianValid = false;
}

// Leaves the caches alone; both SetCategoryEngine and Receive drop them themselves.
void zo_CBivariateAE::PrivForgetLegendEngine() {
    if (!mLegendEngine)
        return;
    StopListeningToAll(mLegendEngine);
    mLegendEngine = nullptr;
}
