// zo_CCollectionItemHandler: the base of menu item handlers that act on a collection frame's collection.
#include "zo_CCollectionItemHandler.h"

#include "zo_CCollectionFrame.h"

// Gives menu item handlers one way to reach a collection frame's objects; every getter asks the
// frame anew and keeps no copy, so content and collection can be null once the frame has forgotten
// them, and the frame must outlive the handler.
zo_CCollectionItemHandler::zo_CCollectionItemHandler(std::uint32_t iCommandId, zo_CCollectionFrame& ioFrame)
    : zan_CMenuItemHandler(iCommandId), mFrame(ioFrame) {}

zo_CCollectionItemHandler::~zo_CCollectionItemHandler() = default;

zan_HWND zo_CCollectionItemHandler::GetWindow() const {
    return mFrame.GetWindowHandle();
}

zan_MCommandOwner* zo_CCollectionItemHandler::GetCommandOwner() const {
    return mFrame.GetCommandOwner();
}

zo_CCollectionContent* zo_CCollectionItemHandler::GetContent() const {
    return mFrame.GetContent();
}

zo_CCollection* zo_CCollectionItemHandler::GetCollection() const {
    return mFrame.GetCollection();
}
