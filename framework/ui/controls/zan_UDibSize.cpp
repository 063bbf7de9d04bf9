// zan_UDibSize: the byte size of a packed device-independent bitmap.
#include "zan_UDibSize.h"

#include <limits>

// Sums the parts in 64 bits and narrows the total after the range check.
std::uint32_t zan_DibByteSize(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iBits) {
    // Width 10 at 24 bits makes 240 bits, rounded up to 8 words or 32 bytes.
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(iWidth) * iBits + 31) / 32) * 4;
    const std::uint64_t table = iBits <= 8 ? 4ull << iBits : 0;
    const std::uint64_t size = iHeight * rowBytes + table + 40 + 12;
    return size > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(size);
}
