// CMyDocManager: the file dialogs' names and filters for opening and saving documents.
#include "CMyDocManager.h"

#include "CMyMultiDocTemplate.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

std::string CMyDocManager::ProposeSaveName(const std::string& iName) {
    const std::size_t dot = iName.rfind('.');
    // The comparison runs from the last dot to the end, so only a whole final extension matches:
    // "plan.zo" gives "plan", while "plan.zo.vlt" and "plan.ZO" stay as they are.
    if (dot != std::string::npos && dot != 0 && iName.compare(dot, std::string::npos, kOldExtension) == 0) {
        return iName.substr(0, dot);
    }
    return iName;
}

std::vector<CMyDocManager::SFilter> CMyDocManager::MakeFilters(const CMyMultiDocTemplate& iTemplate, bool iOpen,
                                                               std::string& oDefaultExtension) {
    std::vector<SFilter> filters;
    std::string extension;
    std::string name;
    oDefaultExtension.clear();
    // Unless the template supplies both strings, the default extension stays empty, and
    // AddDefaultExtension then returns names unchanged.
    if (iTemplate.GetDocString(extension, CMyMultiDocTemplate::kFilterExt) &&
        iTemplate.GetDocString(name, CMyMultiDocTemplate::kFilterName)) {
        // The dot goes because AddDefaultExtension puts in its own; the pattern below keeps it, so
        // ".vlt" yields "vlt" here and "*.vlt" there.
        oDefaultExtension = extension[0] == '.' ? extension.substr(1) : extension;
        SFilter filter{name, {"*" + extension}};
        if (iOpen) {
            filter.mPatterns.push_back(std::string("*") + kOldExtension);
        }
        filters.push_back(filter);
    }
    zan_CString allFiles("All Files (*.*)");
    (void)zan_CStringList(3840).TryGetItem(2, allFiles);
    // The pattern is "*" rather than "*.*", so that names without a dot match too.
    filters.push_back(SFilter{std::string(allFiles.CStr()), {"*"}});
    return filters;
}

std::string CMyDocManager::FilterLabel(const SFilter& iFilter) {
    std::string label = iFilter.mName;
    // A resource name such as "All Files (*.*)" already shows patterns; the real ones replace them.
    if (!label.empty() && label.back() == ')') {
        // Searching from the end removes just the last group: "Text (old) (*.txt)" keeps "Text
        // (old)". A name without "(" stays whole.
        const std::size_t open = label.rfind('(');
        if (open != std::string::npos) {
            label.erase(open);
            while (!label.empty() && label.back() == ' ')
                label.pop_back();
        }
    }
    label += " (";
    for (std::size_t i = 0; i < iFilter.mPatterns.size(); ++i) {
        if (i > 0)
            label += ' ';
        label += iFilter.mPatterns[i];
    }
    label += ')';
    return label;
}

std::string CMyDocManager::AddDefaultExtension(const std::string& iName, const std::string& iDefaultExtension) {
    const std::size_t slash = iName.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = iName.rfind('.');
    // A dot in a folder name or at the start of the file name is no extension: "/a.b/plan" becomes
    // "/a.b/plan.vlt" and ".plan" becomes ".plan.vlt".
    if (iDefaultExtension.empty() || (dot != std::string::npos && dot > nameStart)) {
        return iName;
    }
    return iName + "." + iDefaultExtension;
}
