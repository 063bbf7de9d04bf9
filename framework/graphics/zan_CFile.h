// zan_CFile: an opened file.
#pragma once

#include "zan_CBaseFile.h"
#include "zan_CFileSpec.h"

#include <cstdint>

/// A file opened by its path with an access kind (1 read, 2 write, 3 both; bit 0 readable, bit 1
/// writable) and a share kind (kept for the callers; POSIX files are not locked). Closes its descriptor
/// when destroyed.
class zan_CFile : public zan_CBaseFile {
public:
    static constexpr std::int32_t kAccessRead = 1;
    static constexpr std::int32_t kAccessWrite = 2;
    static constexpr std::int32_t kAccessReadWrite = 3;

    /// Opens the file: with the create flag it is made or emptied, without it it must exist; a file made
    /// gets the permission bits of the create mode, less the process's umask. Throws zan_XPlatformError
    /// with the errno value (ENOENT for a missing file) when it cannot be opened: EISDIR for a folder, ENXIO
    /// at once for a FIFO or socket, and for a device opened only for reading.
    zan_CFile(const zan_CFileSpec& iSpec, std::int32_t iAccess, std::int32_t iShare, bool iCreate,
              std::uint32_t iCreateMode = 0666);
    /// Closes the file, ignoring failures; call Close to learn of them.
    ~zan_CFile() override;

    /// Flushes a writable file to the device, then closes it; throws zan_XPlatformError when the flush or
    /// the close fails (the descriptor is released either way).
    void Close();

    [[nodiscard]] std::int32_t GetReadableCount() const override;
    [[nodiscard]] std::int32_t GetWritableCount() const override;

    [[nodiscard]] const zan_CFileSpec& GetSpec() const noexcept { return mSpec; }
    [[nodiscard]] std::int32_t GetAccess() const noexcept { return mAccess; }
    [[nodiscard]] std::int32_t GetShare() const noexcept { return mShare; }

private:
    zan_CFileSpec mSpec;
    std::int32_t mAccess;
    std::int32_t mShare;
};
