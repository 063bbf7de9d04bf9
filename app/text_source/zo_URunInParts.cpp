// Work split into parts that run at once, each on a thread of its own.
#include "zo_URunInParts.h"

#include <exception>
#include <thread>
#include <vector>

void zo_RunInParts(std::size_t iCount, const std::function<void(std::size_t)>& iWork) {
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
