// zan_MEventHandler: a handler on a chain of handlers, with attached handlers offered events first.
#include "zan_MEventHandler.h"

#include "zan_CKeyEvent.h"
#include "zan_CMenuEvent.h"
#include "zan_CMouseEvent.h"

#include "zan_CEventDispatcher.h"

#include "platform/zan_CPopupMenu.h"
#include "platform/zan_CTempMenuBar.h"
#include "platform/zan_StripMenuMnemonics.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>

zan_MEventHandler::~zan_MEventHandler() {
    std::vector<zan_MEventHandler*> attached;
    attached.swap(mAttached);
    for (zan_MEventHandler* handler : attached) {
        delete handler;
    }
}

void zan_MEventHandler::AttachHandler(zan_MEventHandler* iHandler) {
    if (iHandler == nullptr) {
        return;
    }
    const auto position =
        std::find_if(mAttached.begin(), mAttached.end(), [&](const zan_MEventHandler* iOther) {
            return iOther->GetPriority() < iHandler->GetPriority();
        });
    mAttached.insert(position, iHandler);
}

bool zan_MEventHandler::DetachHandler(zan_MEventHandler* iHandler) {
    const auto found = std::find(mAttached.begin(), mAttached.end(), iHandler);
    if (found == mAttached.end()) {
        return false;
    }
    mAttached.erase(found);
    return true;
}

bool zan_MEventHandler::HandleMouseDown(zan_CMouseEvent& iEvent) {
    return IsEnabled() && DoMouseDown(iEvent);
}

bool zan_MEventHandler::HandleMouseUp(zan_CMouseEvent& iEvent) {
    return IsEnabled() && DoMouseUp(iEvent);
}

bool zan_MEventHandler::HandleKeyDown(zan_CKeyEvent& iEvent) {
    return IsEnabled() && DoKeyDown(iEvent);
}

bool zan_MEventHandler::HandleKeyUp(zan_CKeyEvent& iEvent) {
    return IsEnabled() && DoKeyUp(iEvent);
}

bool zan_MEventHandler::HandleChar(zan_CKeyEvent& iEvent) {
    return IsEnabled() && DoChar(iEvent);
}

bool zan_MEventHandler::HandleContextMenu(zan_CMouseEvent& iEvent) {
    return IsEnabled() && DoContextMenu(iEvent);
}

bool zan_MEventHandler::HandleActivate(zan_CSystemEvent& iEvent) {
    return IsEnabled() && DoActivate(iEvent);
}

namespace {

/// Attached handlers first (each with its own), then the handler's entry.
template <typename Event, typename Entry>
bool PrivOffer(zan_MEventHandler* iHandler, Event& iEvent, Entry iEntry) {
    if (iHandler == nullptr) {
        return false;
    }
    if (!iHandler->GetAttachedHandlers().empty()) {
        // A handler may detach itself while it handles the event: walk a copy.
        const std::vector<zan_MEventHandler*> attached = iHandler->GetAttachedHandlers();
        for (zan_MEventHandler* handler : attached) {
            if (PrivOffer(handler, iEvent, iEntry)) {
                return true;
            }
        }
    }
    return (iHandler->*iEntry)(iEvent);
}

} // namespace

bool zan_MEventHandler::OfferMouseDown(zan_MEventHandler* iHandler, zan_CMouseEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleMouseDown);
}

bool zan_MEventHandler::OfferMouseUp(zan_MEventHandler* iHandler, zan_CMouseEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleMouseUp);
}

bool zan_MEventHandler::OfferKeyDown(zan_MEventHandler* iHandler, zan_CKeyEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleKeyDown);
}

bool zan_MEventHandler::OfferKeyUp(zan_MEventHandler* iHandler, zan_CKeyEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleKeyUp);
}

bool zan_MEventHandler::OfferChar(zan_MEventHandler* iHandler, zan_CKeyEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleChar);
}

bool zan_MEventHandler::OfferContextMenu(zan_MEventHandler* iHandler, zan_CMouseEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleContextMenu);
}

bool zan_MEventHandler::OfferActivate(zan_MEventHandler* iHandler, zan_CSystemEvent& iEvent) {
    return PrivOffer(iHandler, iEvent, &zan_MEventHandler::HandleActivate);
}

bool zan_MEventHandler::OfferMenuUpdate(zan_MEventHandler* iHandler, zan_CMenuBar* ioMenuBar, bool iApply) {
    if (iHandler == nullptr) {
        return false;
    }
    // A handler that answers true keeps the update from its attached handlers only: the offer never
    // reports the update handled, so every handler further along the chain still names its items.
    if (iHandler->HandleMenuUpdate(ioMenuBar, iApply)) {
        return false;
    }
    const std::vector<zan_MEventHandler*> attached = iHandler->GetAttachedHandlers();
    for (zan_MEventHandler* handler : attached) {
        (void)OfferMenuUpdate(handler, ioMenuBar, iApply);
    }
    return false;
}

bool zan_MEventHandler::OfferMenuCommand(zan_MEventHandler* iHandler, zan_CMenuEvent& iEvent) {
    if (iHandler == nullptr) {
        return false;
    }
    if (iHandler->HandleMenuCommand(iEvent)) {
        return true;
    }
    const std::vector<zan_MEventHandler*> attached = iHandler->GetAttachedHandlers();
    for (zan_MEventHandler* handler : attached) {
        if (OfferMenuCommand(handler, iEvent)) {
            return true;
        }
    }
    return false;
}

bool zan_MEventHandler::DoContextMenu(zan_CMouseEvent& iEvent) {
    zan_CPopupMenu* menu = GetContextMenu(iEvent);
    if (menu == nullptr) {
        return false;
    }
    UpdateMenuAlongChain(iEvent, menu);
    zan_StripMenuMnemonics(*menu);
    const zan_HWND window = GetEventWindow(iEvent);
    zan_win_SIntPoint screen = iEvent.GetLocalPoint().ToIntPoint();
    zan_ClientToScreenPoint(window, screen);
    // The menu runs an event loop of its own, in which the handler may go (its window closed): the menu is
    // then deleted here, without the handler.
    const std::weak_ptr<bool> life = mLife;
    const auto done = [&](std::uint32_t iCommand) {
        if (life.expired())
            delete menu;
        else
            ContextMenuDone(menu, iCommand);
    };
    std::uint32_t command = 0;
    try {
        command = menu->TrackAndPost(zan_GetWindowWidget(window), zan_SPoint(screen), false);
    } catch (...) {
        done(0);
        throw;
    }
    done(command);
    return true;
}

void zan_MEventHandler::ContextMenuDone(zan_CPopupMenu* iMenu, std::uint32_t) {
    delete iMenu;
}

zan_HWND zan_MEventHandler::GetEventWindow(const zan_CMouseEvent& iEvent) const {
    return iEvent.GetWindow();
}

void zan_MEventHandler::UpdateMenuAlongChain(zan_CMenuBar* ioMenuBar) {
    zan_UpdateMenuAlongChain(this, ioMenuBar, true);
}

void zan_MEventHandler::UpdateMenuAlongChain(const zan_CMouseEvent& /*iEvent*/, zan_CMenu* ioMenu) {
    if (ioMenu == nullptr) {
        return;
    }
    zan_CTempMenuBar bar(ioMenu);
    bar.UpdateAllMenus();
    UpdateMenuAlongChain(&bar);
}
