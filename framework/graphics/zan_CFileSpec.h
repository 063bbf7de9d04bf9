// zan_CFileSpec: the path of a file.
#pragma once

#include "zan_CFileSysObjSpec.h"

#include <cstdint>

/// Names a file by its absolute POSIX path; the path helpers (name, extension, validity) follow the '/'
/// separator.
class zan_CFileSpec : public zan_CFileSysObjSpec {
public:
    zan_CFileSpec() = default;
    explicit zan_CFileSpec(const zan_CString& iPath) : zan_CFileSysObjSpec(iPath) {}
    explicit zan_CFileSpec(const char* iPath) : zan_CFileSysObjSpec(zan_CString(iPath)) {}
    ~zan_CFileSpec() override;

    /// IsValidPath of the path.
    [[nodiscard]] bool IsValid() const override;
    /// True when the path can name a file: it holds no NUL byte and does not end in '/' (the empty path is
    /// valid).
    [[nodiscard]] static bool IsValidPath(const zan_CString& iPath);

    /// Scanning from the end: at the first '.' the extension is that dot and everything after it; a '/'
    /// met first, or no dot, gives the empty extension.
    void GetExtension(zan_CString& oExtension) const;
    /// Follows a symbolic link: the path takes the link's final target and the answer is true; a link whose
    /// target cannot be resolved leaves the path unchanged and answers false. Any other path is left as it
    /// is (true). The owner window is not used.
    bool ResolveShortcut(void* iOwnerWindow = nullptr);
    /// The path names an existing object that is not a directory.
    [[nodiscard]] bool Exists() const;
    /// Always 0: files carry no type code on this platform.
    [[nodiscard]] std::uint32_t GetFileType() const { return 0; }
};
