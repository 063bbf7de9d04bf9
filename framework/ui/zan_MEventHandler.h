// zan_MEventHandler: a handler on a chain of handlers, with attached handlers offered events first.
#pragma once

#include "zan_MCommandHandler.h"

#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CKeyEvent;
class zan_CMenu;
class zan_CPopupMenu;
class zan_CMouseEvent;
class zan_CSystemEvent;

/// A handler of mouse, key, menu and activation events. Events that it declines go to its next handler
/// (a view's next handler is its super view). Attached handlers, kept in descending priority and owned by
/// this handler, are offered mouse and key events before the handler itself, each with its own attached
/// handlers; the first taker wins. Menu updates and commands go to the handler's own entry first, then to
/// its attached handlers while none has taken them.
class zan_MEventHandler : public zan_MCommandHandler {
public:
    explicit zan_MEventHandler(zan_MEventHandler* iNextHandler = nullptr, std::int32_t iPriority = 0)
        : mNextHandler(iNextHandler), mPriority(iPriority) {}
    /// Deletes the attached handlers in attachment order.
    ~zan_MEventHandler() override;

    [[nodiscard]] zan_MEventHandler* GetNextHandler() const noexcept { return mNextHandler; }
    void SetNextHandler(zan_MEventHandler* iNextHandler) noexcept { mNextHandler = iNextHandler; }
    [[nodiscard]] std::int32_t GetPriority() const noexcept { return mPriority; }
    void SetPriority(std::int32_t iPriority) noexcept { mPriority = iPriority; }

    /// Takes the handler over and keeps it among those of higher or equal priority attached before it.
    void AttachHandler(zan_MEventHandler* iHandler);
    /// Takes the handler out without deleting it; false when it was not attached.
    bool DetachHandler(zan_MEventHandler* iHandler);
    [[nodiscard]] const std::vector<zan_MEventHandler*>& GetAttachedHandlers() const noexcept {
        return mAttached;
    }

    // The entries: each calls its Do operation only while the handler is enabled.
    virtual bool HandleMouseDown(zan_CMouseEvent& iEvent);
    virtual bool HandleMouseUp(zan_CMouseEvent& iEvent);
    virtual bool HandleKeyDown(zan_CKeyEvent& iEvent);
    virtual bool HandleKeyUp(zan_CKeyEvent& iEvent);
    virtual bool HandleChar(zan_CKeyEvent& iEvent);
    virtual bool HandleContextMenu(zan_CMouseEvent& iEvent);
    virtual bool HandleActivate(zan_CSystemEvent& iEvent);

    virtual bool DoMouseDown(zan_CMouseEvent&) { return false; }
    virtual bool DoMouseUp(zan_CMouseEvent&) { return false; }
    virtual bool DoKeyDown(zan_CKeyEvent&) { return false; }
    virtual bool DoKeyUp(zan_CKeyEvent&) { return false; }
    virtual bool DoChar(zan_CKeyEvent&) { return false; }
    /// Runs the handler's context menu: updated along the chain from this handler (every item grey
    /// first), shown at the event's point, its choice posted to the event's window as a command. False
    /// when the handler has no context menu.
    virtual bool DoContextMenu(zan_CMouseEvent& iEvent);
    /// The context menu for the event, made for the caller (`ContextMenuDone` disposes of it); none here.
    [[nodiscard]] virtual zan_CPopupMenu* GetContextMenu(zan_CMouseEvent&) { return nullptr; }
    /// After the menu closed with the chosen command (0 for none): deletes the menu.
    virtual void ContextMenuDone(zan_CPopupMenu* iMenu, std::uint32_t iCommandId);
    /// The window that owns the handler's menus: the event's window.
    [[nodiscard]] virtual zan_HWND GetEventWindow(const zan_CMouseEvent& iEvent) const;
    /// Offers a menu update along the chain that starts at this handler.
    void UpdateMenuAlongChain(zan_CMenuBar* ioMenuBar);
    /// The menu update of a pop-up menu for the event: the menu on a temporary bar, every item grey, then
    /// offered along the chain from this handler. Nothing without a menu.
    virtual void UpdateMenuAlongChain(const zan_CMouseEvent& iEvent, zan_CMenu* ioMenu);
    virtual bool DoActivate(zan_CSystemEvent&) { return false; }

    // Offers to the attached handlers (recursively) and then to the handler itself.
    static bool OfferMouseDown(zan_MEventHandler* iHandler, zan_CMouseEvent& iEvent);
    static bool OfferMouseUp(zan_MEventHandler* iHandler, zan_CMouseEvent& iEvent);
    static bool OfferKeyDown(zan_MEventHandler* iHandler, zan_CKeyEvent& iEvent);
    static bool OfferKeyUp(zan_MEventHandler* iHandler, zan_CKeyEvent& iEvent);
    static bool OfferChar(zan_MEventHandler* iHandler, zan_CKeyEvent& iEvent);
    static bool OfferContextMenu(zan_MEventHandler* iHandler, zan_CMouseEvent& iEvent);
    static bool OfferActivate(zan_MEventHandler* iHandler, zan_CSystemEvent& iEvent);
    /// The handler's own update, then, unless it answered true, its attached handlers' (each by the same
    /// rule). Always false: every handler of a chain sees the update.
    static bool OfferMenuUpdate(zan_MEventHandler* iHandler, zan_CMenuBar* ioMenuBar, bool iApply);
    static bool OfferMenuCommand(zan_MEventHandler* iHandler, zan_CMenuEvent& iEvent);

private:
    zan_MEventHandler* mNextHandler;
    std::int32_t mPriority;
    std::vector<zan_MEventHandler*> mAttached;
    /// Expires with the handler: code that runs an event loop of its own tells from it whether the handler
    /// is still there.
    std::shared_ptr<bool> mLife = std::make_shared<bool>(true);
};
