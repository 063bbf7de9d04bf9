// zan_CMenuHandler: a command handler on a handler chain that names and enables menu items.
#pragma once

#include "zan_MEventHandler.h"

/// A handler of menu updates and menu commands on a chain. Its update and command operations do nothing
/// here; the entries reach them only while the handler is enabled.
class zan_CMenuHandler : public zan_MEventHandler {
public:
    explicit zan_CMenuHandler(zan_MEventHandler* iNextHandler = nullptr, std::int32_t iPriority = 0)
        : zan_MEventHandler(iNextHandler, iPriority) {}
};
