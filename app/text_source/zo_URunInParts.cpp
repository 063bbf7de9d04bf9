// Work split into parts that run at once, each on a thread of its own.
#include "zo_URunInParts.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Set on the kept threads: a part that splits its own work in parts starts threads of its own.
thread_local bool tOnKeptThread = false;

/// Threads kept for the parts, started on first use and joined at exit, so that work split many times over
/// (a block of an import at a time) does not start and join threads each time. The calling thread runs
/// part 0 and then takes parts too; one call at a time uses them.
class CKeptThreads {
public:
    explicit CKeptThreads(std::size_t iThreads) {
        try {
            for (std::size_t t = 0; t < iThreads; ++t)
                mThreads.emplace_back([this] { PrivLoop(); });
        } catch (const std::exception&) {
        }
    }
    ~CKeptThreads() {
        {
            const std::lock_guard lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        for (std::thread& thread : mThreads)
            thread.join();
    }
    CKeptThreads(const CKeptThreads&) = delete;
    CKeptThreads& operator=(const CKeptThreads&) = delete;

    /// Runs the parts on the kept threads and this one; false, with nothing run, when they are in use or
    /// there are none.
    bool TryRun(std::size_t iParts, const std::function<void(std::size_t)>& iWork) {
        const std::unique_lock call(mCallMutex, std::try_to_lock);
        if (!call.owns_lock() || mThreads.empty())
            return false;
        {
            const std::lock_guard lock(mMutex);
            mWork = &iWork;
            mParts = iParts;
            mNext = 1;
            mDone = 0;
            ++mGeneration;
        }
        mWake.notify_all();
        iWork(0);
        PrivFinished();
        PrivTakeParts();
        std::unique_lock lock(mMutex);
        mAllDone.wait(lock, [&] { return mDone == mParts; });
        mWork = nullptr;
        return true;
    }

private:
    void PrivFinished() {
        const std::lock_guard lock(mMutex);
        if (++mDone == mParts)
            mAllDone.notify_all();
    }
    void PrivTakeParts() {
        for (;;) {
            const std::function<void(std::size_t)>* work = nullptr;
            std::size_t part = 0;
            {
                const std::lock_guard lock(mMutex);
                if (mWork == nullptr || mNext >= mParts)
                    return;
                work = mWork;
                part = mNext++;
            }
            (*work)(part);
            PrivFinished();
        }
    }
    void PrivLoop() {
        tOnKeptThread = true;
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mMutex);
                mWake.wait(lock, [&] { return mStop || mGeneration != seen; });
                if (mStop)
                    return;
                seen = mGeneration;
            }
            PrivTakeParts();
        }
    }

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

CKeptThreads& KeptThreads() {
    // The callers split their work in at most nine parts.
    constexpr std::size_t kMaxThreads = 8;
    static CKeptThreads sThreads(
        std::min<std::size_t>(kMaxThreads, std::max(std::thread::hardware_concurrency(), 2U) - 1));
    return sThreads;
}

} // namespace

void zo_RunInParts(std::size_t iCount, const std::function<void(std::size_t)>& iWork) {
    if (iCount == 1) {
        iWork(0);
        return;
    }
    if (iCount > 1 && !tOnKeptThread && KeptThreads().TryRun(iCount, iWork))
        return;
    std::vector<std::thread> threads;
    std::size_t started = 1;
    try {
        threads.reserve(iCount > 0 ? iCount - 1 : 0);
        for (; started < iCount; ++started)
            threads.emplace_back(iWork, started);
    } catch (const std::exception&) {
    }
    if (iCount > 0)
        iWork(0);
    for (std::size_t w = started; w < iCount; ++w)
        iWork(w);
    for (std::thread& thread : threads)
        thread.join();
}
