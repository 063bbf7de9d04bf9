// zan_CFileSysObjSpec: the common part of the paths of file-system objects.
#include "zan_CFileSysObjSpec.h"

#include <filesystem>
#include <system_error>

// Holds one path, which SetPath brings into absolute, normal form on the way in, so that the other
// methods only read the stored text.
zan_CFileSysObjSpec::zan_CFileSysObjSpec(const zan_CString& iPath) {
    SetPath(iPath);
}

zan_CFileSysObjSpec::~zan_CFileSysObjSpec() = default;

bool zan_CFileSysObjSpec::IsValid() const {
    return !mPath.IsEmpty();
}

void zan_CFileSysObjSpec::GetPath(zan_CString& oPath) const {
    oPath = mPath;
}

void zan_CFileSysObjSpec::SetPath(const zan_CString& iPath) {
    const std::string_view text = iPath.View();
    if (text.empty() || text.find('\0') != std::string_view::npos) {
        mPath.Clear();
        return;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(text), error);
    if (error) {
        mPath.Clear();
        return;
    }
    // Normalising works on the text alone and follows no links: "/a/link/../b" becomes "/a/b"
    // wherever the link points. It can keep a trailing slash, which the loop below removes.
    std::string normal = absolute.lexically_normal().string();
    // A directory path keeps no trailing separator except the root itself.
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    mPath = normal;
}

void zan_CFileSysObjSpec::GetName(zan_CString& oName) const {
    const std::string_view text = mPath.View();
    const std::size_t slash = text.rfind('/');
    // "/a/b" gives "b"; the root "/" gives an empty name, as nothing follows its slash.
    oName = zan_CString(slash == std::string_view::npos ? text : text.substr(slash + 1));
}
