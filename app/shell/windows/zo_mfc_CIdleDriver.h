// zo_mfc_CIdleDriver: runs the idle task list while the application's event loop has nothing to do.
#pragma once

#include "framework/core/zan_CIdleScheduler.h"

#include <QObject>
#include <QTimer>

class zan_CTaskList;

/// Drives a task list from the outermost event loop: each time the loop is about to wait, the idle rule
/// (zan_CIdleScheduler) decides whether a pass runs; while tasks remain, a zero-time timer keeps the loop
/// from waiting. With the list empty no timer is armed, so the idle program uses no processor time. Input
/// events start a new burst of idle calls. Nested loops (trackers, dialogs, menus) run no tasks.
class zo_mfc_CIdleDriver : public QObject {
public:
    explicit zo_mfc_CIdleDriver(zan_CTaskList& iTasks);
    ~zo_mfc_CIdleDriver() override;

    /// One idle phase: idle calls until the rule wants no more idle time or one pass has run.
    void OnIdle();
    /// Whether the timer that keeps the loop running is armed.
    [[nodiscard]] bool IsTimerArmed() const { return mTimer.isActive(); }
    [[nodiscard]] const zan_CIdleScheduler& GetScheduler() const noexcept { return mScheduler; }

    bool eventFilter(QObject* iWatched, QEvent* iEvent) override;

private:
    zan_CTaskList& mTasks;
    zan_CIdleScheduler mScheduler;
    QTimer mTimer;
    bool mInIdle = false;
};
