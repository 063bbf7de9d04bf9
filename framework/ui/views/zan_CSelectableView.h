// zan_CSelectableView: a view that can be marked selected and tells its listeners when it is clicked.
#pragma once

#include "zan_CView.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_MNotifier.h"

#include <cstdint>

/// Draws a grey selection frame while selected; a click broadcasts `SVmd` and goes on along the chain,
/// so that the owner of the selection decides.
class zan_CSelectableView : public zan_CView, public zan_MNotifier {
public:
    zan_CSelectableView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId)
        : zan_CView(iSuperView, iFrame, iId) {}
    void Draw(zan_CCanvas& ioCanvas) override { DrawSelection(ioCanvas); }
    bool DoMouseDown(zan_CMouseEvent&) override;
    virtual void DrawSelection(zan_CCanvas& ioCanvas);

    /// Stores a changed value and invalidates the view.
    void SetSelected(bool iSelected);
    [[nodiscard]] bool IsSelected() const noexcept { return mSelected; }
    /// False also deselects.
    void SetSelectable(bool iSelectable);
    [[nodiscard]] bool IsSelectable() const noexcept { return mSelectable; }

private:
    bool mSelectable = true;
    bool mSelected = false;
};
