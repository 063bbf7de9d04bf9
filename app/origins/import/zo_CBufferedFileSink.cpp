// zo_CBufferedFileSink: a write-only sink that creates a file and writes it in large blocks.
#include "zo_CBufferedFileSink.h"

#include "framework/core/zan_XPlatformError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferSize = std::size_t(1) << 20;

/// A write of at least this many bytes goes to the file without a copy.
constexpr std::size_t kDirectSize = kBufferSize / 4;

/// The file's pages are handed to the disk each time this many more bytes are written, so that the sync
/// of Close waits only for the last of them.
constexpr std::int64_t kWritebackSize = std::int64_t(8) << 20;

} // namespace

zo_CBufferedFileSink::zo_CBufferedFileSink(const std::string& iPath, unsigned iCreateMode)
    : mFd(::open(iPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                 static_cast<mode_t>(iCreateMode & 07777))),
      mBuffer(kBufferSize) {
    if (mFd < 0)
        throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
}

zo_CBufferedFileSink::~zo_CBufferedFileSink() {
    if (mFd >= 0)
        ::close(mFd);
}

void zo_CBufferedFileSink::Read(void* /*oBuffer*/, std::int32_t /*iByteCount*/) {
    throw zan_XPlatformError(EBADF);
}

void zo_CBufferedFileSink::Write(const void* iBuffer, std::int32_t iByteCount) {
    if (iByteCount <= 0)
        return;
    const auto count = static_cast<std::size_t>(iByteCount);
    if (mUsed + count > mBuffer.size() || count >= kDirectSize) {
        Flush();
        if (count >= kDirectSize) {
            PrivWriteAll(static_cast<const char*>(iBuffer), count);
            return;
        }
    }
    std::memcpy(mBuffer.data() + mUsed, iBuffer, count);
    mUsed += count;
}

void zo_CBufferedFileSink::Flush() {
    if (mUsed == 0)
        return;
    const std::size_t used = mUsed;
    mUsed = 0;
    PrivWriteAll(mBuffer.data(), used);
}

void zo_CBufferedFileSink::Close() {
    Flush();
    const int fd = mFd;
    mFd = -1;
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
}

void zo_CBufferedFileSink::PrivWriteAll(const char* iBytes, std::size_t iCount) {
    if (mFd < 0)
        throw zan_XPlatformError(EBADF);
    while (iCount > 0) {
        const ssize_t written = ::write(mFd, iBytes, iCount);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
        iBytes += written;
        iCount -= static_cast<std::size_t>(written);
        mWritten += written;
    }
    if (mWritten - mWrittenBack >= kWritebackSize) {
        // Only starts the writing; a failure shows in the sync of Close.
        (void)::sync_file_range(mFd, mWrittenBack, mWritten - mWrittenBack, SYNC_FILE_RANGE_WRITE);
        mWrittenBack = mWritten;
    }
}
