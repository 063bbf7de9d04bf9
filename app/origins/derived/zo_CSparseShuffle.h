// zo_CSparseShuffle: the first positions of a Fisher-Yates shuffle of 0 .. n-1, without the n entries.
#pragma once

#include "app/distributions/zan_CRandomGenerator.h"

#include <cstdint>
#include <vector>

/// Draw(p) for p = 0, 1, ... gives the entry that a forward Fisher-Yates shuffle of the identity vector
/// of n entries leaves at position p, drawing from the generator exactly as that shuffle does (one
/// NextBelow(n - p) per position, none for the last). Only swapped positions are kept, in a hash table
/// sized for the draws asked, so m draws cost O(m) whatever n is.
class zo_CSparseShuffle {
public:
    /// For at most iDraws draws from 0 .. iCount-1.
    zo_CSparseShuffle(std::int32_t iCount, std::int32_t iDraws) : mCount(iCount) {
        // Each draw keeps at most one entry: twice the draws keep the table at most half full.
        std::size_t size = 16;
        while (size < kInitialLimit && size < static_cast<std::size_t>(iDraws) * 2)
            size *= 2;
        mSlots.assign(size, SSlot{});
        mMask = size - 1;
    }

    /// The entry at position iPosition (0 <= iPosition < n, each position once, in increasing order).
    [[nodiscard]] std::int32_t Draw(std::int32_t iPosition, zan_CRandomGenerator& ioGenerator) {
        if (iPosition >= mCount - 1)
            return Get(iPosition);
        const std::int32_t other = iPosition + ioGenerator.NextBelow(mCount - iPosition);
        const std::int32_t here = Get(iPosition);
        const std::int32_t there = Get(other);
        // Position iPosition is never read again: only the other end of the swap is kept.
        Put(other, here);
        return there;
    }

private:
    struct SSlot {
        std::int32_t mKey = -1;
        std::int32_t mValue = 0;
    };

    [[nodiscard]] std::size_t Find(std::int32_t iKey) const {
        std::size_t slot = (static_cast<std::uint32_t>(iKey) * 2654435761u) & mMask;
        while (mSlots[slot].mKey != -1 && mSlots[slot].mKey != iKey)
            slot = (slot + 1) & mMask;
        return slot;
    }
    [[nodiscard]] std::int32_t Get(std::int32_t iKey) const {
        const SSlot& slot = mSlots[Find(iKey)];
        return slot.mKey == -1 ? iKey : slot.mValue;
    }
    void Put(std::int32_t iKey, std::int32_t iValue) {
        SSlot* slot = &mSlots[Find(iKey)];
        if (slot->mKey == -1) {
            // At most half full, so that probes stay short.
            if (++mUsed * 2 > mSlots.size()) {
                Grow();
                slot = &mSlots[Find(iKey)];
            }
            slot->mKey = iKey;
        }
        slot->mValue = iValue;
    }
    void Grow() {
        std::vector<SSlot> old(mSlots.size() * 2, SSlot{});
        old.swap(mSlots);
        mMask = mSlots.size() - 1;
        for (const SSlot& slot : old)
            if (slot.mKey != -1)
                mSlots[Find(slot.mKey)] = slot;
    }

    static constexpr std::size_t kInitialLimit = std::size_t(1) << 16;

    std::int32_t mCount;
    std::size_t mUsed = 0;
    std::vector<SSlot> mSlots;
    std::size_t mMask = 0;
};
