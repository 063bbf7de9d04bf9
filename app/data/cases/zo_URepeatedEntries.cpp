// Stream transfers of one entry's bytes repeated, for columns whose cases all hold one entry.
#include "zo_URepeatedEntries.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes or recognizes a run of equal entries by working with a block that holds the entry many
// times over, instead of entry by entry. Both transfers build that block with Pattern and step
// through the run a block at a time. The block is a whole number of entries, so each step starts
// on an entry boundary and a shorter last step is still a beginning of the block.
constexpr int32_t kPatternBytes = 4096;

/// The entry repeated as often as fits in kPatternBytes (at least once).
std::vector<uint8_t> Pattern(const uint8_t* iBytes, int32_t iSize) {
    // An entry of 24 bytes gives 4096 / 24 = 170 copies, 4080 bytes; one of 5000 bytes gives 0,
    // raised to one copy. iSize must be positive, which both callers check first.
    const int32_t copies = std::max(1, kPatternBytes / iSize);
    std::vector<uint8_t> pattern(static_cast<size_t>(copies) * static_cast<size_t>(iSize));
    for (int32_t k = 0; k < copies; ++k)
        std::memcpy(pattern.data() + static_cast<size_t>(k) * static_cast<size_t>(iSize), iBytes,
                    static_cast<size_t>(iSize));
    return pattern;
}

} // namespace

void zo_WriteRepeatedBytes(zan_CWriteStream& iStream, const uint8_t* iBytes, int32_t iSize, int32_t iCount) {
    if (iSize <= 0 || iCount <= 0)
        return;
    const std::vector<uint8_t> pattern = Pattern(iBytes, iSize);
    const int64_t total = int64_t{iSize} * iCount;
    zan_CSink& sink = iStream.GetSink();
    // Direct room is asked for with a 32-bit size: a larger total, or a sink that answers null,
    // goes through WriteBytes block by block.
    if (total <= INT32_MAX)
        if (uint8_t* at = sink.ReserveDirect(static_cast<int32_t>(total))) {
            for (int64_t done = 0; done < total;) {
                const auto chunk = static_cast<size_t>(std::min<int64_t>(total - done, std::ssize(pattern)));
                std::memcpy(at + done, pattern.data(), chunk);
                done += static_cast<int64_t>(chunk);
            }
            return;
        }
    for (int64_t done = 0; done < total;) {
        const auto chunk = static_cast<int32_t>(std::min<int64_t>(total - done, std::ssize(pattern)));
        iStream.WriteBytes(pattern.data(), chunk);
        done += chunk;
    }
}

bool zo_TakeRepeatedBytes(zan_CReadStream& iStream, const uint8_t* iBytes, int32_t iSize, int32_t iCount) {
    if (iSize <= 0 || iCount < 0)
        return false;
    const int64_t total = int64_t{iSize} * iCount;
    if (total == 0)
        return true;
    if (total > INT32_MAX)
        return false;
    zan_CSink& sink = iStream.GetSink();
    const uint8_t* at = sink.PeekDirect(static_cast<int32_t>(total));
    if (!at)
        return false;
    const std::vector<uint8_t> pattern = Pattern(iBytes, iSize);
    for (int64_t done = 0; done < total;) {
        const auto chunk = static_cast<size_t>(std::min<int64_t>(total - done, std::ssize(pattern)));
        // The bytes are only peeked at until TakeDirect, so a mismatch in a late block still
        // leaves the stream where it was.
        if (std::memcmp(at + done, pattern.data(), chunk) != 0)
            return false;
        done += static_cast<int64_t>(chunk);
    }
    (void)sink.TakeDirect(static_cast<int32_t>(total));
    return true;
}
