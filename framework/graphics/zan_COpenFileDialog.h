// zan_COpenFileDialog: the open-file dialog configured from file-type groups.
#pragma once

#include "zan_CFileSpec.h"
#include "zan_CFileTypeGroup.h"

#include "framework/core/zan_CString.h"

#include <string>
#include <vector>

class QWidget;

/// Offers the file-type groups (in the order added, the first selected) for choosing an existing file.
/// The default extension is the first group's.
class zan_COpenFileDialog {
public:
    zan_COpenFileDialog(const zan_CString& iTitle, const zan_CFileTypeGroup& iFirstGroup);
    ~zan_COpenFileDialog();

    /// Appends a copy; the only group so far gives the default extension.
    void AddGroup(const zan_CFileTypeGroup& iGroup);
    void SetOwner(QWidget* iOwner) noexcept { mOwner = iOwner; }
    /// Runs the dialog: true with the chosen path in oSpec; false (oSpec untouched) when cancelled.
    bool Run(zan_CFileSpec& oSpec);

    [[nodiscard]] const zan_CString& GetDefaultExtension() const noexcept { return mDefaultExtension; }
    /// The filter list in the system's form: per group its name followed by " (patterns)" unless the name
    /// is empty, a NUL, the patterns and a NUL; one more NUL ends the list.
    [[nodiscard]] std::string PrivBuildFilter() const;

private:
    zan_CString mTitle;
    std::vector<zan_CFileTypeGroup> mGroups;
    zan_CString mDefaultExtension;
    QWidget* mOwner = nullptr;
};
