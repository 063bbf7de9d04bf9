// zan_CStackingSuperView: a super view that stacks its subviews vertically by their extents.
#pragma once

#include "zan_CSuperView.h"

/// Lays its subviews out top to bottom at its own width, each as tall as its vertical extent; its own
/// extent is the widest subview extent by the sum of the heights.
class zan_CStackingSuperView : public zan_CSuperView {
public:
    zan_CStackingSuperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId);

    void SizeChanged(const zan_SPoint& iOldSize) override;
    bool SubViewExtentChanged(zan_CView* iView) override;
    /// Places the subviews one below the other.
    void Restack();
};
