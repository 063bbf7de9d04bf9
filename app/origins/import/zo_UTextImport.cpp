// Text imported into a collection as one undoable step.
#include "zo_UTextImport.h"

#include "zo_UCaseEditText.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_XImportStopped.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_CCommand.h"

#include <string_view>

// Turns text into an import command and posts it; dropped text takes the same path once its
// component proves to show a collection. Escape during the reading is caught before any command is
// posted, while other exceptions pass to the caller.
bool zo_ImportTextIntoCollection(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection, const zan_CString& iText) {
    const std::string_view text = iText.View();
    std::unique_ptr<zan_CCommand> command;
    try {
        const zo_CImportStopScope stoppable;
        command = zo_MakeTextImportCommand(iOwner, ioCollection,
                                           reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    } catch (const zo_XImportStopped&) {
        return false;
    }
    // The unique_ptr lets go before the call, so it does not delete the posted command. A null
    // command, with nothing to import, gives false.
    return command != nullptr && command.release()->Post(true);
}

bool zo_ImportDroppedText(zan_HWND, const zan_CString& iText, zan_CComponent& ioComponent) {
    auto* component = dynamic_cast<zo_CCollectionComponent*>(&ioComponent);
    if (component == nullptr || component->GetCollectionContent() == nullptr)
        return false;
    return zo_ImportTextIntoCollection(component, component->GetCollectionContent()->GetCollection(), iText);
}
