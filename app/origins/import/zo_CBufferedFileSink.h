// zo_CBufferedFileSink: a write-only sink that creates a file and writes it in large blocks.
#pragma once

#include "framework/core/zan_CSink.h"

#include <cstdint>
#include <string>
#include <vector>

/// Creates (or empties) the file, with the permission bits of the create mode less the umask, and collects
/// what is written in a 1 MiB buffer; large writes go to the file at once. The disk starts writing the file's
/// pages while more are written. Close flushes, syncs and closes, throwing zan_XPlatformError on any failure;
/// the destructor closes without reporting.
class zo_CBufferedFileSink : public zan_CSink {
public:
    explicit zo_CBufferedFileSink(const std::string& iPath, unsigned iCreateMode = 0644);
    zo_CBufferedFileSink(const zo_CBufferedFileSink&) = delete;
    zo_CBufferedFileSink& operator=(const zo_CBufferedFileSink&) = delete;
    ~zo_CBufferedFileSink() override;

    [[nodiscard]] std::int32_t GetWritableCount() const override { return 2147483647; }
    /// A write-only sink: throws zan_XPlatformError.
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    void Flush() override;
    void Close();
    /// The file's descriptor while it is open.
    [[nodiscard]] int GetHandle() const noexcept { return mFd; }

private:
    void PrivWriteAll(const char* iBytes, std::size_t iCount);

    int mFd;
    std::vector<char> mBuffer;
    std::size_t mUsed = 0;
    std::int64_t mWritten = 0;     // bytes written to the file
    std::int64_t mWrittenBack = 0; // bytes whose writing the disk was asked to start
};
