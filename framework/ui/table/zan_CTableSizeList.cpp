// zan_CTableSizeList: the widths of a table's columns or the heights of its rows, with fast offsets.
#include "zan_CTableSizeList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {
double Sanitized(double iSize) {
    return (std::isnan(iSize) || iSize < 0.0) ? 0.0 : iSize;
}

bool SameBits(double iA, double iB) {
    return std::bit_cast<std::uint64_t>(iA) == std::bit_cast<std::uint64_t>(iB);
}
} // namespace

void zan_CTableSizeList::Set(std::int32_t iIndex, double iSize) {
    const double size = Sanitized(iSize);
    if (mAllEqual) {
        if (SameBits(size, mEqualSize))
            return;
        if (mEqualCount == 1) {
            PrivSetEqualSize(size);
            return;
        }
        // The tree, not made yet, is then made from the sizes as a fresh list makes it.
        PrivSpread();
        mSizes[static_cast<std::size_t>(iIndex)] = size;
        mUniform = false;
        return;
    }
    const double delta = size - mSizes[static_cast<std::size_t>(iIndex)];
    mUniform = mUniform && (mSizes.size() == 1 || SameBits(size, mSizes[static_cast<std::size_t>(iIndex)]));
    PrivTree();
    mSizes[static_cast<std::size_t>(iIndex)] = size;
    const std::size_t n = mSizes.size();
    for (std::size_t i = static_cast<std::size_t>(iIndex) + 1; i <= n; i += i & (~i + 1))
        mTree[i] += delta;
}

double zan_CTableSizeList::GetOffset(std::int32_t iIndex) const {
    double sum = 0.0;
    std::size_t i = static_cast<std::size_t>(std::clamp(iIndex, 0, GetCount()));
    if (mAllEqual) {
        for (; i > 0; i &= i - 1)
            sum += mSpanSums[static_cast<std::size_t>(std::countr_zero(i))];
        return sum;
    }
    const std::vector<double>& tree = PrivTree();
    for (; i > 0; i -= i & (~i + 1))
        sum += tree[i];
    return sum;
}

std::int32_t zan_CTableSizeList::GetIndexAt(double iOffset) const {
    const auto n = static_cast<std::size_t>(GetCount());
    if (n == 0)
        return 0;
    if (mAllEqual) {
        // Every node of a span of step sizes holds the same sum.
        std::size_t k = 0;
        double accumulated = 0.0;
        for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
            const double node = mSpanSums[static_cast<std::size_t>(std::countr_zero(step))];
            if (k + step <= n && accumulated + node <= iOffset) {
                k += step;
                accumulated += node;
            }
        }
        return static_cast<std::int32_t>(k);
    }
    const std::vector<double>& tree = PrivTree();
    // The largest k whose offset is at most iOffset: index k is then the first reaching beyond it.
    std::size_t k = 0;
    double accumulated = 0.0;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        const std::size_t next = k + step;
        if (next <= n && accumulated + tree[next] <= iOffset) {
            k = next;
            accumulated += tree[next];
        }
    }
    return static_cast<std::int32_t>(k);
}

void zan_CTableSizeList::PrivInsert(std::int32_t iAt, std::int32_t iCount, double iSize) {
    if (iCount <= 0)
        return;
    const double size = Sanitized(iSize);
    if (mAllEqual) {
        if (mEqualCount == 0 || SameBits(size, mEqualSize)) {
            if (mEqualCount == 0)
                PrivSetEqualSize(size);
            mEqualCount += iCount;
            return;
        }
        PrivSpread();
    }
    const std::int32_t at = std::clamp(iAt, 0, GetCount());
    const std::int32_t tail = GetCount() - at;
    // One size at the end, or before a last one like it (a table's new row before its last row); a few
    // sizes like every one held, wherever they go (a table's new rows at its top). Many go in at once below.
    if ((iCount == 1 && (tail == 0 || (tail == 1 && SameBits(mSizes.back(), size)))) ||
        (iCount <= kIncrementalLimit && mUniform && (mSizes.empty() || SameBits(mSizes.front(), size)))) {
        for (std::int32_t k = 0; k < iCount; ++k)
            PrivAppend(size);
        return;
    }
    if (iCount + tail <= kIncrementalLimit) {
        // Sizes like the ones after the position: appending them gives the same list.
        if (std::all_of(mSizes.begin() + at, mSizes.end(),
                        [&](double iKept) { return SameBits(iKept, size); })) {
            for (std::int32_t k = 0; k < iCount; ++k)
                PrivAppend(size);
            return;
        }
        // Near the end (a table's last rows sit after the new ones): take the tail off, append the new
        // sizes and put the tail back, each in O(log n).
        std::array<double, kIncrementalLimit> after;
        std::copy(mSizes.begin() + at, mSizes.end(), after.begin());
        PrivTruncate(at);
        for (std::int32_t k = 0; k < iCount; ++k)
            PrivAppend(size);
        for (std::int32_t k = 0; k < tail; ++k)
            PrivAppend(after[static_cast<std::size_t>(k)]);
        return;
    }
    mSizes.insert(mSizes.begin() + at, static_cast<std::size_t>(iCount), size);
    PrivRebuild();
}

void zan_CTableSizeList::PrivTruncate(std::int32_t iCount) {
    // Nodes up to the new count cover only sizes that stay.
    mSizes.resize(static_cast<std::size_t>(iCount));
    const std::size_t built = mTree.empty() ? 0 : mTree.size() - 1;
    mTree.resize(std::min(built, static_cast<std::size_t>(iCount)) + 1);
    mUniform = mUniform || iCount <= 1;
}

void zan_CTableSizeList::PrivBuildAppended() const {
    // Node i covers (i - lowbit(i), i]: the nodes of its children i - lowbit / 2, ..., i - 1 cover the sizes
    // before it in that span. Summed in the order PrivRebuild adds them, so both give the same bits.
    const std::size_t n = mSizes.size();
    std::size_t i = mTree.empty() ? 1 : mTree.size();
    mTree.resize(n + 1, 0.0);
    for (; i <= n; ++i) {
        const std::size_t low = i & (~i + 1);
        double sum = 0.0;
        for (std::size_t k = low >> 1; k > 0; k >>= 1)
            sum += mTree[i - k];
        mTree[i] = sum + mSizes[i - 1];
    }
}

double zan_CTableSizeList::GetPrefix(std::int32_t iCount) const {
    const std::vector<double>& tree = PrivTree();
    double sum = 0.0;
    for (auto i = static_cast<std::size_t>(iCount); i > 0; i -= i & (~i + 1))
        sum += tree[i];
    return sum;
}

void zan_CTableSizeList::Remove(std::int32_t iFirst, std::int32_t iCount) {
    const std::int32_t first = std::clamp(iFirst, 0, GetCount());
    const std::int32_t last = std::clamp(first + std::max(iCount, 0), first, GetCount());
    if (first == last)
        return;
    if (mAllEqual) {
        mEqualCount -= last - first;
        return;
    }
    if (first == 0 && last == GetCount()) {
        PrivClear();
        return;
    }
    if (GetCount() - last <= kIncrementalLimit) {
        const std::int32_t tail = GetCount() - last;
        std::array<double, kIncrementalLimit> after;
        std::copy(mSizes.begin() + last, mSizes.end(), after.begin());
        PrivTruncate(first);
        for (std::int32_t k = 0; k < tail; ++k)
            PrivAppend(after[static_cast<std::size_t>(k)]);
        return;
    }
    mSizes.erase(mSizes.begin() + first, mSizes.begin() + last);
    PrivRebuild();
}

void zan_CTableSizeList::Move(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount) {
    const std::int32_t n = GetCount();
    if (iCount <= 0 || iFrom < 0 || iFrom + iCount > n || iTo < 0 || iTo + iCount > n || iFrom == iTo)
        return;
    if (mAllEqual)
        return;
    std::vector<double> moved(mSizes.begin() + iFrom, mSizes.begin() + iFrom + iCount);
    mSizes.erase(mSizes.begin() + iFrom, mSizes.begin() + iFrom + iCount);
    mSizes.insert(mSizes.begin() + iTo, moved.begin(), moved.end());
    PrivRebuild();
}

void zan_CTableSizeList::Assign(std::vector<double> iSizes) {
    for (double& size : iSizes)
        size = Sanitized(size);
    if (std::all_of(iSizes.begin(), iSizes.end(),
                    [&](double iSize) { return SameBits(iSize, iSizes.front()); })) {
        PrivClear();
        if (!iSizes.empty())
            PrivSetEqualSize(iSizes.front());
        mEqualCount = static_cast<std::int32_t>(iSizes.size());
        return;
    }
    mAllEqual = false;
    mEqualCount = 0;
    mSizes = std::move(iSizes);
    PrivRebuild();
}

std::vector<double> zan_CTableSizeList::GetSizes() const {
    if (mAllEqual)
        return std::vector<double>(static_cast<std::size_t>(mEqualCount), mEqualSize);
    return mSizes;
}

void zan_CTableSizeList::PrivSetEqualSize(double iSize) {
    if (SameBits(iSize, mEqualSize))
        return;
    mEqualSize = iSize;
    // A node adds its children's nodes, largest span first, then its own size (PrivBuildAppended).
    for (std::size_t k = 0; k < mSpanSums.size(); ++k) {
        double sum = 0.0;
        for (std::size_t child = k; child > 0; --child)
            sum += mSpanSums[child - 1];
        mSpanSums[k] = sum + iSize;
    }
}

void zan_CTableSizeList::PrivSpread() {
    mSizes.assign(static_cast<std::size_t>(mEqualCount), mEqualSize);
    mTree.clear();
    mUniform = true;
    mAllEqual = false;
    mEqualCount = 0;
}

void zan_CTableSizeList::PrivClear() {
    mSizes.clear();
    mTree.clear();
    mUniform = true;
    mAllEqual = true;
    mEqualCount = 0;
}

void zan_CTableSizeList::PrivRebuild() {
    mUniform = std::all_of(mSizes.begin(), mSizes.end(),
                           [&](double iSize) { return SameBits(iSize, mSizes.front()); });
    const std::size_t n = mSizes.size();
    mTree.assign(n + 1, 0.0);
    for (std::size_t i = 1; i <= n; ++i) {
        mTree[i] += mSizes[i - 1];
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            mTree[parent] += mTree[i];
    }
}
