// zan_win_CCommandEvent: a posted menu command (the WM_COMMAND message) on its way to a window.
#pragma once

#include <QEvent>

#include <cstdint>

class QObject;

/// The event that carries a posted command id to a window; the window's dispatcher turns it into a
/// menu-command event. While one is queued for a window, that window has a pending command: the count is
/// kept from posting until the event is destroyed (delivered or dropped with its receiver).
class zan_win_CCommandEvent : public QEvent {
public:
    zan_win_CCommandEvent(QObject* iWindow, std::uint32_t iCommandId);
    ~zan_win_CCommandEvent() override;
    zan_win_CCommandEvent(const zan_win_CCommandEvent&) = delete;
    zan_win_CCommandEvent& operator=(const zan_win_CCommandEvent&) = delete;

    /// The registered event type.
    [[nodiscard]] static QEvent::Type GetType();
    [[nodiscard]] std::uint32_t GetCommandId() const noexcept { return mCommandId; }

    /// True while a command posted to the window has not been delivered.
    [[nodiscard]] static bool HasPending(const QObject* iWindow);

private:
    const QObject* mWindow;
    std::uint32_t mCommandId;
};

/// Posts the command id to the window (the WM_COMMAND message with lParam 0); nothing for no window.
void zan_PostCommand(QObject* iWindow, std::uint32_t iCommandId);
