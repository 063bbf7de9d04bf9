// Room for large arrays whose fresh pages the kernel may back as huge pages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

/**
 * Asks that the untouched whole 2 MiB pages inside the region be backed as huge pages, so that their
 * first touch faults once per 2 MiB instead of once per 4 KiB. Not asked for a while after a populated
 * stretch found the kernel short of free huge pages (zo_PopulateFresh). Only a hint: the contents are
 * unaffected.
 */
void zo_AdviseHugePages(void* iData, std::size_t iBytes);

/**
 * Whether fresh room is asked to be backed as huge pages now: false for a short while after the kernel,
 * short of free ones, made them more slowly than it makes small pages (by compacting memory).
 */
[[nodiscard]] bool zo_HugePagesAtHand();

/** Has fresh room taken in small pages for the next iMilliseconds (0 ends it), as after a slow huge page. */
void zo_TakeSmallPagesFor(std::int64_t iMilliseconds);

/**
 * Has the kernel back a large stretch of fresh room with pages before it is written, in parts on a few
 * threads kept for it, so that the first touches of its pages, which can cost a nanosecond a byte on one
 * thread, proceed at once. Smaller stretches, and kernels that cannot, are left to be faulted in as they are
 * written. Each part is backed a few huge pages at a time: once one such step takes longer than small pages
 * would, the rest of the stretch, and room taken for a short while after, is backed with small pages. Only a
 * hint: the contents are unaffected.
 */
void zo_PopulateFresh(void* iData, std::size_t iBytes);

/**
 * As zo_PopulateFresh for a stretch that is written at once, however small: its whole pages are backed in
 * one request rather than faulted in one by one as the writes reach them.
 */
void zo_PopulateWritten(void* iData, std::size_t iBytes);

/**
 * Gives the pages of a stretch of 32 MiB or more that is about to be freed back to the kernel, in parts on
 * the threads that populate stretches, so that the unmapping of its small pages, which can cost a tenth of
 * a nanosecond a byte on one thread, proceeds at once. Smaller stretches are left to the free that follows.
 * Its whole pages read as zeros after: only entries that need no destructor may lie in it.
 */
void zo_ReleaseFresh(void* iData, std::size_t iBytes);

/** zo_ReserveFresh's growth, kept out of line so that the check for room stays small where it is inlined. */
template <class T> [[gnu::noinline]] void zo_GrowFresh(std::vector<T>& ioValues, std::size_t iMore) {
    constexpr std::size_t kRoomFromBytes = std::size_t{1} << 20;
    const std::size_t needed = ioValues.size() + iMore;
    const std::size_t room = needed * sizeof(T) >= kRoomFromBytes ? needed / 8 : 0;
    const std::size_t capacity = std::max(needed + room, 2 * ioValues.size());
    if (ioValues.size() * sizeof(T) < kRoomFromBytes) {
        ioValues.reserve(capacity);
        zo_AdviseHugePages(ioValues.data() + ioValues.size(),
                           (ioValues.capacity() - ioValues.size()) * sizeof(T));
        zo_PopulateFresh(ioValues.data() + ioValues.size(), iMore * sizeof(T));
        return;
    }
    // A megabyte or more of kept entries: the whole new block is advised huge pages before they are moved
    // in, and the part they and the new entries fill is populated in one request, instead of the move
    // faulting it in a 4 KiB page at a time.
    std::vector<T> grown;
    grown.reserve(capacity);
    zo_AdviseHugePages(grown.data(), grown.capacity() * sizeof(T));
    zo_PopulateWritten(grown.data(), needed * sizeof(T));
    if constexpr (std::is_nothrow_move_constructible_v<T>)
        grown.insert(grown.end(), std::make_move_iterator(ioValues.begin()),
                     std::make_move_iterator(ioValues.end()));
    else
        grown.insert(grown.end(), ioValues.begin(), ioValues.end());
    ioValues.swap(grown);
}

/**
 * Room for iMore entries past the end, growing as an insertion would; a new block's room past the kept
 * entries is advised huge pages before anything is stored there (the whole block, before the kept entries
 * move in, when they are a megabyte or more). A new block of a megabyte or more keeps an eighth more than
 * needed, so that cases added one by one after a large batch do not move the whole array at once (fresh
 * pages cost address space only until they are written); the room the entries asked for is populated at
 * once when it is large (zo_PopulateFresh).
 */
template <class T> inline void zo_ReserveFresh(std::vector<T>& ioValues, std::size_t iMore) {
    if (ioValues.capacity() - ioValues.size() < iMore)
        zo_GrowFresh(ioValues, iMore);
}
