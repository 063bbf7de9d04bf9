// zan_CFile: an opened file.
#include "zan_CFile.h"

#include "framework/core/zan_XPlatformError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens a path as a POSIX descriptor, checks what kind of object was opened, and only then hands
// the descriptor to the base class. Close and the destructor both work through that stored handle.
// The access bits given at construction later decide whether Close flushes and whether the byte
// counts come from the base class or are 0.
zan_CFile::zan_CFile(const zan_CFileSpec& iSpec, std::int32_t iAccess, std::int32_t iShare, bool iCreate,
                     std::uint32_t iCreateMode)
    : mSpec(iSpec), mAccess(iAccess), mShare(iShare) {
    int flags = O_RDONLY;
    if (iAccess == kAccessWrite) {
        flags = O_WRONLY;
    } else if (iAccess == kAccessReadWrite) {
        flags = O_RDWR;
    }
    if (iCreate) {
        flags |= O_CREAT | O_TRUNC;
        if (flags == (O_RDONLY | O_CREAT | O_TRUNC)) {
            // Emptying needs write access even when the caller only reads.
            flags = O_RDWR | O_CREAT | O_TRUNC;
        }
    }
    zan_CString path;
    iSpec.GetPath(path);
    if (path.IsEmpty()) {
        throw zan_XPlatformError(ENOENT);
    }
    // Not blocking: opening a FIFO waits for the other end, which may never come.
    const int handle =
        ::open(path.CStr(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(iCreateMode & 07777));
    if (handle < 0) {
        throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
    }
    // The kind is read from the open descriptor, not from the path, so the object checked is the
    // one that was opened.
    struct stat status {};
    int error = 0;
    if (::fstat(handle, &status) != 0) {
        error = errno;
    } else if (S_ISDIR(status.st_mode)) {
        error = EISDIR;
    } else if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) ||
               (flags == O_RDONLY && !S_ISREG(status.st_mode))) {
        // Only written devices (such as /dev/full) are taken; a read one may never end or answer.
        error = ENXIO;
    } else if (const int state = ::fcntl(handle, F_GETFL);
               state < 0 || ::fcntl(handle, F_SETFL, state & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    // The destructor does not run when a constructor throws, so the descriptor is closed here; the
    // error was saved earlier because close may change errno.
    if (error != 0) {
        ::close(handle);
        throw zan_XPlatformError(static_cast<std::uint32_t>(error));
    }
    PrivSetHandle(handle);
}

zan_CFile::~zan_CFile() {
    if (IsOpen()) {
        ::close(GetHandle());
    }
}

void zan_CFile::Close() {
    if (!IsOpen()) {
        return;
    }
    const int handle = GetHandle();
    // The handle is given up before any step can fail, so neither a second Close nor the
    // destructor closes the same descriptor number again.
    PrivSetHandle(zan_kInvalidFileHandle);
    int error = 0;
    // EINVAL and EROFS say that the object cannot be synced, as with some devices, so they do not
    // count as failures.
    if ((mAccess & kAccessWrite) != 0 && ::fsync(handle) != 0 && errno != EINVAL && errno != EROFS) {
        error = errno;
    }
    // A flush error takes precedence over a close error.
    if (::close(handle) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    if (error != 0) {
        throw zan_XPlatformError(static_cast<std::uint32_t>(error));
    }
}

std::int32_t zan_CFile::GetReadableCount() const {
    return (mAccess & kAccessRead) != 0 ? zan_CBaseFile::GetReadableCount() : 0;
}

std::int32_t zan_CFile::GetWritableCount() const {
    return (mAccess & kAccessWrite) != 0 ? zan_CBaseFile::GetWritableCount() : 0;
}
