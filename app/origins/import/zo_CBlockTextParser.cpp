// zo_CBlockTextParser: the catch-all parser that hands the whole text to the best importer.
#include "zo_CBlockTextParser.h"

#include "zo_CTextImporter.h"
#include "zo_UImporterRegistry.h"

#include "app/text_source/zo_CTextSource.h"

void zo_CBlockTextParser::Parse(zo_CTextSource& ioSource, zo_CImportResults& ioResults) {
    zo_CTextImporter* importer = zo_ChooseBestImporter(ioSource);
    if (importer == nullptr)
        return;
    ioSource.Rewind();
    importer->Import(ioSource, ioResults, false);
}
