// zo_CCommaDelimTextImporter: reads comma-separated text, one case per line.
#pragma once

#include "zo_CLineBasedTextImporter.h"

/// Scores a text by its printable share, the regularity of its comma counts and the scarcity of spaces
/// against commas; reads RFC 4180 fields: "" is one quote, commas and line breaks inside quotes stay in
/// the value, an unquoted NA is missing.
class zo_CCommaDelimTextImporter : public zo_CLineBasedTextImporter {
public:
    /// Registers the double quote, so that a text without quotes is scored from its line statistics.
    void Prepare(zo_CTextSource& ioSource) override;
    /// F1 × F2 × F3 × F4 from the line statistics; a text with quotes is scored by records, commas
    /// inside quotes left out and quoted line breaks joining lines.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    [[nodiscard]] virtual const char* GetClassName() const { return "CommaDelimTextImporter"; }

protected:
    [[nodiscard]] int32_t GetColumnCount() override;
    [[nodiscard]] bool IsDataLine(int32_t iLine) override;
    [[nodiscard]] bool IsNamesLine(int32_t iLine) override;
    [[nodiscard]] bool IsDelimiter(char iChar) override { return iChar == ',' || IsLineEnd(iChar); }
    [[nodiscard]] bool UsesQuotedFields() const override { return true; }
    [[nodiscard]] bool ReadsPlainFields() const override { return true; }
};
