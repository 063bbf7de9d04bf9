// zan_CHandleHolder: the owner of one memory block (the stand-in for the system's global memory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A memory block: heap bytes with their size.
struct zan_SMemoryBlock {
    std::vector<std::uint8_t> mBytes;
};

/// The handle of a memory block; null for none.
using zan_HGlobal = zan_SMemoryBlock*;

/// Frees a block given up by its holder; nothing for null.
void zan_GlobalFree(zan_HGlobal iBlock) noexcept;

/// Owns one memory block and frees it when destroyed, unless it was given up with Release.
class zan_CHandleHolder {
public:
    /// A block of the size, filled with zeros; an allocation failure throws std::bad_alloc.
    explicit zan_CHandleHolder(std::size_t iSize);
    zan_CHandleHolder() = default;
    zan_CHandleHolder(const zan_CHandleHolder&) = delete;
    zan_CHandleHolder& operator=(const zan_CHandleHolder&) = delete;
    ~zan_CHandleHolder();

    /// The block's size; 0 without one.
    [[nodiscard]] std::size_t GetSize() const noexcept {
        return mBlock != nullptr ? mBlock->mBytes.size() : 0;
    }
    [[nodiscard]] zan_HGlobal GetHandle() const noexcept { return mBlock; }
    /// Gives the block up without freeing it and returns it.
    [[nodiscard]] zan_HGlobal Release() noexcept;
    /// Takes over an existing block, freeing the one held.
    void Set(zan_HGlobal iBlock) noexcept;

private:
    zan_HGlobal mBlock = nullptr;
};

/// Scope lock of a holder's block: the address of its bytes while the lock lives (null without a block).
class zan_CGlobalLock {
public:
    explicit zan_CGlobalLock(const zan_CHandleHolder& iHolder) noexcept
        : mAddress(iHolder.GetHandle() != nullptr ? iHolder.GetHandle()->mBytes.data() : nullptr) {}
    zan_CGlobalLock(const zan_CGlobalLock&) = delete;
    zan_CGlobalLock& operator=(const zan_CGlobalLock&) = delete;

    [[nodiscard]] std::uint8_t* GetAddress() const noexcept { return mAddress; }

private:
    std::uint8_t* mAddress;
};
