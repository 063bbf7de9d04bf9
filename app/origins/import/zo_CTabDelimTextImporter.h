// zo_CTabDelimTextImporter: reads text whose fields are separated by tabs, one case per line.
#pragma once

#include "zo_CLineBasedTextImporter.h"

/// Judges a text by the tab and character counts of its lines alone; makes one attribute per column of
/// the most common line shape, takes the first data line as names when it holds clearly fewer digits
/// than the lines after it, and keeps untabbed lines ahead of the table as the comment. Fields may be
/// quoted (a value holding a tab, a line break or a quote, as the case text writer writes it).
class zo_CTabDelimTextImporter : public zo_CLineBasedTextImporter {
public:
    /// Registers the double quote, so that a text without quotes is scored from its line statistics.
    void Prepare(zo_CTextSource& ioSource) override;
    /// r1 × r2 × r3 of the printable share, the modal against the largest tab count and the share of
    /// non-blank lines with the modal count; records both tab counts. A text with quotes is scored by
    /// records, tabs inside quotes left out and quoted line breaks joining lines.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    [[nodiscard]] virtual const char* GetImporterName() const { return "TabDelimTextImporter"; }
    [[nodiscard]] int32_t GetModalTabCount() const noexcept { return mModalTabCount; }
    [[nodiscard]] int32_t GetMaxTabCount() const noexcept { return mMaxTabCount; }

protected:
    [[nodiscard]] int32_t GetColumnCount() override;
    [[nodiscard]] bool IsDataLine(int32_t iLine) override;
    [[nodiscard]] bool IsNamesLine(int32_t iLine) override;
    [[nodiscard]] bool IsDelimiter(char iChar) override { return iChar == '\t' || IsLineEnd(iChar); }
    [[nodiscard]] bool UsesQuotedFields() const override { return true; }
    [[nodiscard]] bool ReadsPlainFields() const override { return true; }
    /// The data-line test of the tab statistics alone.
    [[nodiscard]] bool IsTabDataLine(const zo_CTextLineStats& iStats) const;

    int32_t mModalTabCount = 0;
    int32_t mMaxTabCount = 0;
};
