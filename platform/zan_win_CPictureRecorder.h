// zan_win_CPictureRecorder: records drawing as a picture that can be played back onto a surface.
#pragma once

#include "zan_win_CDeviceContext.h"

#include <memory>

class zan_win_CImageSurface;

/// Records what its device context draws (technology metafile, 96 units per inch) into a picture, which
/// plays back at any position onto an image surface.
class zan_win_CPictureRecorder {
public:
    zan_win_CPictureRecorder();
    zan_win_CPictureRecorder(const zan_win_CPictureRecorder&) = delete;
    zan_win_CPictureRecorder& operator=(const zan_win_CPictureRecorder&) = delete;
    ~zan_win_CPictureRecorder();

    /// The recording context; after Finish it draws nothing.
    [[nodiscard]] zan_win_CDeviceContext& GetDevice() noexcept { return *mDevice; }
    /// Ends the recording.
    void Finish();
    /// Plays the picture onto the surface with its origin at (x, y).
    void PlayInto(zan_win_CImageSurface& ioSurface, int iX, int iY);
    /// The bounding box of what was recorded.
    [[nodiscard]] zan_win_SIntRect GetBounds() const;

private:
    struct SImpl;
    std::unique_ptr<SImpl> mImpl;
    std::unique_ptr<zan_win_CDeviceContext> mDevice;
};
