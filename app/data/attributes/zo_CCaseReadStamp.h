// A count that moves on whenever a collection's case could come to be read from another place.
#pragma once

#include <atomic>
#include <cstdint>

/**
 * Moves on when an order of cases, the parts of a collection attribute, an attribute's owner or a column's
 * stored view changes, or a column goes. What a reader found out about where cases lie stays true while the
 * count is the one it found it under. Never 0, so that 0 marks nothing found.
 */
class zo_CCaseReadStamp {
public:
    [[nodiscard]] static uint64_t Get() { return sCount.load(std::memory_order_relaxed); }
    static void Advance() { sCount.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> sCount{1};
};
