// A write-only adapter that lets at most a given number of bytes through.
#include "zan_CLimitingWriteSink.h"

#include <algorithm>
#include <stdexcept>

// Passes writes to the inner sink up to a limit, and on destruction fills the unwritten rest with
// zeros as far as the inner sink has room. Data can also be written in place through the window
// opened on the inner cursor; mRemaining then lags until PrivSync charges it with the cursor's
// movement. Write therefore syncs, forwards and reopens the window, in that order.
zan_CLimitingWriteSink::zan_CLimitingWriteSink(zan_CSink& iSink, std::int32_t iLimit)
    : zan_CSinkAdapter(iSink), mRemaining(iLimit) {
    PrivOpenWindow();
}

zan_CLimitingWriteSink::~zan_CLimitingWriteSink() {
    static constexpr unsigned char kZeros[4096] = {};
    // Bytes written in place must be counted first, or too many zeros would follow: a limit of 16
    // with 10 written in place leaves 6 to pad.
    PrivSync();
    ClearWindow();
    try {
        while (mRemaining > 0) {
            // Each pass writes at most one block: 10000 left, with enough room, goes out as 4096,
            // 4096 and 1808.
            const std::int32_t count =
                std::min({mRemaining, mSink->GetWritableCount(), static_cast<std::int32_t>(sizeof kZeros)});
            if (count <= 0)
                break;
            mSink->Write(kZeros, count);
            mRemaining -= count;
        }
    } catch (...) {
        // Destruction stops quietly where the inner sink takes no more.
    }
}

std::int32_t zan_CLimitingWriteSink::GetRemaining() const {
    if (mWindowStart == nullptr)
        return mRemaining;
    return mRemaining - static_cast<std::int32_t>(*CursorOf(*mSink) - mWindowStart);
}

void zan_CLimitingWriteSink::PrivSync() {
    if (mWindowStart == nullptr)
        return;
    std::uint8_t* cursor = *CursorOf(*mSink);
    mRemaining -= static_cast<std::int32_t>(cursor - mWindowStart);
    // Moving the start makes a second sync subtract 0 instead of counting the same bytes twice.
    mWindowStart = cursor;
}

void zan_CLimitingWriteSink::PrivOpenWindow() {
    std::uint8_t** cursor = CursorOf(*mSink);
    std::uint8_t* writeLimit = WriteLimitOf(*mSink);
    if (*cursor == nullptr || writeLimit == nullptr || mRemaining <= 0 || writeLimit - *cursor <= 0) {
        mWindowStart = nullptr;
        ClearWindow();
        return;
    }
    mWindowStart = *cursor;
    // The read limit equals the start, so nothing is readable in place; the write limit is the
    // nearer of the inner window's end and the remaining count.
    SetWindow(cursor, mWindowStart,
              mWindowStart + std::min<std::ptrdiff_t>(writeLimit - mWindowStart, mRemaining));
}

std::int32_t zan_CLimitingWriteSink::GetWritableCount() const {
    return std::min(mSink->GetWritableCount(), GetRemaining());
}

void zan_CLimitingWriteSink::Write(const void* iBuffer, std::int32_t iByteCount) {
    PrivSync();
    const std::int32_t count = std::min(iByteCount, mRemaining);
    if (count > 0) {
        try {
            mSink->Write(iBuffer, count);
        } catch (...) {
            PrivOpenWindow();
            throw;
        }
        mRemaining -= count;
    }
    PrivOpenWindow();
    if (count < iByteCount)
        throw std::overflow_error("zan_CLimitingWriteSink - overflow");
}

void zan_CLimitingWriteSink::Read(void* /*oBuffer*/, std::int32_t /*iByteCount*/) {
    throw std::underflow_error("zan_CLimitingWriteSink - underflow");
}

void zan_CLimitingWriteSink::Skip(std::int32_t /*iByteCount*/) {
    throw std::underflow_error("zan_CLimitingWriteSink - underflow");
}
