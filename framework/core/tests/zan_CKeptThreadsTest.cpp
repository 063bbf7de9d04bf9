/*
 * Exercises a pool of kept threads that spreads the numbered parts of one call over its own
 * threads and the caller. Run waits its turn and returns once the parts are done; TryRunFromFirst
 * keeps part 0 on the caller and returns false if it cannot start at once. The first test counts
 * how often each part runs, and the second uses two atomic flags to hold a call open while others
 * arrive.
 */
#include "framework/core/zan_CKeptThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(KeptThreads, EveryPartRunsOnceOnTheKeptThreadsAndTheCaller) {
    zan_CKeptThreads threads(3);
    ASSERT_EQ(threads.GetThreadCount(), 3u);
    const std::thread::id caller = std::this_thread::get_id();
    // One pool serves all ten calls, so a call that left stale state behind would upset the next.
    // The part counts lie below, at and above the thread count, and include zero.
    for (const bool firstHere : {false, true})
        for (const std::size_t parts : {0u, 1u, 2u, 7u, 40u}) {
            SCOPED_TRACE(parts);
            std::vector<std::atomic<int>> runs(parts);
            std::atomic<bool> zeroHere{false};
            const auto work = [&](std::size_t iPart) {
                ++runs[iPart];
                if (iPart == 0)
                    zeroHere = std::this_thread::get_id() == caller;
            };
            if (firstHere) {
                ASSERT_TRUE(threads.TryRunFromFirst(parts, work));
            } else {
                threads.Run(parts, work);
            }
            for (std::size_t p = 0; p < parts; ++p)
                EXPECT_EQ(runs[p].load(), 1) << p;
            // Run makes no promise about which thread takes part 0, so the thread is checked for
            // TryRunFromFirst alone.
            EXPECT_TRUE(!firstHere || parts == 0 || zeroHere.load()) << "part 0 on the caller";
        }
    EXPECT_FALSE(zan_CKeptThreads::IsOnKeptThread());
}

TEST(KeptThreads, ACallWhileAnotherRunsWaitsOrIsRefused) {
    zan_CKeptThreads threads(2);
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::thread first([&] {
        threads.Run(2, [&](std::size_t iPart) {
            if (iPart == 0) {
                started = true;
                while (!release)
                    std::this_thread::yield();
            }
        });
    });
    // Part 0 spins until release is set, so once started is seen the first call is surely still
    // running and the refusal below does not depend on timing.
    while (!started)
        std::this_thread::yield();
    EXPECT_FALSE(threads.TryRunFromFirst(2, [](std::size_t) {}));
    std::atomic<int> later{0};
    std::thread second([&] { threads.Run(3, [&](std::size_t) { ++later; }); });
    // Release has to come before the joins, or the first thread would spin for ever.
    release = true;
    first.join();
    second.join();
    EXPECT_EQ(later.load(), 3);
    // With no kept threads TryRunFromFirst refuses, while Run still completes all four parts.
    zan_CKeptThreads none(0);
    EXPECT_FALSE(none.TryRunFromFirst(2, [](std::size_t) {}));
    std::atomic<int> alone{0};
    none.Run(4, [&](std::size_t) { ++alone; });
    EXPECT_EQ(alone.load(), 4);
}
