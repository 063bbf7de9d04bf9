// zo_CInspectClientHandler: Inspect in the frames of components that show a collection's cases.
#pragma once

#include "zo_CInspectItemHandler.h"

/// Inspects the collection at the end of the component's chain of sources (a case table's, a graph's).
class zo_CInspectClientHandler : public zo_CInspectItemHandler {
public:
    using zo_CInspectItemHandler::zo_CInspectItemHandler;
    /// The first component along the source references whose content is a collection content; null
    /// when the walk ends elsewhere.
    [[nodiscard]] zan_CComponent* GetComponent() const override;
};
