// A write-only adapter that lets at most a given number of bytes through.
#include "zan_CLimitingWriteSink.h"

#include <algorithm>
#include <stdexcept>

zan_CLimitingWriteSink::~zan_CLimitingWriteSink() {
    static constexpr unsigned char kZeros[4096] = {};
    try {
        while (mRemaining > 0) {
            const std::int32_t count =
                std::min({mRemaining, mSink->GetWritableCount(), static_cast<std::int32_t>(sizeof kZeros)});
            if (count <= 0)
                break;
            Write(kZeros, count);
        }
    } catch (...) {
        // Destruction stops quietly where the inner sink takes no more.
    }
}

std::int32_t zan_CLimitingWriteSink::GetWritableCount() const {
    return std::min(mSink->GetWritableCount(), mRemaining);
}

void zan_CLimitingWriteSink::Write(const void* iBuffer, std::int32_t iByteCount) {
    const std::int32_t count = std::min(iByteCount, mRemaining);
    if (count > 0) {
        mSink->Write(iBuffer, count);
        mRemaining -= count;
    }
    if (count < iByteCount)
        throw std::overflow_error("zan_CLimitingWriteSink - overflow");
}

void zan_CLimitingWriteSink::Read(void* /*oBuffer*/, std::int32_t /*iByteCount*/) {
    throw std::underflow_error("zan_CLimitingWriteSink - underflow");
}

void zan_CLimitingWriteSink::Skip(std::int32_t /*iByteCount*/) {
    throw std::underflow_error("zan_CLimitingWriteSink - underflow");
}
