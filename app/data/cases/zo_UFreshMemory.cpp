// Room for large arrays whose fresh pages the kernel may back as huge pages.
#include "zo_UFreshMemory.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Threads kept for the parts of the stretches populated at once, started on the first large stretch and
/// joined at exit; the calling thread takes parts too, so that a stretch is done even with no thread.
class CPopulators {
public:
    explicit CPopulators(std::size_t iThreads) {
        try {
            for (std::size_t t = 0; t < iThreads; ++t)
                mThreads.emplace_back([this] { PrivLoop(); });
        } catch (const std::exception&) {
        }
    }
    ~CPopulators() {
        {
            const std::lock_guard lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        for (std::thread& thread : mThreads)
            thread.join();
    }
    CPopulators(const CPopulators&) = delete;
    CPopulators& operator=(const CPopulators&) = delete;

    [[nodiscard]] std::size_t GetThreadCount() const { return mThreads.size(); }

    /// Runs iWork(0) to iWork(n - 1) on the kept threads and this one; returns when all are done.
    void Run(std::size_t iParts, const std::function<void(std::size_t)>& iWork) {
        const std::lock_guard call(mCallMutex);
        {
            const std::lock_guard lock(mMutex);
            mWork = &iWork;
            mParts = iParts;
            mNext = 0;
            mDone = 0;
            ++mGeneration;
        }
        mWake.notify_all();
        PrivTakeParts();
        std::unique_lock lock(mMutex);
        mAllDone.wait(lock, [&] { return mDone == mParts; });
        mWork = nullptr;
    }

private:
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
            const std::lock_guard lock(mMutex);
            if (++mDone == mParts)
                mAllDone.notify_all();
        }
    }
    void PrivLoop() {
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

} // namespace

namespace {

/** Populates the whole pages of a stretch of iFromBytes or more in parts, on the kept threads and this one;
 * false (nothing done) for a smaller one, or one of fewer than two whole huge pages. */
bool PrivPopulateInParts(void* iData, std::size_t iBytes, std::size_t iFromBytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kMaxThreads = 7;
    constexpr std::uintptr_t kPage = std::uintptr_t{4096};
    constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
    if (iData == nullptr || iBytes < iFromBytes)
        return false;
    static CPopulators sPopulators(
        std::min<std::size_t>(kMaxThreads, std::max(std::thread::hardware_concurrency(), 2U) - 1));
    // Whole pages only: the partly used pages at the ends are touched by the writes that follow. The parts
    // meet at whole 2 MiB, so that no two of them fault the same huge page.
    const auto start = reinterpret_cast<std::uintptr_t>(iData);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + iBytes) & ~(kPage - 1);
    const std::uintptr_t firstHuge = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t hugePages = end > firstHuge ? (end - firstHuge) / kHugePage : 0;
    const std::size_t parts = std::min<std::size_t>(sPopulators.GetThreadCount() + 1, hugePages);
    if (parts < 2)
        return false;
    const auto bound = [&](std::size_t iPart) {
        return iPart == 0 ? first : iPart == parts ? end : firstHuge + hugePages * iPart / parts * kHugePage;
    };
    sPopulators.Run(parts, [&](std::size_t iPart) {
        (void)::madvise(reinterpret_cast<void*>(bound(iPart)), bound(iPart + 1) - bound(iPart),
                        MADV_POPULATE_WRITE);
    });
    return true;
#else
    (void)iData;
    (void)iBytes;
    (void)iFromBytes;
    return false;
#endif
}

} // namespace

void zo_PopulateFresh(void* iData, std::size_t iBytes) {
    (void)PrivPopulateInParts(iData, iBytes, std::size_t{32} << 20);
}

void zo_PopulateWritten(void* iData, std::size_t iBytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t kPage = std::uintptr_t{4096};
    if (iData == nullptr || PrivPopulateInParts(iData, iBytes, std::size_t{4} << 20))
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(iData);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + iBytes) & ~(kPage - 1);
    if (end > first)
        (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)iData;
    (void)iBytes;
#endif
}
