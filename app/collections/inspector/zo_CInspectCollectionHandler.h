// zo_CInspectCollectionHandler: Inspect in a collection's own frame.
#pragma once

#include "zo_CInspectItemHandler.h"

/// Inspects the frame's own collection component.
class zo_CInspectCollectionHandler : public zo_CInspectItemHandler {
public:
    using zo_CInspectItemHandler::zo_CInspectItemHandler;
    [[nodiscard]] zan_CComponent* GetComponent() const override { return GetOwnComponent(); }
};
