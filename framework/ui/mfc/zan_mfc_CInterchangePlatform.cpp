// zan_mfc_CInterchangePlatform: the clipboard and drag loop of the toolkit.
#include "zan_mfc_CInterchangePlatform.h"

#include "zan_mfc_CInterchangeClient.h"

#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CNestedLoopScope.h"
#include "platform/zan_win_CWnd.h"

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Puts this program's items on the clipboard and runs its drags. PutOnClipboard and DoDragDrop
// both turn their items into one MIME object through MakeMimeData, which adds plain text and PNG
// forms, and then hand that object to the toolkit, which owns it from there. DoDragDrop blocks in
// a nested event loop until the drag ends and returns the resulting effect. Reading goes the other
// way, through the client that NewClipboardClient makes.
QByteArray PrivBytes(const std::vector<std::uint8_t>& iBytes) {
    return QByteArray(reinterpret_cast<const char*>(iBytes.data()), static_cast<qsizetype>(iBytes.size()));
}

/// The picture rendered as PNG bytes; empty when it cannot be read or drawn.
QByteArray PrivPictureAsPng(const std::vector<std::uint8_t>& iMetafile) {
    // A picture that throws while it is read or drawn costs only the PNG form; MakeMimeData has
    // already stored the original bytes.
    try {
        const zan_CPicture picture = zan_CPicture::FromBytes(iMetafile.data(), iMetafile.size());
        std::int32_t w = 0;
        std::int32_t h = 0;
        if (!picture.GetRenderSize(w, h))
            return {};
        zan_win_CImageSurface surface(w, h);
        {
            // This inner block destroys the context and then the canvas before EndDrawing is
            // called and the image is read from the surface.
            zan_CBitmapCanvas canvas(nullptr, surface);
            zan_CGraphicsContext context(canvas);
            if (!picture.Draw(context, zan_SRect{0, 0, static_cast<double>(w), static_cast<double>(h)}))
                return {};
        }
        surface.EndDrawing();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        surface.GetImage().save(&buffer, "PNG");
        return png;
    } catch (const std::exception&) {
        return {};
    }
}

Qt::DropActions PrivActions(std::uint32_t iEffects) {
    // The bits are tested one by one, so copy and link together give both actions; no bits give an
    // empty set, which DoDragDrop replaces.
    Qt::DropActions actions;
    if ((iEffects & zan_kDropEffectCopy) != 0)
        actions |= Qt::CopyAction;
    if ((iEffects & zan_kDropEffectMove) != 0)
        actions |= Qt::MoveAction;
    if ((iEffects & zan_kDropEffectLink) != 0)
        actions |= Qt::LinkAction;
    return actions;
}

} // namespace

std::unique_ptr<zan_CInterchangeClient> zan_mfc_CInterchangePlatform::NewClipboardClient() {
    return std::make_unique<zan_mfc_CInterchangeClient>();
}

QMimeData* zan_mfc_CInterchangePlatform::MakeMimeData(const std::vector<zan_SInterchangeItem>& iItems) {
    auto* data = new QMimeData;
    for (const zan_SInterchangeItem& item : iItems) {
        const QString format = QString::fromStdString(zan_FourCCToClipFormat(item.formatCode));
        const QByteArray bytes = PrivBytes(item.medium.bytes);
        // setData replaces what is stored under the same format, so of two items with one code
        // only the later survives.
        data->setData(format, bytes);
        if (item.formatCode == zan_kTextFormat) {
            // The same bytes go out under a second name, with no conversion.
            data->setData(QString::fromUtf8(zan_kPlainTextMimeType.data(), zan_kPlainTextMimeType.size()),
                          bytes);
        } else if (item.formatCode == zan_kPictureFormat) {
            const QByteArray png = PrivPictureAsPng(item.medium.bytes);
            // Without this test other programs would be offered an image format with nothing in
            // it.
            if (!png.isEmpty())
                data->setData(QString::fromUtf8(zan_kPngMimeType.data(), zan_kPngMimeType.size()), png);
        }
    }
    return data;
}

void zan_mfc_CInterchangePlatform::PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Checked before the MIME object is made, as nothing would own it otherwise.
    if (clipboard == nullptr)
        return;
    QMimeData* data = MakeMimeData(iItems);
    // The clipboard takes ownership here; the pointer is used below only to note it.
    clipboard->setMimeData(data);
    // IsFromThisProgram compares addresses, so this has to be the very object given to the
    // clipboard.
    zan_mfc_NoteOwnClipboardData(data);
}

bool zan_mfc_CInterchangePlatform::DetectDrag(const zan_CMouseEvent& iEvent) {
    // The button is tested first, so a press already released does not start drag detection.
    return zan_IsPrimaryButtonDown() &&
           zan_DetectDrag(iEvent.GetWindow(), iEvent.GetLocalPoint().ToIntPoint());
}

std::uint32_t zan_mfc_CInterchangePlatform::DoDragDrop(zan_CInterchangeSource& ioSource,
                                                       const zan_CMouseEvent& iEvent,
                                                       const zan_CDragImage* iImage,
                                                       std::uint32_t iAllowedEffects) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iEvent.GetWindow());
    if (window == nullptr)
        return zan_kDropEffectNone;
    // Parented to the window, the drag is cleaned up by the toolkit after the loop.
    auto* drag = new QDrag(window);
    // The drag owns the MIME object from here on.
    drag->setMimeData(MakeMimeData(ioSource.GetItems()));
    if (iImage != nullptr && iImage->GetIcon().GetHandle() != nullptr) {
        drag->setPixmap(QPixmap::fromImage(*iImage->GetIcon().GetHandle()));
        // The hot spot is worked out from the point of the mouse event, in the window's own
        // coordinates.
        const zan_win_SIntPoint hotSpot = iImage->GetHotSpot(iEvent.GetLocalPoint()).ToIntPoint();
        drag->setHotSpot(QPoint(hotSpot.x, hotSpot.y));
    }
    if (const QCursor* hand = zan_GetResourceCursor28671().GetHandle()) {
        const QPixmap pixmap = hand->pixmap();
        // A cursor with a standard shape has no pixmap; the toolkit's own drag cursors then stay.
        if (!pixmap.isNull()) {
            // All four actions get the same picture, so the hand does not change as the proposed
            // action does.
            for (const Qt::DropAction action :
                 {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction, Qt::IgnoreAction})
                drag->setDragCursor(pixmap, action);
        }
    }
    Qt::DropActions actions = PrivActions(iAllowedEffects);
    // An empty set equals Qt::IgnoreAction; the drag is then offered as a copy, so that exec has
    // an action to work with.
    if (actions == Qt::IgnoreAction)
        actions = Qt::CopyAction;
    // Has to be alive while exec runs its loop, so it is declared before the call and ends after
    // the result is computed.
    zan_win_CNestedLoopScope nested;
    // Copy is the default action proposed to targets; a cancelled drag comes back as
    // Qt::IgnoreAction and so as no effect.
    return zan_mfc_DropEffectOf(drag->exec(actions, Qt::CopyAction));
}

void zan_mfc_InstallInterchangePlatform() {
    // Built on the first call; later calls install the same object, and its address stays valid
    // after this function returns.
    static zan_mfc_CInterchangePlatform sPlatform;
    zan_SetInterchangePlatform(&sPlatform);
}
