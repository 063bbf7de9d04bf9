// zan_CFileMapping: a file's bytes mapped into memory for reading.
#pragma once

#include <cstddef>
#include <cstdint>

class zan_CBaseFile;

/// Maps the bytes of an open file from its current position to its end, read-only, for as long as the
/// object lives; the file's position does not move. The bytes are the system's cached pages of the file,
/// brought in as they are first read, so that reading them makes no copy of the file. A file that the
/// system cannot map (a pipe, a device) leaves the mapping empty and IsMapped false; an empty file maps
/// as zero bytes.
///
/// A file cut shorter while mapped would end the process at the first read past its new end (SIGBUS).
/// Such a read is answered instead with zero bytes from there to the mapping's end, and IsWhole turns
/// false: the bytes read are to be taken as a file that ended early.
class zan_CFileMapping {
public:
    explicit zan_CFileMapping(const zan_CBaseFile& iFile);
    zan_CFileMapping(const zan_CFileMapping&) = delete;
    zan_CFileMapping& operator=(const zan_CFileMapping&) = delete;
    ~zan_CFileMapping();

    [[nodiscard]] bool IsMapped() const noexcept { return mMapped; }
    /// The byte at the file's position when mapped; null for no bytes.
    [[nodiscard]] const std::uint8_t* GetBytes() const noexcept { return mBytes; }
    [[nodiscard]] std::int32_t GetLength() const noexcept { return mLength; }
    /// False once a read met the file cut short, or when the file is now shorter than its mapped bytes.
    [[nodiscard]] bool IsWhole() const noexcept;

private:
    int mHandle = -1;
    int mGuard = -1;
    void* mRegion = nullptr;
    std::size_t mRegionLength = 0;
    const std::uint8_t* mBytes = nullptr;
    std::int32_t mLength = 0;
    bool mMapped = false;
};
