// zan_CClipSaver: keeps a canvas's clip region and puts it back at the end of a scope.
#include "zan_CClipSaver.h"

#include "zan_CGraphicsContext.h"

zan_CClipSaver::zan_CClipSaver(zan_CCanvas& iCanvas) : mCanvas(&iCanvas) {
    PrivSave();
    mActive = true;
}

zan_CClipSaver::zan_CClipSaver(zan_CCanvas& iCanvas, const zan_SRect& iCanvasRect) : mCanvas(&iCanvas) {
    if (iCanvasRect.IsFinite()) {
        PrivSave();
        mCanvas->IntersectClipRect(iCanvasRect);
        mActive = true;
    }
}

zan_CClipSaver::zan_CClipSaver(zan_CGraphicsContext& iContext, const zan_SRect& iContextRect)
    : mCanvas(&iContext.GetCanvas()) {
    PrivSave();
    mActive = true;
    zan_SRect device = iContextRect;
    iContext.MapRect(device);
    if (device.IsFinite()) {
        mCanvas->IntersectDeviceClipRect(device);
    }
}

zan_CClipSaver::~zan_CClipSaver() {
    if (mActive) {
        Restore();
    }
}

void zan_CClipSaver::PrivSave() {
    mHadClip = mCanvas->HasClipRegion();
    if (mHadClip) {
        mCanvas->GetClipRegion(mRegion);
    }
}

void zan_CClipSaver::Restore() {
    if (!mActive) {
        return; // nothing was saved: an existing clip stays
    }
    if (mHadClip) {
        mCanvas->SetClipRegion(mRegion);
    } else {
        mCanvas->ClearClipRegion();
    }
}
