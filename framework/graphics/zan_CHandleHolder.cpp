// zan_CHandleHolder: the owner of one memory block (the stand-in for the system's global memory).
#include "zan_CHandleHolder.h"

void zan_GlobalFree(zan_HGlobal iBlock) noexcept {
    delete iBlock;
}

zan_CHandleHolder::zan_CHandleHolder(std::size_t iSize)
    : mBlock(new zan_SMemoryBlock{std::vector<std::uint8_t>(iSize)}) {}

zan_CHandleHolder::~zan_CHandleHolder() {
    zan_GlobalFree(mBlock);
}

zan_HGlobal zan_CHandleHolder::Release() noexcept {
    zan_HGlobal block = mBlock;
    mBlock = nullptr;
    return block;
}

void zan_CHandleHolder::Set(zan_HGlobal iBlock) noexcept {
    if (iBlock != mBlock) {
        zan_GlobalFree(mBlock);
        mBlock = iBlock;
    }
}
