// zan_CBlockPool: memory blocks by size class for the objects that documents make by the thousand.
#include "zan_CBlockPool.h"

#include <thread>

// Holds the pool's slower paths: waiting for a lock in use, carving new blocks and freeing the
// slabs. Slabs are linked through their own first bytes, so the link is read before its slab is
// freed. Carving starts with the lock held and ends with it released.
zan_CBlockPool::~zan_CBlockPool() {
    while (mSlabs != nullptr) {
        SSlab* next = mSlabs->mNext;
        ::operator delete(mSlabs);
        mSlabs = next;
    }
}

constinit zan_CBlockPool::UNeverDestroyed zan_CBlockPool::sDocumentPool;

void zan_CBlockPool::PrivWaitForLock() noexcept {
    do {
        // Waits on plain loads and tries the exchange only once the flag reads false; another
        // thread may still win it, hence the outer loop.
        while (mLocked.load(std::memory_order_relaxed))
            std::this_thread::yield();
    } while (mLocked.exchange(true, std::memory_order_acquire));
}

void* zan_CBlockPool::PrivCarveAndUnlock(std::size_t iSizeClass) {
    // Class 0 gives 16 bytes, class 2 gives 48.
    const std::size_t bytes = (iSizeClass + 1) * kGranule;
    if (static_cast<std::size_t>(mEnd - mNext) < bytes) {
        SSlab* slab = nullptr;
        try {
            slab = static_cast<SSlab*>(::operator new(kSlabBytes));
        } catch (...) {
            // Without this a failed allocation would leave the pool locked for good.
            PrivUnlock();
            throw;
        }
        slab->mNext = mSlabs;
        mSlabs = slab;
        mNext = reinterpret_cast<char*>(slab) + kSlabHeaderBytes;
        mEnd = reinterpret_cast<char*>(slab) + kSlabBytes;
    }
    void* block = mNext;
    mNext += bytes;
    PrivUnlock();
    return block;
}
