// zan_CVersion: the version of the program and of the program that wrote a document.
#include "zan_CVersion.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"

#include <string>
#include <tuple>

// Holds a version number that can be compared, streamed, byte-swapped and turned into text.
// Comparison, streaming and swapping go through the fields in one order, from major to build.
// WriteTo and ReadFrom must stay in step, since the stream carries no field names or tags.
zan_CVersion::~zan_CVersion() = default;

bool operator==(const zan_CVersion& a, const zan_CVersion& b) noexcept {
    return std::tie(a.mMajor, a.mMinor, a.mBugFix, a.mDevelopment, a.mStage, a.mBuild) ==
           std::tie(b.mMajor, b.mMinor, b.mBugFix, b.mDevelopment, b.mStage, b.mBuild);
}

bool operator<(const zan_CVersion& a, const zan_CVersion& b) noexcept {
    // The first differing field decides: 1.0DR5b05 sorts before 1.1 because minor 0 is below 1,
    // whatever follows.
    return std::tie(a.mMajor, a.mMinor, a.mBugFix, a.mDevelopment, a.mStage, a.mBuild) <
           std::tie(b.mMajor, b.mMinor, b.mBugFix, b.mDevelopment, b.mStage, b.mBuild);
}

void zan_CVersion::WriteTo(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt16(mMajor);
    ioStream.WriteUInt16(mMinor);
    ioStream.WriteUInt16(mBugFix);
    ioStream.WriteUInt16(mDevelopment);
    ioStream.WriteUInt16(mStage);
    ioStream.WriteUInt16(mBuild);
    ioStream.WriteUInt32(mExtra);
}

void zan_CVersion::ReadFrom(zan_CReadStream& ioStream) {
    // Six 2-byte fields and one 4-byte word make the 16 bytes, checked before any member changes.
    ioStream.CheckReadable(kStreamSize);
    mMajor = ioStream.ReadUInt16();
    mMinor = ioStream.ReadUInt16();
    mBugFix = ioStream.ReadUInt16();
    mDevelopment = ioStream.ReadUInt16();
    mStage = ioStream.ReadUInt16();
    mBuild = ioStream.ReadUInt16();
    mExtra = ioStream.ReadUInt32();
}

zan_CVersion zan_CVersion::ByteReversed() const noexcept {
    // For example 0x0100 becomes 0x0001; swapping twice restores the original.
    return {__builtin_bswap16(mMajor),       __builtin_bswap16(mMinor), __builtin_bswap16(mBugFix),
            __builtin_bswap16(mDevelopment), __builtin_bswap16(mStage), __builtin_bswap16(mBuild),
            __builtin_bswap32(mExtra)};
}

void zan_CVersion::GetText(std::uint32_t iFlags, zan_CString& oText) const {
    std::string text = std::to_string(mMajor);
    text += '.';
    text += std::to_string(mMinor);
    if (mBugFix != 0) {
        if ((iFlags & kNoBugFixDot) == 0)
            text += '.';
        text += std::to_string(mBugFix);
    }
    // With 1, 0, 0, 5, 1, 5 the bug-fix part is skipped, "DR5" is added here, then 'a' + 1 gives
    // "b" and the build "05".
    if (mDevelopment < 15) {
        text += "DR";
        text += std::to_string(mDevelopment);
    }
    if (mStage < 3) {
        text += static_cast<char>('a' + mStage);
        // Pads to at least two digits; 12 stays "12".
        if (mBuild < 10)
            text += '0';
        text += std::to_string(mBuild);
    }
    oText = text;
}
