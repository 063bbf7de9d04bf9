// zan_CVersion: the version of the program and of the program that wrote a document.
#pragma once

#include <cstdint>

class zan_CReadStream;
class zan_CString;
class zan_CWriteStream;

/// Six 16-bit numbers (major, minor, bug-fix, development release, stage, build) and an extra word that
/// takes part in neither comparison nor text. A development release of 15 or more means none; a stage of
/// 3 or more is a final version. Streamed as the seven values in that order (16 bytes).
class zan_CVersion {
public:
    static constexpr std::int32_t kStreamSize = 16;
    /// Text flag: the bug-fix number follows the minor number without a dot.
    static constexpr std::uint32_t kNoBugFixDot = 1;

    constexpr zan_CVersion() = default;
    constexpr zan_CVersion(std::uint16_t iMajor, std::uint16_t iMinor, std::uint16_t iBugFix,
                           std::uint16_t iDevelopment, std::uint16_t iStage, std::uint16_t iBuild,
                           std::uint32_t iExtra = 0)
        : mMajor(iMajor), mMinor(iMinor), mBugFix(iBugFix), mDevelopment(iDevelopment), mStage(iStage),
          mBuild(iBuild), mExtra(iExtra) {}
    constexpr zan_CVersion(const zan_CVersion&) = default;
    zan_CVersion& operator=(const zan_CVersion&) = default;
    virtual ~zan_CVersion();

    /// The program's own version, 1.1.
    [[nodiscard]] static zan_CVersion Current() { return {1, 1, 0, 15, 3, 1, 0}; }
    /// The oldest version whose documents can be opened, 1.0DR5b05.
    [[nodiscard]] static zan_CVersion OldestReadable() { return {1, 0, 0, 5, 1, 5, 0}; }

    [[nodiscard]] std::uint16_t GetMajor() const noexcept { return mMajor; }
    [[nodiscard]] std::uint16_t GetMinor() const noexcept { return mMinor; }
    [[nodiscard]] std::uint16_t GetBugFix() const noexcept { return mBugFix; }
    [[nodiscard]] std::uint16_t GetDevelopmentRelease() const noexcept { return mDevelopment; }
    [[nodiscard]] std::uint16_t GetStage() const noexcept { return mStage; }
    [[nodiscard]] std::uint16_t GetBuild() const noexcept { return mBuild; }
    [[nodiscard]] std::uint32_t GetExtraWord() const noexcept { return mExtra; }

    /// Equal when the six 16-bit fields are; the extra word is not compared.
    friend bool operator==(const zan_CVersion& a, const zan_CVersion& b) noexcept;
    /// Field by field from major to build, as unsigned numbers.
    friend bool operator<(const zan_CVersion& a, const zan_CVersion& b) noexcept;
    friend bool operator<=(const zan_CVersion& a, const zan_CVersion& b) noexcept { return a < b || a == b; }

    void WriteTo(zan_CWriteStream& ioStream) const;
    void ReadFrom(zan_CReadStream& ioStream);
    /// The seven values with the bytes of each reversed (documents of early versions).
    [[nodiscard]] zan_CVersion ByteReversed() const noexcept;

    /// The text form: "1.1", "1.0DR5b05", "2.3.4" ("2.34" with kNoBugFixDot), "1.0a12".
    void GetText(std::uint32_t iFlags, zan_CString& oText) const;

private:
    std::uint16_t mMajor = 0;
    std::uint16_t mMinor = 0;
    std::uint16_t mBugFix = 0;
    std::uint16_t mDevelopment = 0;
    std::uint16_t mStage = 0;
    std::uint16_t mBuild = 0;
    std::uint32_t mExtra = 0;
};
