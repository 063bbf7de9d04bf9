// ME_RecordPool.cpp: fixed-size blocks for the node and number records of expression trees.
#include "ME_RecordPool.h"

#include <cstring>
#include <new>

void* ME_RecordPool::Allocate() {
    if (SFree* stack = mFree) {
        if (stack->count == 0) {
            mFree = stack->next;
            if (mFree)
                __builtin_prefetch(mFree);
            return stack;
        }
        auto* addresses = reinterpret_cast<char*>(stack + 1);
        void* block = nullptr;
        std::memcpy(&block, addresses + --stack->count * sizeof(void*), sizeof block);
        if (stack->count >= kFetchAhead) {
            void* ahead = nullptr;
            std::memcpy(&ahead, addresses + (stack->count - kFetchAhead) * sizeof(void*), sizeof ahead);
            __builtin_prefetch(ahead, 1);
        }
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
    if (SFree* stack = mFree; stack && stack->count < mStackCapacity) {
        std::memcpy(reinterpret_cast<char*>(stack + 1) + stack->count++ * sizeof(void*), &iBlock,
                    sizeof iBlock);
        return;
    }
    // The block begins a new stack: it is handed out again after the addresses it will hold.
    mFree = ::new (iBlock) SFree{mFree, 0};
}
