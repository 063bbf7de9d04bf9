// zan_win_CPictureRecorder: records drawing as a picture that can be played back onto a surface.
#include "zan_win_CPictureRecorder.h"

#include "zan_win_CImageSurface.h"
#include "zan_win_UGdi.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

// Drawing through the device context is collected in a QPicture, which PlayInto replays with an
// offset after ending the recording. Finish swaps the recording context for an empty one.
struct zan_win_CPictureRecorder::SImpl {
    QPicture picture;
};

zan_win_CPictureRecorder::zan_win_CPictureRecorder() : mImpl(std::make_unique<SImpl>()) {
    mDevice = std::make_unique<zan_win_CDeviceContext>(mImpl->picture, zan_win_UGdi::kMetafile, false);
    mDevice->SetDeviceCaps(zan_win_UGdi::kLogPixelsX, 96);
    mDevice->SetDeviceCaps(zan_win_UGdi::kLogPixelsY, 96);
}

zan_win_CPictureRecorder::~zan_win_CPictureRecorder() {
    // The context draws into the picture, so it goes before mImpl does.
    mDevice.reset();
}

void zan_win_CPictureRecorder::Finish() {
    if (mDevice->HasOutput()) {
        mDevice = std::make_unique<zan_win_CDeviceContext>();
    }
}

void zan_win_CPictureRecorder::PlayInto(zan_win_CImageSurface& ioSurface, int iX, int iY) {
    Finish();
    if (ioSurface.GetImage().isNull()) {
        return;
    }
    // A QImage takes one active painter at a time, so the surface's own drawing ends first.
    ioSurface.EndDrawing();
    QPainter painter(&ioSurface.GetImage());
    painter.translate(iX, iY);
    mImpl->picture.play(&painter);
}

zan_win_SIntRect zan_win_CPictureRecorder::GetBounds() const {
    const QRect box = mImpl->picture.boundingRect();
    if (box.isEmpty()) {
        return {};
    }
    // QRect::right() is the last column inside, so the outside edge comes from the width.
    return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}
