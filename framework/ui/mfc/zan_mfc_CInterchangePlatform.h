// zan_mfc_CInterchangePlatform: the clipboard and drag loop of the toolkit.
#pragma once

#include "framework/core/zan_MInterchangePlatform.h"

#include <vector>

class QMimeData;

/// The platform half of the interchange classes over the toolkit: clipboard data and drags are MIME
/// data (zan_FourCCToClipFormat). Text goes out also as plain text and a picture also as a PNG image,
/// for other programs. The drag loop draws the drag image itself and shows the closed hand over this
/// program's windows; it runs as a nested loop (no idle tasks, no queued commands).
class zan_mfc_CInterchangePlatform : public zan_MInterchangePlatform {
public:
    [[nodiscard]] std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override;
    void PutOnClipboard(std::vector<zan_SInterchangeItem> iItems) override;
    [[nodiscard]] bool DetectDrag(const zan_CMouseEvent& iEvent) override;
    [[nodiscard]] std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent& iEvent,
                                           const zan_CDragImage* iImage,
                                           std::uint32_t iAllowedEffects) override;

    /// The MIME data of the items (the caller owns it).
    [[nodiscard]] static QMimeData* MakeMimeData(const std::vector<zan_SInterchangeItem>& iItems);
};

/// Installs one toolkit platform for the program's life (zan_SetInterchangePlatform).
void zan_mfc_InstallInterchangePlatform();
