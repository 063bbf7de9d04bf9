// CMyDocManager: the file dialogs' names and filters for opening and saving documents.
#pragma once

#include <string>
#include <vector>

class CMyMultiDocTemplate;

/// The document manager's part in the file dialogs: opening offers the document extension ".vlt" and the
/// older ".zo"; saving a document opened from a ".zo" file proposes its name without that extension.
class CMyDocManager {
public:
    /// One filter of a file dialog: its name and its patterns.
    struct SFilter {
        std::string mName;
        std::vector<std::string> mPatterns;
    };

    /// The older document extension.
    static constexpr const char* kOldExtension = ".zo";

    /// The name proposed for saving: the name without a final ".zo" (case counts, not when the dot is
    /// the first character); otherwise the name unchanged.
    [[nodiscard]] static std::string ProposeSaveName(const std::string& iName);
    /// The dialog's filters: the template's filter (with ".zo" too when opening), then all files. The
    /// template's extension without its dot goes to oDefaultExtension.
    [[nodiscard]] static std::vector<SFilter> MakeFilters(const CMyMultiDocTemplate& iTemplate, bool iOpen,
                                                          std::string& oDefaultExtension);
    /// The filter as a file dialog shows it: its name, without the patterns in parentheses that a name
    /// may already end in, then its patterns in parentheses, blank-separated: "Veltra Files (*.vlt *.zo)".
    [[nodiscard]] static std::string FilterLabel(const SFilter& iFilter);
    /// The chosen name with the default extension added when its file name has no extension.
    [[nodiscard]] static std::string AddDefaultExtension(const std::string& iName,
                                                         const std::string& iDefaultExtension);
};
