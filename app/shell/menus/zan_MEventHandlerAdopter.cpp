// zan_MEventHandlerAdopter: the event handlers that a document view owns and offers its menus to.
#include "zan_MEventHandlerAdopter.h"

#include "framework/ui/zan_MEventHandler.h"

#include <algorithm>

// Sorts handlers by priority as they are adopted, so both dispatch loops simply walk from the
// front and stop at the first offer that answers true. The constructor and destructor stand here
// because deleting through unique_ptr needs the complete handler type.
zan_MEventHandlerAdopter::zan_MEventHandlerAdopter() = default;

zan_MEventHandlerAdopter::~zan_MEventHandlerAdopter() = default;

void zan_MEventHandlerAdopter::AdoptHandler(std::unique_ptr<zan_MEventHandler> iHandler) {
    if (iHandler == nullptr) {
        return;
    }
    const std::int32_t priority = iHandler->GetPriority();
    // With priorities 5, 3, 1, a new 3 goes in before the 1; when none is lower, the search gives
    // the end and the handler is appended.
    const auto position = std::find_if(mHandlers.begin(), mHandlers.end(),
                                       [&](const auto& iOther) { return iOther->GetPriority() < priority; });
    mHandlers.insert(position, std::move(iHandler));
}

bool zan_MEventHandlerAdopter::DispatchMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    for (const auto& handler : mHandlers) {
        if (zan_MEventHandler::OfferMenuUpdate(handler.get(), ioMenuBar, iApply)) {
            return true;
        }
    }
    return false;
}

bool zan_MEventHandlerAdopter::DispatchMenuCommand(zan_CMenuEvent& iEvent) {
    for (const auto& handler : mHandlers) {
        if (zan_MEventHandler::OfferMenuCommand(handler.get(), iEvent)) {
            return true;
        }
    }
    return false;
}
