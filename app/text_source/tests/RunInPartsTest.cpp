// Work run in parts: each part once, part 0 on the calling thread, whoever else calls at the same time.
#include "app/text_source/zo_URunInParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

/// Runs n parts and checks that each ran once, part 0 on this thread.
void ExpectEachPartOnce(std::size_t iCount) {
    std::vector<std::atomic<int>> runs(iCount);
    std::thread::id first;
    zo_RunInParts(iCount, [&](std::size_t iPart) {
        if (iPart == 0)
            first = std::this_thread::get_id();
        ++runs[iPart];
    });
    for (std::size_t part = 0; part < iCount; ++part)
        EXPECT_EQ(runs[part].load(), 1) << part << " of " << iCount;
    if (iCount > 0) {
        EXPECT_EQ(first, std::this_thread::get_id()) << iCount;
    }
}

TEST(RunInParts, EachPartRunsOnceAndPartZeroOnTheCaller) {
    // More parts than threads are kept, and calls after calls, as the blocks of an import make them.
    for (int round = 0; round < 3; ++round)
        for (const std::size_t count : {0U, 1U, 2U, 9U, 40U})
            ExpectEachPartOnce(count);
}

TEST(RunInParts, PartsRunAtOnce) {
    // Each part waits until both have started: they cannot run one after another.
    constexpr std::size_t kParts = 2;
    std::atomic<std::size_t> started{0};
    std::atomic<bool> all{true};
    zo_RunInParts(kParts, [&](std::size_t) {
        ++started;
        for (int spin = 0; started.load() < kParts; ++spin) {
            if (spin > 200000) {
                all = false;
                return;
            }
            std::this_thread::yield();
        }
    });
    EXPECT_TRUE(all.load());
}

TEST(RunInParts, PartsThatSplitTheirWorkAndCallsFromOtherThreadsAllFinish) {
    std::mutex mutex;
    std::multiset<std::size_t> done;
    const auto nested = [&](std::size_t iOuter) {
        zo_RunInParts(3, [&](std::size_t iInner) {
            const std::lock_guard lock(mutex);
            done.insert(iOuter * 10 + iInner);
        });
    };
    std::vector<std::thread> callers;
    for (std::size_t c = 0; c < 3; ++c)
        callers.emplace_back(
            [&, c] { zo_RunInParts(4, [&](std::size_t iPart) { nested(c * 10 + iPart); }); });
    for (std::thread& caller : callers)
        caller.join();
    std::multiset<std::size_t> expected;
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t part = 0; part < 4; ++part)
            for (std::size_t inner = 0; inner < 3; ++inner)
                expected.insert((c * 10 + part) * 10 + inner);
    EXPECT_EQ(done, expected);
}

} // namespace
