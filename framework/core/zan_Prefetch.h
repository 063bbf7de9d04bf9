// zan_PrefetchBytes: asks the processor to fetch an object's cache lines ahead of their use.
#pragma once

#include <cstddef>

/// Hints a fetch of every 64-byte line of the iSize bytes at iObject; changes nothing else.
inline void zan_PrefetchBytes(const void* iObject, std::size_t iSize) {
    const auto* bytes = static_cast<const char*>(iObject);
    for (std::size_t offset = 0; offset < iSize; offset += 64)
        __builtin_prefetch(bytes + offset);
}
