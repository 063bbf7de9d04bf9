// The abstract byte sink.
#include "zan_CSink.h"

#include <algorithm>

// Skips by reading into a scratch block and dropping it: 10000 bytes take reads of 4096, 4096 and
// 1808.
void zan_CSink::Skip(std::int32_t iByteCount) {
    unsigned char scratch[4096];
    while (iByteCount > 0) {
        const std::int32_t chunk = std::min<std::int32_t>(iByteCount, sizeof scratch);
        Read(scratch, chunk);
        iByteCount -= chunk;
    }
}
