// zan_CBaseFile: a thin file object over a POSIX file descriptor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

/// The error code of a read that met the end of the file before the bytes asked for (the system's code
/// for "no more data").
inline constexpr std::uint32_t zan_kNoMoreDataError = 259;
/// The file handle of no file.
inline constexpr int zan_kInvalidFileHandle = -1;

/// Reads and writes a file through its descriptor, which it keeps but never closes. Positions and lengths
/// are signed 32-bit: a file of 2 GB or more is refused with EFBIG rather than misread. Every failed call
/// throws zan_XPlatformError with the errno value; the file stays as it was.
class zan_CBaseFile {
public:
    explicit zan_CBaseFile(int iHandle = zan_kInvalidFileHandle) : mHandle(iHandle) {}
    zan_CBaseFile(const zan_CBaseFile&) = delete;
    zan_CBaseFile& operator=(const zan_CBaseFile&) = delete;
    virtual ~zan_CBaseFile();

    /// Length - position.
    [[nodiscard]] virtual std::int32_t GetReadableCount() const;
    /// 2147483647: no limit.
    [[nodiscard]] virtual std::int32_t GetWritableCount() const;

    [[nodiscard]] int GetHandle() const noexcept { return mHandle; }
    [[nodiscard]] bool IsOpen() const noexcept { return mHandle != zan_kInvalidFileHandle; }

    [[nodiscard]] std::int32_t GetPosition() const;
    /// Moves to iPosition from the start and returns the new position.
    std::int32_t SetPosition(std::int32_t iPosition);
    [[nodiscard]] std::int32_t GetLength() const;
    /// Cuts or extends the file to iLength; the position stays where it was when that lies before the new
    /// end, else it becomes the new end.
    void SetLength(std::int32_t iLength);

    /// Reads exactly iByteCount bytes. At the end of the file before that, the bytes that were there are in
    /// the buffer, the position is past them, and zan_XPlatformError carries zan_kNoMoreDataError.
    void Read(void* oBuffer, std::int32_t iByteCount);
    /// Reads up to iByteCount bytes, fewer only at the end of the file; answers the count read.
    std::int32_t ReadAvailable(void* oBuffer, std::int32_t iByteCount);
    /// Writes all iByteCount bytes, looping over partial writes; a failed write throws with its errno
    /// (ENOSPC, EIO, ...) after the bytes before it were written.
    void Write(const void* iBuffer, std::int32_t iByteCount);

protected:
    /// The system calls, one per request; a test file replaces them to inject short or failed transfers.
    /// Each returns the byte count moved, or -1 with errno set.
    virtual ssize_t PrivSystemRead(void* oBuffer, std::size_t iByteCount);
    virtual ssize_t PrivSystemWrite(const void* iBuffer, std::size_t iByteCount);

    void PrivSetHandle(int iHandle) noexcept { mHandle = iHandle; }

private:
    int mHandle;
};
