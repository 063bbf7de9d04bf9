// A byte sink that stores nothing and counts the bytes written to it.
#pragma once

#include "zan_CSink.h"

#include <cstdint>

/// Counts the bytes written since construction or the last Reset; reading moves nothing. Never fails.
/// Small writes through the typed streams land in a scratch window and are counted from the cursor, so
/// that measuring costs no call per value.
class zan_CCountingSink : public zan_CSink {
public:
    zan_CCountingSink() { PrivOpenWindow(); }

    [[nodiscard]] std::int32_t GetWritableCount() const override { return 2147483647; }
    [[nodiscard]] std::int32_t GetLength() const override {
        return mCount + static_cast<std::int32_t>(OwnCursor() - mScratch);
    }
    void Reset() override {
        mCount = 0;
        PrivOpenWindow();
    }
    void Read(void* /*oBuffer*/, std::int32_t /*iByteCount*/) override {}
    /// Adds iByteCount to the count; iBuffer is never read and may be null.
    void Write(const void* /*iBuffer*/, std::int32_t iByteCount) override {
        mCount = GetLength() + iByteCount;
        PrivOpenWindow();
    }
    void Skip(std::int32_t /*iByteCount*/) override {}

private:
    void PrivOpenWindow() {
        OwnCursor() = mScratch;
        SetWindow(&OwnCursor(), mScratch, mScratch + sizeof mScratch);
    }

    std::int32_t mCount = 0;
    std::uint8_t mScratch[512];
};
