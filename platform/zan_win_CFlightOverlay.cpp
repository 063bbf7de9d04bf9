// zan_win_CFlightOverlay: a see-through layer over part of a window, for icons flying across it.
#include "zan_win_CFlightOverlay.h"

#include "zan_win_CImageSurface.h"
#include "zan_win_CWnd.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

class zan_win_CFlightOverlay::CLayer : public QWidget {
public:
    /// ioSlot is cleared when the window deletes the layer with its children.
    CLayer(QWidget* iParent, zan_win_CImageSurface& ioSurface, CLayer*& ioSlot)
        : QWidget(iParent), mSurface(ioSurface), mSlot(ioSlot) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    ~CLayer() override { mSlot = nullptr; }

protected:
    void paintEvent(QPaintEvent* /*iEvent*/) override {
        mSurface.EndDrawing();
        QImage shown = mSurface.GetImage().convertToFormat(QImage::Format_ARGB32);
        // White is the see-through colour of the layer.
        for (int y = 0; y < shown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                    line[x] = 0;
        }
        QPainter painter(this);
        painter.drawImage(0, 0, shown);
    }

private:
    zan_win_CImageSurface& mSurface;
    CLayer*& mSlot;
};

zan_win_CFlightOverlay::zan_win_CFlightOverlay(zan_HWND iWindow, std::int32_t iLeft, std::int32_t iTop,
                                               std::int32_t iRight, std::int32_t iBottom)
    : mLeft(iLeft), mTop(iTop) {
    QWidget* window = zan_win_CWnd::FromHandle(iWindow);
    if (window == nullptr)
        return;
    const std::int32_t width = std::max(iRight - iLeft, 1);
    const std::int32_t height = std::max(iBottom - iTop, 1);
    mSurface = std::make_unique<zan_win_CImageSurface>(width, height);
    mLayer = new CLayer(window, *mSurface, mLayer);
    mLayer->setGeometry(iLeft, iTop, width, height);
    mLayer->raise();
    mLayer->show();
}

zan_win_CFlightOverlay::~zan_win_CFlightOverlay() {
    // A window that went took the layer with it and cleared mLayer.
    delete mLayer;
}

zan_win_CImageSurface* zan_win_CFlightOverlay::GetSurface() const noexcept {
    return mSurface.get();
}

void zan_win_CFlightOverlay::Present() {
    if (mLayer != nullptr)
        mLayer->repaint();
}
