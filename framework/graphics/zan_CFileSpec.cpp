// zan_CFileSpec: the path of a file.
#include "zan_CFileSpec.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

// Answers questions about a file's path: validity and extension are worked out from the text
// alone, while following a link and testing existence ask the file system.
zan_CFileSpec::~zan_CFileSpec() = default;

bool zan_CFileSpec::IsValid() const {
    return IsValidPath(GetPathText());
}

bool zan_CFileSpec::IsValidPath(const zan_CString& iPath) {
    const std::string_view text = iPath.View();
    return text.find('\0') == std::string_view::npos && (text.empty() || text.back() != '/');
}

void zan_CFileSpec::GetExtension(zan_CString& oExtension) const {
    const std::string_view text = GetPathText().View();
    // "/a/b.tar.gz" gives ".gz", while "/a.d/b" gives nothing because the slash is met first.
    const std::size_t at = text.find_last_of("./");
    if (at == std::string_view::npos || text[at] == '/') {
        oExtension.Clear();
    } else {
        oExtension = zan_CString(text.substr(at));
    }
}

bool zan_CFileSpec::ResolveShortcut(void* /*iOwnerWindow*/) {
    const std::filesystem::path path(GetPathText().View());
    std::error_code error;
    // A missing file is not a link either, so it also answers true.
    if (!std::filesystem::is_symlink(path, error)) {
        return true;
    }
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) {
        return false;
    }
    SetPath(zan_CString(target.string()));
    return true;
}

bool zan_CFileSpec::Exists() const {
    struct stat status {};
    // stat follows links, so a dangling link does not exist and a link to a folder is refused.
    return !GetPathText().IsEmpty() && ::stat(GetPathText().CStr(), &status) == 0 && !S_ISDIR(status.st_mode);
}
