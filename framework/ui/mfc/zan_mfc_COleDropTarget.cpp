// zan_mfc_COleDropTarget: the drop target of a window that hosts component frames.
#include "zan_mfc_COleDropTarget.h"

#include "platform/zan_win_UMessages.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

zan_CDragData PrivData(const QMimeData* iData) {
    zan_CDragData data;
    if (iData != nullptr) {
        for (const QString& format : iData->formats()) {
            const QByteArray bytes = iData->data(format);
            data.Add(format.toStdString(),
                     std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    }
    return data;
}

std::uint32_t PrivKeyState(Qt::MouseButtons iButtons, Qt::KeyboardModifiers iModifiers) {
    namespace UM = zan_win_UMessages;
    std::uint32_t state = 0;
    state |= (iButtons & Qt::LeftButton) ? UM::kMkLButton : 0;
    state |= (iButtons & Qt::RightButton) ? UM::kMkRButton : 0;
    state |= (iModifiers & Qt::ShiftModifier) ? UM::kMkShift : 0;
    state |= (iModifiers & Qt::ControlModifier) ? UM::kMkControl : 0;
    return state;
}

Qt::DropAction PrivAction(std::int32_t iEffect) {
    if ((iEffect & zan_kDropEffectMove) != 0) {
        return Qt::MoveAction;
    }
    if ((iEffect & zan_kDropEffectCopy) != 0) {
        return Qt::CopyAction;
    }
    return (iEffect & zan_kDropEffectLink) != 0 ? Qt::LinkAction : Qt::IgnoreAction;
}

std::int32_t PrivEffect(Qt::DropAction iAction) {
    switch (iAction) {
    case Qt::CopyAction:
        return zan_kDropEffectCopy;
    case Qt::MoveAction:
        return zan_kDropEffectMove;
    case Qt::LinkAction:
        return zan_kDropEffectLink;
    default:
        return zan_kDropEffectNone;
    }
}

} // namespace

zan_mfc_COleDropTarget::zan_mfc_COleDropTarget(std::unique_ptr<cdc_MContainerDropHandler> iHandler,
                                               SDefaults iDefaults)
    : mDropHandler(std::move(iHandler)), mDefaults(std::move(iDefaults)) {}

zan_mfc_COleDropTarget::~zan_mfc_COleDropTarget() {
    if (mWindow != nullptr) {
        mWindow->removeEventFilter(this);
    }
}

void zan_mfc_COleDropTarget::Register(QWidget* iWindow) {
    mWindow = iWindow;
    if (iWindow != nullptr) {
        iWindow->setAcceptDrops(true);
        iWindow->installEventFilter(this);
    }
}

std::int32_t zan_mfc_COleDropTarget::OnDragEnter(const zan_CDragData& iData, std::uint32_t iKeyState,
                                                 double iH, double iV) {
    // The default hears of the drag too; the handler's effect answers.
    if (mDefaults.dragEnter) {
        (void)mDefaults.dragEnter(iData, iKeyState, iH, iV);
    }
    return mDropHandler->DragEnter(iData, iKeyState, iH, iV);
}

std::int32_t zan_mfc_COleDropTarget::OnDragOver(const zan_CDragData& iData, std::uint32_t iKeyState,
                                                double iH, double iV) {
    const std::int32_t effect = mDropHandler->DragOver(iData, iKeyState, iH, iV);
    if (!mDropHandler->HasFrameAt(iH, iV)) {
        return mDefaults.dragOver ? mDefaults.dragOver(iData, iKeyState, iH, iV) : zan_kDropEffectNone;
    }
    return effect;
}

bool zan_mfc_COleDropTarget::OnDrop(const zan_CDragData* iData, std::int32_t iEffect, double iH, double iV) {
    bool answer = false;
    if (iData != nullptr) {
        if (!mDropHandler->HasFrameAt(iH, iV)) {
            answer = mDefaults.drop && mDefaults.drop(*iData, iEffect, iH, iV);
        } else {
            answer = mDropHandler->Drop(*iData, iH, iV, iEffect) != 0;
        }
    }
    DropFinished();
    return answer;
}

void zan_mfc_COleDropTarget::OnDragLeave() {
    mDropHandler->DragLeave();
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
        auto* drag = static_cast<QDragMoveEvent*>(iEvent);
        if (iEvent->type() == QEvent::DragEnter) {
            mCurrent = PrivData(drag->mimeData());
        }
        const QPointF point = drag->position();
        const std::uint32_t keys = PrivKeyState(drag->buttons(), drag->modifiers());
        const std::int32_t effect = iEvent->type() == QEvent::DragEnter
                                        ? OnDragEnter(mCurrent, keys, point.x(), point.y())
                                        : OnDragOver(mCurrent, keys, point.x(), point.y());
        if (effect != zan_kDropEffectNone) {
            drag->setDropAction(PrivAction(effect));
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        OnDragLeave();
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(iEvent);
        const zan_CDragData data = PrivData(drop->mimeData());
        const QPointF point = drop->position();
        if (OnDrop(drop->mimeData() != nullptr ? &data : nullptr, PrivEffect(drop->dropAction()), point.x(),
                   point.y())) {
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
