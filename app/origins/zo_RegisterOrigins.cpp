// zo_RegisterOrigins: start-up registration of the text importers and parsers.
#include "zo_RegisterOrigins.h"

#include "import/zo_CBlockTextParser.h"
#include "import/zo_CCommaDelimTextImporter.h"
#include "import/zo_CDaslTextImporter.h"
#include "import/zo_CDaslTextParser.h"
#include "import/zo_CHtmlTextImporter.h"
#include "import/zo_CHtmlTextParser.h"
#include "import/zo_CPlainSpaceTextImporter.h"
#include "import/zo_CPlainTabTextImporter.h"
#include "import/zo_CSingleAttributeImporter.h"
#include "import/zo_CVeltraTextImporter.h"
#include "import/zo_UCaseEditText.h"
#include "import/zo_UImporterRegistry.h"
#include "import/zo_UTextImport.h"
#include "import/zo_UTextParserRegistry.h"

#include "app/collections/zo_RegisterCollections.h"
#include "app/shell/zo_CPageDropImporter.h"

void zo_RegisterOrigins() {
    zo_RegisterCollections();
    static bool sDone = false;
    if (sDone)
        return;
    sDone = true;
    // The order is the tie-break of the importer choice.
    zo_RegisterImporter(std::make_unique<zo_CPlainTabTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CDaslTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CSingleAttributeImporter>());
    zo_RegisterImporter(std::make_unique<zo_CPlainSpaceTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CCommaDelimTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CHtmlTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CVeltraTextImporter>());
    zo_RegisterTextParser(std::make_unique<zo_CHtmlTextParser>());
    zo_RegisterTextParser(std::make_unique<zo_CBlockTextParser>());
    zo_RegisterTextParser(std::make_unique<zo_CDaslTextParser>());
    zo_CPageDropImporter::SetDefaultTextImport(&zo_ImportDroppedText);
    zo_InstallCaseEditTextSteps();
}
