// zan_CFileSink: the byte sink over a file.
#pragma once

#include "framework/core/zan_CSink.h"

#include <cstdint>
#include <memory>

class zan_CBaseFile;

/// A sink over a file that the caller keeps alive longer than the sink. The readable and writable counts
/// are the file's, cached at construction and kept up to date by the sink's own moves. Small reads are
/// served from a read-ahead buffer, so that a stream reading a few bytes at a time costs no system call
/// per value; any other operation first puts the file back at the sink's position, as does the destructor.
/// A read past the end delivers the bytes that remain and throws zan_XPlatformError (zan_kNoMoreDataError).
class zan_CFileSink : public zan_CSink {
public:
    /// Bytes read ahead at a time.
    static constexpr std::int32_t kBufferSize = 64 * 1024;

    explicit zan_CFileSink(zan_CBaseFile& iFile);
    ~zan_CFileSink() override;

    [[nodiscard]] std::int32_t GetReadableCount() const override { return mReadableCount; }
    [[nodiscard]] std::int32_t GetWritableCount() const override { return mWritableCount; }
    [[nodiscard]] std::int32_t GetLength() const override;
    void SetLength(std::int32_t iLength) override;
    [[nodiscard]] std::int32_t GetPosition() const override;
    void SetPosition(std::int32_t iPosition) override;
    /// SetPosition (0).
    void Reset() override;
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    void Skip(std::int32_t iByteCount) override;

private:
    /// Re-reads both counts from the file.
    void PrivRefreshCounts();
    /// Gives up the bytes read ahead and moves the file back to the sink's position.
    void PrivDropBuffer();
    [[nodiscard]] std::int32_t PrivBuffered() const noexcept { return mBufferEnd - mBufferNext; }

    zan_CBaseFile* mFile;
    std::int32_t mReadableCount = 0;
    std::int32_t mWritableCount = 0;
    std::unique_ptr<unsigned char[]> mBuffer;
    std::int32_t mBufferNext = 0;
    std::int32_t mBufferEnd = 0;
};
