// Threads kept for work split in parts.
#include "zan_CKeptThreads.h"

#include <exception>

namespace {

// Runs the numbered parts of one job on long-lived threads plus the caller. PrivRun publishes the
// job under mMutex and raises mGeneration to wake the loops; the threads then draw part numbers in
// PrivTakeParts until none are left, and the last part finished wakes the caller. mCallMutex
// admits one call at a time, so the shared job fields describe a single job.
thread_local bool tOnKeptThread = false;

} // namespace

zan_CKeptThreads::zan_CKeptThreads(std::size_t iThreads) {
    // A failed start ends the loop without an error; the set works with the threads already
    // started, or with the caller alone.
    try {
        for (std::size_t t = 0; t < iThreads; ++t)
            mThreads.emplace_back([this] { PrivLoop(); });
    } catch (const std::exception&) {
    }
}

zan_CKeptThreads::~zan_CKeptThreads() {
    {
        const std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    for (std::thread& thread : mThreads)
        thread.join();
}

void zan_CKeptThreads::Run(std::size_t iParts, const std::function<void(std::size_t)>& iWork) {
    const std::lock_guard call(mCallMutex);
    PrivRun(iParts, iWork, false);
}

bool zan_CKeptThreads::TryRunFromFirst(std::size_t iParts, const std::function<void(std::size_t)>& iWork) {
    const std::unique_lock call(mCallMutex, std::try_to_lock);
    if (!call.owns_lock() || mThreads.empty())
        return false;
    PrivRun(iParts, iWork, true);
    return true;
}

bool zan_CKeptThreads::IsOnKeptThread() {
    return tOnKeptThread;
}

void zan_CKeptThreads::PrivRun(std::size_t iParts, const std::function<void(std::size_t)>& iWork,
                               bool iFirstHere) {
    if (iParts == 0)
        return;
    {
        const std::lock_guard lock(mMutex);
        mWork = &iWork;
        mParts = iParts;
        // With part 0 reserved for the caller, drawing starts at 1: of 3 parts, 1 and 2 are drawn,
        // and mDone must still reach 3.
        mNext = iFirstHere ? 1 : 0;
        mDone = 0;
        ++mGeneration;
    }
    mWake.notify_all();
    if (iFirstHere) {
        iWork(0);
        PrivFinished();
    }
    PrivTakeParts();
    std::unique_lock lock(mMutex);
    // Having no part left to draw does not mean all are finished: other threads may still be
    // inside iWork, which must outlive them.
    mAllDone.wait(lock, [&] { return mDone == mParts; });
    mWork = nullptr;
}

void zan_CKeptThreads::PrivFinished() {
    const std::lock_guard lock(mMutex);
    if (++mDone == mParts)
        mAllDone.notify_all();
}

void zan_CKeptThreads::PrivTakeParts() {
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

void zan_CKeptThreads::PrivLoop() {
    tOnKeptThread = true;
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mMutex);
            // Comparing generations lets a thread that was not yet waiting at notify_all still
            // notice the new call.
            mWake.wait(lock, [&] { return mStop || mGeneration != seen; });
            if (mStop)
                return;
            seen = mGeneration;
        }
        PrivTakeParts();
    }
}
