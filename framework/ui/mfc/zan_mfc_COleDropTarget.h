// zan_mfc_COleDropTarget: the drop target of a window that hosts component frames.
#pragma once

#include "framework/ui/trackers/cdc_MContainerDropHandler.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QMimeData;
class QWidget;
class zan_CDragClient;
class zan_mfc_CInterchangeClient;

/// Toolkit drag and drop on a window, handed to the container's drop handler over one interchange
/// client per drag (made on enter over the drag's data, told on each event where the data is, deleted
/// on drop or leave; a drag is from this program when the toolkit knows its source). Enter goes to the
/// window's default handling and to the handler; over and drop go to the handler where a frame lies
/// under the point and to the default elsewhere; each is answered by the one that owns the point. Leave
/// tells the handler and then the default. It owns the handler. A drag held within 11 pixels of the edge
/// of a window that scrolls (a document view) scrolls it a line every 50 milliseconds, the first 50
/// milliseconds after it came there, as MFC's drop targets do by default; after each step the handler
/// hears where the drag now is over the page.
class zan_mfc_COleDropTarget : public QObject {
public:
    /// The window's default answers (its view's own drop handling): an effect for over, success for drop.
    struct SDefaults {
        std::function<std::uint32_t(zan_CDragClient&, std::uint32_t, double, double)> dragEnter;
        std::function<std::uint32_t(zan_CDragClient&, std::uint32_t, double, double)> dragOver;
        std::function<bool(zan_CDragClient&, std::uint32_t, double, double)> drop;
        std::function<void()> dragLeave;
    };

    zan_mfc_COleDropTarget(std::unique_ptr<cdc_MContainerDropHandler> iHandler, SDefaults iDefaults);
    ~zan_mfc_COleDropTarget() override;

    /// Takes the window's drag and drop events.
    void Register(QWidget* iWindow);
    std::uint32_t OnDragEnter(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH, double iV);
    std::uint32_t OnDragOver(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH, double iV);
    /// A drop without a client is refused.
    bool OnDrop(zan_CDragClient* ioClient, std::uint32_t iEffect, double iH, double iV);
    void OnDragLeave(zan_CDragClient* ioClient);
    /// Called at the end of every drop; nothing here.
    virtual void DropFinished() {}
    [[nodiscard]] cdc_MContainerDropHandler& GetDropHandler() noexcept { return *mDropHandler; }

protected:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override;

private:
    std::unique_ptr<cdc_MContainerDropHandler> mDropHandler;
    SDefaults mDefaults;
    QPointer<QWidget> mWindow;
    std::unique_ptr<zan_mfc_CInterchangeClient> mClient;
    /// What another program's drag offered while it moved over the window: the toolkit may fail to fetch
    /// it again once the drop comes.
    std::unique_ptr<QMimeData> mForeignData;
    /// The effect the window last answered for the drag where it stands; the drop of a drag from this
    /// program takes it, as the toolkit's own proposal follows the keys alone.
    std::uint32_t mLastEffect = 0;

    /// Starts, keeps or stops the scrolling for a drag at the point, as it lies in the edge band or not.
    void PrivDragScroll(const QPointF& iPoint, std::uint32_t iKeyState);
    void PrivStopDragScroll();
    void PrivDragScrollStep();
    static constexpr int kScrollInset = 11;
    static constexpr std::uint32_t kScrollDelay = 50;
    static constexpr std::uint32_t kScrollInterval = 50;
    QTimer mScrollTimer;
    std::uint16_t mScrollCode = 0xFFFF;
    std::uint32_t mScrollTime = 0;
    std::uint32_t mScrollWait = 0;
    QPointF mScrollPoint;
    std::uint32_t mScrollKeys = 0;
};
