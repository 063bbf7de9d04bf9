// zan_CTableSizeList: the widths of a table's columns or the heights of its rows, with fast offsets.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

/// Sizes along one table axis, with a Fenwick tree over them so that the offset of an index and the index
/// at an offset take O(log n). While every size has the bits of every other the list holds only the size and
/// the count, and reads the nodes a tree of them would hold from a table of one node per span length, so
/// that rows of one height come and go in O(1) with the offsets a tree gives. The tree's nodes for sizes
/// appended at the end are made at the next read, so that rows added one by one cost a push each. Setting one
/// size is O(log n); inserting or removing a few sizes near the end, and inserting anywhere sizes like every
/// one the list holds, is O(log n) per size; other inserts, removals and moves are O(n). Sizes are never
/// negative: a negative or NaN size is stored as 0.
class zan_CTableSizeList {
public:
    zan_CTableSizeList() = default;

    [[nodiscard]] std::int32_t GetCount() const {
        return mAllEqual ? mEqualCount : static_cast<std::int32_t>(mSizes.size());
    }
    /// The size at the index, which must lie inside the list.
    [[nodiscard]] double Get(std::int32_t iIndex) const {
        return mAllEqual ? mEqualSize : mSizes[static_cast<std::size_t>(iIndex)];
    }
    void Set(std::int32_t iIndex, double iSize);

    /// The sum of the sizes before the index (0 … count).
    [[nodiscard]] double GetOffset(std::int32_t iIndex) const;
    [[nodiscard]] double GetTotal() const { return GetOffset(GetCount()); }
    /// The first index whose far edge lies beyond the offset; the count when none does.
    [[nodiscard]] std::int32_t GetIndexAt(double iOffset) const;

    void Insert(std::int32_t iAt, std::int32_t iCount, double iSize) {
        // Sizes like every one held, wherever they go, only count.
        if (mAllEqual && iCount > 0 && iSize >= 0.0 &&
            (mEqualCount == 0 || PrivSameBits(iSize, mEqualSize))) {
            if (mEqualCount == 0)
                PrivSetEqualSize(iSize);
            mEqualCount += iCount;
            return;
        }
        PrivInsert(iAt, iCount, iSize);
    }
    void Remove(std::int32_t iFirst, std::int32_t iCount);
    /// Moves iCount sizes from iFrom so that the first of them ends at iTo of the list without them.
    void Move(std::int32_t iFrom, std::int32_t iTo, std::int32_t iCount);
    /// Replaces every size.
    void Assign(std::vector<double> iSizes);
    /// A copy of every size, in order.
    [[nodiscard]] std::vector<double> GetSizes() const;

private:
    /// Inserts and removals that move at most this many sizes at the end go one by one; others rebuild.
    static constexpr std::int32_t kIncrementalLimit = 64;
    [[nodiscard]] double GetPrefix(std::int32_t iCount) const;
    void PrivTruncate(std::int32_t iCount);
    static bool PrivSameBits(double iA, double iB) {
        return std::bit_cast<std::uint64_t>(iA) == std::bit_cast<std::uint64_t>(iB);
    }
    void PrivInsert(std::int32_t iAt, std::int32_t iCount, double iSize);
    void PrivAppend(double iSize) {
        mSizes.push_back(iSize);
        mUniform = mUniform && PrivSameBits(iSize, mSizes.front());
    }
    /// The tree's nodes for every size, made for the sizes appended since it was last read.
    const std::vector<double>& PrivTree() const {
        if (mTree.size() != mSizes.size() + 1)
            PrivBuildAppended();
        return mTree;
    }
    void PrivBuildAppended() const;
    void PrivRebuild();
    /// The size every one of the equal form's sizes has, with the nodes of every span length.
    void PrivSetEqualSize(double iSize);
    /// Leaves the equal form for the sizes and tree it stands for, the tree made at the next read.
    void PrivSpread();
    /// Empties the list into the equal form.
    void PrivClear();

    std::vector<double> mSizes;
    // 1-based Fenwick tree, mTree[0] unused; it covers the first mTree.size() - 1 sizes (none while empty).
    mutable std::vector<double> mTree;
    // True only while every size has the bits of the first: sizes like them go anywhere as appended ones.
    bool mUniform = true;
    // The equal form: mEqualCount sizes of mEqualSize, mSizes and mTree empty. mSpanSums[k] is the node a
    // tree of such sizes holds for a span of 2^k of them, summed as PrivRebuild sums it.
    bool mAllEqual = true;
    std::int32_t mEqualCount = 0;
    double mEqualSize = 0.0;
    std::array<double, 32> mSpanSums{};
};
