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

void zo_UAnalysis::CBivariateSums::Fill(const double* iX, const double* iY, int64_t iCount) {
    Clear();
    mX.Fill(iX, iCount);
    mY.Fill(iY, iCount);
    if (iCount <= 0)
        return;
    const double meanX = mX.GetMean();
    const double meanY = mY.GetMean();
    double cross = 0.0;
    for (int64_t i = 0; i < iCount; ++i)
        cross += (iY[i] - meanY) * (iX[i] - meanX);
    SetCrossProducts(cross);
}
