// zo_CDaslTextImporter: reads the data table of a data-library (DASL) page.
#include "zo_CDaslTextImporter.h"

#include "zo_CImportResults.h"

#include "app/text_source/zo_CTextSource.h"
#include "app/data/attributes/zo_CAttributeValue.h"

#include <algorithm>

// Scores a page by two keywords and the tab confidence, then reads its table through the tab
// importer with fields also ending at spaces. The keywords are registered here because
// GetConfidence asks for their counts. ReadNames alone turns mNamesMode on, which changes where
// IsFieldComplete ends a field.
void zo_CDaslTextImporter::Prepare(zo_CTextSource& ioSource) {
    ioSource.AddKeyword("DASL");
    ioSource.AddKeyword("The Data:");
}

double zo_CDaslTextImporter::GetConfidence(zo_CTextSource& ioSource) {
    const double t = zo_CTabDelimTextImporter::GetConfidence(ioSource);
    double m = 0.0;
    if (ioSource.GetKeywordCount("DASL") > 0)
        m += 0.5;
    if (ioSource.GetKeywordCount("The Data:") == 1)
        m += 0.5;
    // One keyword alone with a tab confidence of 0.5 gives 0.5; both give 0.9.
    return (4.0 * m + t) * 0.2;
}

void zo_CDaslTextImporter::BeginImport() {
    zo_CTabDelimTextImporter::BeginImport();
    mNamesMode = false;
}

int32_t zo_CDaslTextImporter::GetColumnCount() {
    return std::max(zo_CTabDelimTextImporter::GetColumnCount(), CountFields(0, mLine.size()));
}

bool zo_CDaslTextImporter::IsDataLine(int32_t) {
    // The test changes the current line: tags go first, so a line of markup alone is no data.
    RemoveBracketed('<', '>');
    return std::any_of(mLine.begin(), mLine.end(), [](char c) { return c >= 33 && c <= 126; });
}

bool zo_CDaslTextImporter::ReadNames(int32_t iLine) {
    const int32_t attributes = GetAttributeCount();
    mNamesMode = true;
    const int32_t single = CountFields(0, mLine.size());
    mNamesMode = false;
    const int32_t data = CountFields(0, mLine.size());
    // "Name Age Height  Weight" counts 4 fields by single spaces and 2 by double. With 4
    // attributes single spaces win; with 3 they would give too many names, so double spaces are
    // kept.
    mNamesMode = single > data && single <= attributes;
    zo_CTabDelimTextImporter::ReadNames(iLine);
    mNamesMode = false;
    return true;
}

bool zo_CDaslTextImporter::IsFieldComplete(const char* iLine, std::size_t iOffset, std::size_t iLength) {
    // The length includes the closing space, so a field needs two characters before it in names
    // mode. In data mode "New York  " ends at its second space and stays one value.
    if (iLength < 3 || iLine[iOffset + iLength - 1] != ' ')
        return false;
    return mNamesMode || iLine[iOffset + iLength - 2] == ' ';
}

void zo_CDaslTextImporter::TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue) {
    // Trimming serves only the test for a missing mark; the base class gets the text untrimmed.
    std::string_view text = iText.View();
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // The yen sign is the 8-bit code pages' missing mark, read here as UTF-8.
    if (text == "*" || text == "\xA5" || text == "\xC2\xA5") {
        oValue.Clear();
        return;
    }
    zo_CTabDelimTextImporter::TextToValue(iText, oValue);
}
