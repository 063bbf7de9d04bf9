// zo_CDaslTextParser: the parser of data-library pages, which imports only the page's last block.
#include "zo_CDaslTextParser.h"

#include "zo_CImportResults.h"
#include "zo_CTextImporter.h"
#include "zo_UImporterRegistry.h"

#include "app/text_source/zo_CTextSource.h"

// Scores a page mostly by its keywords, with the HTML score as one fifth, and imports the last
// block with the importer that scores best on it. That import fills a scratch result, which then
// takes the place of the caller's.
void zo_CDaslTextParser::Prepare(zo_CTextSource& ioSource) {
    ioSource.AddKeyword("DASL");
    ioSource.AddKeyword("<TITLE>");
    ioSource.AddKeyword("The Data:");
}

double zo_CDaslTextParser::GetConfidence(zo_CTextSource& ioSource) {
    const double h = zo_CHtmlTextParser::GetConfidence(ioSource);
    double k = 0.0;
    if (ioSource.GetKeywordCount("DASL") > 0)
        k += 0.5;
    if (ioSource.GetKeywordCount("The Data:") == 1)
        k += 0.5;
    return (4.0 * k + h) * 0.2;
}

void zo_CDaslTextParser::ImportBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks,
                                      zo_CImportResults& ioResults) {
    // Without a block, or without an importer for the last one, the caller's results stay
    // untouched.
    if (ioBlocks.empty())
        return;
    ioSource.SetRange(ioBlocks.back().mRange);
    zo_CTextImporter* importer = zo_ChooseBestImporter(ioSource);
    if (importer == nullptr)
        return;
    zo_CImportResults scratch;
    // Choosing an importer may have read into the range, so the import starts again from its
    // beginning.
    ioSource.Rewind();
    importer->Import(ioSource, scratch, true);
    scratch.SetImporter(importer);
    ioResults.ReplaceWith(scratch);
}
