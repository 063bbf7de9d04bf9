// zan_CFileTypeGroup: one kind of file that an open dialog offers and a chosen file is tested against.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

class zan_CFileSpec;

/// A display name, extension patterns separated by ';' ("*.txt;*.htm;*.html") and type codes (a string
/// read four bytes at a time, each a four-character code with its first byte high). Copied by value.
class zan_CFileTypeGroup {
public:
    zan_CFileTypeGroup(const zan_CString& iName, const zan_CString& iPatterns, const zan_CString& iTypeCodes);
    zan_CFileTypeGroup(const zan_CFileTypeGroup&) = default;
    zan_CFileTypeGroup& operator=(const zan_CFileTypeGroup&) = default;
    virtual ~zan_CFileTypeGroup();

    /// HasType of the path's file type, else MatchesExtension of its extension.
    [[nodiscard]] virtual bool Matches(const zan_CFileSpec& iSpec) const;
    /// True when some four-byte group of the type codes equals the code or is 0.
    [[nodiscard]] bool HasType(std::uint32_t iCode) const;
    /// True when the extension occurs in the patterns ending at the end of the patterns or before a ';'
    /// (so ".gz" matches "*.tar.gz"). Letters compare without regard to case; false when either is empty.
    [[nodiscard]] bool MatchesExtension(const zan_CString& iExtension) const;
    /// The characters after the first '.' of the patterns up to the next ';', blank or end ("txt" for
    /// "*.txt;*.htm"); oExtension is unchanged when there is no '.' or nothing follows it.
    void GetDefaultExtension(zan_CString& oExtension) const;

    [[nodiscard]] const zan_CString& GetName() const noexcept { return mName; }
    [[nodiscard]] const zan_CString& GetPatterns() const noexcept { return mPatterns; }
    [[nodiscard]] const zan_CString& GetTypeCodes() const noexcept { return mTypeCodes; }

private:
    zan_CString mName;
    zan_CString mPatterns;
    zan_CString mTypeCodes;
};
