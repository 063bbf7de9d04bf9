// zan_CRunSet.h - a set of 32-bit integers kept as sorted runs of consecutive values.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

/// A set of int32 members stored as runs (first, count) of consecutive values, in increasing order; a
/// block of consecutive members costs one run whatever its length. It holds case selections and other sets
/// of case positions, and follows the edits of the sequence whose positions it holds (InsertItems,
/// DeleteItems, MoveItems shift the members so that they keep naming the same items).
///
/// Adding and removing leave a gap between neighbouring runs; the shifts may leave runs that touch (one
/// ends where the next begins) and do not merge them. Queries that find nothing answer the end value
/// (INT_MAX unless the owner sets another). Members lie between kMinMember and kMaxMember; values outside
/// are never members, and shifts drop members pushed outside.
///
/// The runs are kept in blocks of a few hundred, with the end of each block's last run in a separate
/// array: a lookup is two binary searches, an edit moves at most one block's runs, and range operations
/// splice whole blocks.
class zan_CRunSet {
public:
    /// One run: the values mFirst .. mFirst + mCount - 1.
    struct SRun {
        int32_t mFirst;
        int32_t mCount;
        friend bool operator==(const SRun&, const SRun&) = default;
    };

    static constexpr int32_t kMinMember = INT32_MIN + 2;
    static constexpr int32_t kMaxMember = INT32_MAX - 2;
    /// The runs that stand before the first and after the last real run, as the run iterator reports them.
    static constexpr SRun kStartRun{INT32_MIN, 1};
    static constexpr SRun kEndRun{INT32_MAX, 0};

    zan_CRunSet() = default;
    /// Copies the runs; the copy has the default end value.
    zan_CRunSet(const zan_CRunSet& iOther);
    zan_CRunSet(zan_CRunSet&& iOther) noexcept;
    /// Copies the runs and keeps this set's end value.
    zan_CRunSet& operator=(const zan_CRunSet& iOther);
    zan_CRunSet& operator=(zan_CRunSet&& iOther) noexcept;
    ~zan_CRunSet() = default;

    [[nodiscard]] bool IsEmpty() const { return mBlocks.empty(); }
    [[nodiscard]] bool Contains(int32_t iValue) const { return PrivContains(iValue); }
    /// The number of members (at most INT_MAX).
    [[nodiscard]] int32_t Count() const;
    [[nodiscard]] int32_t GetRunCount() const { return static_cast<int32_t>(mRunCount); }

    /// The smallest member, or the end value when the set is empty.
    [[nodiscard]] int32_t First() const;
    /// The largest member, or the end value when the set is empty.
    [[nodiscard]] int32_t Last() const;
    /// The member after a member; the end value when the value is the largest member or no member.
    [[nodiscard]] int32_t NextAfter(int32_t iValue) const;
    /// The smallest member not below the value (any value), or the end value when there is none.
    [[nodiscard]] int32_t FirstFrom(int32_t iValue) const;
    /// The largest member not above the value (any value), or the end value when there is none.
    [[nodiscard]] int32_t LastUpTo(int32_t iValue) const;

    [[nodiscard]] int32_t GetEndValue() const { return mEndValue; }
    /// Replaces the answer of the queries that find nothing (a selection uses -1).
    void SetEndValue(int32_t iEndValue) { mEndValue = iEndValue; }

    void Add(int32_t iValue) { PrivAdd(iValue); }
    /// Removes the value; nothing when it is not a member.
    void Remove(int32_t iValue) { RemoveRange(iValue, iValue); }
    void Toggle(int32_t iValue);
    /// Adds every value from first to last inclusive, with the runs that adding them one by one in
    /// increasing order gives; nothing when first > last.
    void AddRange(int32_t iFirst, int32_t iLast);
    /// Removes every value from first to last inclusive.
    void RemoveRange(int32_t iFirst, int32_t iLast);
    /// Holds exactly 0 .. count - 1; empty for a count of 0 or less.
    void SetAll(int32_t iCount);
    void Clear() { PrivClear(); }

    /// Count items were inserted at the position: every member from the position on grows by count.
    void InsertItems(int32_t iPosition, int32_t iCount);
    /// Count items were deleted at the position: their members go, and every member from position + count
    /// on shrinks by count.
    void DeleteItems(int32_t iPosition, int32_t iCount);
    /// The items the set names were deleted: DeleteItems for each of its runs, from the last to the first,
    /// in one pass over both sets. Each run keeps the pieces the deleted items leave of it, apart.
    void DeleteItemSet(const zan_CRunSet& iItems);
    /// Count items moved from one position to another: the members among them are removed as by
    /// DeleteItems and added again moved by (to - from); the other members are not shifted at the
    /// destination. Nothing when to equals from.
    void MoveItems(int32_t iFrom, int32_t iTo, int32_t iCount);

    /// The names the data model uses for InsertItems, DeleteItems and MoveItems.
    void OpenGap(int32_t iFirst, int32_t iCount) { InsertItems(iFirst, iCount); }
    void CloseGap(int32_t iFirst, int32_t iCount) { DeleteItems(iFirst, iCount); }
    void MoveRange(int32_t iFrom, int32_t iTo, int32_t iCount) { MoveItems(iFrom, iTo, iCount); }

    /// Calls iFunction(runs, count) for the runs in increasing order, a stretch of consecutive runs held
    /// together at a time: a walk over many runs reads them from plain arrays.
    template <class Function> void ForEachRunStretch(const Function& iFunction) const {
        for (const Block& block : mBlocks)
            iFunction(static_cast<const SRun*>(block.data()), block.size());
    }

    /// ForEachRunStretch from the last stretch to the first (the runs within a stretch still in increasing
    /// order).
    template <class Function> void ForEachRunStretchFromLast(const Function& iFunction) const {
        for (auto block = mBlocks.rbegin(); block != mBlocks.rend(); ++block)
            iFunction(static_cast<const SRun*>(block->data()), block->size());
    }

    /// Equal members held as equal runs; the end values are not compared.
    friend bool operator==(const zan_CRunSet& iA, const zan_CRunSet& iB);

private:
    friend class zan_CRunSetIterator;
    friend class zan_CRunSetRunIterator;

    /// A run's place: its block and its offset in the block; the end place is (block count, 0).
    struct SPos {
        std::size_t mBlock;
        std::size_t mOffset;
    };
    using Block = std::vector<SRun>;

    static constexpr std::size_t kBlockRuns = 128;

    [[nodiscard]] static int64_t PrivEndOf(const SRun& iRun) { return int64_t{iRun.mFirst} + iRun.mCount; }

    [[nodiscard]] bool PrivContains(int32_t iValue) const {
        const SPos pos = PrivLocate(iValue);
        return !PrivIsEnd(pos) && PrivRun(pos).mFirst <= iValue;
    }
    void PrivAdd(int32_t iValue) { AddRange(iValue, iValue); }
    void PrivClear();

    [[nodiscard]] SPos PrivEnd() const { return {mBlocks.size(), 0}; }
    [[nodiscard]] bool PrivIsEnd(SPos iPos) const { return iPos.mBlock >= mBlocks.size(); }
    [[nodiscard]] const SRun& PrivRun(SPos iPos) const { return mBlocks[iPos.mBlock][iPos.mOffset]; }
    [[nodiscard]] SPos PrivNext(SPos iPos) const {
        return iPos.mOffset + 1 < mBlocks[iPos.mBlock].size() ? SPos{iPos.mBlock, iPos.mOffset + 1}
                                                              : SPos{iPos.mBlock + 1, 0};
    }
    /// Steps back one run; false (and no change) at the first run.
    bool PrivStepBack(SPos& ioPos) const;
    /// The place of the last run; the set must not be empty.
    [[nodiscard]] SPos PrivLastPos() const { return {mBlocks.size() - 1, mBlocks.back().size() - 1}; }

    /// The place of the first run whose end (first + count) exceeds the value, or the end place.
    [[nodiscard]] SPos PrivLocate(int64_t iValue) const {
        const std::size_t block = PrivSearch(mBlockEnds.data(), mBlockEnds.size(), iValue);
        if (block == mBlocks.size()) {
            return PrivEnd();
        }
        const Block& runs = mBlocks[block];
        // Branch-free halving: the answer stays within [base, base + length].
        const SRun* base = runs.data();
        std::size_t length = runs.size();
        while (length > 1) {
            const std::size_t half = length / 2;
            // Fetch both halves' next probes while this one resolves.
            __builtin_prefetch(base + half / 2);
            __builtin_prefetch(base + half + half / 2);
            base = PrivEndOf(base[half - 1]) <= iValue ? base + half : base;
            length -= half;
        }
        return {block, static_cast<std::size_t>(base - runs.data()) + (PrivEndOf(*base) <= iValue ? 1 : 0)};
    }
    /// The index of the first of the ascending ends that exceeds the value, or the count.
    [[nodiscard]] static std::size_t PrivSearch(const int64_t* iEnds, std::size_t iCount, int64_t iValue) {
        if (iCount == 0) {
            return 0;
        }
        const int64_t* base = iEnds;
        std::size_t length = iCount;
        while (length > 1) {
            const std::size_t half = length / 2;
            __builtin_prefetch(base + half / 2);
            __builtin_prefetch(base + half + half / 2);
            base = base[half - 1] <= iValue ? base + half : base;
            length -= half;
        }
        return static_cast<std::size_t>(base - iEnds) + (*base <= iValue ? 1 : 0);
    }

    /// Replaces the runs from begin up to end (not included) by the given runs, and keeps the blocks in
    /// shape. Every place is invalid afterwards.
    void PrivReplace(SPos iBegin, SPos iEnd, const SRun* iRuns, std::size_t iCount);
    /// Splits an oversized block, drops an empty one and joins a small one with a neighbour.
    void PrivReshape(std::size_t iBlock);
    /// Adds the delta to every member from low on; runs are split at low and not merged afterwards.
    void PrivShift(int64_t iLow, int64_t iDelta);
    /// Holds the runs, in increasing order and apart or touching, as they stand.
    void PrivAssignRuns(const std::vector<SRun>& iRuns);

    std::vector<Block> mBlocks;
    // The end (first + count) of the last run of each block, for the search across blocks.
    std::vector<int64_t> mBlockEnds;
    std::size_t mRunCount = 0;
    int64_t mCount = 0;
    int32_t mEndValue = INT32_MAX;
};
