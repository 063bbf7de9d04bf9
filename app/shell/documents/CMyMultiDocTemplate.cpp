// CMyMultiDocTemplate: the program's one document template: its document string and untitled names.
#include "CMyMultiDocTemplate.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

// Loads the document string once, at construction, and cuts single fields out of it on request.
// The id is split into a list and an item, so 129 reads item 1 of list 8. When that string is
// missing, mDocString stays empty, every field reads as empty and untitled names fall back to
// "Untitled".
CMyMultiDocTemplate::CMyMultiDocTemplate(std::int32_t iResourceId) : mResourceId(iResourceId) {
    zan_CString text;
    if (zan_CStringList(iResourceId / 16).TryGetItem(iResourceId % 16, text)) {
        mDocString.assign(text.CStr(), static_cast<std::size_t>(text.GetLength()));
    }
}

std::string CMyMultiDocTemplate::ExtractField(const std::string& iDocString, EDocStringIndex iIndex) {
    std::size_t start = 0;
    // Skips iIndex line breaks. With "\nDocument\nDoc" and index 1, start becomes 1 and end 9,
    // which gives "Document".
    for (std::int32_t field = 0; field < iIndex; ++field) {
        const std::size_t end = iDocString.find('\n', start);
        if (end == std::string::npos) {
            return {};
        }
        start = end + 1;
    }
    const std::size_t end = iDocString.find('\n', start);
    return iDocString.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool CMyMultiDocTemplate::GetDocString(std::string& oText, EDocStringIndex iIndex) const {
    oText = ExtractField(mDocString, iIndex);
    return !oText.empty();
}

std::string CMyMultiDocTemplate::MakeUntitledTitle() {
    std::string name;
    if (!GetDocString(name, kDocName)) {
        name = "Untitled";
    }
    // The count rises before it is used, so the first number is 1, and no number is given out
    // twice.
    return name + std::to_string(++mUntitledCount);
}
