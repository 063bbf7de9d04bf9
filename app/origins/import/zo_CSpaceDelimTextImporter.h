// zo_CSpaceDelimTextImporter: the line-based importer for values separated by runs of spaces.
#pragma once

#include "zo_CLineBasedTextImporter.h"

/// Scores how much a text looks space-separated, and decides which lines are table lines and which line
/// holds the names, from the line statistics; no character but a line end delimits a field. Never
/// registered by itself: the plain space importer builds on it.
class zo_CSpaceDelimTextImporter : public zo_CLineBasedTextImporter {
public:
    /// r1 × r2 × r3 of the printable share, the spaces' share of the whitespace of non-blank lines and
    /// the mean spaces per non-blank line against the most on any line.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    [[nodiscard]] virtual const char* GetImporterName() const { return "PlainSpaceTextImporter"; }
    /// Positions i in 1 .. n - 1 where characters i and i - 1 are both spaces.
    [[nodiscard]] static int32_t CountDoubleSpaces(const char* iText, std::size_t iLength);

protected:
    [[nodiscard]] int32_t GetColumnCount() override { return CountFields(0, mLine.size()); }
    /// Something besides spaces, and at least four double spaces in the current line.
    [[nodiscard]] bool IsDataLine(int32_t iLine) override;
    /// Twice the line's digit share stays below that of the next 20 lines with spaces.
    [[nodiscard]] bool IsNamesLine(int32_t iLine) override;
    [[nodiscard]] bool IsDelimiter(char iChar) override { return IsLineEnd(iChar); }
};
