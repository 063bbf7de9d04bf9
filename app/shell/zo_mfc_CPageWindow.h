// zo_mfc_CPageWindow: the page of a document window, on which the document's frames lie.
#pragma once

#include "container/cdc_COverlapFrameContainer.h"

#include "platform/zan_win_CWnd.h"

#include <memory>

class CLoomfieldDoc;
class zan_mfc_COleDropTarget;
class zo_CPageDropImporter;

/// The page window of a document view: a framework window that owns the overlapping frame container of
/// the page and draws the frames, bottom first, on a white page. It grows to hold every frame and is
/// never smaller than 640 by 480.
class zo_mfc_CPageWindow : public zan_win_CWnd {
public:
    static constexpr int kMinimumWidth = 640;
    static constexpr int kMinimumHeight = 480;

    explicit zo_mfc_CPageWindow(QWidget* iParent = nullptr);
    ~zo_mfc_CPageWindow() override;

    [[nodiscard]] cdc_COverlapFrameContainer& GetFrames() noexcept { return *mFrames; }
    /// Sizes the page to the frames' extent (at least the minimum) and redraws it.
    void UpdatePageSize();
    [[nodiscard]] bool IsViewWindow() const override { return true; }
    /// Takes drags: over a frame they go to the frame (cdc_CContainerDropHandler), over the empty page
    /// files and text are offered to the document's page drop importer. The document outlives the page.
    void EnableDrops(CLoomfieldDoc& ioDocument);
    /// The page drop importer; null before EnableDrops.
    [[nodiscard]] zo_CPageDropImporter* GetDropImporter() const noexcept { return mDropImporter.get(); }

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;

private:
    std::unique_ptr<cdc_COverlapFrameContainer> mFrames;
    std::unique_ptr<zo_CPageDropImporter> mDropImporter;
    std::unique_ptr<zan_mfc_COleDropTarget> mDropTarget;
};
