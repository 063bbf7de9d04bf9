// A byte sink that stores nothing and counts the bytes written to it.
#pragma once

#include "zan_CSink.h"

#include <cstdint>

/// Counts the bytes written since construction or the last Reset; reading moves nothing. Never fails.
class zan_CCountingSink : public zan_CSink {
public:
    zan_CCountingSink() = default;

    [[nodiscard]] std::int32_t GetWritableCount() const override { return 2147483647; }
    [[nodiscard]] std::int32_t GetLength() const override { return mCount; }
    void Reset() override { mCount = 0; }
    void Read(void* /*oBuffer*/, std::int32_t /*iByteCount*/) override {}
    /// Adds iByteCount to the count; iBuffer is never read and may be null.
    void Write(const void* /*iBuffer*/, std::int32_t iByteCount) override { mCount += iByteCount; }
    void Skip(std::int32_t /*iByteCount*/) override {}

private:
    std::int32_t mCount = 0;
};
