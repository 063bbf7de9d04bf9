// zo_RegisterOrigins: start-up registration of the text importers and parsers.
#include "zo_RegisterOrigins.h"

#include "import/zo_CCommaDelimTextImporter.h"
#include "import/zo_CPlainTabTextImporter.h"
#include "import/zo_CSingleAttributeImporter.h"
#include "import/zo_UImporterRegistry.h"

#include "app/collections/zo_RegisterCollections.h"

void zo_RegisterOrigins() {
    zo_RegisterCollections();
    static bool sDone = false;
    if (sDone)
        return;
    sDone = true;
    zo_RegisterImporter(std::make_unique<zo_CPlainTabTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CSingleAttributeImporter>());
    zo_RegisterImporter(std::make_unique<zo_CCommaDelimTextImporter>());
}
