// ImportTextFuzz: imported text, through the parser choice and through every importer directly, with
// and without tag removal. Whatever the bytes, the results hold no more attributes than an import may
// make and no more cases than the text has lines.
#include "fuzz/FuzzSupport.h"

#include "app/text_source/zo_CTextSource.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/origins/import/zo_CImportResults.h"
#include "app/origins/import/zo_CTextImporter.h"
#include "app/origins/import/zo_UImporterRegistry.h"
#include "app/origins/import/zo_UTextParserRegistry.h"
#include "app/origins/zo_RegisterOrigins.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(const zo_CImportResults& iResults, std::size_t iSize) {
    const zo_CCollectionCases* cases = iResults.GetCases();
    if (cases == nullptr)
        return;
    if (static_cast<std::size_t>(cases->GetCaseCount()) > iSize + 1 ||
        cases->GetAttributeList()->GetCount() > zo_CImportResults::kMaxAttributes + 1) {
        std::fprintf(stderr, "import of %zu bytes gave %d cases, %d attributes\n", iSize, cases->GetCaseCount(),
                     cases->GetAttributeList()->GetCount());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    static const bool sStarted = [] {
        fuzzsupport::Initialize();
        zo_RegisterOrigins();
        return true;
    }();
    (void)sStarted;
    const std::string_view text(reinterpret_cast<const char*>(iData), iSize);
    {
        zo_CImportResults results;
        zo_ImportTextWithBestParser(text, results);
        Check(results, iSize);
    }
    for (const auto& importer : zo_GetImporterList()) {
        for (bool strip : {false, true}) {
            zo_CTextSource source(text, true);
            zo_PrepareAllImporters(source);
            source.Prescan();
            source.Rewind();
            (void)importer->GetConfidence(source);
            source.Rewind();
            zo_CImportResults results;
            importer->Import(source, results, strip);
            Check(results, iSize);
        }
    }
    return 0;
}
