// zan_CDocFileHeader: the first 34 bytes of a document file: its codes and the writer's version.
#pragma once

#include "app/shell/zan_CVersion.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>

/// The creator and file-type codes, then a record whose one level `zDFH` holds the version of the program
/// that wrote the file. Reading the level first clears the version, so a header without it is 0.0.
class zan_CDocFileHeader : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zan_CDocFileHeader, zan_MStreamable, zan_FourCC("zDFH"))

    zan_CDocFileHeader() = default;
    zan_CDocFileHeader(std::uint32_t iCreator, std::uint32_t iFileType, const zan_CVersion& iVersion)
        : mCreator(iCreator), mFileType(iFileType), mVersion(iVersion) {}
    ~zan_CDocFileHeader() override;

    /// The record's size plus the two codes.
    [[nodiscard]] std::int32_t GetStreamedSize() const override;
    /// The two codes, then the record.
    void Write(zan_CWriteStream& ioStream) const override;
    /// The two codes only; ReadRecord reads the rest.
    void Read(zan_CReadStream& ioStream) override;
    void ReadCodes(zan_CReadStream& ioStream);
    void ReadRecord(zan_CReadStream& ioStream) { zan_MStreamable::Read(ioStream); }

    /// True when the codes are the program's (`Vltr`, `VDoc`).
    [[nodiscard]] bool IsOwnDocument() const;
    /// True when the version is not older than the oldest readable one.
    [[nodiscard]] bool IsVersionSupported() const;

    [[nodiscard]] std::uint32_t GetCreator() const noexcept { return mCreator; }
    [[nodiscard]] std::uint32_t GetFileType() const noexcept { return mFileType; }
    [[nodiscard]] const zan_CVersion& GetVersion() const noexcept { return mVersion; }
    void SetVersion(const zan_CVersion& iVersion) noexcept { mVersion = iVersion; }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return zan_CVersion::kStreamSize; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::uint32_t mCreator = 0;
    std::uint32_t mFileType = 0;
    zan_CVersion mVersion;
};
