// zo_UAnalysis: the running-statistics records and the value visitors of the analysis engines.
#include "zo_UAnalysis.h"

#include <cmath>

double zo_UAnalysis::Sqrt(double iValue) {
    if (std::isnan(iValue) || iValue < 0.0)
        return kMissing;
    return std::sqrt(iValue);
}

double zo_UAnalysis::SumSquaredDeviations(const double* iValues, int64_t iCount, double iMean) {
    double sum = 0.0;
    double squares = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double d = iValues[i] - iMean;
        sum += d;
        squares += d * d;
    }
    if (iCount > 0)
        squares -= sum * sum / static_cast<double>(iCount);
    return squares;
}

double zo_UAnalysis::StdDevFromSums(int32_t iCount, double iSum, double iSumOfSquares) {
    if (iCount < 2)
        return kMissing;
    const double n = iCount;
    return Sqrt((n * iSumOfSquares - iSum * iSum) / (n * (n - 1.0)));
}

void zo_UAnalysis::CUnivariateSums::SetCountAndSum(int32_t iCount, double iSum) {
    mCount = iCount;
    mSum = iSum;
    mSumOfSquares = kMissing;
}

bool zo_UAnalysis::CUnivariateSums::HasLowHigh() const {
    return !std::isnan(mLow) && !std::isnan(mHigh);
}

double zo_UAnalysis::CUnivariateSums::GetMean() const {
    return mCount == 0 ? kMissing : mSum / mCount;
}

double zo_UAnalysis::CUnivariateSums::GetStdError() const {
    const double root = std::sqrt(static_cast<double>(mCount));
    return GetStdDev() / root;
}

void zo_UAnalysis::CUnivariateSums::Fill(const double* iValues, int64_t iCount) {
    Clear();
    if (iCount <= 0)
        return;
    double sum = 0.0;
    double low = iValues[0];
    double high = iValues[0];
    for (int64_t i = 0; i < iCount; ++i) {
        const double x = iValues[i];
        sum += x;
        low = x < low ? x : low;
        high = x > high ? x : high;
    }
    SetCountAndSum(static_cast<int32_t>(iCount), sum);
    SetLowHigh(low, high);
    SetSumOfSquares(SumSquaredDeviations(iValues, iCount, sum / static_cast<double>(iCount)));
}

void zo_UAnalysis::CBivariateSums::SetCrossProducts(double iCrossProducts) {
    mCrossProducts = mX.mCount > 0 ? iCrossProducts : kMissing;
}

double zo_UAnalysis::CBivariateSums::GetCorrelation() const {
    const double roots = Sqrt(mX.mSumOfSquares) * Sqrt(mY.mSumOfSquares);
    return mCrossProducts / roots;
}

bool zo_UAnalysis::CBivariateSums::GetLeastSquaresLine(double& oSlope, double& oIntercept) const {
    oSlope = mCrossProducts / mX.mSumOfSquares;
    oIntercept = mY.GetMean() - oSlope * mX.GetMean();
    return mX.mCount != 0;
}

void zo_UAnalysis::CBivariateSums::GetSlopeThroughOrigin(double& oSlope) const {
    const double meanX = mX.GetMean();
    oSlope = (meanX * mY.mSum + mCrossProducts) / (mX.mSumOfSquares + meanX * mX.mSum);
}

bool zo_UAnalysis::CBivariateSums::GetSumOfSquaredResiduals(double& oSum) const {
    double slope = 0.0;
    double intercept = 0.0;
    (void)GetLeastSquaresLine(slope, intercept);
    oSum = mY.mSumOfSquares + mY.GetMean() * (mY.mSum - slope * mX.mSum) - intercept * mY.mSum -
           slope * mCrossProducts;
    return mY.mCount != 0;
}

namespace {

// The second pass of the two-pass rule over the pairs, both variables and their cross products at once;
// every sum adds its terms in the order of a pass of its own.
void FillDeviations(zo_UAnalysis::CBivariateSums& ioSums, const double* iX, const double* iY, int64_t iCount,
                    double iSumX, double iSumY) {
    const auto n = static_cast<double>(iCount);
    const double meanX = iSumX / n;
    const double meanY = iSumY / n;
    double deviationsX = 0.0;
    double squaresX = 0.0;
    double deviationsY = 0.0;
    double squaresY = 0.0;
    double cross = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double dx = iX[i] - meanX;
        const double dy = iY[i] - meanY;
        deviationsX += dx;
        squaresX += dx * dx;
        deviationsY += dy;
        squaresY += dy * dy;
        cross += dy * dx;
    }
    squaresX -= deviationsX * deviationsX / n;
    squaresY -= deviationsY * deviationsY / n;
    ioSums.mX.SetSumOfSquares(squaresX);
    ioSums.mY.SetSumOfSquares(squaresY);
    ioSums.SetCrossProducts(cross);
}

} // namespace

void zo_UAnalysis::CBivariateSums::Fill(const double* iX, const double* iY, int64_t iCount) {
    Clear();
    if (iCount <= 0)
        return;
    // Both variables' passes run side by side: every sum adds the same terms in the same order as
    // CUnivariateSums::Fill and the cross-product pass, so the results are the same to the bit.
    double sumX = 0.0;
    double sumY = 0.0;
    double lowX = iX[0];
    double highX = iX[0];
    double lowY = iY[0];
    double highY = iY[0];
    for (int64_t i = 0; i < iCount; ++i) {
        const double x = iX[i];
        const double y = iY[i];
        sumX += x;
        sumY += y;
        lowX = x < lowX ? x : lowX;
        highX = x > highX ? x : highX;
        lowY = y < lowY ? y : lowY;
        highY = y > highY ? y : highY;
    }
    mX.SetCountAndSum(static_cast<int32_t>(iCount), sumX);
    mX.SetLowHigh(lowX, highX);
    mY.SetCountAndSum(static_cast<int32_t>(iCount), sumY);
    mY.SetLowHigh(lowY, highY);
    FillDeviations(*this, iX, iY, iCount, sumX, sumY);
}

bool zo_UAnalysis::CBivariateSums::FillWithoutBounds(const double* iX, const double* iY, int64_t iCount) {
    Clear();
    if (iCount <= 0)
        return true;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        sumX += iX[i];
        sumY += iY[i];
    }
    // A NaN among the values makes its sum NaN; so do infinities of both signs, which are left to the
    // caller's walk as well.
    if (std::isnan(sumX) || std::isnan(sumY))
        return false;
    mX.SetCountAndSum(static_cast<int32_t>(iCount), sumX);
    mY.SetCountAndSum(static_cast<int32_t>(iCount), sumY);
    FillDeviations(*this, iX, iY, iCount, sumX, sumY);
    return true;
}
