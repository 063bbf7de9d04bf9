// A byte sink over a caller's fixed buffer.
#pragma once

#include "zan_CSink.h"

#include <cstdint>

/// A sink over a buffer that the caller owns and keeps alive for the sink's life. Moving bytes past the
/// end of the valid data (reading) or of the buffer (writing) reports an assertion and, should the
/// program go on, throws std::out_of_range without touching memory outside the buffer. The typed
/// streams read and write it in place.
class zan_CMemorySink : public zan_CSink {
public:
    zan_CMemorySink() = default;
    /// A sink over iBuffer, which has room for iCapacity bytes and holds iLength valid ones; position 0.
    zan_CMemorySink(void* iBuffer, std::int32_t iCapacity, std::int32_t iLength);
    /// A read-only sink over iLength valid bytes; writing to it fails as writing past its end does.
    zan_CMemorySink(const void* iBuffer, std::int32_t iLength);

    /// Points the sink at another buffer, position 0.
    void SetBuffer(void* iBuffer, std::int32_t iCapacity, std::int32_t iLength);

    [[nodiscard]] std::int32_t GetReadableCount() const override;
    [[nodiscard]] std::int32_t GetWritableCount() const override;
    [[nodiscard]] std::int32_t GetLength() const override;
    void SetLength(std::int32_t iLength) override;
    [[nodiscard]] std::int32_t GetPosition() const override;
    void SetPosition(std::int32_t iPosition) override;
    [[nodiscard]] bool CanRewrite() const override { return !mReadOnly; }
    void Reset() override;
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    void Skip(std::int32_t iByteCount) override;

    [[nodiscard]] std::int32_t GetCapacity() const { return mCapacity; }

private:
    // While the window is open the position (and, when appending, the length) lives in the cursor;
    // PrivSync brings the fields up to date and PrivOpenWindow reopens the window from them.
    void PrivSync();
    void PrivOpenWindow();
    void PrivCheckRead(std::int32_t iByteCount) const;

    std::uint8_t* mBuffer = nullptr;
    std::int32_t mCapacity = 0;
    std::int32_t mLength = 0;
    std::int32_t mPosition = 0;
    bool mReadOnly = false;
    bool mWindowOpen = false;
    bool mAppending = false;
};
