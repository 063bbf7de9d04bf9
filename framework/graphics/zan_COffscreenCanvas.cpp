// zan_COffscreenCanvas: the double-buffer canvas that draws into a bitmap and copies it to its destination.
#include "zan_COffscreenCanvas.h"

#include "zan_UGeometry.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_UGdi.h"

// Shifts drawing in destination coordinates onto the origin of a bitmap and later copies that
// bitmap back through the destination, which is held by pointer and so must stay alive until the
// last copy.
zan_COffscreenCanvas::zan_COffscreenCanvas(zan_CCanvas& iDestination, zan_COffscreenBitmap& iBitmap,
                                           const zan_SRect& iRect)
    : zan_CDeviceBitmapCanvas(iBitmap), mDestination(&iDestination), mRect(iRect) {
    if (!mRect.IsFinite()) {
        const zan_SPoint size = iDestination.GetSize();
        mRect = zan_SRect(0.0, 0.0, size.h, size.v);
    }
    UpdateTransform();
    // For a rectangle whose top-left corner is (100, 50) the shift is (-100, -50), which brings
    // that corner to (0, 0).
    PrivTransform().Translate(-mRect.left, -mRect.top);
    zan_SRect bounds = GetBounds();
    if (!bounds.IsEmpty()) {
        GetTransform().MapRect(bounds);
        SetClipRegion(zan_CRegion(bounds));
    }
}

zan_COffscreenCanvas::~zan_COffscreenCanvas() = default;

zan_SPoint zan_COffscreenCanvas::GetSize() const {
    return {mRect.right, mRect.bottom};
}

void zan_COffscreenCanvas::CopyToDestination() {
    zan_win_CDeviceContext* target = mDestination->GetHDC();
    if (target == nullptr) {
        return;
    }
    double offsetH = 0.0;
    double offsetV = 0.0;
    // Only the offsets count here: a left edge of 100 with a horizontal offset of 8 is copied to x
    // 108, starting from (0, 0) of the bitmap.
    mDestination->GetTransform().GetOffset(offsetH, offsetV);
    (void)target->BitBlt(zan_TruncToInt32(mRect.left + offsetH), zan_TruncToInt32(mRect.top + offsetV),
                         zan_TruncToInt32(mRect.right - mRect.left),
                         zan_TruncToInt32(mRect.bottom - mRect.top), GetHDC(), 0, 0, zan_win_UGdi::kSrcCopy);
}
