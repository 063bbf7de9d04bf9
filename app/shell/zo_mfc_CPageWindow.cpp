// zo_mfc_CPageWindow: the page of a document window, on which the document's frames lie.
#include "zo_mfc_CPageWindow.h"

#include "CLoomfieldDoc.h"
#include "container/cdc_CContainerDropHandler.h"
#include "zo_CPageDropImporter.h"

#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/mfc/zan_mfc_COleDropTarget.h"
#include "platform/zan_win_CDeviceContext.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

// Holds the overlapping frame container of a document page, paints it and feeds it with drops.
// Construction creates the container at once, bound to this window's handle, so painting and
// sizing work before EnableDrops is ever called. EnableDrops adds the importer and the drop
// target, which both refer to the container. A drop that imports something ends in UpdatePageSize,
// which resizes the page and asks for the repaint that OnPaint carries out.
zo_mfc_CPageWindow::zo_mfc_CPageWindow(QWidget* iParent)
    : zan_win_CWnd(iParent),
      mFrames(std::make_unique<cdc_COverlapFrameContainer>(GetHandle(), zan_SRect(0, 0, 32000, 32000))) {
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

// Teardown runs from user to used: the drop target's callbacks reach the importer and the frames,
// and the importer was given the frames. Deselecting comes last before the release, while the
// frames still exist.
zo_mfc_CPageWindow::~zo_mfc_CPageWindow() {
    mDropTarget.reset();
    mDropImporter.reset();
    mFrames->DeselectAllFrames();
    mFrames.reset();
}

void zo_mfc_CPageWindow::UpdatePageSize() {
    const zan_SPoint extent = mFrames->GetPageExtent();
    // The cast drops the fraction and the added 1 makes up for it: an extent of 700.5 gives 701,
    // while 300 gives 301 and so the minimum of 640 applies.
    setMinimumSize(std::max(kMinimumWidth, static_cast<int>(extent.h) + 1),
                   std::max(kMinimumHeight, static_cast<int>(extent.v) + 1));
    InvalidateArea(rect());
}

void zo_mfc_CPageWindow::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& /*iArea*/) {
    {
        // The inner block ends this painter before the device context takes over the same surface;
        // a QImage admits one active painter at a time.
        QPainter painter(&ioSurface.GetImage());
        painter.fillRect(ioSurface.GetImage().rect(), Qt::white);
    }
    zan_win_CDeviceContext device(ioSurface);
    zan_CPaintCanvas canvas(device);
    mFrames->DrawFrames(canvas);
}

void zo_mfc_CPageWindow::EnableDrops(CLoomfieldDoc& ioDocument) {
    // On a repeated call the old target must go first, because its drop callback uses the importer
    // replaced on the next line.
    mDropTarget.reset();
    mDropImporter = std::make_unique<zo_CPageDropImporter>(ioDocument, GetHandle(), ioDocument, *mFrames);
    // Over the empty page a drag of files or text is taken as a copy.
    const auto pageEffect = [](zan_CDragClient& ioClient, std::uint32_t, double, double) -> std::uint32_t {
        // One item with a known format is enough for the copy effect; the drop itself still offers
        // each item to the importer.
        for (std::int32_t i = 0; i < ioClient.GetItemCount(); ++i) {
            if (ioClient.HasFormat(zan_kFileFormat, i) || ioClient.HasFormat(zan_kTextFormat, i))
                return zan_kDropEffectCopy;
        }
        return zan_kDropEffectNone;
    };
    zan_mfc_COleDropTarget::SDefaults defaults;
    defaults.dragEnter = pageEffect;
    defaults.dragOver = pageEffect;
    defaults.drop = [this](zan_CDragClient& ioClient, std::uint32_t, double iH, double iV) {
        bool taken = false;
        // ImportDrop stands left of the || so that it runs for later items even after one was
        // taken.
        for (std::int32_t i = 0; i < ioClient.GetItemCount(); ++i)
            taken = mDropImporter->ImportDrop(ioClient, i, zan_SPoint(iH, iV)) || taken;
        if (taken)
            UpdatePageSize();
        return taken;
    };
    mDropTarget = std::make_unique<zan_mfc_COleDropTarget>(std::make_unique<cdc_CContainerDropHandler>(*mFrames),
                                                           std::move(defaults));
    mDropTarget->Register(this);
}
