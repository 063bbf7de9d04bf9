// The paired sums of a kind's two numeric slots.
#include "zo_CPairedSums.h"

#include "zo_CStatTest.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/data/cases/zo_CCaseIterator.h"

#include <bit>
#include <cmath>
#include <memory>

namespace {

bool IsKept(double iX, double iY, uint64_t iXEmpty, uint64_t iYEmpty) {
    return !std::isnan(iX) && !std::isnan(iY) && std::bit_cast<uint64_t>(iX) != iXEmpty &&
           std::bit_cast<uint64_t>(iY) != iYEmpty;
}

struct SPairSums {
    double mSumX = 0.0;
    double mSumY = 0.0;
    int64_t mCount = 0;
};

// Kept out of line: inlined into the long function below, its sums went through the stack each pair.
[[gnu::noinline]] SPairSums SumKeptPairs(const double* iX, const double* iY, int64_t iCount, uint64_t iXEmpty,
                                         uint64_t iYEmpty) {
    double sumX = 0.0;
    double sumY = 0.0;
    int64_t count = 0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double a = iX[i];
        const double b = iY[i];
        if (!IsKept(a, b, iXEmpty, iYEmpty))
            continue;
        sumX += a;
        sumY += b;
        ++count;
    }
    return SPairSums{sumX, sumY, count};
}

} // namespace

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
    const SPairSums first = SumKeptPairs(px, py, xCount, xEmpty, yEmpty);
    const int64_t count = first.mCount;
    const double sumX = first.mSumX;
    const double sumY = first.mSumY;
    oSums.mX.SetCountAndSum(static_cast<int32_t>(count), sumX);
    oSums.mY.SetCountAndSum(static_cast<int32_t>(count), sumY);
    if (count == 0)
        return true;
    // Every pair kept: the second pass reads the columns in place. Otherwise the kept pairs are gathered
    // into buffers kept for the next computation, in the same order.
    const double* keptX = px;
    const double* keptY = py;
    if (count != xCount) {
        mX.resize(static_cast<size_t>(count));
        mY.resize(static_cast<size_t>(count));
        size_t next = 0;
        for (int64_t i = 0; i < xCount; ++i) {
            if (!IsKept(px[i], py[i], xEmpty, yEmpty))
                continue;
            mX[next] = px[i];
            mY[next] = py[i];
            ++next;
        }
        keptX = mX.data();
        keptY = mY.data();
    }
    // The second pass of the corrected two-pass sums, both attributes and their cross products at once:
    // each sum runs over the pairs in the same order as a pass of its own would.
    const double n = static_cast<double>(count);
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double deviationsX = 0.0;
    double deviationsY = 0.0;
    double squaresX = 0.0;
    double squaresY = 0.0;
    double cross = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        const double dx = keptX[i] - meanX;
        const double dy = keptY[i] - meanY;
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
