// zo_CImportInternetFileHandler: a collection frame's handler of command 38914.
#include "zo_CImportInternetFileHandler.h"

#include "zo_UUrlImport.h"

#include "app/data/collections/zo_CCollection.h"
#include "platform/zan_CUrl.h"

zo_CImportInternetFileHandler::~zo_CImportInternetFileHandler() = default;

bool zo_CImportInternetFileHandler::IsEnabled() {
    // A frame without a collection disables the command too.
    return GetCollection() != nullptr && !GetCollection()->IsLocked();
}

bool zo_CImportInternetFileHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zan_CUrl url;
    // A prompt that returns false or a frame without content imports nothing. The import's own
    // result is dropped, so DoIt returns true either way.
    if (zo_PromptForUrl(GetWindow(), url, true) && GetContent() != nullptr)
        (void)zo_ImportUrlIntoCollection(GetWindow(), url, GetCommandOwner(), *GetContent(), false);
    return true;
}
