// zan_CRawRecord: a streamed record kept as its bytes, for kinds this version cannot read.
#pragma once

#include <cstdint>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;
class zan_MStreamable;

/// The bytes of one record exactly as they were read, with the list of its levels, so that a placeholder
/// for an unknown kind can write back what it could not understand. The bytes are in the byte order of
/// the stream they came from (the stream's own order for the framing, its nested order for the bodies).
class zan_CRawRecord {
public:
    struct SLevel {
        std::uint32_t mID;
        std::int32_t mOffset; // of the body, in the record's bytes
        std::int32_t mSize;
    };

    zan_CRawRecord() = default;

    /// Reads one record's bytes: the same checks as reading a record (at most 64 levels, no negative
    /// count or size, no repeated class id, every body present) raise zan_XFormatError before any body is
    /// copied.
    void ReadFrom(zan_CReadStream& ioStream);
    /// Reads the levels the object knows from the kept bytes, as reading the record from the stream it
    /// came from would have.
    void ParseInto(zan_MStreamable& ioObject) const;
    /// Writes the kept bytes unchanged.
    void WriteTo(zan_CWriteStream& ioStream) const;
    /// Writes the kept record with the bodies of the levels the object writes itself replaced by what it
    /// writes now (its levels that the kept record lacks are left out); the object writes with the
    /// generic record writer, not an override.
    void WriteMerged(zan_CWriteStream& ioStream, const zan_MStreamable& iObject) const;
    /// The size WriteMerged writes.
    [[nodiscard]] std::int32_t GetMergedSize(const zan_MStreamable& iObject) const;

    [[nodiscard]] bool IsEmpty() const noexcept { return mBytes.empty(); }
    [[nodiscard]] std::int32_t GetSize() const noexcept { return static_cast<std::int32_t>(mBytes.size()); }
    [[nodiscard]] const std::vector<std::uint8_t>& GetBytes() const noexcept { return mBytes; }
    [[nodiscard]] const std::vector<SLevel>& GetLevels() const noexcept { return mLevels; }
    void Clear() noexcept;

private:
    std::vector<std::uint8_t> mBytes;
    std::vector<SLevel> mLevels;
    bool mFramingSwapped = true;
    bool mBodiesSwapped = true;
};
