// zo_CBlockTextParser: the catch-all parser that hands the whole text to the best importer.
#pragma once

#include "zo_CTextParser.h"

/// Scores 0.5 for any text and lets the importer that scores best read all of it, lines as they are.
class zo_CBlockTextParser : public zo_CTextParser {
public:
    void Prepare(zo_CTextSource&) override {}
    [[nodiscard]] double GetConfidence(zo_CTextSource&) override { return 0.5; }
    void Parse(zo_CTextSource& ioSource, zo_CImportResults& ioResults) override;
};
