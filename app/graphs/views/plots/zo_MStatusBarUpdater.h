// The interface through which a view puts a status text for a mouse position.
#pragma once

#include "framework/graphics/zan_SPoint.h"

/// Updates the status bar for a point of the view (local coordinates).
class zo_MStatusBarUpdater {
public:
    virtual ~zo_MStatusBarUpdater() = default;
    virtual void UpdateStatusBar(const zan_SPoint& iPoint) = 0;
};
