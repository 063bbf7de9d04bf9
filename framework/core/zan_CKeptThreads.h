// Threads kept for work split in parts, so that work split many times over starts no thread each time.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A set of threads started once and joined when it goes, that run the parts of one call at a time. The
/// calling thread takes parts too, so a call is done even where no thread could start. The work must not
/// throw.
class zan_CKeptThreads {
public:
    /// Starts up to iThreads threads; fewer where the system refuses more.
    explicit zan_CKeptThreads(std::size_t iThreads);
    ~zan_CKeptThreads();
    zan_CKeptThreads(const zan_CKeptThreads&) = delete;
    zan_CKeptThreads& operator=(const zan_CKeptThreads&) = delete;

    [[nodiscard]] std::size_t GetThreadCount() const { return mThreads.size(); }
    /// Runs iWork(0) to iWork(n - 1) on the kept threads and this one, after any call already running;
    /// returns when all are done.
    void Run(std::size_t iParts, const std::function<void(std::size_t)>& iWork);
    /// As Run, with part 0 on this thread before it takes others; false, with nothing run, while another
    /// call runs or there are no threads.
    bool TryRunFromFirst(std::size_t iParts, const std::function<void(std::size_t)>& iWork);
    /// The threads a set beside the calling thread should keep: one less than the machine's cores, at least
    /// one and at most iMost.
    [[nodiscard]] static std::size_t CountBesideCaller(std::size_t iMost) {
        return std::min<std::size_t>(iMost, std::max(std::thread::hardware_concurrency(), 2U) - 1);
    }
    /// Whether the calling thread is one of the threads of any kept set.
    [[nodiscard]] static bool IsOnKeptThread();

private:
    void PrivRun(std::size_t iParts, const std::function<void(std::size_t)>& iWork, bool iFirstHere);
    void PrivFinished();
    void PrivTakeParts();
    void PrivLoop();

    std::mutex mCallMutex;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mAllDone;
    const std::function<void(std::size_t)>* mWork = nullptr;
    std::size_t mParts = 0;
    std::size_t mNext = 0;
    std::size_t mDone = 0;
    std::uint64_t mGeneration = 0;
    bool mStop = false;
    std::vector<std::thread> mThreads;
};
