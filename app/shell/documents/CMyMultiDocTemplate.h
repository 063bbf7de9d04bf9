// CMyMultiDocTemplate: the program's one document template: its document string and untitled names.
#pragma once

#include <cstdint>
#include <string>

/// The document template of resource 129. It reads the seven fields of the document string and names
/// untitled documents "Document1", "Document2", ... in the order they are made.
class CMyMultiDocTemplate {
public:
    /// Fields of the document string, in order.
    enum EDocStringIndex : std::int32_t {
        kWindowTitle = 0,
        kDocName = 1,
        kFileNewName = 2,
        kFilterName = 3,
        kFilterExt = 4,
        kRegFileTypeId = 5,
        kRegFileTypeName = 6
    };

    /// The template of the resource id; its document string is string iResourceId.
    explicit CMyMultiDocTemplate(std::int32_t iResourceId);

    [[nodiscard]] std::int32_t GetResourceId() const noexcept { return mResourceId; }
    /// A field of the document string; false (and oText empty) when the field is missing or empty.
    bool GetDocString(std::string& oText, EDocStringIndex iIndex) const;
    /// The title of the next untitled document: the document name followed by 1, 2, ...
    [[nodiscard]] std::string MakeUntitledTitle();
    [[nodiscard]] std::int32_t GetUntitledCount() const noexcept { return mUntitledCount; }

    /// Splits a document string into its field iIndex (fields are separated by line breaks).
    [[nodiscard]] static std::string ExtractField(const std::string& iDocString, EDocStringIndex iIndex);

private:
    std::int32_t mResourceId;
    std::string mDocString;
    std::int32_t mUntitledCount = 0;
};
