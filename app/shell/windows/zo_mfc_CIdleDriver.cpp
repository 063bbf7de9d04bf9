// zo_mfc_CIdleDriver: runs the idle task list while the application's event loop has nothing to do.
#include "zo_mfc_CIdleDriver.h"

#include "framework/core/zan_CTaskList.h"
#include "platform/zan_win_CNestedLoopScope.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

zo_mfc_CIdleDriver::zo_mfc_CIdleDriver(zan_CTaskList& iTasks) : mTasks(iTasks), mScheduler(iTasks) {
    mTimer.setSingleShot(true);
    mTimer.setInterval(0);
    // The timer only wakes the loop; the pass runs when the loop is about to wait again.
    connect(&mTimer, &QTimer::timeout, this, [] {});
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnIdle(); });
    }
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

zo_mfc_CIdleDriver::~zo_mfc_CIdleDriver() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void zo_mfc_CIdleDriver::OnIdle() {
    if (mInIdle || zan_win_CNestedLoopScope::IsActive()) {
        return;
    }
    mInIdle = true;
    // The first calls of a burst only ask for more idle time; the third runs a pass.
    bool more = true;
    while (more && mScheduler.GetIdleCount() < 2) {
        more = mScheduler.OnIdle(false);
    }
    if (more) {
        more = mScheduler.OnIdle(false);
    }
    mInIdle = false;
    if (more && mTasks.HasTasks()) {
        mTimer.start();
    } else {
        mTimer.stop();
    }
}

bool zo_mfc_CIdleDriver::eventFilter(QObject* iWatched, QEvent* iEvent) {
    switch (iEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            mScheduler.StartBurst();
            break;
        default:
            break;
    }
    return QObject::eventFilter(iWatched, iEvent);
}
