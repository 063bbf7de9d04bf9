// zo_CImportTextFileHandler: a collection frame's handler of command 38913.
#include "zo_CImportTextFileHandler.h"

#include "zo_UFileImport.h"

#include "app/data/collections/zo_CCollection.h"
#include "framework/graphics/zan_CFileSpec.h"

// Lets the user pick a file through the import dialog, then passes it with the frame's window,
// command owner and content to the text import.
zo_CImportTextFileHandler::~zo_CImportTextFileHandler() = default;

bool zo_CImportTextFileHandler::IsEnabled() {
    return GetCollection() != nullptr && !GetCollection()->IsLocked();
}

bool zo_CImportTextFileHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zan_CFileSpec file;
    if (zo_RunImportFileDialog(GetWindow(), file) && GetContent() != nullptr)
        (void)zo_ImportTextFileIntoCollection(GetWindow(), file, GetCommandOwner(), *GetContent());
    // Returns true even when no file was chosen or no content exists.
    return true;
}
