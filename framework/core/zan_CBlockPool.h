// zan_CBlockPool: memory blocks by size class for the objects that documents make by the thousand.
#pragma once

#include <atomic>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZAN_BLOCK_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAN_BLOCK_POOL_BYPASSED 1
#endif
#endif

/// Whether the document objects' operators new and delete use the document pool; with AddressSanitizer
/// they use the general allocator, so that an object used after it was freed is still caught.
#if defined(ZAN_BLOCK_POOL_BYPASSED)
inline constexpr bool zan_kDocumentPoolInUse = false;
#else
inline constexpr bool zan_kDocumentPoolInUse = true;
#endif

/// Hands out blocks of up to kLargestBlock bytes in size classes of kGranule bytes, each aligned to
/// kGranule and taken back one by one. A block taken back waits on its class's list and is the next one
/// that class hands out, without a trip through the general allocator, its searches of sorted free chunks
/// and its consolidation passes; other blocks are carved in order from slabs of kSlabBytes. A larger size
/// goes to the general allocator. Memory taken for slabs is given back only when the pool is destroyed:
/// a pool's footprint is its peak. Thread-safe; a block goes back to the pool that handed it out, with the
/// size it was asked for with. Taking and giving back a block of a class that has one waiting are inline:
/// a size known where the object is made picks its class there.
class zan_CBlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestBlock = 1024;
    static constexpr std::size_t kSlabBytes = std::size_t{256} * 1024;

    zan_CBlockPool() = default;
    zan_CBlockPool(const zan_CBlockPool&) = delete;
    zan_CBlockPool& operator=(const zan_CBlockPool&) = delete;
    /// Gives back every slab: blocks still handed out become invalid.
    ~zan_CBlockPool();

    /// The pool of components, their contents and their frames; there before any code runs and never
    /// destroyed, so that objects made while the program starts or freed while it ends still find it.
    [[nodiscard]] static zan_CBlockPool& GetDocumentPool() noexcept;

    /// A block of at least iSize bytes; throws std::bad_alloc when no memory is left.
    [[nodiscard]] void* Allocate(std::size_t iSize) {
        if (iSize > kLargestBlock)
            return ::operator new(iSize);
        const std::size_t sizeClass = PrivClassOf(iSize);
        PrivLock();
        if (SFreeBlock* block = mFree[sizeClass]) {
            mFree[sizeClass] = block->mNext;
            PrivUnlock();
            // The class's next block, which its next request reads and fills, lies anywhere in memory
            // that has mostly left the cache: asked for now, it is there by then.
            PrivPrefetch(block->mNext, iSize);
            return block;
        }
        return PrivCarveAndUnlock(sizeClass);
    }
    /// Takes back a block this pool handed out for iSize bytes; nothing for null.
    void Release(void* iBlock, std::size_t iSize) noexcept {
        if (iBlock == nullptr)
            return;
        if (iSize > kLargestBlock) {
            ::operator delete(iBlock);
            return;
        }
        const std::size_t sizeClass = PrivClassOf(iSize);
        auto* block = static_cast<SFreeBlock*>(iBlock);
        PrivLock();
        block->mNext = mFree[sizeClass];
        mFree[sizeClass] = block;
        PrivUnlock();
    }

private:
    struct SFreeBlock {
        SFreeBlock* mNext;
    };
    struct SSlab {
        SSlab* mNext;
    };
    /// Room for the document pool, made at constant initialization; its pool is never destroyed.
    union UNeverDestroyed;
    static constexpr std::size_t kClassCount = kLargestBlock / kGranule;
    static constexpr std::size_t kSlabHeaderBytes = (sizeof(SSlab) + kGranule - 1) / kGranule * kGranule;

    /// Hints a fetch, for writing, of the lines of the iSize bytes at iBlock (none for null).
    static void PrivPrefetch(const void* iBlock, std::size_t iSize) noexcept {
        const auto* bytes = static_cast<const char*>(iBlock);
        if (bytes == nullptr)
            return;
        for (std::size_t offset = 0; offset < iSize; offset += 64)
            __builtin_prefetch(bytes + offset, 1);
    }
    static constexpr std::size_t PrivClassOf(std::size_t iSize) noexcept {
        return iSize == 0 ? 0 : (iSize - 1) / kGranule;
    }
    /// With the lock held: a fresh block of the class from the current slab, or from a new one when it
    /// has too few bytes left; gives the lock up, thrown through too.
    [[nodiscard]] void* PrivCarveAndUnlock(std::size_t iSizeClass);
    void PrivLock() noexcept {
        if (mLocked.exchange(true, std::memory_order_acquire))
            PrivWaitForLock();
    }
    /// Takes the lock another thread holds, once it is given up.
    void PrivWaitForLock() noexcept;
    void PrivUnlock() noexcept { mLocked.store(false, std::memory_order_release); }

    static UNeverDestroyed sDocumentPool;

    std::atomic<bool> mLocked{false};
    SFreeBlock* mFree[kClassCount] = {};
    // The part of the current slab not yet carved into blocks.
    char* mNext = nullptr;
    char* mEnd = nullptr;
    SSlab* mSlabs = nullptr; // every slab taken, the newest first
};

union zan_CBlockPool::UNeverDestroyed {
    constexpr UNeverDestroyed() : mPool() {}
    ~UNeverDestroyed() {}
    zan_CBlockPool mPool;
};

inline zan_CBlockPool& zan_CBlockPool::GetDocumentPool() noexcept {
    return sDocumentPool.mPool;
}

/// Declares in class X the operators new and delete that take its objects, and those of every class
/// derived from it, from the document pool (the general allocator with AddressSanitizer, and for
/// over-aligned objects). Put it in the class body; it leaves access public.
#define ZAN_DOCUMENT_POOLED_CLASS(X)                                                                         \
public:                                                                                                      \
    [[nodiscard]] static void* operator new(std::size_t iSize) {                                             \
        if constexpr (zan_kDocumentPoolInUse)                                                                \
            return zan_CBlockPool::GetDocumentPool().Allocate(iSize);                                        \
        else                                                                                                 \
            return ::operator new(iSize);                                                                    \
    }                                                                                                        \
    static void operator delete(void* iBlock, std::size_t iSize) noexcept {                                  \
        if constexpr (zan_kDocumentPoolInUse)                                                                \
            zan_CBlockPool::GetDocumentPool().Release(iBlock, iSize);                                        \
        else                                                                                                 \
            ::operator delete(iBlock, iSize);                                                                \
    }                                                                                                        \
    [[nodiscard]] static void* operator new(std::size_t iSize, std::align_val_t iAlignment) {                \
        return ::operator new(iSize, iAlignment);                                                            \
    }                                                                                                        \
    static void operator delete(void* iBlock, std::size_t iSize, std::align_val_t iAlignment) noexcept {     \
        ::operator delete(iBlock, iSize, iAlignment);                                                        \
    }
