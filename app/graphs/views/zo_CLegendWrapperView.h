// The legend area of a graph.
#pragma once

#include "zo_CGraphDroppableView.h"
#include "zo_GraphViewsCodes.h"

#include "framework/core/zan_MNotifier.h"

#include <cstdint>

class zo_CLegendView;

/**
 * The graph's legend area: holds one legend, sized to the area, and takes over the legend's preferred
 * size as its own (saying 'PWch' when it or the legend's having content changed). An attribute dropped here
 * becomes the legend attribute (placement 2). Fixed frame (binding 0x35); owned by the graph layout view.
 */
class zo_CLegendWrapperView : public zo_CGraphDroppableView, public zan_MNotifier {
public:
    zo_CLegendWrapperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame);
    ~zo_CLegendWrapperView() override;

    /** Adds the view, gives it the wrapper's size and takes over its preferred size. */
    void AddSubView(zan_CView* iView) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void SubViewPreferredSizeChanged(zan_CView* iView);
    /** With exactly one legend inside, its preferred size becomes the wrapper's; 'PWch' on a change of it
     *  or of the legend's having content. */
    void SyncPreferredSize();
    /** The single legend's answer; false without one or with more than one subview. */
    [[nodiscard]] bool LegendHasContent() const;
    /** The legend inside when there is exactly one, else null. */
    [[nodiscard]] zo_CLegendView* GetLegend() const;
    [[nodiscard]] const zan_SPoint& GetPreferredSize() const { return mPreferredSize; }

    [[nodiscard]] std::int32_t GetPlacementSlot() const override { return 2; }
    [[nodiscard]] bool IsDropEnabled() override { return true; }

private:
    zan_SPoint mPreferredSize;
    bool mHadContent = false;
};
