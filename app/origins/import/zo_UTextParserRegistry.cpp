// The program's one list of text parsers, and the entry of every import of text.
#include "zo_UTextParserRegistry.h"

#include "zo_CTextParser.h"
#include "zo_UImporterRegistry.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"

namespace {

// Runs every import of text along one path: a public entry wraps the text in a source, the best
// parser is chosen, and that parser fills the results from the rewound source. When no parser
// reaches 0.5, the results stay as they came and no error is raised.
void ParseWithBest(zo_CTextSource& ioSource, zo_CImportResults& ioResults) {
    zo_CTextParser* parser = zo_ChooseBestTextParser(ioSource);
    if (parser == nullptr)
        return;
    zo_CImportStopScope::Poll();
    ioSource.Rewind();
    parser->Parse(ioSource, ioResults);
}

} // namespace

zo_CTextParserList& zo_GetTextParserList() {
    static zo_CTextParserList sList;
    return sList;
}

void zo_RegisterTextParser(std::unique_ptr<zo_CTextParser> iParser) {
    zo_GetTextParserList().push_back(std::move(iParser));
}

zo_CTextParser* zo_ChooseBestTextParser(zo_CTextSource& ioSource) {
    // All parsers and importers are prepared before the single pre-scan, since it has to serve
    // whichever of them scores or parses later.
    for (const std::unique_ptr<zo_CTextParser>& parser : zo_GetTextParserList())
        parser->Prepare(ioSource);
    zo_PrepareAllImporters(ioSource);
    ioSource.CutFieldsAtZeros();
    ioSource.Prescan();
    double best = 0.0;
    zo_CTextParser* chosen = nullptr;
    for (const std::unique_ptr<zo_CTextParser>& parser : zo_GetTextParserList()) {
        zo_CImportStopScope::Poll();
        ioSource.Rewind();
        const double score = parser->GetConfidence(ioSource);
        // Equal scores leave the parser registered first in place, so the order of registration
        // matters.
        if (score > best) {
            best = score;
            chosen = parser.get();
        }
    }
    return best < 0.5 ? nullptr : chosen;
}

void zo_ImportTextWithBestParser(zan_CSink& ioText, zo_CImportResults& ioResults) {
    zo_CTextSource source(ioText, true);
    ParseWithBest(source, ioResults);
}

void zo_ImportTextWithBestParser(std::string_view iText, zo_CImportResults& ioResults) {
    zo_CTextSource source(iText, true);
    ParseWithBest(source, ioResults);
}

void zo_ImportTextInPlaceWithBestParser(std::string_view iText, zo_CImportResults& ioResults) {
    // SBorrowed makes the source read the caller's bytes, which must therefore outlast this call.
    zo_CTextSource source(iText, true, zo_CTextSource::SBorrowed{});
    ParseWithBest(source, ioResults);
}
