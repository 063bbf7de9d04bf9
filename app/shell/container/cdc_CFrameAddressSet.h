// cdc_CFrameAddressSet: the addresses of the frames a container holds, for membership tests.
#pragma once

#include <cstddef>
#include <vector>

class zan_CComponentFrame;

/// A set of frame addresses in one flat table (open addressing, linear probing, at most half full): a
/// test reads a slot or two side by side, and adding a frame allocates nothing but the table's growth.
/// Addresses are compared, never followed, so asking about a frame that is gone is safe.
class cdc_CFrameAddressSet {
public:
    [[nodiscard]] bool Contains(const zan_CComponentFrame* iFrame) const noexcept;
    /// Adds the address; false when it is null or held already.
    bool Insert(const zan_CComponentFrame* iFrame);
    /// Takes the address out; false when it was not held.
    bool Erase(const zan_CComponentFrame* iFrame) noexcept;
    /// Makes room for that many addresses in all, so that adding up to them does not grow the table.
    void Reserve(std::size_t iCount);
    [[nodiscard]] std::size_t GetCount() const noexcept { return mCount; }

private:
    /// The slot where the address's probe starts.
    [[nodiscard]] std::size_t PrivHomeSlot(const zan_CComponentFrame* iFrame) const noexcept;
    void PrivRehash(std::size_t iSlotCount);

    std::vector<const zan_CComponentFrame*> mSlots; // none, or a power of two of them; null is a free slot
    std::size_t mCount = 0;
    unsigned mShift = 64; // 64 less the base-2 logarithm of the slot count
};
