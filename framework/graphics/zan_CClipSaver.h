// zan_CClipSaver: keeps a canvas's clip region and puts it back at the end of a scope.
#pragma once

#include "zan_CRegion.h"

class zan_CCanvas;
class zan_CGraphicsContext;

/// Scope object that saves the canvas's clip (or its absence), optionally narrows it to a rectangle, and
/// restores exactly what was saved when it ends (or earlier, through Restore).
class zan_CClipSaver {
public:
    explicit zan_CClipSaver(zan_CCanvas& iCanvas);
    /// Narrows the clip to the rectangle in the canvas's coordinates; a rectangle that is not finite
    /// leaves the clip alone and the saver inactive.
    zan_CClipSaver(zan_CCanvas& iCanvas, const zan_SRect& iCanvasRect);
    /// Narrows the clip to the rectangle in the context's coordinates when it maps to a finite one.
    zan_CClipSaver(zan_CGraphicsContext& iContext, const zan_SRect& iContextRect);
    zan_CClipSaver(const zan_CClipSaver&) = delete;
    zan_CClipSaver& operator=(const zan_CClipSaver&) = delete;
    ~zan_CClipSaver();

    /// Selects the saved clip region back, or removes clipping when there was none.
    void Restore();

private:
    void PrivSave();

    zan_CCanvas* mCanvas;
    zan_CRegion mRegion;
    bool mHadClip = false;
    bool mActive = false;
};
