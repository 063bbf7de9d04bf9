// A read-only adapter that lets at most a given number of bytes through.
#include "zan_CLimitingReadSink.h"

#include <algorithm>
#include <stdexcept>

// Passes reads and skips to the inner sink while counting down mRemaining, the bytes still
// allowed. Reading in place through the window moves only the cursor, so Read and Skip first
// settle the count with PrivSync and reopen the window afterwards. PrivSkipRest passes over the
// unused rest in steps of what the inner sink reports readable, ending early when that is 0 or a
// skip throws.
void zan_CLimitingReadSink::PrivSkipRest() noexcept {
    ClearWindow();
    mWindowStart = nullptr;
    try {
        while (mRemaining > 0) {
            const std::int32_t available = std::min(mRemaining, mSink->GetReadableCount());
            if (available <= 0)
                break;
            mSink->Skip(available);
            mRemaining -= available;
        }
    } catch (...) {
        // Skipping stops quietly where the inner sink gives no more.
    }
}

std::int32_t zan_CLimitingReadSink::PrivRemaining() const {
    if (mWindowStart == nullptr)
        return mRemaining;
    // Bytes consumed in place show only in the cursor: with 100 remaining at the last sync and the
    // cursor 30 further on, 70 are left.
    return mRemaining - static_cast<std::int32_t>(*CursorOf(*mSink) - mWindowStart);
}

std::int32_t zan_CLimitingReadSink::GetReadableCount() const {
    return std::min(mSink->GetReadableCount(), PrivRemaining());
}

void zan_CLimitingReadSink::Read(void* oBuffer, std::int32_t iByteCount) {
    PrivSync();
    const std::int32_t count = std::min(iByteCount, mRemaining);
    if (count > 0) {
        try {
            mSink->Read(oBuffer, count);
        } catch (...) {
            PrivOpenWindow();
            throw;
        }
        mRemaining -= count;
    }
    PrivOpenWindow();
    // A request for 10 with 4 allowed delivers those 4, leaves the count at 0 and only then
    // throws.
    if (count < iByteCount)
        throw std::underflow_error("zan_CLimitingReadSink - underflow");
}

void zan_CLimitingReadSink::Skip(std::int32_t iByteCount) {
    PrivSync();
    const std::int32_t count = std::min(iByteCount, mRemaining);
    if (count > 0) {
        try {
            mSink->Skip(count);
        } catch (...) {
            PrivOpenWindow();
            throw;
        }
        mRemaining -= count;
    }
    PrivOpenWindow();
    if (count < iByteCount)
        throw std::underflow_error("zan_CLimitingReadSink - underflow");
}

void zan_CLimitingReadSink::Write(const void* /*iBuffer*/, std::int32_t /*iByteCount*/) {
    throw std::overflow_error("zan_CLimitingReadSink - overflow");
}
