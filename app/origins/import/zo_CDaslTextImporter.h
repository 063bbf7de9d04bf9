// zo_CDaslTextImporter: reads the data table of a data-library (DASL) page.
#pragma once

#include "zo_CTabDelimTextImporter.h"

/// The data of a DASL page: a names line, then columns separated by tabs or by two or more spaces; "*"
/// marks a missing value. Scores by the page keywords "DASL" and "The Data:" and the tab confidence.
/// Markup is removed from every line; every line with a visible character is data. An import that
/// yields no case scores 0, so that it never displaces the cases of another block.
class zo_CDaslTextImporter : public zo_CTabDelimTextImporter {
public:
    void Prepare(zo_CTextSource& ioSource) override;
    /// (4m + t) / 5: m adds 0.5 for "DASL" and 0.5 for exactly one "The Data:"; t the tab confidence.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;

protected:
    void BeginImport() override;
    [[nodiscard]] int32_t GetColumnCount() override;
    [[nodiscard]] bool IsPreambleLine(int32_t) override { return false; }
    [[nodiscard]] bool IsDataLine(int32_t iLine) override;
    [[nodiscard]] bool IsNamesLine(int32_t) override { return true; }
    bool ReadNames(int32_t iLine) override;
    /// Two spaces end a value; in names mode one space ends a name of at least two characters.
    [[nodiscard]] bool IsFieldComplete(const char* iLine, std::size_t iOffset, std::size_t iLength) override;
    [[nodiscard]] bool EndsFieldsEarly() const override { return true; }
    void TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue) override;
    [[nodiscard]] bool UsesQuotedFields() const override { return false; }
    [[nodiscard]] bool ReadsPlainFields() const override { return false; }

private:
    bool mNamesMode = false;
};
