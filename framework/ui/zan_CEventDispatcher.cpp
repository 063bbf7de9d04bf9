// zan_CEventDispatcher: builds events from messages and offers them along the handler chains.
#include "zan_CEventDispatcher.h"

#include "zan_CActivateEvent.h"
#include "zan_CKeyEvent.h"
#include "zan_CMenuEvent.h"
#include "zan_CMouseEvent.h"
#include "zan_CWindowDispatcher.h"
#include "zan_MEventFrame.h"
#include "zan_MTargetableHandler.h"

#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"

#include <cstdlib>
#include <memory>

namespace UM = zan_win_UMessages;

namespace {

// Stops at the first handler whose offer answers true. The same event object goes down the chain,
// so a handler sees what earlier ones changed in it. The link is read after a handler declines, so
// a declining handler must still exist then; one that takes the event is not touched again. A null
// start answers false.
template <typename Event>
bool PrivAlongChain(zan_MEventHandler* iStart, Event& iEvent, bool (*iOffer)(zan_MEventHandler*, Event&)) {
    for (zan_MEventHandler* handler = iStart; handler != nullptr; handler = handler->GetNextHandler()) {
        if (iOffer(handler, iEvent)) {
            return true;
        }
    }
    return false;
}

} // namespace

// A null menu is allowed: the handlers are still offered the update, but nothing is bracketed or
// held.
bool zan_UpdateMenuAlongChain(zan_MEventHandler* iStart, zan_CMenuBar* ioMenu, bool iApply) {
    // A command goes to the first handler of the chain that takes it: an item enabled by a handler nearer
    // the target keeps that handler's text against the handlers after it (an edit view's Paste Text
    // against the table's Paste Cases).
    if (ioMenu != nullptr) {
        ioMenu->BeginChainUpdate();
    }
    // Ends the chain update on every way out, the early return and an exception included. A
    // unique_ptr does not call its deleter on null, so the lambda needs no test for a missing
    // menu.
    const std::unique_ptr<zan_CMenuBar, void (*)(zan_CMenuBar*)> bracket(
        ioMenu, [](zan_CMenuBar* iBar) { iBar->EndChainUpdate(); });
    for (zan_MEventHandler* handler = iStart; handler != nullptr; handler = handler->GetNextHandler()) {
        if (zan_MEventHandler::OfferMenuUpdate(handler, ioMenu, iApply)) {
            return true;
        }
        if (ioMenu != nullptr) {
            ioMenu->HoldEnabledItems();
        }
    }
    return false;
}

bool zan_CEventDispatcher::Dispatch(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                    zan_MEventFrame* iFrame) {
    // For key, menu and activation messages this point means nothing, and their cases in
    // `DispatchMouse` do not read it.
    zan_SPoint point = zan_GetMessagePoint(iMessage);
    // WM_CONTEXTMENU carries screen coordinates, unlike the button messages, so the point is
    // converted before it is used to find a handler.
    if (iMessage.message == UM::kContextMenu) {
        zan_win_SIntPoint client = UM::GetPointParam(iMessage.lParam);
        zan_ScreenToClientPoint(iWindow, client);
        point = zan_SPoint(client);
    }
    return DispatchMouse(iKind, iMessage, iWindow, iFrame, point);
}

// Takes the key, menu and activation kinds too, since `Dispatch` sends everything through here;
// the point matters to the button and context-menu cases alone.
bool zan_CEventDispatcher::DispatchMouse(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                         zan_MEventFrame* iFrame, const zan_SPoint& iWindowPoint) {
    if (iFrame == nullptr) {
        return false;
    }
    switch (iKind) {
    case zan_kEventMouseEntered:
    case zan_kEventMouseWithin:
    case zan_kEventMouseLeft:
        return iFrame->HandleHover(iKind, iMessage, iWindow);
    case zan_kEventMouseDown:
    case zan_kEventMouseUp:
    case zan_kEventContextMenu: {
        std::uint16_t clicks = 1;
        if (iKind == zan_kEventMouseDown) {
            clicks = CountClicks(iMessage);
        } else if (iKind == zan_kEventMouseUp) {
            // A release repeats the count of the press before it, so the second release of a
            // double click also says 2. With no press counted yet it says 1.
            clicks = mClickCount == 0 ? 1 : mClickCount;
            RememberButtonUp(iMessage);
        }
        zan_CMouseEvent event(iKind, iMessage, iWindow, clicks);
        // The event keeps the point in window coordinates; only the search for the start handler
        // uses frame coordinates.
        event.SetLocalPoint(iWindowPoint);
        zan_MEventHandler* start = iFrame->HandlerAt(iFrame->WindowToFrame(iWindowPoint));
        if (iKind == zan_kEventMouseDown) {
            return PrivAlongChain(start, event, &zan_MEventHandler::OfferMouseDown);
        }
        if (iKind == zan_kEventMouseUp) {
            return PrivAlongChain(start, event, &zan_MEventHandler::OfferMouseUp);
        }
        return PrivAlongChain(start, event, &zan_MEventHandler::OfferContextMenu);
    }
    case zan_kEventKeyDown:
    case zan_kEventKeyUp:
    case zan_kEventChar: {
        zan_CKeyEvent event(iKind, iMessage, iWindow);
        zan_MEventHandler* start = iFrame->GetTarget();
        if (iKind == zan_kEventKeyDown) {
            const bool taken = PrivAlongChain(start, event, &zan_MEventHandler::OfferKeyDown);
            // The character message of the same keystroke may already be waiting; left there, a
            // key taken as a shortcut would also arrive as typed text.
            if (taken) {
                zan_PrivDiscardPendingChars();
            }
            return taken;
        }
        if (iKind == zan_kEventKeyUp) {
            return PrivAlongChain(start, event, &zan_MEventHandler::OfferKeyUp);
        }
        return PrivAlongChain(start, event, &zan_MEventHandler::OfferChar);
    }
    case zan_kEventMenuUpdate:
        return DispatchMenuUpdate(iKind, iMessage, iWindow, iFrame, nullptr);
    case zan_kEventMenuCommand: {
        zan_CMenuEvent event(iKind, iMessage, iWindow);
        return PrivAlongChain(static_cast<zan_MEventHandler*>(iFrame->GetTarget()), event,
                              &zan_MEventHandler::OfferMenuCommand);
    }
    case zan_kEventActivate: {
        zan_CActivateEvent activate(iMessage, iWindow);
        // The template deduces one event type from both the event and the offer function, so the
        // event is passed as its base class to match `OfferActivate`.
        zan_CSystemEvent& event = activate;
        return PrivAlongChain(static_cast<zan_MEventHandler*>(iFrame->GetTarget()), event,
                              &zan_MEventHandler::OfferActivate);
    }
    default:
        return false;
    }
}

// Picks the menu in order: the one given, the dispatcher's own bar, the bar of the event's window.
// When none is found, the chain is still walked with a null menu.
bool zan_CEventDispatcher::DispatchMenuUpdate(int, const zan_win_SMessage&, zan_HWND iWindow,
                                              zan_MEventFrame* iFrame, zan_CMenuBar* ioMenu) {
    if (iFrame == nullptr) {
        return false;
    }
    zan_CMenuBar* bar = ioMenu;
    if (bar != nullptr) {
        // A pop-up menu starts all grey: only the handlers' items come back.
        bar->UpdateAllMenus();
    } else {
        bar = mMenuBar;
        if (bar == nullptr) {
            if (zan_CWindowDispatcher* window = zan_CWindowDispatcher::FromHandle(iWindow)) {
                bar = window->GetMenuBar();
            }
        }
        // A window's bar keeps the platform's standard commands.
        if (bar != nullptr) {
            bar->DisableNonStandardItems();
        }
    }
    return zan_UpdateMenuAlongChain(iFrame->GetTarget(), bar, true);
}

// With a double-click time of 500, a release at time 1000 and point (100, 50) followed by a press
// at 1300 and (103, 48) raises the count by one. A press at (105, 50) is 5 pixels off and starts
// again.
std::uint16_t zan_CEventDispatcher::CountClicks(const zan_win_SMessage& iMessage) {
    const zan_win_SIntPoint point = UM::GetPointParam(iMessage.lParam);
    // Each button's down, up and double-click messages are consecutive numbers, so for a left
    // release (0x202) only 0x201 and 0x203 match. A press of another button breaks the run.
    const bool sameButton =
        mHasButtonUp && (iMessage.message == mUpMessage - 1 || iMessage.message == mUpMessage + 1);
    if (sameButton && iMessage.time - mUpTime <= zan_GetDoubleClickTime() &&
        std::abs(point.x - mUpPoint.x) <= 4 && std::abs(point.y - mUpPoint.y) <= 4) {
        ++mClickCount;
    } else {
        mClickCount = iMessage.message == UM::kLButtonDblClk ? 2 : 1;
    }
    return mClickCount;
}

// Runs for each release that `DispatchMouse` handles, whether or not a handler takes it. The
// fields are set together because `CountClicks` compares a press with all of them.
void zan_CEventDispatcher::RememberButtonUp(const zan_win_SMessage& iMessage) {
    mHasButtonUp = true;
    mUpMessage = iMessage.message;
    mUpTime = iMessage.time;
    mUpPoint = UM::GetPointParam(iMessage.lParam);
}
