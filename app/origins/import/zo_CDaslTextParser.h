// zo_CDaslTextParser: the parser of data-library pages, which imports only the page's last block.
#pragma once

#include "zo_CHtmlTextParser.h"

/// Recognises a data-library page by "DASL" and one "The Data:" heading; splits it as any HTML page but
/// imports only its last block, with the importer that scores best on it.
class zo_CDaslTextParser : public zo_CHtmlTextParser {
public:
    void Prepare(zo_CTextSource& ioSource) override;
    /// (4k + h) / 5, k adding 0.5 for "DASL" and 0.5 for exactly one "The Data:", h the HTML score.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    void ImportBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks, zo_CImportResults& ioResults) override;
};
