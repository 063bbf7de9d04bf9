// zan_MCommandHandler: the root of every event handler, view and menu handler.
#pragma once

class zan_CMenuBar;
class zan_CMenuEvent;

/// An enabled flag and the menu-update and menu-command entry points. Each `Handle…` calls its `Do…`
/// only while the handler is enabled; the `Do…` defaults answer "not handled".
class zan_MCommandHandler {
public:
    zan_MCommandHandler() = default;
    zan_MCommandHandler(const zan_MCommandHandler&) = delete;
    zan_MCommandHandler& operator=(const zan_MCommandHandler&) = delete;
    virtual ~zan_MCommandHandler() = default;

    virtual void Enable() { mEnabled = true; }
    virtual void Disable() { mEnabled = false; }
    [[nodiscard]] bool IsEnabled() const noexcept { return mEnabled; }
    [[nodiscard]] virtual bool IsTarget() const { return false; }
    [[nodiscard]] virtual bool WantsTarget() const { return false; }
    [[nodiscard]] virtual bool CanResignTarget() const { return true; }

    /// The update before a menu opens: the menu bar (none in tests without one) and whether to apply it.
    virtual bool HandleMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
        return mEnabled && DoMenuUpdate(ioMenuBar, iApply);
    }
    virtual bool DoMenuUpdate(zan_CMenuBar*, bool) { return false; }
    virtual bool HandleMenuCommand(zan_CMenuEvent& iEvent) { return mEnabled && DoMenuCommand(iEvent); }
    virtual bool DoMenuCommand(zan_CMenuEvent&) { return false; }

private:
    bool mEnabled = true;
};
