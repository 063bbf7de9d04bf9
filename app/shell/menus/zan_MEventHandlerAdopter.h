// zan_MEventHandlerAdopter: the event handlers that a document view owns and offers its menus to.
#pragma once

#include <memory>
#include <vector>

class zan_CMenuBar;
class zan_CMenuEvent;
class zan_MEventHandler;

/// An owned list of event handlers in descending priority, handlers of equal priority in the order they
/// were adopted. Menu updates and commands are offered to each in turn, with its attached handlers.
class zan_MEventHandlerAdopter {
public:
    zan_MEventHandlerAdopter();
    zan_MEventHandlerAdopter(const zan_MEventHandlerAdopter&) = delete;
    zan_MEventHandlerAdopter& operator=(const zan_MEventHandlerAdopter&) = delete;
    /// Deletes every adopted handler.
    virtual ~zan_MEventHandlerAdopter();

    /// Takes the handler over; it goes before the first adopted handler of lower priority.
    void AdoptHandler(std::unique_ptr<zan_MEventHandler> iHandler);
    /// Offers the update to each handler in turn: an offered update never counts as handled, so every
    /// handler sees it.
    bool DispatchMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply);
    /// Offers the command to each handler until one takes it; answers whether one did.
    bool DispatchMenuCommand(zan_CMenuEvent& iEvent);
    [[nodiscard]] const std::vector<std::unique_ptr<zan_MEventHandler>>& GetAdoptedHandlers() const noexcept {
        return mHandlers;
    }

private:
    std::vector<std::unique_ptr<zan_MEventHandler>> mHandlers;
};
