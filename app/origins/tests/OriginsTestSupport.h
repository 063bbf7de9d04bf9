// Helpers of the import tests: importing a text with one importer, and reading the imported cases.
#pragma once

#include "app/text_source/zo_CTextSource.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/zo_ValueText.h"
#include "app/origins/import/zo_CImportResults.h"
#include "app/origins/import/zo_CTextImporter.h"
#include "app/origins/zo_RegisterOrigins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace origintest {

/// Prepares and scans a source over the text, scores it with the importer and imports it; answers the
/// confidence.
inline double ImportWith(zo_CTextImporter& ioImporter, const std::string& iText, zo_CImportResults& oResults,
                         bool iStripTags = false) {
    zo_CTextSource source(iText, true);
    ioImporter.Prepare(source);
    source.Prescan();
    source.Rewind();
    const double confidence = ioImporter.GetConfidence(source);
    source.Rewind();
    ioImporter.Import(source, oResults, iStripTags);
    return confidence;
}

inline double ScoreWith(zo_CTextImporter& ioImporter, const std::string& iText) {
    zo_CTextSource source(iText, true);
    ioImporter.Prepare(source);
    source.Prescan();
    source.Rewind();
    return ioImporter.GetConfidence(source);
}

inline std::vector<zo_CAttributeReference> Attributes(zo_CCaseDataNode& ioCases) {
    std::vector<zo_CAttributeReference> references;
    std::unique_ptr<zo_CAttributeIterator> iterator = ioCases.NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool more = iterator->First(reference); more; more = iterator->Next(reference))
        references.push_back(reference);
    return references;
}

/// The names of the attributes in list order, "Display" left out.
inline std::vector<std::string> Names(zo_CCaseDataNode& ioCases) {
    std::vector<std::string> names;
    for (const zo_CAttributeReference& reference : Attributes(ioCases))
        if (reference.Name() != zan_CString("Display"))
            names.push_back(reference.Name().ToStdString());
    return names;
}

/// Every case as texts of its values in attribute order ("" for missing, numbers in general format,
/// strings as stored); "Display" left out.
inline std::vector<std::vector<std::string>> Rows(zo_CCaseDataNode& ioCases) {
    std::vector<std::vector<std::string>> rows;
    std::vector<zo_CAttributeReference> attributes;
    for (const zo_CAttributeReference& reference : Attributes(ioCases))
        if (reference.Name() != zan_CString("Display"))
            attributes.push_back(reference);
    for (int32_t i = 0; i < ioCases.GetCaseCount(); ++i) {
        std::vector<std::string> row;
        for (const zo_CAttributeReference& reference : attributes) {
            zo_CAttributeValue value;
            ioCases.GetCaseValue(i, reference, value);
            zan_CString text;
            zo_ValueToTextDefault(value, text);
            row.push_back(text.ToStdString());
        }
        rows.push_back(row);
    }
    return rows;
}

inline zo_CAttributeValue Value(zo_CCaseDataNode& ioCases, int32_t iCase, int32_t iAttribute) {
    zo_CAttributeValue value;
    ioCases.GetCaseValue(iCase, Attributes(ioCases)[static_cast<std::size_t>(iAttribute)], value);
    return value;
}

class CImportTest : public testing::Test {
protected:
    void SetUp() override { zo_RegisterOrigins(); }
};

} // namespace origintest
