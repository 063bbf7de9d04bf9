// ME_RecordPool.cpp: fixed-size blocks for the node and number records of expression trees.
#include "ME_RecordPool.h"

#include <new>

void* ME_RecordPool::Allocate() {
    if (mFree) {
        SFree* block = mFree;
        mFree = block->next;
        // Freed blocks lie anywhere: the next one is fetched while the caller fills this one, instead of
        // each allocation waiting for its block's link in turn.
        if (mFree)
            __builtin_prefetch(mFree, 1);
        return block;
    }
    if (mUnused == mUnusedEnd) {
        // Blocks are handed out from the slab in address order, so that a tree built in one go lies in
        // consecutive memory.
        mUnused =
            static_cast<char*>(::operator new (mBlockSize* kBlocksPerSlab, std::align_val_t{mAlignment}));
        mUnusedEnd = mUnused + mBlockSize * kBlocksPerSlab;
    }
    void* block = mUnused;
    mUnused += mBlockSize;
    return block;
}

void ME_RecordPool::Release(void* iBlock) noexcept {
    if (!iBlock)
        return;
    auto* block = static_cast<SFree*>(iBlock);
    block->next = mFree;
    mFree = block;
}
