// cdc_MFrameDispatcherWnd: the interface of windows that host frame containers.
#pragma once

#include "framework/graphics/zan_SPoint.h"

class cdc_MFrameContainer;
class zan_MEventFrame;
struct zan_win_SWindowTag;

/// A window that hosts frame containers (the document view window, the component window).
class cdc_MFrameDispatcherWnd {
public:
    cdc_MFrameDispatcherWnd() = default;
    cdc_MFrameDispatcherWnd(const cdc_MFrameDispatcherWnd&) = delete;
    cdc_MFrameDispatcherWnd& operator=(const cdc_MFrameDispatcherWnd&) = delete;
    virtual ~cdc_MFrameDispatcherWnd() = default;

    [[nodiscard]] virtual cdc_MFrameContainer* GetFrameContainer() = 0;
    /// The container whose bounds hold the client point, or none.
    [[nodiscard]] virtual cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) = 0;
    /// The container that holds the frame, or none.
    [[nodiscard]] virtual cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) = 0;
    /// A frame that takes keyboard and menu events ahead of the frame container; none by default.
    [[nodiscard]] virtual zan_MEventFrame* GetEventFrameOverride() { return nullptr; }
    /// A floating window (an inspector or component window) that takes the events meant for the current
    /// frame while it is the active window; none by default.
    [[nodiscard]] virtual zan_win_SWindowTag* GetActiveFloatingWindow() { return nullptr; }
};
