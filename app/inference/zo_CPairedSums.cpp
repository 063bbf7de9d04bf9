// The paired sums of a kind's two numeric slots.
#include "zo_CPairedSums.h"

#include "zo_CStatTest.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/data/zo_CCaseIterator.h"

#include <bit>
#include <cmath>
#include <memory>

void zo_CPairedSums::Compute(zo_CStatTest& ioKind, zo_UAnalysis::CBivariateSums& oSums) {
    oSums.Clear();
    if (PrivFromPacked(ioKind, oSums))
        return;
    if (auto* engine = dynamic_cast<zo_CBivariateAE*>(ioKind.GetEngine()))
        engine->ComputeSums(oSums);
}

bool zo_CPairedSums::PrivFromPacked(zo_CStatTest& ioKind, zo_UAnalysis::CBivariateSums& oSums) {
    zo_CStatTestNode* node = ioKind.GetSource();
    if (node == nullptr || ioKind.GetSlotCount() < 2)
        return false;
    zo_CAttributeReference x = ioKind.GetSlot(0);
    zo_CAttributeReference y = ioKind.GetSlot(1);
    if (!node->ResolveAttribute(x) || !node->ResolveAttribute(y))
        return false;
    const std::unique_ptr<zo_CCaseIterator> xs = node->NewValueIterator(x);
    const std::unique_ptr<zo_CCaseIterator> ys = node->NewValueIterator(y);
    if (!xs || !ys)
        return false;
    xs->First();
    ys->First();
    int64_t xCount = 0;
    int64_t yCount = 0;
    uint64_t xEmpty = 0;
    uint64_t yEmpty = 0;
    const double* px = xs->GetPackedDoubles(xCount, xEmpty);
    const double* py = ys->GetPackedDoubles(yCount, yEmpty);
    if (px == nullptr || py == nullptr || xCount != yCount)
        return false;
    mX.resize(static_cast<size_t>(xCount));
    mY.resize(static_cast<size_t>(xCount));
    int64_t kept = 0;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int64_t i = 0; i < xCount; ++i) {
        const double a = px[i];
        const double b = py[i];
        if (std::isnan(a) || std::isnan(b) || std::bit_cast<uint64_t>(a) == xEmpty ||
            std::bit_cast<uint64_t>(b) == yEmpty)
            continue;
        mX[static_cast<size_t>(kept)] = a;
        mY[static_cast<size_t>(kept)] = b;
        sumX += a;
        sumY += b;
        ++kept;
    }
    oSums.mX.SetCountAndSum(static_cast<int32_t>(kept), sumX);
    oSums.mY.SetCountAndSum(static_cast<int32_t>(kept), sumY);
    if (kept == 0)
        return true;
    // The second pass of the corrected two-pass sums, both attributes and their cross products at once:
    // each sum runs over the pairs in the same order as a pass of its own would.
    const double n = static_cast<double>(kept);
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double deviationsX = 0.0;
    double deviationsY = 0.0;
    double squaresX = 0.0;
    double squaresY = 0.0;
    double cross = 0.0;
    for (int64_t i = 0; i < kept; ++i) {
        const double dx = mX[static_cast<size_t>(i)] - meanX;
        const double dy = mY[static_cast<size_t>(i)] - meanY;
        deviationsX += dx;
        deviationsY += dy;
        squaresX += dx * dx;
        squaresY += dy * dy;
        cross += dy * dx;
    }
    oSums.mX.SetSumOfSquares(squaresX - deviationsX * deviationsX / n);
    oSums.mY.SetSumOfSquares(squaresY - deviationsY * deviationsY / n);
    oSums.SetCrossProducts(cross);
    return true;
}
