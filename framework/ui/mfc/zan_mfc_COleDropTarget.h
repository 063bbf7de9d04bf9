// zan_mfc_COleDropTarget: the drop target of a window that hosts component frames.
#pragma once

#include "framework/ui/zan_CDragData.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

/// Toolkit drag and drop on a window, handed to the container's drop handler: enter always goes to the
/// handler; over and drop go to the handler where a frame lies under the point and to the window's
/// default handling elsewhere; leave tells the handler and then the default. It owns the handler.
class zan_mfc_COleDropTarget : public QObject {
public:
    /// The window's default answers (its view's own drop handling): an effect for over, success for drop.
    struct SDefaults {
        std::function<std::int32_t(const zan_CDragData&, std::uint32_t, double, double)> dragEnter;
        std::function<std::int32_t(const zan_CDragData&, std::uint32_t, double, double)> dragOver;
        std::function<bool(const zan_CDragData&, std::int32_t, double, double)> drop;
        std::function<void()> dragLeave;
    };

    zan_mfc_COleDropTarget(std::unique_ptr<cdc_MContainerDropHandler> iHandler, SDefaults iDefaults);
    ~zan_mfc_COleDropTarget() override;

    /// Takes the window's drag and drop events.
    void Register(QWidget* iWindow);
    std::int32_t OnDragEnter(const zan_CDragData& iData, std::uint32_t iKeyState, double iH, double iV);
    std::int32_t OnDragOver(const zan_CDragData& iData, std::uint32_t iKeyState, double iH, double iV);
    bool OnDrop(const zan_CDragData* iData, std::int32_t iEffect, double iH, double iV);
    void OnDragLeave();
    /// Called at the end of every drop; nothing here.
    virtual void DropFinished() {}

protected:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override;

private:
    std::unique_ptr<cdc_MContainerDropHandler> mDropHandler;
    SDefaults mDefaults;
    QPointer<QWidget> mWindow;
    zan_CDragData mCurrent;
};
