// zan_CBaseFile: a thin file object over a POSIX file descriptor.
#include "zan_CBaseFile.h"

#include "framework/core/zan_XPlatformError.h"

#include <cerrno>
#include <cstdint>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns POSIX calls on one descriptor into calls that either succeed or throw zan_XPlatformError.
// Offsets and sizes from the system pass through PrivToInt32, which keeps them within 32 bits.
// Transfers loop over the two virtual system calls until the count is met, the file ends or an
// error comes. The file position lives in the descriptor, not in this object, so other users of
// the same descriptor move it too.
[[noreturn]] void PrivThrowErrno() {
    // EIO stands in when errno is 0, so the exception never carries a code that means success.
    throw zan_XPlatformError(static_cast<std::uint32_t>(errno != 0 ? errno : EIO));
}

std::int32_t PrivToInt32(off_t iValue) {
    if (iValue > std::numeric_limits<std::int32_t>::max()) {
        throw zan_XPlatformError(EFBIG);
    }
    return static_cast<std::int32_t>(iValue);
}

} // namespace

zan_CBaseFile::~zan_CBaseFile() = default;

std::int32_t zan_CBaseFile::GetReadableCount() const {
    return GetLength() - GetPosition();
}

std::int32_t zan_CBaseFile::GetWritableCount() const {
    return std::numeric_limits<std::int32_t>::max();
}

std::int32_t zan_CBaseFile::GetPosition() const {
    const off_t position = ::lseek(mHandle, 0, SEEK_CUR);
    if (position < 0) {
        PrivThrowErrno();
    }
    return PrivToInt32(position);
}

std::int32_t zan_CBaseFile::SetPosition(std::int32_t iPosition) {
    const off_t position = ::lseek(mHandle, iPosition, SEEK_SET);
    if (position < 0) {
        PrivThrowErrno();
    }
    return PrivToInt32(position);
}

std::int32_t zan_CBaseFile::GetLength() const {
    struct stat status {};
    if (::fstat(mHandle, &status) != 0) {
        PrivThrowErrno();
    }
    return PrivToInt32(status.st_size);
}

void zan_CBaseFile::SetLength(std::int32_t iLength) {
    if (iLength < 0) {
        throw zan_XPlatformError(EINVAL);
    }
    // Read before the cut: if the position cannot be told, the throw comes while the file still
    // has its old length.
    const std::int32_t position = GetPosition();
    if (::ftruncate(mHandle, iLength) != 0) {
        PrivThrowErrno();
    }
    // ftruncate leaves the offset alone, so it is set here: cutting to 40 moves position 100 to 40
    // and keeps position 10.
    SetPosition(position < iLength ? position : iLength);
}

std::int32_t zan_CBaseFile::ReadAvailable(void* oBuffer, std::int32_t iByteCount) {
    auto* bytes = static_cast<unsigned char*>(oBuffer);
    std::int32_t done = 0;
    while (done < iByteCount) {
        const ssize_t count = PrivSystemRead(bytes + done, static_cast<std::size_t>(iByteCount - done));
        if (count < 0) {
            // A signal came before any byte moved; the same request is simply made again.
            if (errno == EINTR) {
                continue;
            }
            PrivThrowErrno();
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::int32_t>(count);
    }
    return done;
}

void zan_CBaseFile::Read(void* oBuffer, std::int32_t iByteCount) {
    // Needed because ReadAvailable answers 0 for a negative count, and 0 is not less than -1, so
    // the call would seem to succeed.
    if (iByteCount < 0) {
        throw zan_XPlatformError(EINVAL);
    }
    if (ReadAvailable(oBuffer, iByteCount) < iByteCount) {
        throw zan_XPlatformError(zan_kNoMoreDataError);
    }
}

void zan_CBaseFile::Write(const void* iBuffer, std::int32_t iByteCount) {
    if (iByteCount < 0) {
        throw zan_XPlatformError(EINVAL);
    }
    const auto* bytes = static_cast<const unsigned char*>(iBuffer);
    std::int32_t done = 0;
    while (done < iByteCount) {
        // Asks only for the rest: if 60 of 100 bytes went out, the next request is 40 bytes from
        // offset 60.
        const ssize_t count = PrivSystemWrite(bytes + done, static_cast<std::size_t>(iByteCount - done));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            PrivThrowErrno();
        }
        if (count == 0) {
            // A write that moves nothing would loop for ever; the device is full.
            throw zan_XPlatformError(ENOSPC);
        }
        done += static_cast<std::int32_t>(count);
    }
}

ssize_t zan_CBaseFile::PrivSystemRead(void* oBuffer, std::size_t iByteCount) {
    return ::read(mHandle, oBuffer, iByteCount);
}

ssize_t zan_CBaseFile::PrivSystemWrite(const void* iBuffer, std::size_t iByteCount) {
    return ::write(mHandle, iBuffer, iByteCount);
}
