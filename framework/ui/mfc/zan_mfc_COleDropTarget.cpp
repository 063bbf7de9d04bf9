// zan_mfc_COleDropTarget: the drop target of a window that hosts component frames.
#include "zan_mfc_COleDropTarget.h"

#include "zan_mfc_CInterchangeClient.h"

#include "framework/core/zan_CInterchangeClient.h"

#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CWnd.h"
#include "platform/zan_win_UMessages.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

namespace {

// Turns the toolkit's drag events on one window into calls on the container's drop handler and the
// window's default callbacks. eventFilter builds the client, works out keys and point, and passes
// them to OnDragEnter, OnDragOver, OnDrop or OnDragLeave, which choose whose answer counts by
// asking whether a frame lies at the point. The last answer is kept in mLastEffect, because the
// drop of this program's own drag uses it. Between events a timer scrolls the window while the
// drag rests near an edge, reusing the last point and keys with the live client.
std::uint32_t PrivKeyState(Qt::MouseButtons iButtons, Qt::KeyboardModifiers iModifiers) {
    namespace UM = zan_win_UMessages;
    std::uint32_t state = 0;
    state |= (iButtons & Qt::LeftButton) ? UM::kMkLButton : 0;
    state |= (iButtons & Qt::RightButton) ? UM::kMkRButton : 0;
    state |= (iModifiers & Qt::ShiftModifier) ? UM::kMkShift : 0;
    state |= (iModifiers & Qt::ControlModifier) ? UM::kMkControl : 0;
    return state;
}

Qt::DropAction PrivAction(std::uint32_t iEffect) {
    // A toolkit event takes a single action, so one is chosen in the order move, copy, link: an
    // effect with both copy and move gives a move.
    if ((iEffect & zan_kDropEffectMove) != 0) {
        return Qt::MoveAction;
    }
    if ((iEffect & zan_kDropEffectCopy) != 0) {
        return Qt::CopyAction;
    }
    return (iEffect & zan_kDropEffectLink) != 0 ? Qt::LinkAction : Qt::IgnoreAction;
}

} // namespace

zan_mfc_COleDropTarget::zan_mfc_COleDropTarget(std::unique_ptr<cdc_MContainerDropHandler> iHandler,
                                               SDefaults iDefaults)
    : mDropHandler(std::move(iHandler)), mDefaults(std::move(iDefaults)) {
    // The timer ticks every 25 milliseconds, half the interval, while PrivDragScrollStep measures
    // the real time passed; a tick that comes just too early delays a scroll by about 25
    // milliseconds, not 50.
    mScrollTimer.setInterval(static_cast<int>(kScrollInterval / 2));
    QObject::connect(&mScrollTimer, &QTimer::timeout, this, [this] { PrivDragScrollStep(); });
}

zan_mfc_COleDropTarget::~zan_mfc_COleDropTarget() {
    // The guarded pointer is null when the window was deleted first.
    if (mWindow != nullptr) {
        mWindow->removeEventFilter(this);
    }
}

void zan_mfc_COleDropTarget::Register(QWidget* iWindow) {
    mWindow = iWindow;
    if (iWindow != nullptr) {
        // Without this the toolkit sends the widget no drag events, and the filter would have
        // nothing to see.
        iWindow->setAcceptDrops(true);
        iWindow->installEventFilter(this);
    }
}

std::uint32_t zan_mfc_COleDropTarget::OnDragEnter(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH,
                                                  double iV) {
    // The default hears of the drag too; the handler's effect answers where a frame lies, the
    // default's elsewhere (else a drag entering over the empty page would be refused for good).
    const std::uint32_t pageEffect =
        mDefaults.dragEnter ? mDefaults.dragEnter(ioClient, iKeyState, iH, iV) : zan_kDropEffectNone;
    const std::uint32_t effect = mDropHandler->DragEnter(ioClient, iKeyState, iH, iV);
    return mDropHandler->HasFrameAt(iH, iV) ? effect : pageEffect;
}

std::uint32_t zan_mfc_COleDropTarget::OnDragOver(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH,
                                                 double iV) {
    // The handler hears of every move, also where no frame lies; there its effect is dropped and
    // the default's is returned.
    const std::uint32_t effect = mDropHandler->DragOver(ioClient, iKeyState, iH, iV);
    if (!mDropHandler->HasFrameAt(iH, iV)) {
        return mDefaults.dragOver ? mDefaults.dragOver(ioClient, iKeyState, iH, iV) : zan_kDropEffectNone;
    }
    return effect;
}

bool zan_mfc_COleDropTarget::OnDrop(zan_CDragClient* ioClient, std::uint32_t iEffect, double iH, double iV) {
    bool answer = false;
    if (ioClient != nullptr) {
        if (!mDropHandler->HasFrameAt(iH, iV)) {
            // Sets the effect before the default runs; for a drag of this program, eventFilter
            // reads the client's effect afterwards to report it to the source.
            ioClient->SetDropEffect(iEffect);
            answer = mDefaults.drop && mDefaults.drop(*ioClient, iEffect, iH, iV);
        } else {
            answer = mDropHandler->Drop(*ioClient, iH, iV, iEffect);
        }
    }
    // Runs for refused drops and for drops without a client too.
    DropFinished();
    return answer;
}

void zan_mfc_COleDropTarget::OnDragLeave(zan_CDragClient* ioClient) {
    if (ioClient != nullptr) {
        mDropHandler->DragLeave(*ioClient);
    }
    // The default is told even when there is no client.
    if (mDefaults.dragLeave) {
        mDefaults.dragLeave();
    }
}

bool zan_mfc_COleDropTarget::eventFilter(QObject* iObject, QEvent* iEvent) {
    if (iObject != mWindow) {
        return false;
    }
    switch (iEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so the one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(iEvent);
        const bool entering = iEvent->type() == QEvent::DragEnter;
        // A move can come with no client, as after a leave or a drop; one is made then too, but
        // only OnDragOver is called.
        if (entering || mClient == nullptr) {
            mClient = std::make_unique<zan_mfc_CInterchangeClient>(drag->mimeData(), drag->source() != nullptr);
            mForeignData.reset();
            // Only data from another program is copied, once per client, as copying reads every
            // offered format in full.
            if (drag->source() == nullptr && drag->mimeData() != nullptr) {
                mForeignData = std::make_unique<QMimeData>();
                for (const QString& format : drag->mimeData()->formats())
                    mForeignData->setData(format, drag->mimeData()->data(format));
            }
        }
        // The client does not own its data, so it is pointed at this event's object before anyone
        // reads from it.
        mClient->SetDataObject(drag->mimeData());
        const QPointF point = drag->position();
        const std::uint32_t keys = PrivKeyState(drag->buttons(), drag->modifiers());
        const std::uint32_t effect = entering ? OnDragEnter(*mClient, keys, point.x(), point.y())
                                              : OnDragOver(*mClient, keys, point.x(), point.y());
        mLastEffect = effect;
        // Runs whatever the effect is, so a drag refused at the edge can still scroll on to a
        // place that takes it.
        PrivDragScroll(point, keys);
        if (effect != zan_kDropEffectNone) {
            drag->setDropAction(PrivAction(effect));
            drag->accept();
        } else if (entering) {
            // The toolkit sends no moves to a window that refused the enter; the window holds many
            // targets, so the enter is taken and each position answers for itself.
            drag->setDropAction(Qt::IgnoreAction);
            drag->accept();
        } else {
            // Having taken the enter, the window still gets later moves, so a refusal holds for
            // this position only.
            drag->ignore();
        }
        return true;
    }
    case QEvent::DragLeave: {
        PrivStopDragScroll();
        mLastEffect = zan_kDropEffectNone;
        // Moved out first, so mClient is already null while the leave calls run; the client is
        // deleted at the end of this block.
        const std::unique_ptr<zan_mfc_CInterchangeClient> client = std::move(mClient);
        OnDragLeave(client.get());
        mForeignData.reset();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(iEvent);
        PrivStopDragScroll();
        // The hovering client is replaced, not reused, since the drop may have to read from the
        // saved copy.
        mClient.reset();
        const QMimeData* data = drop->mimeData();
        // Another program's data that the toolkit can no longer fetch is taken as it was offered.
        if (drop->source() == nullptr && mForeignData != nullptr && data != nullptr) {
            const QStringList formats = data->formats();
            // Only the first format is probed: when it comes back empty, the whole offer is taken
            // from the copy made during the drag.
            if (!formats.isEmpty() && data->data(formats.front()).isEmpty())
                data = mForeignData.get();
        }
        std::unique_ptr<zan_mfc_CInterchangeClient> client;
        // Without data the client stays null, and OnDrop refuses the drop.
        if (data != nullptr)
            client = std::make_unique<zan_mfc_CInterchangeClient>(data, drop->source() != nullptr);
        const QPointF point = drop->position();
        // A drag of this program's own gets the effect the target answered (a move of cases out of a box
        // then deletes them there), and hears the one the drop made. Another program's hears what it
        // proposed, so that nothing it offered is ever deleted on a move the keys did not ask for.
        const bool ownDrag = drop->source() != nullptr && mLastEffect != zan_kDropEffectNone;
        const std::uint32_t effect = ownDrag ? mLastEffect : zan_mfc_DropEffectOf(drop->dropAction());
        mLastEffect = zan_kDropEffectNone;
        const bool taken = OnDrop(client.get(), effect, point.x(), point.y());
        // Freed only after OnDrop, because the client may be reading from this copy.
        mForeignData.reset();
        if (taken && ownDrag) {
            // The client cannot be null here, as OnDrop returns true only when it was given one.
            drop->setDropAction(PrivAction(client->GetDropEffect()));
            drop->accept();
        } else if (taken) {
            drop->acceptProposedAction();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

void zan_mfc_COleDropTarget::PrivDragScroll(const QPointF& iPoint, std::uint32_t iKeyState) {
    auto* window = dynamic_cast<zan_win_CWnd*>(mWindow.data());
    const std::uint16_t code =
        window != nullptr
            ? zan_DragScrollCodeAt(window->GetHandle(),
                                   {static_cast<int>(iPoint.x()), static_cast<int>(iPoint.y())}, kScrollInset)
            : 0xFFFF;
    // 0xFFFF stands for no scrolling: the point is outside the edge band, or the window is gone or
    // not of the expected class.
    if (code == 0xFFFF) {
        PrivStopDragScroll();
        return;
    }
    // Refreshed on every move in the band, so that a timer step reports the latest point and keys.
    mScrollPoint = iPoint;
    mScrollKeys = iKeyState;
    // Only a new code restarts the wait. If the drag reaches the edge at tick 1000, moves at 1020
    // and 1040 leave the start alone and the first scroll is due from 1050; restarting on each
    // move would put it off for as long as the pointer moves.
    if (code != mScrollCode) {
        mScrollCode = code;
        mScrollTime = zan_GetTickCount();
        mScrollWait = kScrollDelay;
        mScrollTimer.start();
    }
}

void zan_mfc_COleDropTarget::PrivStopDragScroll() {
    mScrollTimer.stop();
    // Clearing the code makes the next entry into the band count as new, with its full delay.
    mScrollCode = 0xFFFF;
}

void zan_mfc_COleDropTarget::PrivDragScrollStep() {
    auto* window = dynamic_cast<zan_win_CWnd*>(mWindow.data());
    // The window or the client may have gone since the last tick.
    if (window == nullptr || mScrollCode == 0xFFFF || mClient == nullptr) {
        PrivStopDragScroll();
        return;
    }
    const std::uint32_t now = zan_GetTickCount();
    // Unsigned subtraction holds when the tick count wraps: from 0xFFFFFFF0 to 0x00000022 gives
    // 50, so the scroll is due.
    if (now - mScrollTime < mScrollWait)
        return;
    // When the scroll reports failure the timer stops; a later move in the band starts it again.
    if (!zan_ScrollWindowByCode(window->GetHandle(), mScrollCode, true)) {
        PrivStopDragScroll();
        return;
    }
    // Counted from now and not from when the step was due, so a late tick is not followed by a
    // burst of catch-up scrolls.
    mScrollTime = now;
    mScrollWait = kScrollInterval;
    // The page moved under a pointer that stood still: the frame under it is another now.
    mLastEffect = OnDragOver(*mClient, mScrollKeys, mScrollPoint.x(), mScrollPoint.y());
}
