// zo_CImportStopScope: an import that the user stops with Escape, seen by every thread that works for it.
#include "zo_CImportStopScope.h"

#include "zo_XImportStopped.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MReceiver.h"
#include "platform/zan_CProgressDialog.h"
#include "platform/zan_PlatformCodes.h"
#include "platform/zan_UEscapePoll.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

/// A short import shows no progress window.
constexpr auto kProgressDelay = std::chrono::milliseconds(300);

/// Stops the import when its progress window's Cancel (or Escape in that window) is pressed.
class PrivStopOnCancel : public zan_MReceiver {
public:
    explicit PrivStopOnCancel(std::atomic<bool>& ioStopped) : mStopped(&ioStopped) {}
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() == zan_kProgressStopCode)
            mStopped->store(true);
    }

private:
    std::atomic<bool>* mStopped;
};

struct SStopState {
    int mDepth = 0; // the import's thread only
    std::thread::id mThread;
    // The import's thread only: its progress window, when it began, the percent reported and shown.
    zan_CProgressDialog* mWindow = nullptr;
    std::unique_ptr<PrivStopOnCancel> mCancel;
    std::chrono::steady_clock::time_point mBegun;
    bool mShown = false;
    std::int32_t mPercent = 0;
    std::int32_t mShownPercent = 0;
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
    state.mBegun = std::chrono::steady_clock::now();
    state.mStopped.store(false);
    state.mActive.store(true);
}

zo_CImportStopScope::~zo_CImportStopScope() {
    SStopState& state = PrivState();
    if (--state.mDepth > 0)
        return;
    state.mActive.store(false);
    state.mStopped.store(false);
    if (state.mShown)
        zan_SetEscapePollPassWindow(nullptr);
    state.mCancel.reset();
    state.mWindow = nullptr;
    state.mShown = false;
    state.mPercent = 0;
    state.mShownPercent = 0;
}

namespace {

/// On the import's thread: the progress window shown once the import has run a while, its bar moved.
void PrivShowProgress(SStopState& ioState) {
    if (!ioState.mShown) {
        if (std::chrono::steady_clock::now() - ioState.mBegun < kProgressDelay)
            return;
        ioState.mWindow->Show();
        ioState.mShown = true;
        // Its own input reaches it while the polls hold every other window's.
        zan_SetEscapePollPassWindow(ioState.mWindow);
    }
    if (ioState.mPercent != ioState.mShownPercent) {
        ioState.mWindow->OffsetPosition(ioState.mPercent - ioState.mShownPercent);
        ioState.mShownPercent = ioState.mPercent;
    }
}

} // namespace

void zo_CImportStopScope::Poll() {
    SStopState& state = PrivState();
    if (!state.mActive.load(std::memory_order_relaxed))
        return;
    const bool onImportThread = std::this_thread::get_id() == state.mThread;
    if (onImportThread && state.mWindow != nullptr)
        PrivShowProgress(state);
    if (!state.mStopped.load(std::memory_order_relaxed) && onImportThread && zan_PollEscapeKey())
        state.mStopped.store(true);
    if (state.mStopped.load(std::memory_order_relaxed))
        throw zo_XImportStopped();
}

bool zo_CImportStopScope::IsStopped() noexcept {
    const SStopState& state = PrivState();
    return state.mActive.load(std::memory_order_relaxed) && state.mStopped.load(std::memory_order_relaxed);
}

void zo_CImportStopScope::SetProgressWindow(zan_CProgressDialog* iWindow) {
    SStopState& state = PrivState();
    if (state.mActive.load(std::memory_order_relaxed) && std::this_thread::get_id() == state.mThread) {
        state.mWindow = iWindow;
        state.mCancel.reset();
        if (iWindow != nullptr) {
            state.mCancel = std::make_unique<PrivStopOnCancel>(state.mStopped);
            state.mCancel->ListenTo(iWindow, zan_kProgressStopCode);
        }
    }
}

void zo_CImportStopScope::SetProgress(std::int64_t iDone, std::int64_t iTotal) noexcept {
    SStopState& state = PrivState();
    if (!state.mActive.load(std::memory_order_relaxed) || std::this_thread::get_id() != state.mThread ||
        iTotal <= 0)
        return;
    const auto percent = static_cast<std::int32_t>(std::clamp<std::int64_t>(iDone, 0, iTotal) * 100 / iTotal);
    // The bar never goes back.
    state.mPercent = std::max(state.mPercent, percent);
}
