// The program's one list of text importers, their preparation and the choice of the most confident.
#include "zo_UImporterRegistry.h"

#include "zo_CTextImporter.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"

// Keeps the importers in a list made on first use, so registration works however early it runs.
// The importers share one source, which each score may move, hence the rewinding before every one.
zo_CImporterList& zo_GetImporterList() {
    static zo_CImporterList sList;
    return sList;
}

void zo_RegisterImporter(std::unique_ptr<zo_CTextImporter> iImporter) {
    zo_GetImporterList().push_back(std::move(iImporter));
}

void zo_PrepareAllImporters(zo_CTextSource& ioSource) {
    for (const std::unique_ptr<zo_CTextImporter>& importer : zo_GetImporterList())
        importer->Prepare(ioSource);
}

zo_CTextImporter* zo_ChooseBestImporter(zo_CTextSource& ioSource) {
    double best = 0.0;
    zo_CTextImporter* chosen = nullptr;
    for (const std::unique_ptr<zo_CTextImporter>& importer : zo_GetImporterList()) {
        zo_CImportStopScope::Poll();
        ioSource.Rewind();
        const double score = importer->GetConfidence(ioSource);
        // On a tie the importer registered first stays chosen; a score of 0 or less never wins.
        if (score > best) {
            best = score;
            chosen = importer.get();
        }
    }
    // A best score of exactly 0.5 is still accepted.
    return best < 0.5 ? nullptr : chosen;
}
