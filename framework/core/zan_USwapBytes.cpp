// Copying arrays of multi-byte values with each value's bytes reversed.
#include "zan_USwapBytes.h"

#include <cstdint>
#include <cstring>

namespace {

// A plain loop that the compiler turns into vector byte shuffles where the processor has them (the
// clone is picked at load time). Clang makes no clones of templates: there the loop is built once.
#if defined(__clang__)
#define ZAN_SWAP_CLONES
#else
#define ZAN_SWAP_CLONES __attribute__((target_clones("avx2", "default")))
#endif
template <class U>
ZAN_SWAP_CLONES void
PrivSwapCopy(unsigned char* oTarget, const unsigned char* iSource, std::size_t iCount) {
    for (std::size_t i = 0; i < iCount; ++i) {
        U value;
        std::memcpy(&value, iSource + i * sizeof(U), sizeof(U));
        if constexpr (sizeof(U) == 2)
            value = __builtin_bswap16(value);
        else if constexpr (sizeof(U) == 4)
            value = __builtin_bswap32(value);
        else
            value = __builtin_bswap64(value);
        std::memcpy(oTarget + i * sizeof(U), &value, sizeof(U));
    }
}

} // namespace

void zan_SwapCopy(void* oTarget, const void* iSource, std::size_t iCount, std::size_t iValueSize) {
    auto* target = static_cast<unsigned char*>(oTarget);
    const auto* source = static_cast<const unsigned char*>(iSource);
    switch (iValueSize) {
    case 2:
        PrivSwapCopy<std::uint16_t>(target, source, iCount);
        break;
    case 4:
        PrivSwapCopy<std::uint32_t>(target, source, iCount);
        break;
    case 8:
        PrivSwapCopy<std::uint64_t>(target, source, iCount);
        break;
    default:
        if (target != source)
            std::memmove(target, source, iCount * iValueSize);
    }
}
