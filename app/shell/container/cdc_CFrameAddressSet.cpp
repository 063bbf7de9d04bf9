// cdc_CFrameAddressSet: the addresses of the frames a container holds, for membership tests.
#include "cdc_CFrameAddressSet.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr std::size_t kSmallestTable = 16;

} // namespace

std::size_t cdc_CFrameAddressSet::PrivHomeSlot(const zan_CComponentFrame* iFrame) const noexcept {
    // The 64-bit finalizer of MurmurHash3: every bit of the address reaches the top bits that pick the
    // slot. A single multiplication leaves frames made at a regular stride in long runs of slots.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(iFrame));
    bits ^= bits >> 33;
    bits *= 0xFF51AFD7ED558CCDULL;
    bits ^= bits >> 33;
    bits *= 0xC4CEB9FE1A85EC53ULL;
    bits ^= bits >> 33;
    return static_cast<std::size_t>(bits >> mShift);
}

bool cdc_CFrameAddressSet::Contains(const zan_CComponentFrame* iFrame) const noexcept {
    if (iFrame == nullptr || mSlots.empty())
        return false;
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t i = PrivHomeSlot(iFrame);; i = (i + 1) & mask) {
        if (mSlots[i] == iFrame)
            return true;
        if (mSlots[i] == nullptr)
            return false;
    }
}

bool cdc_CFrameAddressSet::Insert(const zan_CComponentFrame* iFrame) {
    if (iFrame == nullptr)
        return false;
    if ((mCount + 1) * 2 > mSlots.size())
        PrivRehash(std::max(kSmallestTable, mSlots.size() * 2));
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t i = PrivHomeSlot(iFrame);; i = (i + 1) & mask) {
        if (mSlots[i] == iFrame)
            return false;
        if (mSlots[i] == nullptr) {
            mSlots[i] = iFrame;
            ++mCount;
            return true;
        }
    }
}

bool cdc_CFrameAddressSet::Erase(const zan_CComponentFrame* iFrame) noexcept {
    if (iFrame == nullptr || mSlots.empty())
        return false;
    const std::size_t mask = mSlots.size() - 1;
    std::size_t hole = PrivHomeSlot(iFrame);
    while (mSlots[hole] != iFrame) {
        if (mSlots[hole] == nullptr)
            return false;
        hole = (hole + 1) & mask;
    }
    mSlots[hole] = nullptr;
    --mCount;
    // Later addresses of the same run move back into the hole unless that would put them before the
    // slot where their probe starts, so that every probe still reaches its address before a free slot.
    for (std::size_t i = (hole + 1) & mask; mSlots[i] != nullptr; i = (i + 1) & mask) {
        const std::size_t home = PrivHomeSlot(mSlots[i]);
        const bool staysPut = ((i - home) & mask) < ((i - hole) & mask);
        if (!staysPut) {
            mSlots[hole] = mSlots[i];
            mSlots[i] = nullptr;
            hole = i;
        }
    }
    return true;
}

void cdc_CFrameAddressSet::Reserve(std::size_t iCount) {
    const std::size_t needed = std::bit_ceil(std::max(kSmallestTable, iCount * 2));
    if (needed > mSlots.size())
        PrivRehash(needed);
}

void cdc_CFrameAddressSet::PrivRehash(std::size_t iSlotCount) {
    std::vector<const zan_CComponentFrame*> old(iSlotCount, nullptr);
    old.swap(mSlots);
    mShift = 64U - static_cast<unsigned>(std::countr_zero(iSlotCount));
    mCount = 0;
    for (const zan_CComponentFrame* frame : old) {
        if (frame != nullptr)
            (void)Insert(frame);
    }
}
