// zo_CHtmlTextParser: the parser of HTML pages that hold tables or pre-formatted blocks.
#pragma once

#include "zo_CHtmlTextImporter.h"
#include "zo_CTextParser.h"

/// Cuts the page into blocks (each table and each pre-formatted block), puts the page's other visible
/// text into the results' comment, imports every table with its own HTML table importer and every
/// pre-formatted block with the importer that scores best on it, and merges the blocks: a block with
/// the same attributes as the results so far adds its cases, one with other attributes replaces them
/// only when it scores higher. Each block is read into fresh results. A block ends at its own closing
/// tag; a table inside a table is a block of its own, which the enclosing table's import passes over,
/// so that every part of the page is read a bounded number of times; a pre-formatted block holds no
/// blocks (its tables are its text).
class zo_CHtmlTextParser : public zo_CTextParser {
public:
    void Prepare(zo_CTextSource& ioSource) override;
    /// 0.75 for a page with a complete table or a pre-formatted block, else 0.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    void Parse(zo_CTextSource& ioSource, zo_CImportResults& ioResults) override;
    void SplitIntoBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks, zan_CString& ioPageText) override;
    void ImportBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks, zo_CImportResults& ioResults) override;

private:
    /// Reads every table block, whatever it would score.
    zo_CHtmlTextImporter mTableImporter;
};
