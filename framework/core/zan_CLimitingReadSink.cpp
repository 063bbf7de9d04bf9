// A read-only adapter that lets at most a given number of bytes through.
#include "zan_CLimitingReadSink.h"

#include <algorithm>
#include <stdexcept>

zan_CLimitingReadSink::~zan_CLimitingReadSink() {
    try {
        while (mRemaining > 0) {
            const std::int32_t available = std::min(mRemaining, mSink->GetReadableCount());
            if (available <= 0)
                break;
            Skip(available);
        }
    } catch (...) {
        // Destruction stops quietly where the inner sink gives no more.
    }
}

std::int32_t zan_CLimitingReadSink::GetReadableCount() const {
    return std::min(mSink->GetReadableCount(), mRemaining);
}

void zan_CLimitingReadSink::Read(void* oBuffer, std::int32_t iByteCount) {
    const std::int32_t count = std::min(iByteCount, mRemaining);
    if (count > 0) {
        mSink->Read(oBuffer, count);
        mRemaining -= count;
    }
    if (count < iByteCount)
        throw std::underflow_error("zan_CLimitingReadSink - underflow");
}

void zan_CLimitingReadSink::Skip(std::int32_t iByteCount) {
    const std::int32_t count = std::min(iByteCount, mRemaining);
    if (count > 0) {
        mSink->Skip(count);
        mRemaining -= count;
    }
    if (count < iByteCount)
        throw std::underflow_error("zan_CLimitingReadSink - underflow");
}

void zan_CLimitingReadSink::Write(const void* /*iBuffer*/, std::int32_t /*iByteCount*/) {
    throw std::overflow_error("zan_CLimitingReadSink - overflow");
}
