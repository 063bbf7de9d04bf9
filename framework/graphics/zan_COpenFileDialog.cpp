// zan_COpenFileDialog: the open-file dialog configured from file-type groups.
#include "zan_COpenFileDialog.h"

#include "platform/zan_win_UFileDialog.h"

// Keeps copies of the file-type groups in order, hands their names and patterns to the platform's
// dialog and turns the path that comes back into a file specification.
zan_COpenFileDialog::zan_COpenFileDialog(const zan_CString& iTitle, const zan_CFileTypeGroup& iFirstGroup)
    : mTitle(iTitle) {
    AddGroup(iFirstGroup);
}

zan_COpenFileDialog::~zan_COpenFileDialog() = default;

void zan_COpenFileDialog::AddGroup(const zan_CFileTypeGroup& iGroup) {
    mGroups.push_back(iGroup);
    if (mGroups.size() == 1) {
        iGroup.GetDefaultExtension(mDefaultExtension);
    }
}

std::string zan_COpenFileDialog::PrivBuildFilter() const {
    std::string filter;
    for (const zan_CFileTypeGroup& group : mGroups) {
        filter += group.GetName().View();
        // A group named Images with the pattern *.png gives "Images (*.png)", NUL, "*.png", NUL;
        // an unnamed group begins with the NUL.
        if (!group.GetName().IsEmpty()) {
            filter += " (";
            filter += group.GetPatterns().View();
            filter += ")";
        }
        // Appended as a character, because a string literal holding just a NUL counts as length 0
        // and would add nothing.
        filter += '\0';
        filter += group.GetPatterns().View();
        filter += '\0';
    }
    filter += '\0';
    return filter;
}

bool zan_COpenFileDialog::Run(zan_CFileSpec& oSpec) {
    std::vector<zan_win_SFileFilter> filters;
    for (const zan_CFileTypeGroup& group : mGroups) {
        // The name goes over without the pattern suffix that PrivBuildFilter adds.
        filters.push_back({group.GetName().ToStdString(), group.GetPatterns().ToStdString()});
    }
    const std::optional<std::string> path =
        zan_win_RunOpenFileDialog(mOwner, mTitle.ToStdString(), filters, mDefaultExtension.ToStdString());
    if (!path) {
        return false;
    }
    oSpec.SetPath(zan_CString(*path));
    return true;
}
