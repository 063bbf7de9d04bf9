// zan_CDropFileList: the files of a `Zfil` item.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <vector>

class zan_CFileSpec;
class zan_CInterchangeFormatData;

/// The dropped files of a `Zfil` item, whose bytes are a URI list (RFC 2483: one URI a line, lines
/// starting with "#" are comments). Only local "file:" URIs count as files; their percent escapes are
/// decoded, and a path that would hold a NUL byte or is not absolute is left out. The item's bytes come
/// from outside and are only read.
class zan_CDropFileList {
public:
    explicit zan_CDropFileList(const zan_CInterchangeFormatData& iItem);

    [[nodiscard]] std::uint32_t GetCount() const noexcept {
        return static_cast<std::uint32_t>(mPaths.size());
    }
    /// The path of the file at the index; the empty path beyond the last file. Paths are not cut.
    void GetFileSpec(std::uint32_t iIndex, zan_CFileSpec& oFile) const;

private:
    std::vector<zan_CString> mPaths;
};
