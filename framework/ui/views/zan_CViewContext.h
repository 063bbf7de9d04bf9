// zan_CViewContext: the graphics context a view draws with, in the view's content coordinates.
#pragma once

#include "framework/graphics/zan_CGraphicsContext.h"

class zan_CView;

/// A graphics context whose transform maps the view's content coordinates onto the canvas: the view's
/// root transform, then the frame view's position in the window, then the canvas's own transform.
class zan_CViewContext : public zan_CGraphicsContext {
public:
    zan_CViewContext(zan_CCanvas& iCanvas, const zan_CView& iView);

    /// The canvas's device bounds in the view's content coordinates, within the view's local bounds.
    [[nodiscard]] zan_SRect GetDrawableBounds() const override;
    [[nodiscard]] const zan_CView& GetView() const noexcept { return *mView; }

private:
    const zan_CView* mView;
};
