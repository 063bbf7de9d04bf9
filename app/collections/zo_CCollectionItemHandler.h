// zo_CCollectionItemHandler: the base of menu item handlers that act on a collection frame's collection.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "platform/zan_win_UMessages.h"

class zan_MCommandOwner;
class zo_CCollection;
class zo_CCollectionContent;
class zo_CCollectionFrame;

/// Binds a command id to a collection frame and gives subclasses the frame's window, command owner,
/// content and collection, read through the frame each time (the frame's content may change).
class zo_CCollectionItemHandler : public zan_CMenuItemHandler {
public:
    zo_CCollectionItemHandler(std::uint32_t iCommandId, zo_CCollectionFrame& ioFrame);
    ~zo_CCollectionItemHandler() override;

    [[nodiscard]] zan_HWND GetWindow() const;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const;
    [[nodiscard]] zo_CCollectionContent* GetContent() const;
    [[nodiscard]] zo_CCollection* GetCollection() const;
    [[nodiscard]] zo_CCollectionFrame& GetFrame() const noexcept { return mFrame; }

private:
    zo_CCollectionFrame& mFrame;
};
