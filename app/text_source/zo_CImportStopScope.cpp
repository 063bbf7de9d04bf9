// zo_CImportStopScope: an import that the user stops with Escape, seen by every thread that works for it.
#include "zo_CImportStopScope.h"

#include "zo_XImportStopped.h"

#include "platform/zan_UEscapePoll.h"

#include <atomic>
#include <thread>

namespace {

struct SStopState {
    int mDepth = 0; // the import's thread only
    std::thread::id mThread;
    std::atomic<bool> mActive{false};
    std::atomic<bool> mStopped{false};
};

SStopState& PrivState() {
    static SStopState sState;
    return sState;
}

} // namespace

zo_CImportStopScope::zo_CImportStopScope() {
    SStopState& state = PrivState();
    if (state.mDepth++ > 0)
        return;
    state.mThread = std::this_thread::get_id();
    state.mStopped.store(false);
    state.mActive.store(true);
}

zo_CImportStopScope::~zo_CImportStopScope() {
    SStopState& state = PrivState();
    if (--state.mDepth > 0)
        return;
    state.mActive.store(false);
    state.mStopped.store(false);
}

void zo_CImportStopScope::Poll() {
    SStopState& state = PrivState();
    if (!state.mActive.load(std::memory_order_relaxed))
        return;
    if (!state.mStopped.load(std::memory_order_relaxed) && std::this_thread::get_id() == state.mThread &&
        zan_PollEscapeKey())
        state.mStopped.store(true);
    if (state.mStopped.load(std::memory_order_relaxed))
        throw zo_XImportStopped();
}

bool zo_CImportStopScope::IsStopped() noexcept {
    const SStopState& state = PrivState();
    return state.mActive.load(std::memory_order_relaxed) && state.mStopped.load(std::memory_order_relaxed);
}
