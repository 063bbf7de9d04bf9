// zan_CRunSet.cpp - a set of 32-bit integers kept as sorted runs of consecutive values.
#include "zan_CRunSet.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// Answers membership and neighbour queries on the set and edits it by splicing runs. Edits find
// the affected runs with PrivLocate, build their replacements in a local array and hand both to
// PrivReplace, which updates mRunCount and lets PrivReshape restore block sizes and mBlockEnds.
// PrivReplace leaves mCount alone, so its callers adjust that themselves. Between public calls no
// block is empty, mBlockEnds has one entry per block, and runs ascend without overlapping. Run
// ends are exclusive and computed in 64 bits, so that adding one or a shift cannot overflow on the
// way.
zan_CRunSet::SRun MakeRun(int64_t iFirst, int64_t iEnd) {
    return {static_cast<int32_t>(iFirst), static_cast<int32_t>(iEnd - iFirst)};
}

// An index equal to the size gives end(), which the splices below use as an insertion point or as
// the upper bound of an erase.
template <typename T> auto At(std::vector<T>& ioVector, std::size_t iIndex) {
    return ioVector.begin() + static_cast<std::ptrdiff_t>(iIndex);
}

} // namespace

zan_CRunSet::zan_CRunSet(const zan_CRunSet& iOther)
    : mBlocks(iOther.mBlocks), mBlockEnds(iOther.mBlockEnds), mRunCount(iOther.mRunCount),
      mCount(iOther.mCount) {}

zan_CRunSet::zan_CRunSet(zan_CRunSet&& iOther) noexcept
    : mBlocks(std::move(iOther.mBlocks)), mBlockEnds(std::move(iOther.mBlockEnds)),
      mRunCount(std::exchange(iOther.mRunCount, 0)), mCount(std::exchange(iOther.mCount, 0)) {
    iOther.mBlocks.clear();
    iOther.mBlockEnds.clear();
}

zan_CRunSet& zan_CRunSet::operator=(const zan_CRunSet& iOther) {
    if (this != &iOther) {
        mBlocks = iOther.mBlocks;
        mBlockEnds = iOther.mBlockEnds;
        mRunCount = iOther.mRunCount;
        mCount = iOther.mCount;
    }
    return *this;
}

zan_CRunSet& zan_CRunSet::operator=(zan_CRunSet&& iOther) noexcept {
    if (this != &iOther) {
        mBlocks = std::move(iOther.mBlocks);
        mBlockEnds = std::move(iOther.mBlockEnds);
        mRunCount = std::exchange(iOther.mRunCount, 0);
        mCount = std::exchange(iOther.mCount, 0);
        // Move assignment may leave the source vectors in an unspecified state; clearing them
        // matches the zeroed counts and leaves the source a usable empty set.
        iOther.mBlocks.clear();
        iOther.mBlockEnds.clear();
    }
    return *this;
}

bool operator==(const zan_CRunSet& iA, const zan_CRunSet& iB) {
    if (iA.mRunCount != iB.mRunCount || iA.mCount != iB.mCount) {
        return false;
    }
    // Runs are compared one at a time because equal sets may be divided into blocks differently,
    // depending on the edits that built them. The equal run counts checked above keep b from
    // passing its end while a still has runs.
    zan_CRunSet::SPos a{0, 0};
    zan_CRunSet::SPos b{0, 0};
    for (; !iA.PrivIsEnd(a); a = iA.PrivNext(a), b = iB.PrivNext(b)) {
        if (!(iA.PrivRun(a) == iB.PrivRun(b))) {
            return false;
        }
    }
    return true;
}

// The total is held in 64 bits because members may be negative too, so separate runs can add up to
// more than an int32_t holds.
int32_t zan_CRunSet::Count() const {
    return static_cast<int32_t>(std::min<int64_t>(mCount, INT32_MAX));
}

int32_t zan_CRunSet::First() const {
    return mBlocks.empty() ? mEndValue : mBlocks.front().front().mFirst;
}

int32_t zan_CRunSet::Last() const {
    return mBlocks.empty() ? mEndValue : static_cast<int32_t>(PrivEndOf(mBlocks.back().back()) - 1);
}

// With runs 3..5 and 9..9, the answer after 4 is 5, still inside the run; after 5 the run's end,
// 6, is reached and the next run gives 9. For 7 the located run starts at 9, above the value, so 7
// is no member and the end value is returned.
int32_t zan_CRunSet::NextAfter(int32_t iValue) const {
    const SPos pos = PrivLocate(iValue);
    if (PrivIsEnd(pos) || PrivRun(pos).mFirst > iValue) {
        return mEndValue;
    }
    if (int64_t{iValue} + 1 < PrivEndOf(PrivRun(pos))) {
        return iValue + 1;
    }
    const SPos next = PrivNext(pos);
    return PrivIsEnd(next) ? mEndValue : PrivRun(next).mFirst;
}

int32_t zan_CRunSet::FirstFrom(int32_t iValue) const {
    const SPos pos = PrivLocate(iValue);
    if (PrivIsEnd(pos)) {
        return mEndValue;
    }
    // The located run ends above the value, so either it holds the value, which is then the
    // answer, or it starts later and its first member is.
    return std::max(PrivRun(pos).mFirst, iValue);
}

int32_t zan_CRunSet::LastUpTo(int32_t iValue) const {
    if (IsEmpty()) {
        return mEndValue;
    }
    // With runs 3..5 and 9..9: 12 lies past all runs, so the last run answers 9; 4 is a member and
    // answers itself; 7 locates the run at 9 and steps back to answer 5; 1 has no run before it
    // and gets the end value.
    SPos pos = PrivLocate(iValue);
    if (PrivIsEnd(pos)) {
        pos = PrivLastPos();
    } else if (PrivRun(pos).mFirst <= iValue) {
        return iValue;
    } else if (!PrivStepBack(pos)) {
        return mEndValue;
    }
    return static_cast<int32_t>(PrivEndOf(PrivRun(pos)) - 1);
}

void zan_CRunSet::Toggle(int32_t iValue) {
    if (Contains(iValue)) {
        Remove(iValue);
    } else {
        Add(iValue);
    }
}

void zan_CRunSet::AddRange(int32_t iFirst, int32_t iLast) {
    const int64_t first = std::max(iFirst, kMinMember);
    const int64_t last = std::min(iLast, kMaxMember);
    if (first > last) {
        return;
    }
    // A range beyond every member, as a set built in increasing order adds them: it joins the last run or
    // follows it in the last block (a full block starts the next one), without the general splice.
    if (!mBlocks.empty() && first >= PrivEndOf(mBlocks.back().back())) {
        SRun& lastRun = mBlocks.back().back();
        // With 3..5 as the last run, its end is 6: adding 6..8 stretches it to a count of 9 - 3 =
        // 6, while adding 7..8 leaves a gap and needs a run of its own.
        if (first == PrivEndOf(lastRun)) {
            lastRun.mCount = static_cast<int32_t>(last + 1 - lastRun.mFirst);
        } else {
            if (mBlocks.back().size() >= kBlockRuns) {
                mBlocks.emplace_back();
                mBlocks.back().reserve(kBlockRuns);
                // Only a placeholder to keep both vectors the same length; the real end is stored
                // below for either branch.
                mBlockEnds.push_back(0);
            }
            mBlocks.back().push_back(MakeRun(first, last + 1));
            ++mRunCount;
        }
        mBlockEnds.back() = last + 1;
        mCount += last + 1 - first;
        return;
    }
    // The runs that hold a value of the range or touch it from either side. Adding the values one by one
    // fills every gap of the range and joins the runs on both sides of it; runs that already touched stay
    // apart, since no value is added between them.
    const SPos begin = PrivLocate(first - 1);
    SPos end = begin;
    std::vector<SRun> groups;
    int64_t oldMembers = 0;
    int64_t groupFirst = first;
    int64_t groupEnd = last + 1;
    bool any = false;
    // Starting the search at first - 1 also catches a run ending right before the range, and last
    // + 1 one starting right after it. Adding 5..7 to runs 2..4 and 8..9 visits both and gives the
    // single group 2..9: 5 old members, 8 new ones.
    for (; !PrivIsEnd(end) && PrivRun(end).mFirst <= last + 1; end = PrivNext(end)) {
        const SRun run = PrivRun(end);
        oldMembers += run.mCount;
        if (!any) {
            groupFirst = std::min<int64_t>(first, run.mFirst);
            groupEnd = PrivEndOf(run);
            any = true;
        } else if (groupEnd < run.mFirst) {
            groupEnd = PrivEndOf(run);
        } else {
            // This run touches the one before it, so the group is closed and a new one begun. With
            // touching runs 2..4 and 5..6, adding 4..8 gives 2..4 and 5..8.
            groups.push_back(MakeRun(groupFirst, groupEnd));
            groupFirst = run.mFirst;
            groupEnd = PrivEndOf(run);
        }
    }
    // The range may reach past the last run visited; with no run visited this changes nothing.
    groupEnd = std::max(groupEnd, last + 1);
    groups.push_back(MakeRun(groupFirst, groupEnd));
    int64_t newMembers = 0;
    for (const SRun& group : groups) {
        newMembers += group.mCount;
    }
    // Adding can only enlarge the set, so an equal count means equal members and the splice can be
    // skipped.
    if (newMembers == oldMembers) {
        return; // every value was a member already
    }
    PrivReplace(begin, end, groups.data(), groups.size());
    mCount += newMembers - oldMembers;
}

void zan_CRunSet::RemoveRange(int32_t iFirst, int32_t iLast) {
    const int64_t first = iFirst;
    const int64_t last = iLast;
    if (first > last) {
        return;
    }
    const SPos begin = PrivLocate(first);
    SPos end = begin;
    SRun head{};
    SRun tail{};
    int64_t removed = 0;
    for (; !PrivIsEnd(end) && PrivRun(end).mFirst <= last; end = PrivNext(end)) {
        // A run has at least one member, so a zero total marks the first run visited. Head and
        // tail are the same run when the range touches just one.
        if (removed == 0) {
            head = PrivRun(end);
        }
        tail = PrivRun(end);
        removed += tail.mCount;
    }
    if (removed == 0) {
        return;
    }
    // At most two remainders survive, the part of head below the range and the part of tail above
    // it. Removing 4..6 from 2..9 first counts all 8 members, keeps 2..3 and 7..9, and so ends
    // with 8 - 5 = 3 removed.
    SRun pieces[2];
    std::size_t pieceCount = 0;
    if (head.mFirst < first) {
        pieces[pieceCount++] = MakeRun(head.mFirst, first);
    }
    if (PrivEndOf(tail) > last + 1) {
        pieces[pieceCount++] = MakeRun(last + 1, PrivEndOf(tail));
    }
    for (std::size_t piece = 0; piece < pieceCount; ++piece) {
        removed -= pieces[piece].mCount;
    }
    PrivReplace(begin, end, pieces, pieceCount);
    mCount -= removed;
}

void zan_CRunSet::SetAll(int32_t iCount) {
    PrivClear();
    // The test also keeps iCount - 1 from overflowing for the lowest int32_t.
    if (iCount > 0) {
        AddRange(0, iCount - 1);
    }
}

// The end value is kept, since it is a setting of the owner and not part of the contents.
void zan_CRunSet::PrivClear() {
    mBlocks.clear();
    mBlockEnds.clear();
    mRunCount = 0;
    mCount = 0;
}

void zan_CRunSet::InsertItems(int32_t iPosition, int32_t iCount) {
    if (iCount > 0) {
        PrivShift(iPosition, iCount);
    }
}

void zan_CRunSet::DeleteItems(int32_t iPosition, int32_t iCount) {
    if (iCount <= 0) {
        return;
    }
    // The members of the deleted items must go before the shift, or the members moving down would
    // land on them and break the run order. With 2..3 and 6..7, deleting 2 items at 3 removes 3
    // and then shifts 6..7 to 4..5. An end above INT32_MAX has no members to shift.
    const int64_t end = int64_t{iPosition} + iCount;
    RemoveRange(iPosition, static_cast<int32_t>(std::min<int64_t>(end - 1, INT32_MAX)));
    if (end <= INT32_MAX) {
        PrivShift(end, -int64_t{iCount});
    }
}

void zan_CRunSet::DeleteItemSet(const zan_CRunSet& iItems) {
    if (IsEmpty() || iItems.IsEmpty()) {
        return;
    }
    if (iItems.GetRunCount() == 1) {
        DeleteItems(iItems.First(), iItems.Count());
        return;
    }
    // Each piece of a run between deleted items moves down by the deleted items below it. The deleted runs
    // are walked once: those before 'item' end at or below the place reached and number 'below' items.
    std::vector<SRun> items;
    items.reserve(iItems.mRunCount);
    iItems.ForEachRunStretch([&](const SRun* iStretch, std::size_t iCount) {
        items.insert(items.end(), iStretch, iStretch + iCount);
    });
    std::vector<SRun> kept;
    kept.reserve(mRunCount);
    std::size_t item = 0;
    int64_t below = 0;
    for (const Block& block : mBlocks) {
        for (const SRun& run : block) {
            const int64_t end = PrivEndOf(run);
            // Take run 0..9 with 2..3 and 6 deleted. The piece 0..1 stays, 4..5 moves down by 2 to
            // 2..3, and 7..9 moves down by 3 to 4..6. The three pieces touch and are stored as
            // separate runs.
            for (int64_t at = run.mFirst; at < end;) {
                while (item < items.size() && PrivEndOf(items[item]) <= at) {
                    below += items[item].mCount;
                    ++item;
                }
                if (item == items.size() || items[item].mFirst >= end) {
                    kept.push_back(MakeRun(at - below, end - below));
                    break;
                }
                if (items[item].mFirst > at) {
                    kept.push_back(MakeRun(at - below, items[item].mFirst - below));
                }
                // A deleted run may reach past this run's end. It then stays current, and the next
                // run of the set is checked against it before it is counted in 'below'.
                at = PrivEndOf(items[item]);
            }
        }
    }
    PrivAssignRuns(kept);
}

void zan_CRunSet::PrivAssignRuns(const std::vector<SRun>& iRuns) {
    PrivClear();
    // 300 runs become blocks of 128, 128 and 44. PrivClear has zeroed mCount, so it is summed
    // afresh here.
    for (std::size_t first = 0; first < iRuns.size(); first += kBlockRuns) {
        const std::size_t last = std::min(iRuns.size(), first + kBlockRuns);
        mBlocks.emplace_back(iRuns.begin() + static_cast<std::ptrdiff_t>(first),
                             iRuns.begin() + static_cast<std::ptrdiff_t>(last));
        mBlockEnds.push_back(PrivEndOf(iRuns[last - 1]));
        for (std::size_t r = first; r < last; ++r) {
            mCount += iRuns[r].mCount;
        }
    }
    mRunCount = iRuns.size();
}

void zan_CRunSet::MoveItems(int32_t iFrom, int32_t iTo, int32_t iCount) {
    if (iTo == iFrom) {
        return;
    }
    const int64_t from = iFrom;
    const int64_t end = from + std::max(iCount, 0);
    const int64_t delta = int64_t{iTo} - iFrom;
    // The members to move are noted before DeleteItems removes them and shifts the rest. Moving 2
    // items from 2 to 5 in a set of 2..3 and 6 notes 5..6, leaves 4 after the deletion, and the
    // addition then joins them into 4..6.
    std::vector<std::pair<int64_t, int64_t>> moved;
    for (SPos pos = PrivLocate(from); !PrivIsEnd(pos) && PrivRun(pos).mFirst < end; pos = PrivNext(pos)) {
        const int64_t first = std::max<int64_t>(PrivRun(pos).mFirst, from);
        const int64_t last = std::min(PrivEndOf(PrivRun(pos)), end) - 1;
        moved.emplace_back(first + delta, last + delta);
    }
    DeleteItems(iFrom, iCount);
    for (const auto& [first, last] : moved) {
        const int64_t low = std::max<int64_t>(first, kMinMember);
        const int64_t high = std::min<int64_t>(last, kMaxMember);
        // False for a stretch moved wholly outside the limits, and for the empty stretch that a
        // count of 0 or less can produce.
        if (low <= high) {
            AddRange(static_cast<int32_t>(low), static_cast<int32_t>(high));
        }
    }
}

bool zan_CRunSet::PrivStepBack(SPos& ioPos) const {
    if (ioPos.mOffset > 0 && !PrivIsEnd(ioPos)) {
        --ioPos.mOffset;
        return true;
    }
    if (ioPos.mBlock == 0) {
        return false;
    }
    // The end place names a block one past the last, so it is brought back to the last block
    // before its final run is taken.
    ioPos.mBlock = std::min(ioPos.mBlock, mBlocks.size()) - 1;
    ioPos.mOffset = mBlocks[ioPos.mBlock].size() - 1;
    return true;
}

void zan_CRunSet::PrivReplace(SPos iBegin, SPos iEnd, const SRun* iRuns, std::size_t iCount) {
    if (mBlocks.empty()) {
        if (iCount > 0) {
            mBlocks.emplace_back(iRuns, iRuns + iCount);
            // A placeholder that PrivReshape replaces with the real end, after splitting the block
            // if it is too large.
            mBlockEnds.push_back(0);
            mRunCount = iCount;
            PrivReshape(0);
        }
        return;
    }
    // The end place has no block to index, so it is turned into the position just past the last
    // run of the last block, where runs can be appended.
    const auto normalize = [this](SPos iPos) {
        return PrivIsEnd(iPos) ? SPos{mBlocks.size() - 1, mBlocks.back().size()} : iPos;
    };
    const SPos begin = normalize(iBegin);
    const SPos end = normalize(iEnd);
    std::size_t removed = 0;
    Block& block = mBlocks[begin.mBlock];
    if (begin.mBlock == end.mBlock) {
        removed = end.mOffset - begin.mOffset;
        // Runs are overwritten in place as far as both sides reach, and only the difference is
        // erased or inserted. Replacing one run by two overwrites one and inserts one. The given
        // runs must not lie inside this block, which changes while they are read.
        const std::size_t common = std::min(removed, iCount);
        std::copy(iRuns, iRuns + common, At(block, begin.mOffset));
        if (iCount < removed) {
            block.erase(At(block, begin.mOffset + common), At(block, end.mOffset));
        } else {
            block.insert(At(block, begin.mOffset + common), iRuns + common, iRuns + iCount);
        }
    } else {
        const Block& lastBlock = mBlocks[end.mBlock];
        removed = block.size() - begin.mOffset + end.mOffset;
        for (std::size_t index = begin.mBlock + 1; index < end.mBlock; ++index) {
            removed += mBlocks[index].size();
        }
        // The first block keeps its runs before begin, then takes the new runs and what the last
        // block holds from end on. That tail must be copied before the erase below destroys its
        // block.
        block.resize(begin.mOffset);
        block.insert(block.end(), iRuns, iRuns + iCount);
        block.insert(block.end(), lastBlock.begin() + static_cast<std::ptrdiff_t>(end.mOffset),
                     lastBlock.end());
        mBlocks.erase(At(mBlocks, begin.mBlock + 1), At(mBlocks, end.mBlock + 1));
        mBlockEnds.erase(At(mBlockEnds, begin.mBlock + 1), At(mBlockEnds, end.mBlock + 1));
    }
    mRunCount = mRunCount - removed + iCount;
    PrivReshape(begin.mBlock);
}

void zan_CRunSet::PrivReshape(std::size_t iBlock) {
    std::size_t block = iBlock;
    const std::size_t size = mBlocks[block].size();
    // Empty blocks are dropped because IsEmpty looks only at the block list and other methods call
    // back() on a block without checking.
    if (size == 0) {
        mBlocks.erase(At(mBlocks, block));
        mBlockEnds.erase(At(mBlockEnds, block));
        return;
    }
    if (size > 2 * kBlockRuns) {
        // Rounds up: 300 runs give 3 pieces of 128, 128 and 44. The later pieces are copied out
        // before the block is cut to its first 128 runs.
        const std::size_t pieces = (size + kBlockRuns - 1) / kBlockRuns;
        std::vector<Block> rest(pieces - 1);
        const Block& whole = mBlocks[block];
        for (std::size_t piece = 1; piece < pieces; ++piece) {
            rest[piece - 1].assign(whole.begin() + static_cast<std::ptrdiff_t>(piece * kBlockRuns),
                                   whole.begin() +
                                       static_cast<std::ptrdiff_t>(std::min(size, (piece + 1) * kBlockRuns)));
        }
        mBlocks[block].resize(kBlockRuns);
        mBlocks.insert(At(mBlocks, block + 1), std::make_move_iterator(rest.begin()),
                       std::make_move_iterator(rest.end()));
        mBlockEnds.insert(At(mBlockEnds, block + 1), pieces - 1, 0);
        for (std::size_t index = block; index < block + pieces; ++index) {
            mBlockEnds[index] = PrivEndOf(mBlocks[index].back());
        }
        return;
    }
    // Blocks under 32 runs are joined with the next block, or else the previous one, if the result
    // holds at most 256 runs; otherwise they stay small.
    if (size < kBlockRuns / 4) {
        if (block + 1 < mBlocks.size() && size + mBlocks[block + 1].size() <= 2 * kBlockRuns) {
            Block& next = mBlocks[block + 1];
            mBlocks[block].insert(mBlocks[block].end(), next.begin(), next.end());
            mBlocks.erase(At(mBlocks, block + 1));
            mBlockEnds.erase(At(mBlockEnds, block + 1));
        } else if (block > 0 && size + mBlocks[block - 1].size() <= 2 * kBlockRuns) {
            Block& previous = mBlocks[block - 1];
            previous.insert(previous.end(), mBlocks[block].begin(), mBlocks[block].end());
            mBlocks.erase(At(mBlocks, block));
            mBlockEnds.erase(At(mBlockEnds, block));
            // The joined runs now live in the previous block, so the end stored below must be that
            // block's.
            --block;
        }
    }
    mBlockEnds[block] = PrivEndOf(mBlocks[block].back());
}

void zan_CRunSet::PrivShift(int64_t iLow, int64_t iDelta) {
    if (mBlocks.empty()) {
        return;
    }
    SPos pos = PrivLocate(iLow);
    if (PrivIsEnd(pos)) {
        return;
    }
    const SRun run = PrivRun(pos);
    // The run straddles iLow, so it is cut there. Inserting 3 items at 5 into run 2..9 makes 2..4
    // and 5..9, and the second becomes 8..12. The splice invalidates places, hence the second
    // PrivLocate.
    if (run.mFirst < iLow) {
        const SRun pieces[2] = {MakeRun(run.mFirst, iLow), MakeRun(iLow, PrivEndOf(run))};
        PrivReplace(pos, PrivNext(pos), pieces, 2);
        pos = PrivLocate(iLow);
    }
    // Runs are in order, so checking the first moved member and the last end covers those between.
    // If both stay within the limits, no member is lost and mCount stands.
    const int64_t lowest = int64_t{PrivRun(pos).mFirst} + iDelta;
    const int64_t highest = PrivEndOf(mBlocks.back().back()) + iDelta;
    if (lowest >= kMinMember && highest <= int64_t{kMaxMember} + 1) {
        const auto delta = static_cast<int32_t>(iDelta);
        for (std::size_t block = pos.mBlock; block < mBlocks.size(); ++block) {
            Block& runs = mBlocks[block];
            for (auto it = At(runs, block == pos.mBlock ? pos.mOffset : 0); it != runs.end(); ++it) {
                it->mFirst += delta;
            }
            // Holds for the first block too, since its last run is at or after pos and has moved
            // with the others.
            mBlockEnds[block] += iDelta;
        }
        return;
    }
    // Members pushed past either limit of the data model are dropped.
    std::vector<SRun> shifted;
    int64_t before = 0;
    int64_t after = 0;
    for (SPos at = pos; !PrivIsEnd(at); at = PrivNext(at)) {
        const SRun old = PrivRun(at);
        before += old.mCount;
        // A run crossing a limit keeps the part inside. Moving INT32_MAX - 6 .. INT32_MAX - 3 up
        // by 3 keeps only INT32_MAX - 3 and INT32_MAX - 2, so 4 members before become 2 after.
        const int64_t first = std::max<int64_t>(int64_t{old.mFirst} + iDelta, kMinMember);
        const int64_t end = std::min<int64_t>(PrivEndOf(old) + iDelta, int64_t{kMaxMember} + 1);
        if (first < end) {
            shifted.push_back(MakeRun(first, end));
            after += end - first;
        }
    }
    PrivReplace(pos, PrivEnd(), shifted.data(), shifted.size());
    mCount += after - before;
}
