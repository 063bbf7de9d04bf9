// ME_Handle.cpp: the editor library's handle table.
#include "ME_Handle.h"

#include <cstring>
#include <memory>

namespace {

/// The entries in blocks made as the lowest free entry reaches them, so that a table of many entries costs
/// little until they are used; an entry never moves.
struct HandleTable {
    static constexpr std::size_t kBlockEntries = 1024;

    // Makes every block up to the one that holds the index: with no blocks yet, index 2050 makes
    // three and returns slot 2 of the third. The index is not compared with mCount, so the caller
    // must keep it below that.
    [[nodiscard]] ME_HandleEntry& At(std::size_t iIndex) {
        while (iIndex / kBlockEntries >= mBlocks.size()) {
            const std::size_t first = mBlocks.size() * kBlockEntries;
            mBlocks.push_back(std::make_unique<ME_HandleEntry[]>(kBlockEntries));
            for (std::size_t i = 0; i < kBlockEntries; ++i)
                mBlocks.back()[i].mIndex = static_cast<std::int32_t>(first + i);
        }
        return mBlocks[iIndex / kBlockEntries][iIndex % kBlockEntries];
    }

    // Growing this vector moves only the pointers, so the entry addresses handed out as handles
    // stay the same.
    std::vector<std::unique_ptr<ME_HandleEntry[]>> mBlocks;
    std::size_t mCount = 0;
    std::size_t mFirstMaybeFree = 0; // no entry below this index is free
};

std::unique_ptr<HandleTable> sTable;

} // namespace

bool ME_InitHandles(std::int32_t iEntryCount) {
    if (sTable || iEntryCount <= 0)
        return false;
    sTable = std::make_unique<HandleTable>();
    sTable->mCount = static_cast<std::size_t>(iEntryCount);
    return true;
}

void ME_FreeHandles() {
    sTable.reset();
}

bool ME_HandlesReady() {
    return sTable != nullptr;
}

ME_Handle ME_NewHandle(std::int32_t iSize) {
    if (!sTable || iSize < 0)
        return nullptr;
    for (std::size_t i = sTable->mFirstMaybeFree; i < sTable->mCount; ++i) {
        ME_HandleEntry& entry = sTable->At(i);
        if (entry.mInUse)
            continue;
        // The block is allocated before the entry is marked in use, so an allocation that throws
        // leaves the entry free.
        entry.mBlock.assign(static_cast<std::size_t>(iSize), '\0');
        entry.mSize = iSize;
        entry.mInUse = true;
        sTable->mFirstMaybeFree = i + 1;
        return &entry;
    }
    // With the table full, later calls fail without a search until a disposal lowers this index.
    sTable->mFirstMaybeFree = sTable->mCount;
    return nullptr;
}

void ME_DisposeHandle(ME_Handle iHandle) {
    if (!iHandle || !sTable)
        return;
    iHandle->mBlock.clear();
    iHandle->mBlock.shrink_to_fit();
    iHandle->mInUse = false;
    const auto index = static_cast<std::size_t>(iHandle->mIndex);
    // Keeps the rule that no lower entry is free: with the mark at 10, disposing entry 4 moves it
    // to 4.
    if (index < sTable->mFirstMaybeFree)
        sTable->mFirstMaybeFree = index;
}

std::int32_t ME_GetHandleSize(ME_Handle iHandle) {
    return iHandle ? iHandle->mSize : 0;
}

void ME_SetHandleSize(ME_Handle iHandle, std::int32_t iNewSize) {
    if (!iHandle)
        return;
    if (iNewSize < 0)
        iNewSize = 0;
    if (iNewSize == 0) {
        iHandle->mBlock.clear();
        iHandle->mBlock.shrink_to_fit();
    } else {
        // Added bytes are zero. The size is recorded afterwards, so a failed growth leaves the old
        // size in place.
        iHandle->mBlock.resize(static_cast<std::size_t>(iNewSize));
    }
    iHandle->mSize = iNewSize;
}

char* ME_HandleData(ME_Handle iHandle) {
    if (!iHandle || iHandle->mBlock.empty())
        return nullptr;
    return iHandle->mBlock.data();
}

void ME_CopyBlock(void* iDestination, const void* iSource, std::int32_t iLength) {
    // memmove allows the two ranges to overlap.
    if (iLength > 0)
        std::memmove(iDestination, iSource, static_cast<std::size_t>(iLength));
}
