// zan_CBlockPool: memory blocks by size class for the objects that documents make by the thousand.
#include "zan_CBlockPool.h"

#include <thread>

zan_CBlockPool::~zan_CBlockPool() {
    while (mSlabs != nullptr) {
        SSlab* next = mSlabs->mNext;
        ::operator delete(mSlabs);
        mSlabs = next;
    }
}

zan_CBlockPool& zan_CBlockPool::GetDocumentPool() {
    static zan_CBlockPool* const sPool = new zan_CBlockPool;
    return *sPool;
}

void zan_CBlockPool::PrivLock() noexcept {
    while (mLocked.exchange(true, std::memory_order_acquire)) {
        while (mLocked.load(std::memory_order_relaxed))
            std::this_thread::yield();
    }
}

void* zan_CBlockPool::PrivCarve(std::size_t iBytes) {
    if (static_cast<std::size_t>(mEnd - mNext) < iBytes) {
        auto* slab = static_cast<SSlab*>(::operator new(kSlabBytes));
        slab->mNext = mSlabs;
        mSlabs = slab;
        mNext = reinterpret_cast<char*>(slab) + kSlabHeaderBytes;
        mEnd = reinterpret_cast<char*>(slab) + kSlabBytes;
    }
    void* block = mNext;
    mNext += iBytes;
    return block;
}

void* zan_CBlockPool::Allocate(std::size_t iSize) {
    if (iSize > kLargestBlock)
        return ::operator new(iSize);
    const std::size_t sizeClass = PrivClassOf(iSize);
    PrivLock();
    if (SFreeBlock* block = mFree[sizeClass]) {
        mFree[sizeClass] = block->mNext;
        PrivUnlock();
        return block;
    }
    void* block = nullptr;
    try {
        block = PrivCarve((sizeClass + 1) * kGranule);
    } catch (...) {
        PrivUnlock();
        throw;
    }
    PrivUnlock();
    return block;
}

void zan_CBlockPool::Release(void* iBlock, std::size_t iSize) noexcept {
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
