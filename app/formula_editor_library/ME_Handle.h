// ME_Handle.h: the editor library's handles to resizable byte blocks.
#pragma once

#include <cstdint>
#include <vector>

/// One entry of the library's handle table: a byte block that may move when it is resized, and the size
/// last recorded for it. A handle is the address of its entry, so it stays valid while the block moves.
/// The recorded size outlives a disposal until the entry is used again.
struct ME_HandleEntry {
    std::vector<char> mBlock;
    std::int32_t mSize = 0;
    std::int32_t mIndex = 0; // the entry's place in the table
    bool mInUse = false;
};

/// A handle of the library; null means no handle.
using ME_Handle = ME_HandleEntry*;

/// Makes the handle table with iEntryCount free entries, their room made as they come into use. False when a
/// table already exists or the count is not positive. The library start passes 65536.
bool ME_InitHandles(std::int32_t iEntryCount);

/// Releases the handle table and every block behind it (library stop); existing handles become invalid.
void ME_FreeHandles();

/// Whether the handle table exists.
[[nodiscard]] bool ME_HandlesReady();

/// Takes the free entry with the lowest index and gives it a block of iSize bytes (contents unset).
/// No handle when the table is missing or full, or when iSize is negative.
[[nodiscard]] ME_Handle ME_NewHandle(std::int32_t iSize);

/// Releases the handle's block and frees its entry; no handle does nothing.
void ME_DisposeHandle(ME_Handle iHandle);

/// The size last recorded for the handle (kept after disposal until the entry is reused); 0 for no handle.
[[nodiscard]] std::int32_t ME_GetHandleSize(ME_Handle iHandle);

/// Resizes the handle's block to iNewSize bytes (a negative size counts as 0), keeping its contents up to
/// the smaller size; 0 releases the block. Growth that cannot be met throws std::bad_alloc.
void ME_SetHandleSize(ME_Handle iHandle, std::int32_t iNewSize);

/// The bytes of the handle's block, valid until the next resize; null for no handle or an empty block.
[[nodiscard]] char* ME_HandleData(ME_Handle iHandle);

/// No effect: blocks move only inside ME_SetHandleSize.
inline void ME_LockHandle(ME_Handle) {}
inline void ME_UnlockHandle(ME_Handle) {}

/// Copies iLength bytes from iSource to iDestination (nothing for a length of 0 or less).
void ME_CopyBlock(void* iDestination, const void* iSource, std::int32_t iLength);
