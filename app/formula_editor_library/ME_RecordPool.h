// ME_RecordPool.h: fixed-size blocks for the node and number records of expression trees.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ME_RECORD_POOLS_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ME_RECORD_POOLS_BYPASSED 1
#endif
#endif

/// Whether the records' own operators new and delete use pools; with AddressSanitizer they use the general
/// allocator, so that a record used after it was freed is still caught.
#if defined(ME_RECORD_POOLS_BYPASSED)
inline constexpr bool ME_kRecordPoolsInUse = false;
#else
inline constexpr bool ME_kRecordPoolsInUse = true;
#endif

/// Hands out memory blocks of one size for the records of expression trees, which the symbolic commands
/// make and free by the hundred thousand. Blocks lie in slabs of 256; the free block of lowest place (the
/// oldest slab first, then the lowest address in it) is handed out first, so that a tree built after
/// others were freed lies in consecutive memory, as in a fresh heap, and walks over it read ahead well,
/// without a trip through the general allocator, its consolidation passes and its returning of pages to
/// the system. Once a pool's slabs pass 2 MiB, further slabs are carved in order from 2 MiB regions
/// advised as huge pages, so that walks over large trees need few address translations. Memory taken for
/// slabs is never given back: a pool's footprint is its peak. Not thread-safe, like the editor library's
/// other state: a block goes back to the pool that handed it out.
class ME_RecordPool {
public:
    /// A pool of blocks of at least iBlockSize bytes and at least iAlignment, rounded up to a power of two;
    /// each block is aligned to its size.
    constexpr explicit ME_RecordPool(std::size_t iBlockSize, std::size_t iAlignment = 16) noexcept
        : mBlockSize(PowerOfTwoAtLeast(iBlockSize > iAlignment ? iBlockSize : iAlignment)) {}

    /// A block; throws std::bad_alloc when no memory is left.
    [[nodiscard]] void* Allocate();
    /// Takes back a block this pool handed out.
    void Release(void* iBlock) noexcept;
    /// The size of the blocks, to which they are aligned.
    [[nodiscard]] std::size_t BlockSize() const noexcept { return mBlockSize; }

private:
    static constexpr std::size_t kBlocksPerSlab = 256;
    static constexpr std::size_t kWordBits = 64;
    static constexpr std::size_t kWordsPerSlab = kBlocksPerSlab / kWordBits;

    /// The first block of a slab, which is never handed out: which blocks are free, and the slab's place.
    struct SSlab {
        unsigned long long free[kWordsPerSlab];
        std::size_t place;
    };

    static constexpr std::size_t PowerOfTwoAtLeast(std::size_t iSize) noexcept {
        std::size_t size = 1;
        while (size < iSize || size < sizeof(SSlab))
            size *= 2;
        return size;
    }

    static constexpr std::size_t kRegionBytes = std::size_t{1} << 21;

    [[nodiscard]] SSlab* SlabOf(void* iBlock) const noexcept;
    void AddSlab();
    /// Memory for a new slab, aligned to its size.
    [[nodiscard]] void* NewSlabMemory();

    std::size_t mBlockSize;
    // The slabs in the order they were made, and per slab a bit set while it has a free block. Plain
    // arrays, never released: records freed while the program ends still find their pool intact.
    SSlab** mSlabs = nullptr;
    unsigned long long* mHasFree = nullptr;
    std::size_t mSlabCount = 0;
    std::size_t mCapacity = 0;   // slabs the two arrays have room for
    std::size_t mLowestWord = 0; // no word of mHasFree below it has a bit set
    // The part of the current huge-page region not yet carved into slabs.
    char* mRegionNext = nullptr;
    char* mRegionEnd = nullptr;
};
