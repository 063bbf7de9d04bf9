// zo_CExportTextFileHandler: a collection frame's handler of command 38915.
#include "zo_CExportTextFileHandler.h"

#include "zo_UFileImport.h"

#include "app/data/collections/zo_CCollection.h"

// Exports the frame's collection when the command is chosen; DoIt checks again for a null
// collection and returns true whatever the outcome of the export.
zo_CExportTextFileHandler::~zo_CExportTextFileHandler() = default;

bool zo_CExportTextFileHandler::IsEnabled() {
    return GetCollection() != nullptr && !GetCollection()->IsEmpty();
}

bool zo_CExportTextFileHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    if (GetCollection() != nullptr)
        (void)zo_ExportCollectionText(GetWindow(), *GetCollection());
    return true;
}
