// Work split into parts that run at once, each on a thread of its own.
#include "zo_URunInParts.h"

#include "framework/core/zan_CKeptThreads.h"

#include <exception>
#include <thread>
#include <vector>

namespace {

zan_CKeptThreads& KeptThreads() {
    // The callers split their work in at most nine parts.
    constexpr std::size_t kMaxThreads = 8;
    static zan_CKeptThreads sThreads(zan_CKeptThreads::CountBesideCaller(kMaxThreads));
    return sThreads;
}

} // namespace

void zo_RunInParts(std::size_t iCount, const std::function<void(std::size_t)>& iWork) {
    if (iCount == 1) {
        iWork(0);
        return;
    }
    if (iCount > 1 && !zan_CKeptThreads::IsOnKeptThread() && KeptThreads().TryRunFromFirst(iCount, iWork))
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
