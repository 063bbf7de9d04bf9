// zan_COffscreenFrame: a component frame that draws its views through a kept offscreen bitmap.
#pragma once

#include "framework/ui/zan_CComponentFrame.h"

#include "framework/graphics/zan_COffscreenBitmap.h"

#include <memory>

/// A component frame that draws its subviews into an offscreen bitmap and copies that to the screen. The
/// bitmap and the area last drawn into it are kept: a redraw within that area copies the bitmap without
/// drawing the views again. Any invalidation of a view of the frame's tree, the frame's own included,
/// empties the kept area; a change of size drops the bitmap. Moving the frame or invalidating the page
/// around it keeps both. Printing and pictures draw the views directly. Streamed with the empty level
/// `OffF`; every concrete kind adds its own class code.
class zan_COffscreenFrame : public zan_CComponentFrame {
    ZAN_STREAMABLE_CLASS(zan_COffscreenFrame, zan_CComponentFrame, zan_FourCC("OffF"))

    /// The archiver's frame.
    explicit zan_COffscreenFrame(zan_HWND iWindow);
    /// A frame for the component at the bounds (window coordinates), not in a window of its own.
    zan_COffscreenFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zan_COffscreenFrame() override;

    /// On a screen canvas with offscreen drawing enabled: through the bitmap, drawing the views only when
    /// the kept area does not cover the canvas's device bounds; after a failure there, directly.
    void DrawSubViews(zan_CCanvas& ioCanvas) override;
    void ContentInvalidated() override { mCachedRect.SetEmpty(); }
    void SizeChanged(const zan_SPoint& iOldSize) override;
    /// Deletes the bitmap and empties the kept area.
    void DropBuffer();

    [[nodiscard]] bool IsOffscreenEnabled() const noexcept { return mOffscreenEnabled; }
    void SetOffscreenEnabled(bool iEnabled) noexcept { mOffscreenEnabled = iEnabled; }
    [[nodiscard]] bool GetSecondFlag() const noexcept { return mSecondFlag; }
    void SetSecondFlag(bool iFlag) noexcept { mSecondFlag = iFlag; }
    [[nodiscard]] const zan_SRect& GetCachedRect() const noexcept { return mCachedRect; }
    [[nodiscard]] bool HasBuffer() const noexcept { return mBitmap != nullptr; }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivDrawThroughBuffer(zan_CCanvas& ioCanvas);

    bool mOffscreenEnabled = true;
    bool mSecondFlag = true;
    zan_SRect mCachedRect;
    std::unique_ptr<zan_COffscreenBitmap> mBitmap;
};
