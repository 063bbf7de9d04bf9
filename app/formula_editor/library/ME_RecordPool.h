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
/// make and free by the hundred thousand. A freed block is kept for reuse, most recently freed first, so
/// that a tree built after another was freed takes warm memory without a trip through the general
/// allocator, its consolidation passes and its returning of pages to the system. Memory taken for blocks
/// is never given back: a pool's footprint is its peak. Not thread-safe; each thread uses its own pools,
/// and a block may be released to any pool of the same block size.
class ME_RecordPool {
public:
    /// A pool of blocks of at least iBlockSize bytes, each aligned to iAlignment (a power of two), or for
    /// any record when it is smaller.
    constexpr explicit ME_RecordPool(std::size_t iBlockSize,
                                     std::size_t iAlignment = alignof(std::max_align_t)) noexcept
        : mAlignment(iAlignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : iAlignment),
          mBlockSize(RoundedUp(iBlockSize < sizeof(SFree) ? sizeof(SFree) : iBlockSize, mAlignment)),
          mStackCapacity((mBlockSize - sizeof(SFree)) / sizeof(void*)) {}

    /// A block; throws std::bad_alloc when no memory is left.
    [[nodiscard]] void* Allocate();
    /// Takes back a block that a pool of the same block size and alignment handed out.
    void Release(void* iBlock) noexcept;
    /// The size of the blocks, a multiple of the alignment.
    [[nodiscard]] std::size_t BlockSize() const noexcept { return mBlockSize; }
    [[nodiscard]] std::size_t Alignment() const noexcept { return mAlignment; }

private:
    /// A freed block that keeps a stack of further freed blocks' addresses after this header, so that
    /// blocks a few allocations ahead are known and fetched early (a plain list of freed blocks gives the
    /// next address only once the block at hand has been read).
    struct SFree {
        SFree* next;
        std::size_t count;
    };
    /// A block so many allocations ahead is fetched.
    static constexpr std::size_t kFetchAhead = 4;
    /// Room for this many blocks is taken from the general allocator at a time.
    static constexpr std::size_t kBlocksPerSlab = 256;

    static constexpr std::size_t RoundedUp(std::size_t iSize, std::size_t iAlignment) noexcept {
        return (iSize + iAlignment - 1) / iAlignment * iAlignment;
    }

    std::size_t mAlignment;
    std::size_t mBlockSize;
    std::size_t mStackCapacity; // addresses a freed block holds
    SFree* mFree = nullptr;     // the most recently begun stack of freed blocks
    char* mUnused = nullptr; // the newest slab's blocks not yet handed out
    char* mUnusedEnd = nullptr;
};
