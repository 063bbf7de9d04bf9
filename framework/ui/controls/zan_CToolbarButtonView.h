// zan_CToolbarButtonView: a toolbar icon button that presses on mouse-down.
#pragma once

#include "zan_CIconButtonView.h"

/// Presses on mouse-down and announces it (`VwCh`); with track-while-held it stays pressed while the
/// mouse is held and is released afterwards. A click while no document is open does nothing.
class zan_CToolbarButtonView : public zan_CIconButtonView {
public:
    zan_CToolbarButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                           std::int32_t iNormalIcon, std::int32_t iPressedIcon, std::int32_t iSizeKind,
                           bool iLatching, bool iTrackWhileHeld);
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    [[nodiscard]] bool TracksWhileHeld() const noexcept { return mTrackWhileHeld; }

    /// Installs how the buttons learn whether a document is open (the application's document manager);
    /// without one, a document counts as open.
    static void SetDocumentOpenQuery(bool (*iQuery)());

private:
    bool mTrackWhileHeld;
};
