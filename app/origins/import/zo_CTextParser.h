// zo_CTextParser: the base of the parsers that decide how a whole text is cut and imported.
#pragma once

#include "zo_STextBlock.h"

class zan_CString;
class zo_CImportResults;
class zo_CTextSource;

/// Decides how a whole text is cut into parts and which importer reads each part. One instance per kind
/// lives in the parser list; parsers keep nothing between imports.
class zo_CTextParser {
public:
    zo_CTextParser() = default;
    zo_CTextParser(const zo_CTextParser&) = delete;
    zo_CTextParser& operator=(const zo_CTextParser&) = delete;
    virtual ~zo_CTextParser() = default;

    /// Registers the keywords the parser scores by, before the source's pre-scan.
    virtual void Prepare(zo_CTextSource& ioSource) = 0;
    /// How well the parser suits the text, from the keyword counts.
    [[nodiscard]] virtual double GetConfidence(zo_CTextSource& ioSource) = 0;
    /// Reads the rewound source into the results.
    virtual void Parse(zo_CTextSource& ioSource, zo_CImportResults& ioResults) = 0;
    /// Appends the blocks of the range and the visible text outside them.
    virtual void SplitIntoBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks, zan_CString& ioPageText) {
        (void)ioSource, (void)ioBlocks, (void)ioPageText;
    }
    /// Imports the blocks into the results.
    virtual void ImportBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks, zo_CImportResults& ioResults) {
        (void)ioSource, (void)ioBlocks, (void)ioResults;
    }
};
