// Room for large arrays whose fresh pages the kernel may back as huge pages.
#include "zo_UFreshMemory.h"

#include "framework/core/zan_CKeptThreads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::uintptr_t kPage = std::uintptr_t{4096};
constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Until when, on the steady clock, fresh room is taken in small pages.
std::atomic<std::int64_t> sSmallPagesUntil{0};

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
/// Backs the pages from iFirst to iEnd (whole pages) a few huge pages at a time while the kernel makes
/// them faster than small pages; where it stopped (iEnd when done). A slower step means the kernel
/// compacts memory to make them: small pages are then taken for a while.
std::uintptr_t PopulateWhileHuge(std::uintptr_t iFirst, std::uintptr_t iEnd) {
    constexpr std::uintptr_t kStep = 2 * kHugePage;
    // Small pages are backed at about 3 GB/s on one thread, free huge pages at ten times that; huge pages
    // made by compaction come at well under 1 GB/s.
    constexpr std::int64_t kSlowStepNanoseconds = 2'000'000;
    constexpr std::int64_t kSmallPagesMilliseconds = 2000;
    std::uintptr_t at = iFirst;
    while (at < iEnd && zo_HugePagesAtHand()) {
        // Steps end at whole huge pages, so that what is left is whole ones.
        const std::uintptr_t next = std::min(iEnd, (at + kStep) & ~(kHugePage - 1));
        const std::int64_t start = NowNanoseconds();
        (void)::madvise(reinterpret_cast<void*>(at), next - at, MADV_POPULATE_WRITE);
        if (NowNanoseconds() - start > kSlowStepNanoseconds)
            zo_TakeSmallPagesFor(kSmallPagesMilliseconds);
        at = next;
    }
    return at;
}

/// Backs the rest of the stretch with small pages.
void PopulateSmall(std::uintptr_t iFirst, std::uintptr_t iEnd) {
    if (iFirst >= iEnd)
        return;
    (void)::madvise(reinterpret_cast<void*>(iFirst), iEnd - iFirst, MADV_NOHUGEPAGE);
    (void)::madvise(reinterpret_cast<void*>(iFirst), iEnd - iFirst, MADV_POPULATE_WRITE);
}
#endif

} // namespace

namespace {

/// The threads kept for populating and giving back stretches, started on first use.
zan_CKeptThreads& Populators() {
    constexpr std::size_t kMaxThreads = 7;
    static zan_CKeptThreads sPopulators(zan_CKeptThreads::CountBesideCaller(kMaxThreads));
    return sPopulators;
}

/** Populates the whole pages of a stretch of iFromBytes or more in parts, on the kept threads and this one;
 * false (nothing done) for a smaller one, or one of fewer than two whole huge pages. */
bool PrivPopulateInParts(void* iData, std::size_t iBytes, std::size_t iFromBytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (iData == nullptr || iBytes < iFromBytes)
        return false;
    zan_CKeptThreads& populators = Populators();
    // Whole pages only: the partly used pages at the ends are touched by the writes that follow. The parts
    // meet at whole 2 MiB, so that no two of them fault the same huge page.
    const auto start = reinterpret_cast<std::uintptr_t>(iData);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + iBytes) & ~(kPage - 1);
    const std::uintptr_t firstHuge = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t hugePages = end > firstHuge ? (end - firstHuge) / kHugePage : 0;
    const std::size_t parts = std::min<std::size_t>(populators.GetThreadCount() + 1, hugePages);
    if (parts < 2)
        return false;
    const auto bound = [&](std::size_t iPart) {
        return iPart == 0 ? first : iPart == parts ? end : firstHuge + hugePages * iPart / parts * kHugePage;
    };
    std::vector<std::uintptr_t> stopped(parts);
    populators.Run(parts, [&](std::size_t iPart) {
        stopped[iPart] = PopulateWhileHuge(bound(iPart), bound(iPart + 1));
    });
    // What the huge pages left is asked for as small pages here, not while other parts are populated:
    // changing a region's advice waits for every request on the address space.
    bool rest = false;
    for (std::size_t part = 0; part < parts; ++part)
        rest = rest || stopped[part] < bound(part + 1);
    if (rest) {
        for (std::size_t part = 0; part < parts; ++part)
            if (stopped[part] < bound(part + 1))
                (void)::madvise(reinterpret_cast<void*>(stopped[part]), bound(part + 1) - stopped[part],
                                MADV_NOHUGEPAGE);
        populators.Run(parts, [&](std::size_t iPart) {
            if (stopped[iPart] < bound(iPart + 1))
                (void)::madvise(reinterpret_cast<void*>(stopped[iPart]), bound(iPart + 1) - stopped[iPart],
                                MADV_POPULATE_WRITE);
        });
    }
    return true;
#else
    (void)iData;
    (void)iBytes;
    (void)iFromBytes;
    return false;
#endif
}

/** Gives back the whole pages of a stretch of 32 MiB or more in parts, on the kept threads and this one. */
void PrivReleaseInParts(void* iData, std::size_t iBytes) {
#if defined(__linux__)
    constexpr std::size_t kFromBytes = std::size_t{32} << 20;
    if (iData == nullptr || iBytes < kFromBytes)
        return;
    zan_CKeptThreads& populators = Populators();
    // The parts meet at whole 2 MiB, so that no huge page is split between two of them.
    const auto start = reinterpret_cast<std::uintptr_t>(iData);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + iBytes) & ~(kPage - 1);
    const std::uintptr_t firstHuge = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t hugePages = (end - firstHuge) / kHugePage;
    const std::size_t parts = populators.GetThreadCount() + 1;
    const auto bound = [&](std::size_t iPart) {
        return iPart == 0 ? first : iPart == parts ? end : firstHuge + hugePages * iPart / parts * kHugePage;
    };
    populators.Run(parts, [&](std::size_t iPart) {
        (void)::madvise(reinterpret_cast<void*>(bound(iPart)), bound(iPart + 1) - bound(iPart),
                        MADV_DONTNEED);
    });
#else
    (void)iData;
    (void)iBytes;
#endif
}

} // namespace

void zo_ReleaseFresh(void* iData, std::size_t iBytes) {
    PrivReleaseInParts(iData, iBytes);
}

void zo_AdviseHugePages(void* iData, std::size_t iBytes) {
#if defined(__linux__)
    if (iData == nullptr || iBytes < kHugePage || !zo_HugePagesAtHand())
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(iData);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + iBytes) & ~(kHugePage - 1);
    if (end > first)
        (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)iData;
    (void)iBytes;
#endif
}

bool zo_HugePagesAtHand() {
    return NowNanoseconds() >= sSmallPagesUntil.load(std::memory_order_relaxed);
}

void zo_TakeSmallPagesFor(std::int64_t iMilliseconds) {
    sSmallPagesUntil.store(NowNanoseconds() + iMilliseconds * 1'000'000, std::memory_order_relaxed);
}

void zo_PopulateFresh(void* iData, std::size_t iBytes) {
    // From 4 MiB, a few milliseconds of first touches on one thread: more than handing the parts out costs.
    (void)PrivPopulateInParts(iData, iBytes, std::size_t{4} << 20);
}

void zo_PopulateWritten(void* iData, std::size_t iBytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (iData == nullptr || PrivPopulateInParts(iData, iBytes, std::size_t{4} << 20))
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(iData);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + iBytes) & ~(kPage - 1);
    if (end > first)
        PopulateSmall(PopulateWhileHuge(first, end), end);
#else
    (void)iData;
    (void)iBytes;
#endif
}
