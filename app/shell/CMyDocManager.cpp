// CMyDocManager: the file dialogs' names and filters for opening and saving documents.
#include "CMyDocManager.h"

#include "CMyMultiDocTemplate.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

// Prepares what the file dialogs show for documents and completes file names. MakeFilters hands
// out the default extension without its dot, the form AddDefaultExtension needs because it inserts
// the dot itself. The functions share no state beyond the constant kOldExtension.
std::string CMyDocManager::ProposeSaveName(const std::string& iName) {
    const std::size_t dot = iName.rfind('.');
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
    // Unless both strings are there, the default extension stays empty and "All Files" is the only
    // filter.
    if (iTemplate.GetDocString(extension, CMyMultiDocTemplate::kFilterExt) &&
        iTemplate.GetDocString(name, CMyMultiDocTemplate::kFilterName)) {
        // An extension ".abc" becomes the default "abc", while the pattern keeps the dot: "*.abc".
        oDefaultExtension = extension[0] == '.' ? extension.substr(1) : extension;
        SFilter filter{name, {"*" + extension}};
        if (iOpen) {
            filter.mPatterns.push_back(std::string("*") + kOldExtension);
        }
        filters.push_back(filter);
    }
    zan_CString allFiles("All Files (*.*)");
    (void)zan_CStringList(3840).TryGetItem(2, allFiles);
    filters.push_back(SFilter{std::string(allFiles.CStr()), {"*"}});
    return filters;
}

std::string CMyDocManager::AddDefaultExtension(const std::string& iName, const std::string& iDefaultExtension) {
    const std::size_t slash = iName.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = iName.rfind('.');
    // Only a dot after the name's first character counts. With the default "abc", "/v1.2/plan"
    // becomes "/v1.2/plan.abc" and "/a/.plan" becomes "/a/.plan.abc", but "plan.txt" stays.
    if (iDefaultExtension.empty() || (dot != std::string::npos && dot > nameStart)) {
        return iName;
    }
    return iName + "." + iDefaultExtension;
}
