// ME_RecordPool.cpp: fixed-size blocks for the node and number records of expression trees.
#include "ME_RecordPool.h"

#include "app/data/cases/zo_UFreshMemory.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

// Finds free blocks through two levels of bit words: one bit for each slab with room, then 256
// bits inside the slab. Allocate takes the lowest set bit at both levels and calls AddSlab when no
// slab has room. Release goes back from the block's address to its slab and sets both bits again.
// mLowestWord ties them together: Allocate moves it up past words without a bit, while Release and
// AddSlab pull it back down.
ME_RecordPool::SSlab* ME_RecordPool::SlabOf(void* iBlock) const noexcept {
    // Slabs are aligned to their size.
    const std::uintptr_t slabBytes = mBlockSize * kBlocksPerSlab;
    // With 64-byte blocks a slab is 0x4000 bytes, so a block at 0x15040 belongs to the slab at
    // 0x14000.
    return reinterpret_cast<SSlab*>(reinterpret_cast<std::uintptr_t>(iBlock) & ~(slabBytes - 1));
}

void* ME_RecordPool::NewSlabMemory() {
    const std::size_t slabBytes = mBlockSize * kBlocksPerSlab;
    // Slabs above 512 KiB, and those made before the pool holds 2 MiB, are allocated singly. With
    // 64-byte blocks that is the first 128 slabs of 16 KiB.
    if (slabBytes > kRegionBytes / 4 || mSlabCount * slabBytes < kRegionBytes)
        return ::operator new (slabBytes, std::align_val_t{slabBytes});
    if (mRegionNext == mRegionEnd) {
        // Regions are aligned to their size, which slabs divide, so slabs fill them exactly.
        mRegionNext = static_cast<char*>(::operator new (kRegionBytes, std::align_val_t{kRegionBytes}));
        mRegionEnd = mRegionNext + kRegionBytes;
        zo_AdviseHugePages(mRegionNext, kRegionBytes);
    }
    void* slab = mRegionNext;
    mRegionNext += slabBytes;
    return slab;
}

void ME_RecordPool::AddSlab() {
    if (mSlabCount == mCapacity) {
        const std::size_t capacity = std::max<std::size_t>(kWordBits, 2 * mCapacity);
        auto** slabs = static_cast<SSlab**>(::operator new(capacity * sizeof(SSlab*)));
        auto* hasFree = static_cast<unsigned long long*>(
            ::operator new(capacity / kWordBits * sizeof(unsigned long long)));
        // Bits are later set one by one with OR, so the words beyond the copied ones must start at
        // zero.
        std::fill(hasFree, hasFree + capacity / kWordBits, 0ULL);
        if (mSlabCount > 0) {
            std::memcpy(slabs, mSlabs, mSlabCount * sizeof(SSlab*));
            std::memcpy(hasFree, mHasFree, mCapacity / kWordBits * sizeof(unsigned long long));
        }
        ::operator delete(mSlabs);
        ::operator delete(mHasFree);
        mSlabs = slabs;
        mHasFree = hasFree;
        mCapacity = capacity;
    }
    auto* slab = static_cast<SSlab*>(NewSlabMemory());
    // Every block but the first, which holds this record, is free.
    std::fill(slab->free, slab->free + kWordsPerSlab, ~0ULL);
    // Were bit 0 left set, Allocate would hand out the slab's own record as a block.
    slab->free[0] &= ~1ULL;
    slab->place = mSlabCount;
    mSlabs[mSlabCount] = slab;
    mHasFree[mSlabCount / kWordBits] |= 1ULL << (mSlabCount % kWordBits);
    mLowestWord = std::min(mLowestWord, mSlabCount / kWordBits);
    ++mSlabCount;
}

void* ME_RecordPool::Allocate() {
    const std::size_t words = (mSlabCount + kWordBits - 1) / kWordBits;
    while (mLowestWord < words && mHasFree[mLowestWord] == 0)
        ++mLowestWord;
    // Every slab is full, or there is none yet. AddSlab sets a bit and lowers mLowestWord to it,
    // so the repeated call finds a block.
    if (mLowestWord == words) {
        AddSlab();
        return Allocate();
    }
    const std::size_t place =
        mLowestWord * kWordBits + static_cast<std::size_t>(std::countr_zero(mHasFree[mLowestWord]));
    SSlab* slab = mSlabs[place];
    for (std::size_t w = 0; w < kWordsPerSlab; ++w) {
        if (slab->free[w] == 0)
            continue;
        const auto bit = static_cast<std::size_t>(std::countr_zero(slab->free[w]));
        slab->free[w] &= slab->free[w] - 1;
        if (std::all_of(slab->free, slab->free + kWordsPerSlab,
                        [](unsigned long long iWord) { return iWord == 0; }))
            mHasFree[place / kWordBits] &= ~(1ULL << (place % kWordBits));
        return reinterpret_cast<char*>(slab) + (w * kWordBits + bit) * mBlockSize;
    }
    return nullptr; // not reached: the slab's bit says it has a free block
}

void ME_RecordPool::Release(void* iBlock) noexcept {
    if (!iBlock)
        return;
    SSlab* slab = SlabOf(iBlock);
    const std::size_t index =
        static_cast<std::size_t>(static_cast<char*>(iBlock) - reinterpret_cast<char*>(slab)) / mBlockSize;
    slab->free[index / kWordBits] |= 1ULL << (index % kWordBits);
    mHasFree[slab->place / kWordBits] |= 1ULL << (slab->place % kWordBits);
    mLowestWord = std::min(mLowestWord, slab->place / kWordBits);
}
