// zan_CFileSysObjSpec: the common part of the paths of file-system objects.
#pragma once

#include "framework/core/zan_CString.h"

/// Names a file-system object by its absolute path. The path is set through SetPath, which makes it
/// absolute; it is empty when unset or when no absolute form could be made.
class zan_CFileSysObjSpec {
public:
    zan_CFileSysObjSpec() = default;
    /// Calls SetPath with the path.
    explicit zan_CFileSysObjSpec(const zan_CString& iPath);
    zan_CFileSysObjSpec(const zan_CFileSysObjSpec&) = default;
    zan_CFileSysObjSpec& operator=(const zan_CFileSysObjSpec&) = default;
    virtual ~zan_CFileSysObjSpec();

    /// The path is not empty.
    [[nodiscard]] virtual bool IsValid() const;
    virtual void GetPath(zan_CString& oPath) const;

    /// The path becomes the absolute, lexically normal form of the given one (relative paths are taken
    /// from the current directory); the empty path when the given one is empty, holds a NUL byte or no
    /// current directory can be read.
    void SetPath(const zan_CString& iPath);
    /// The characters after the last '/'; the whole path when it holds none.
    void GetName(zan_CString& oName) const;

    [[nodiscard]] const zan_CString& GetPathText() const noexcept { return mPath; }

private:
    zan_CString mPath;
};
