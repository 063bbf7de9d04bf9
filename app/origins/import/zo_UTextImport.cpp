// Text imported into a collection as one undoable step.
#include "zo_UTextImport.h"

#include "zo_CImportCasesCommand.h"
#include "zo_CImportResults.h"
#include "zo_UTextParserRegistry.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/zo_CCollection.h"
#include "framework/core/zan_XFormatError.h"

bool zo_ImportTextIntoCollection(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection, const zan_CString& iText) {
    if (ioCollection.IsLocked())
        return false;
    auto results = std::make_unique<zo_CImportResults>();
    try {
        zo_ImportTextWithBestParser(iText.View(), *results);
    } catch (const zan_XFormatError&) {
        return false;
    }
    if (!results->HasCases())
        return false;
    return (new zo_CImportCasesCommand(iOwner, ioCollection, std::move(results)))->Post(true);
}

bool zo_ImportDroppedText(zan_HWND, const zan_CString& iText, zan_CComponent& ioComponent) {
    auto* component = dynamic_cast<zo_CCollectionComponent*>(&ioComponent);
    if (component == nullptr || component->GetCollectionContent() == nullptr)
        return false;
    return zo_ImportTextIntoCollection(component, component->GetCollectionContent()->GetCollection(), iText);
}
